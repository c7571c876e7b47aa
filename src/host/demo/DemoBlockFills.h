#pragma once

#include "resulthub/records/containers/DataBlock.h"

namespace host {

// Fills a block of every built type with a small sample, so that the demo
// result file holds one readable block of each; false for a type it does not know.
bool FillDemoBlock(DataBlock& block);
// The same for the blocks of the strength, crack and serviceability checks
// and of the check sections.
bool FillDemoCheckBlock(DataBlock& block);
// The same for the live-load blocks.
bool FillDemoLiveLoadBlock(DataBlock& block);
// The same for the blocks of the seismic, pushover and overturning checks and
// of the blocks other subsystems own.
bool FillDemoDynamicBlock(DataBlock& block);

}  // namespace host
