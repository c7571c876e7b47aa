#pragma once
// The tendon stress check of the points of a tendon: per point the extreme
// stresses and the permitted one, per element both ends, per load case every
// element.
#include <vector>

#include "platform/afx/CString.h"

namespace VnData {

class TendonStress {
public:
    double m_dDistance = 0.0;
    // No stress has been taken yet, so any stress lies below it.
    double m_dMaxStress = 1.0e9;
    double m_dMinStress = 0.0;
    double m_dPermitStress = 0.0;
    // The element id of a record picked as an element's governing extreme:
    // positive for the left end, negative for the right end.
    int m_nSignedElementID = 0;
};

class ElementTendonStress {
public:
    // The end with the larger maximum stress and the end with the smaller
    // minimum stress, the right end on a tie, each with the element id
    // signed for its end.
    void GetMaxMin(TendonStress& max, TendonStress& min) const;

    unsigned int m_nElementID = 0;
    TendonStress m_Left;
    TendonStress m_Right;
};

class TendonCaseStress {
public:
    CString m_strCaseName;
    CString m_strName;
    std::vector<ElementTendonStress> m_vecElement;
};

}  // namespace VnData
