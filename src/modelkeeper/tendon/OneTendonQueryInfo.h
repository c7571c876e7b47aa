#pragma once
// One row of the tendon query: one tendon instance of a valid entry with
// its materials, counts, weight and length.
#include "platform/afx/CString.h"

struct OneTendonQueryInfo {
    int m_nID = -1;
    CString m_strComponent;
    CString m_strSWName;
    CString m_strName;
    CString m_strMatName;
    int m_nMatID = -1;
    CString m_strRefMatName;
    CString m_strGuiFanMatName;
    int m_nTendonCount = 1;
    int m_nStrandCount = 1;
    // kg
    double m_dWeight = 0;
    // m
    double m_dLength = 0;
};
