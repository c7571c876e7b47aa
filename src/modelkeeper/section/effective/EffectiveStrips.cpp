#include "modelkeeper/section/effective/EffectiveStrips.h"

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "platform/common/CompareTools.h"
#include "platform/shapes/PolygonServices.h"

namespace {

CVnPolygon2D Strip(double left, double width, double bottom, double top) {
    const double right = left + width;
    return CVnPolygon2D({CVnPoint2D(left, bottom), CVnPoint2D(right, bottom), CVnPoint2D(right, top),
                         CVnPoint2D(left, top), CVnPoint2D(left, bottom)},
                        true);
}

}  // namespace

std::vector<CVnPolygon2D> EffectiveCutStrips(const CVnRect2D& bounds, double topLeft, double topWidth,
                                             double bottomLeft, double bottomWidth, int cutMode) {
    if (IsLessEqualEps(topWidth, 0)) return {};
    const double bottom = bounds.GetMinY();
    const double top = bounds.GetMaxY();
    if (cutMode != 0) return {Strip(topLeft, topWidth, bottom, top)};
    if (IsLessEqualEps(bottomWidth, 0)) return {};
    if (IsEqualEps(topLeft, bottomLeft) && IsEqualEps(topWidth, bottomWidth))
        return {Strip(topLeft, topWidth, bottom, top)};
    const double middle = (bottom + top) / 2;
    return {Strip(topLeft, topWidth, middle, top), Strip(bottomLeft, bottomWidth, bottom, middle)};
}

bool CutEffectiveOutline(const std::vector<CVnPolygon2D>& outline, bool solidOnly,
                         std::vector<CVND_SectionCoor>& coordinates,
                         std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, double topLeft, double topWidth,
                         double bottomLeft, double bottomWidth, int cutMode) {
    coordinates.clear();
    edges.clear();
    CVnRect2D bounds;
    if (outline.empty() || !extents(outline, bounds, solidOnly)) return false;
    const std::vector<CVnPolygon2D> strips =
        EffectiveCutStrips(bounds, topLeft, topWidth, bottomLeft, bottomWidth, cutMode);
    if (strips.empty()) return false;
    std::vector<CVnPolygon2D> pieces;
    if (!bool_yu(outline, strips, pieces)) return false;
    Polygon2DList2CoordEdges(coordinates, edges, pieces, {});
    return true;
}
