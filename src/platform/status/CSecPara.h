#pragma once
// The section parameters that the point-stress calculator reads, in m, m²
// and m⁴ (m⁶ for the warping constant), with the distances of the centroid
// and of the shear centre from the reference point.
struct CSecPara {
    double m_dArea = 0.0;
    double m_dArea_M = 0.0;
    double m_dIy = 0.0;
    double m_dIz = 0.0;
    double m_dJ = 0.0;
    double m_dShearAreaY = 0.0;
    double m_dShearAreaZ = 0.0;
    double m_dCentryDisX = 0.0;
    double m_dCentryDisY = 0.0;
    double m_dCentryDisZ = 0.0;
    double m_dShearDisY = 0.0;
    double m_dShearDisZ = 0.0;
    double m_dIww = 0.0;
};
