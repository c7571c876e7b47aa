#pragma once
// What a temperature-gradient load hands the host's solver for one finite
// element: the section at each end described either by the design-code
// variables of the gradient mode or by the temperatures along cut lines
// through each sub-section where isotherms are drawn.
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

// One cut line at a level relative to the main sub-section's centroid: per
// solid segment of the line, position along it (relative to the centroid)
// to temperature.
struct GradientTempLevel {
    double dLevel = 0.0;
    std::vector<std::map<double, double>> vecSegment;
};

// A sub-section's name and its cut lines by relative level.
using GradientTempIsotherm = std::pair<CString, std::map<double, GradientTempLevel>>;

struct GradientTempSide {
    double dRoofThickness = 0.0;
    // The section's height for a vertical gradient, its width for a
    // transverse one.
    double dHeight = 0.0;
    double dPavingThickness = 0.0;
    int nWeatherCode = 0;
    CString strMode;
    // The mode's design-code variables by name, in the code's order.
    std::vector<std::pair<CString, double>> vecVariable;
    std::vector<GradientTempIsotherm> vecIsotherm;
};

struct GradientTempData {
    unsigned nElemID = 0;
    GradientTempSide left;
    GradientTempSide right;
};
