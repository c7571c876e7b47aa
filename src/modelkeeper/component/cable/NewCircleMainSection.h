#pragma once
// The solid circular main sub-section of a cable's section.
#include <memory>

class CVND_SubSection_Circle;
class VND_MatInfo;

// Named "主截面", centred at (0, 0), of the radius, main, of the material.
std::unique_ptr<CVND_SubSection_Circle> NewCircleMainSection(double radius, const VND_MatInfo& material);
