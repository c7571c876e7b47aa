#pragma once
// The layout of a stirrup row: its properties, start and end point, and the
// distance to the first stirrup followed by the spacings.
#include <vector>

#include "rebardesk/core/CRefLinePoint.h"

struct GuJinLayoutData {
    double m_diameter = 28.0;
    int m_legCount = 1;
    CString m_grade;
    int m_kind = 0;
    double m_hDiameter = 0;
    int m_hLegCount = 0;
    CString m_subSection;
    CRefLinePoint m_start;
    CRefLinePoint m_end;
    std::vector<double> m_values;
};
