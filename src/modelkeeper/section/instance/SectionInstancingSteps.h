#pragma once
// The steps of a section instance's instancing that work on its records
// alone: the section's points moved with the alignment, the effective-width
// lines, strengthening and corrugated webs, stress points, install order and
// model-export parameters. Each takes the instance being instanced; the
// order in which they run is CVND_SectionInst::Instance's.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVND_SectionInst;
class CVND_SubSection;
struct VnModelPreprocessingOptions;

namespace section_instancing {

// The section variables evaluated at the instance's position.
using VariableValues = std::vector<std::pair<CString, double>>;

// Seats and anchor points evaluated and moved by (dx, dy).
void PlaceSeats(CVND_SectionInst& instance, double dx, double dy);
void PlaceAnchorPoints(CVND_SectionInst& instance, double dx, double dy);
// The five built-in steel reference points, each unless a point has its
// name.
void AddBuiltinSteelReferPoints(CVND_SectionInst& instance);
// Evaluated, moved, a horizontal-and-vertical point's angle reset, the
// unnamed and repeated ones dropped.
void PlaceSteelReferPoints(CVND_SectionInst& instance, double dx, double dy);
// Evaluated, positions moved by dx, put in order of top position and the
// coincident ones reported; stress points that want web-line widths are
// reported when there is no web line.
void PlaceValidWidths(CVND_SectionInst& instance, double dx);
// Torsion data and the strengthening records evaluated.
void EvaluateStrengthening(CVND_SectionInst& instance);
// Each corrugated web evaluated and measured on the web lines; web is the
// folded-plate web sub-section met while moving, or null.
void PlaceCorrugatedWebs(CVND_SectionInst& instance, const CVND_SubSection* web);
// Automatic stress points, unless the component is a member without code
// check that calculates no stresses: then none at all.
void MakeStressPoints(CVND_SectionInst& instance);
// With the options' first switch: every install-order name that names no
// sub-section, strengthening or split part is reported.
void CheckInstallOrder(const CVND_SectionInst& instance, const VnModelPreprocessingOptions& options,
                       const std::vector<CString>& splitNames);
// The isotherms evaluated and moved by (dx, dy).
void PlaceIsotherms(CVND_SectionInst& instance, double dx, double dy);
// After a split: each sub-section keeps only the stress points inside its
// rectangle.
void KeepStressPointsInside(CVND_SectionInst& instance);
// With the model-export switch, while the instance's flag is -1: the
// parameters from the variables named after them, then from the model's
// formulas for the template's section entry; the two heights plus dy.
void TakeExportParameters(CVND_SectionInst& instance, const VariableValues& values, double dy);

}  // namespace section_instancing
