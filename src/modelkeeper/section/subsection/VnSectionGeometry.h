#pragma once
// One entry of a sub-section's class-wide geometry cache: two key lists of
// polygons and the polygons they gave.
#include <vector>

#include "platform/shapes/CVnPolygon2D.h"

class VnSectionGeometry {
public:
    VnSectionGeometry() = default;
    VnSectionGeometry(std::vector<CVnPolygon2D> first, std::vector<CVnPolygon2D> second,
                      std::vector<CVnPolygon2D> value)
        : m_vecFirst(std::move(first)), m_vecSecond(std::move(second)), m_vecValue(std::move(value)) {}

    // Both key lists hold the same polygons as the given ones, in order and
    // exactly (CVnPolygon2D::IsEqual).
    bool IsKeyOf(const std::vector<CVnPolygon2D>& first, const std::vector<CVnPolygon2D>& second) const;

    std::vector<CVnPolygon2D> m_vecFirst;
    std::vector<CVnPolygon2D> m_vecSecond;
    std::vector<CVnPolygon2D> m_vecValue;
};
