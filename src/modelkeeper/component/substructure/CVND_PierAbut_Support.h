#pragma once
// One bearing kind of the piers and abutments: 0 fixed, 1 movable, 2
// elastic, with its horizontal stiffness.
#include "platform/afx/CString.h"

class CArchive;
class CXmlFileWriter;

class CVND_PierAbut_Support {
public:
    virtual ~CVND_PierAbut_Support() = default;
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_PierAbut_Support& other) const;
    // Its attributes, into the element the caller opened.
    void ExportXmlFile(CXmlFileWriter* writer) const;
    unsigned id() const { return m_id; }
    void set_id(unsigned value) { m_id = value; }

    CString m_strName;
    int m_nKind = 0;
    double m_dHorizontalStiffness = 0.0;
    unsigned m_id = 0;
};
