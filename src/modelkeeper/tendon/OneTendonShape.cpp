#include "modelkeeper/tendon/OneTendonShape.h"

#include <algorithm>

#include "modelkeeper/steel/base/CurveLineTools.h"

namespace {

bool TendonShapeNameTaken(const std::vector<OneTendonShape>& list, const CString& name) {
    return std::any_of(list.begin(), list.end(), [&](const OneTendonShape& shape) { return shape.m_strName == name; });
}

}  // namespace

int OneTendonShape::GetPatchCount() const { return m_vecPatch.empty() ? 1 : static_cast<int>(m_vecPatch.size()); }

void OneTendonShape::SetPatchName(const CString& batch, const std::vector<double>& values) {
    m_vecPatch.clear();
    for (const double value : values) m_vecPatch.emplace_back(batch, value);
    std::stable_sort(m_vecPatch.begin(), m_vecPatch.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
}

void OneTendonShape::AppendWithUniqueName(std::vector<OneTendonShape>& list) const {
    OneTendonShape copy = *this;
    for (int k = 1; TendonShapeNameTaken(list, copy.m_strName); ++k) copy.m_strName.Format("%s%s%d", m_strName.GetString(), "@^", k);
    list.push_back(std::move(copy));
}

double OneTendonShape::GetLength() const { return PolylineLength3D(m_vecPoints); }

std::vector<SegTendonShape> OneTendonShape::GetSegIndex(int piece) const {
    std::vector<SegTendonShape> out;
    for (const SegTendonShape& segment : m_vecSegments)
        if (segment.m_nSegIndex == piece) out.push_back(segment);
    return out;
}

double OneTendonShape::GetSteelWeight(double weightPerLength) const {
    return PolylineLength3D(m_vecPoints) * weightPerLength * 0.001;
}

void OneTendonShape::GetTypeSteel(const std::vector<OneTendonShape>& shapes, const CString& material,
                                  std::vector<OneTendonShape>& out) {
    for (const OneTendonShape& shape : shapes)
        if (shape.m_strMatName == material) out.push_back(shape);
}

double OneTendonShape::GetTypeSteelTotalWeight(const std::vector<OneTendonShape>& shapes, const CString& material,
                                               double weightPerLength) {
    double total = 0;
    for (const OneTendonShape& shape : shapes)
        if (shape.m_strMatName == material) total += shape.GetSteelWeight(weightPerLength);
    return total;
}
