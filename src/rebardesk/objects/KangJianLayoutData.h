#pragma once
// The layout of a shear-connector row (welded studs or perforated plates):
// the connector properties, start and end point, and the distance to the
// first connector followed by the spacings.
#include <vector>

#include "rebardesk/core/CRefLinePoint.h"

struct KangJianLayoutData {
    // As for stirrup rows: spacings of 0 go, the end lies at the last
    // connector, rows move along x only and mirror their values.
    void RemoveZeroEntries();
    void UpdateEndPoint();
    void Translate(double dx, double dy);
    void Mirror(double x1, double y1, double x2, double y2);

    // Studs: shank diameter and studs across; plates: through-bar diameter
    // and plate columns across.
    double m_diameter = 22.0;
    int m_count = 1;
    // 0 welded stud "焊钉", 1 perforated plate "开孔板".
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
