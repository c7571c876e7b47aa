#pragma once
// A named horizontal load on the piers and abutments, acting in the
// positive direction (0), the negative one (1) or both (2).
#include "platform/afx/CString.h"

class CArchive;
class CXmlFileWriter;

class CVND_PierAbut_Load {
public:
    CVND_PierAbut_Load() = default;
    CVND_PierAbut_Load(const CString& name, const CString& type, int direction)
        : m_strLoadName(name), m_strLoadType(type), m_nDirection(direction) {}
    virtual ~CVND_PierAbut_Load() = default;

    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_PierAbut_Load& other) const;
    // Its attributes, into the element the caller opened; a direction other
    // than the three is written "未知".
    void ExportXmlFile(CXmlFileWriter* writer) const;

    CString m_strLoadName;
    CString m_strLoadType;
    int m_nDirection = 0;
};
