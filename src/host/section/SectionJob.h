#pragma once
// varnel section TEMPLATE.json [--dxf OUT.dxf]: instances a section template
// given in its JSON form at position 0 and prints each sub-section's
// properties; with --dxf it also draws every sub-section into one drawing.
#include <vector>

#include "platform/afx/CString.h"

namespace host {

bool RunSectionJob(const std::vector<CString>& arguments);

}  // namespace host
