#pragma once
// Small records that a sub-section stores with itself: the warping values
// of one stress point and the sub-section's two basic switches.
class CArchive;

// The warping function at a stress point, then the four warping shear
// values in the order the section engine gives them.
class SectionExtData {
public:
    bool operator==(const SectionExtData&) const = default;
    // Its own version int, then the five values.
    void Serialize(CArchive& ar);

    double m_dWarping = 0;
    double m_dShear1 = 0;
    double m_dShear2 = 0;
    double m_dShear3 = 0;
    double m_dShear4 = 0;
};

// The second switch is the effective-width side: 0 top and bottom, 1 only
// the top flange, 2 only the bottom flange.
class CVND_SubSection_basic {
public:
    bool IsDataSame(const CVND_SubSection_basic& other) const {
        return m_nFirst == other.m_nFirst && m_nValidWidthSide == other.m_nValidWidthSide;
    }
    // Its own version int, then both switches.
    void Serialize(CArchive& ar);

    int m_nFirst = 0;
    int m_nValidWidthSide = 0;
};
