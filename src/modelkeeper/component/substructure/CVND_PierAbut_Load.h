#pragma once
// A named horizontal load on the piers and abutments, acting in the
// positive direction (0), the negative one (1) or both (2).
#include "modelkeeper/component/substructure/SubstructureRecord.h"
#include "platform/afx/CString.h"

class CXmlFileWriter;

class CVND_PierAbut_Load : public SubstructureRecord<CVND_PierAbut_Load> {
public:
    CVND_PierAbut_Load() = default;
    CVND_PierAbut_Load(const CString& name, const CString& type, int direction)
        : m_strLoadName(name), m_strLoadType(type), m_nDirection(direction) {}

    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    // Its attributes, into the element the caller opened; a direction other
    // than the three is written "未知".
    void ExportXmlFile(CXmlFileWriter* writer) const;

    CString m_strLoadName;
    CString m_strLoadType;
    int m_nDirection = 0;
};

extern template class SubstructureRecord<CVND_PierAbut_Load>;
