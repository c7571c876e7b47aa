#pragma once
// One bearing kind of the piers and abutments: 0 fixed, 1 movable, 2
// elastic, with its horizontal stiffness.
#include "modelkeeper/component/substructure/SubstructureRecord.h"
#include "platform/afx/CString.h"

class CXmlFileWriter;

class CVND_PierAbut_Support : public SubstructureRecord<CVND_PierAbut_Support> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    // Its attributes, into the element the caller opened.
    void ExportXmlFile(CXmlFileWriter* writer) const;
    unsigned id() const { return m_id; }
    void set_id(unsigned value) { m_id = value; }

    CString m_strName;
    int m_nKind = 0;
    double m_dHorizontalStiffness = 0.0;
    unsigned m_id = 0;
};

extern template class SubstructureRecord<CVND_PierAbut_Support>;
