#pragma once
// The flange widths of one web line: for the four flanges next to the web,
// their full widths, the widths that count (given in the line or computed by
// the design code's rule) and the region of the outline they leave.
#include <utility>
#include <vector>

#include "modelkeeper/section/effective/ValidWidthResult.h"

class CVND_SectionValidWidth;
class CVND_SubSection;
class EffectiveWidthInput;
struct sectinstance;

// The effective region at a web line, handed to the cut of the outline.
struct ValidWidthRegion {
    double m_dTopLeftX = 0;
    double m_dTopWidth = 0;
    double m_dBotLeftX = 0;
    double m_dBotWidth = 0;
    // The sub-section's side setting, 0 where a steel main part of a
    // composite beam takes its top flanges whole.
    int m_nCutMode = 0;
    int m_nWebSide = -1;
};

// The result of the web line at index, which has a neighbour on each side.
// The request tells whether the component is a composite beam. Every
// coefficient decided is appended to pairs with its full width. Without
// compositeWarningOnAnySide the composite beam's steel warning is given
// only for the sides 0 and 1.
ValidWidthResult CalcValidWidthResult(int index, const std::vector<CVND_SectionValidWidth>& entries,
                                      const EffectiveWidthInput& input, CVND_SubSection* subSection, const sectinstance& request,
                                      std::vector<std::pair<double, double>>& pairs, ValidWidthRegion& region,
                                      bool compositeWarningOnAnySide = true);
