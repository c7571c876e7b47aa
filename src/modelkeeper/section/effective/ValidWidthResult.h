#pragma once
// The effective-width result of one web line: full and effective widths of
// the four flanges with their coefficients, the web widths, the side
// setting, and where the full and effective regions end.
class CArchive;

class ValidWidthResult {
public:
    void Serialize(CArchive& ar);

    double m_dTopLeft = 0;
    double m_dTopRight = 0;
    double m_dBotLeft = 0;
    double m_dBotRight = 0;
    double m_dTopLeftValid = 0;
    double m_dTopRightValid = 0;
    double m_dBotLeftValid = 0;
    double m_dBotRightValid = 0;
    double m_dTopLeftCoef = 0;
    double m_dTopRightCoef = 0;
    double m_dBotLeftCoef = 0;
    double m_dBotRightCoef = 0;
    double m_dTopWeb = 0;
    double m_dBotWeb = 0;
    // 0 top and bottom, 1 top only, 2 bottom only; -1 on an item made
    // without effective widths.
    int m_nSideMode = 0;
    double m_dTopLeftX = 0;
    double m_dTopValidLeftX = 0;
    double m_dTopRightX = 0;
    double m_dTopValidRightX = 0;
    double m_dTopPos = 0;
    double m_dBotLeftX = 0;
    double m_dBotValidLeftX = 0;
    double m_dBotRightX = 0;
    double m_dBotValidRightX = 0;
    double m_dBotPos = 0;
    // -2 to 2; -1 when not computed.
    int m_nWebSide = -1;
};
