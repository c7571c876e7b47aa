#pragma once
// The input of the G-M method of transverse load distribution. The model
// script hands it over whole and the distribution task keeps it.
struct GMDistributionParams {
    int m_nGMKind = 0;
    double m_dGM1 = 0.0;
    double m_dGM2 = 0.0;
    double m_dGM3 = 0.0;
    double m_dGM4 = 0.0;
    double m_dGM5 = 0.0;
    double m_dGM6 = 0.0;
    double m_dGM7 = 0.0;
    double m_dGM8 = 0.0;
    double m_dGM9 = 0.0;
    double m_dGM10 = 0.425;
};
