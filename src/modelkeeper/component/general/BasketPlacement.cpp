#include "modelkeeper/component/general/BasketPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kDirectionTolerance = 1e-6;
}  // namespace

BasketPlacement BasketPlacement::Make(const CDblPoint3& front, const CDblPoint3& rear, const CDblPoint3& first,
                                      const CDblPoint3& second) {
    BasketPlacement placement;
    const CDblPoint3 axis = (front - rear).Unit();
    const CDblPoint3 travel = (second - first).Unit();
    if (axis.Length() * travel.Length() > kDirectionTolerance) {
        const double cosine = std::clamp(axis.Dot(travel), -1.0, 1.0);
        placement.m_bSameDirection = std::acos(cosine) < std::numbers::pi / 2;
    }
    placement.m_Offset = first - front;
    placement.m_MirrorPoint = first;
    if (!placement.m_bSameDirection) placement.m_MirrorNormal = axis;
    return placement;
}

CDblPoint3 BasketPlacement::Place(const CDblPoint3& point) const {
    const CDblPoint3 moved = point + m_Offset;
    const double distance = (moved - m_MirrorPoint).Dot(m_MirrorNormal);
    return moved - m_MirrorNormal * (2 * distance);
}
