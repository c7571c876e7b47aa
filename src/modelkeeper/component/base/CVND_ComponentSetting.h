#pragma once
// A small setting record of every component: stored, copied and compared
// with it, read by nothing else.
class CArchive;

class CVND_ComponentSetting {
public:
    void Serialize(CArchive& ar);
    // Integers equal, the double within 1e-6.
    bool IsDataSame(const CVND_ComponentSetting& other) const;

    int m_nFirst = 4;
    double m_dValue = 0.0;
    int m_nSecond = 7;
    int m_nThird = 7;
};
