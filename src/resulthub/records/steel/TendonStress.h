#pragma once
// The tendon stress check of the points of a tendon: per point the extreme
// stresses and the permitted one, per element both ends, per load case every
// element.
#include <vector>

#include "platform/afx/CString.h"

class CVnBlockFile;

namespace VnData {

class TendonStress {
public:
    // 1 when the smallest stress lies above the permitted one.
    int IsOK() const { return m_dMinStress > m_dPermitStress ? 1 : 0; }
    // Scales the three stresses; the distance stays, and a negative factor
    // does not exchange the largest and the smallest.
    void Scale(double factor);
    // The four values, "%10.6G" each, without line ends.
    void Print() const;
    // The four values; the signed element id is not stored.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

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
    void Scale(double factor);
    void Print() const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    unsigned int m_nElementID = 0;
    TendonStress m_Left;
    TendonStress m_Right;
};

class TendonCaseStress {
public:
    void Print() const;
    void Write(CVnBlockFile* file) const;
    // The element list takes the stored count.
    bool Read(CVnBlockFile* file);

    CString m_strCaseName;
    CString m_strName;
    std::vector<ElementTendonStress> m_vecElement;
};

}  // namespace VnData
