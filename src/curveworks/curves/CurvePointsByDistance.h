#pragma once
// The points of one curve at many stations, each as GetPointByDistance gives
// it and kept in the curve's point cache as it keeps it. A row of nodes
// placed on a line reads its points this way, so that threads placing rows
// side by side take the curve lock a few times per row instead of twice per
// station.
#include <span>

#include "platform/numerics/CDblPoint.h"

class CVND_Curve;

// points[k] becomes the point at lengths[k]; the spans are equally long.
void GetPointsByDistance(const CVND_Curve& curve, std::span<const double> lengths, std::span<CDblPoint3> points);
