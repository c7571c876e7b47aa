#pragma once
// The layout of a shear-connector row (welded studs or perforated plates).
#include <vector>

#include "rebardesk/core/CRefLinePoint.h"

struct KangJianLayoutData {
    double m_diameter = 22.0;
    int m_count = 1;
    int m_kind = 0;
    double m_tensileStrength = 400.0;  // MPa
    double m_holeDiameter = 0;
    double m_elasticModulus = 206000.0;  // MPa
    CString m_subSection;
    double m_plateThickness = 0;
    CString m_plateMaterial;
    CString m_barMaterial;
    CRefLinePoint m_start;
    CRefLinePoint m_end;
    std::vector<double> m_values;
};
