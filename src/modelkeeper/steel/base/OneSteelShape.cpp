#include "modelkeeper/steel/base/OneSteelShape.h"

#include <numbers>

#include "modelkeeper/steel/base/CurveLineTools.h"

namespace {

// Cubic millimetres to cubic metres.
constexpr double kShapeCubicMillimetre = 1e-9;

}  // namespace

double OneSteelShape::GetLength() const { return m_vecPoints.size() < 2 ? 0.0 : PolylineLength3D(m_vecPoints); }

double OneSteelShape::GetSteelWeight(double density) const {
    return m_dDiameter * std::numbers::pi * m_dDiameter * 0.25 * (GetLength() * density) * kShapeCubicMillimetre;
}

void OneSteelShape::GetTypeSteel(const std::vector<OneSteelShape>& shapes, const CString& material,
                                 std::vector<OneSteelShape>& out) {
    for (const OneSteelShape& shape : shapes) {
        if (shape.m_strMaterialName == material) out.push_back(shape);
    }
}

double OneSteelShape::GetTypeSteelTotalWeight(const std::vector<OneSteelShape>& shapes, const CString& material,
                                              double density) {
    std::vector<OneSteelShape> selected;
    GetTypeSteel(shapes, material, selected);
    double total = 0;
    for (const OneSteelShape& shape : selected) total += shape.GetSteelWeight(density);
    return total;
}
