#pragma once
// One reinforcement-ratio record: a ratio at an offset from an elevation
// reference line.
#include "platform/afx/CString.h"

class CArchive;

class CVnSteelRatio {
public:
    static const int m_sVersion;

    virtual ~CVnSteelRatio() = default;
    virtual void Serialize(CArchive& ar);

    CString m_strRefLine;
    double m_dOffset = 0.0;
    double m_dRatio = 0.0;
};
