#pragma once
// The two ends of a new stirrup, connector or rib row: the points of the
// top edge line above the record's start and end.
#include <utility>

#include "rebardesk/core/CRefLinePoint.h"

class CP0Data;
struct DistributeParam;

std::pair<CRefLinePoint, CRefLinePoint> DistributedRowEnds(CP0Data* document, unsigned planeID,
                                                           const DistributeParam& record);
