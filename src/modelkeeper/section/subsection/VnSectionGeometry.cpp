#include "modelkeeper/section/subsection/VnSectionGeometry.h"

#include <algorithm>

namespace {

bool IsSameList(const std::vector<CVnPolygon2D>& held, const std::vector<CVnPolygon2D>& given) {
    return held.size() == given.size() &&
           std::equal(held.begin(), held.end(), given.begin(),
                      [](const CVnPolygon2D& a, const CVnPolygon2D& b) { return a.IsEqual(b); });
}

}  // namespace

bool VnSectionGeometry::IsKeyOf(const std::vector<CVnPolygon2D>& first,
                                const std::vector<CVnPolygon2D>& second) const {
    return IsSameList(m_vecFirst, first) && IsSameList(m_vecSecond, second);
}
