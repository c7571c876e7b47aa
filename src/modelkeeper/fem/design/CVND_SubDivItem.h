#pragma once
// One row of the creep subdivision table of a model's general settings: up
// to which age in days the row applies and into how many steps a stage is
// then divided.
class CArchive;

class CVND_SubDivItem {
public:
    CVND_SubDivItem() = default;
    CVND_SubDivItem(int days, int subDivNum) : m_nDays(days), m_nSubDivNum(subDivNum) {}

    // Stored with version 1; a later version raises the archive's error.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_SubDivItem& other) const;

    int m_nDays = 0;
    int m_nSubDivNum = 0;
};
