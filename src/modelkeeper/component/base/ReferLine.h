#pragma once
// A reference line of a chain of components as a curve, with what the line
// is (the fields of ReferVecPoint).
#include "platform/arcs/CQVCurve.h"
#include "platform/numerics/CDblPoint.h"

class ReferLine : public CQVCurve {
public:
    int m_nType = 14;
    double m_dValue = 0.0;
    CDblPoint m_ptRefer;
    int m_nFlag = 0;
    CString m_strText1;
    CString m_strText2;
    bool m_bMark = false;
};
