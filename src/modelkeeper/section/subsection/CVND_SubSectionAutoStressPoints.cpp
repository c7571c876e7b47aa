// The default stress points of a sub-section the user left without any:
// the extreme points and the neutral axis of a steel part, or a vertical
// row through the middle of any other part.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ellipse.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "platform/numerics/CLine2.h"

namespace {

constexpr int kMostRowPoints = 100;
// x values at one height closer than this are one point.
constexpr double kSameX = 0.001;

// The six extreme points of a steel part, in their naming order.
struct SteelExtremes {
    CVnPoint2D top, bottom, topLeft, topRight, bottomRight, bottomLeft;
};

CVND_SectionStressPoint NumberPoint(const CString& name, const CString& owner, double x, double y, int flag) {
    CVND_SectionStressPoint point;
    point.m_strName = name;
    point.m_ApplySect = owner;
    point.m_X = SectionCoorValue(x);
    point.m_Y = SectionCoorValue(y);
    point.m_nPointFlag = flag;
    return point;
}

CVND_SectionStressPoint CentroidPoint(const CString& name, const CString& owner, int flag) {
    CVND_SectionStressPoint point;
    point.m_strName = name;
    point.m_ApplySect = owner;
    point.m_X = SectionCoorValue("scx");
    point.m_Y = SectionCoorValue("scy");
    point.m_nPointFlag = flag;
    return point;
}

// A circle's top and bottom, left and right at its centre's height: the
// upper and lower side points coincide.
SteelExtremes RoundExtremes(double x0, double y0, double halfWidth, double halfHeight) {
    const CVnPoint2D left(x0 - halfWidth, y0);
    const CVnPoint2D right(x0 + halfWidth, y0);
    return {CVnPoint2D(x0, y0 + halfHeight), CVnPoint2D(x0, y0 - halfHeight), left, right, right, left};
}

SteelExtremes RectExtremes(const CVND_SubSection_Rect& rect) {
    const double x0 = rect.m_Center.GetX();
    const double y0 = rect.m_Center.GetY();
    const double halfB = rect.m_l.GetValue() / 2;
    const double halfH = rect.m_h.GetValue() / 2;
    return {CVnPoint2D(x0, y0 + halfH),         CVnPoint2D(x0, y0 - halfH),
            CVnPoint2D(x0 - halfB, y0 + halfH), CVnPoint2D(x0 + halfB, y0 + halfH),
            CVnPoint2D(x0 + halfB, y0 - halfH), CVnPoint2D(x0 - halfB, y0 - halfH)};
}

CVnPoint2D ToPoint(const CDblPoint& point) { return CVnPoint2D(point.x, point.y); }

// The middle of the face line, or the end of it that lies beyond the middle
// in the asked direction.
CVnPoint2D FacePoint(const CLine2& face, bool upward) {
    const CDblPoint middle = face.MidPoint();
    const auto beyond = [&](const CDblPoint& end) { return upward ? end.y > middle.y : end.y < middle.y; };
    if (beyond(face.m_pt2)) return ToPoint(face.m_pt2);
    if (beyond(face.m_pt1)) return ToPoint(face.m_pt1);
    return ToPoint(middle);
}

SteelExtremes PlateExtremes(const CLine2& left, const CLine2& right) {
    return {FacePoint(left, true),    FacePoint(right, false),   ToPoint(left.m_pt1),
            ToPoint(left.m_pt2),      ToPoint(right.m_pt2),      ToPoint(right.m_pt1)};
}

// The x values at one height, sorted, near repeats dropped: the middle one
// (the upper middle for an even count).
double MiddleX(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::vector<double> distinct;
    for (double value : values) {
        if (distinct.empty() || std::fabs(value - distinct.back()) >= kSameX) distinct.push_back(value);
    }
    return distinct[distinct.size() / 2];
}

}  // namespace

void CVND_SubSection::AutoStressPoints() {
    if (m_nAutoStressPoint <= 0 || !m_StressPointList.empty() || IsCorrugatedSteelWeb()) return;
    if (m_MatInfo.m_MatType == VND_MAT_STEEL) {
        AutoSteelStressPoints();
    } else {
        AutoRowStressPoints();
    }
    is_auto_stresspoint_ = true;
}

void CVND_SubSection::AutoSteelStressPoints() {
    SteelExtremes extremes;
    bool haveExtremes = true;
    if (const auto* circle = dynamic_cast<const CVND_SubSection_Circle*>(this)) {
        const double r = circle->m_r.GetValue();
        extremes = RoundExtremes(circle->m_Center.GetX(), circle->m_Center.GetY(), r, r);
    } else if (const auto* ring = dynamic_cast<const CVND_SubSection_Ring*>(this)) {
        // On the outer face, where the tube's fibres are extreme.
        const double r = ring->m_r.GetValue();
        extremes = RoundExtremes(ring->m_Center.GetX(), ring->m_Center.GetY(), r, r);
    } else if (const auto* rect = dynamic_cast<const CVND_SubSection_Rect*>(this)) {
        extremes = RectExtremes(*rect);
    } else if (const auto* ellipse = dynamic_cast<const CVND_SubSection_Ellipse*>(this)) {
        // a along x, b along y, as the outline takes them.
        extremes = RoundExtremes(ellipse->m_Center.GetX(), ellipse->m_Center.GetY(), ellipse->m_a.GetValue(),
                                 ellipse->m_b.GetValue());
    } else if (const auto* plate = dynamic_cast<const CVND_SubSection_SteelPlate*>(this)) {
        CLine2 centre, left, right;
        haveExtremes = plate->getlines(centre, left, right);
        if (haveExtremes) extremes = PlateExtremes(left, right);
    } else {
        AutoOutlineStressPoints();
        haveExtremes = false;
    }
    if (haveExtremes) {
        const std::pair<const char*, const CVnPoint2D*> named[] = {
            {"最上", &extremes.top},         {"最下", &extremes.bottom},         {"左上", &extremes.topLeft},
            {"右上", &extremes.topRight},    {"右下", &extremes.bottomRight},    {"左下", &extremes.bottomLeft}};
        for (const auto& [name, point] : named)
            m_StressPointList.push_back(NumberPoint(name, m_strName, point->x, point->y, 0));
    }
    m_StressPointList.push_back(CentroidPoint("中性轴", m_strName, 0));
}

// Any other steel kind: from the points of its solid outline polygons.
void CVND_SubSection::AutoOutlineStressPoints() {
    std::map<double, std::vector<double>> xsAtY;
    std::vector<CVnPoint2D> points;
    for (const CVnPolygon2D& polygon : CopyPolygons()) {
        if (!polygon.m_bSolid) continue;
        for (const CVnPoint2D& point : polygon.m_vecPoint) {
            xsAtY[point.y].push_back(point.x);
            points.push_back(point);
        }
    }
    if (!xsAtY.empty()) {
        const auto& [top, topXs] = *xsAtY.rbegin();
        const auto& [bottom, bottomXs] = *xsAtY.begin();
        m_StressPointList.push_back(NumberPoint("最上", m_strName, MiddleX(topXs), top, 0));
        m_StressPointList.push_back(NumberPoint("最下", m_strName, MiddleX(bottomXs), bottom, 0));
    }
    CVnRect2D box;
    GetRect2D(box);
    const CVnPoint2D centre = box.GetMidPoint();
    // Upper left, upper right, lower right, lower left: the farthest point
    // of each quarter round the box's middle, the last of equals.
    CVnPoint2D farthest[4];
    double distance[4] = {-1, -1, -1, -1};
    for (const CVnPoint2D& point : points) {
        int quarter = 2;
        if (point.y > centre.y) {
            if (point.x > centre.x) quarter = 1;
            if (point.x < centre.x) quarter = 0;
        } else if (point.y < centre.y && point.x < centre.x) {
            quarter = 3;
        }
        const double away = std::hypot(point.x - centre.x, point.y - centre.y);
        if (away >= distance[quarter]) {
            distance[quarter] = away;
            farthest[quarter] = point;
        }
    }
    const char* const names[4] = {"左上", "右上", "右下", "左下"};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const CVnPoint2D point = distance[quarter] < 0 ? CVnPoint2D(0, 0) : farthest[quarter];
        m_StressPointList.push_back(NumberPoint(names[quarter], m_strName, point.x, point.y, 0));
    }
}

// A vertical row through the middle of the bounding box, from the bottom
// up; its middle point is the centroid.
void CVND_SubSection::AutoRowStressPoints() {
    const int count = std::min(m_nAutoStressPoint, kMostRowPoints);
    CVnRect2D box;
    GetRect2D(box);
    const double x = box.GetMidPoint().x;
    const double bottom = box.GetMinY();
    const double top = box.GetMaxY();
    CString name;
    if (count == 1) {
        name.Format("应力点%d", 1);
        m_StressPointList.push_back(NumberPoint(name, m_strName, x, (top + bottom) / 2, 1));
        return;
    }
    const int middle = (count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        name.Format("应力点%d", i + 1);
        const int flag = (i == 0 || i == count - 1) ? 0 : 1;
        if (i == middle) {
            m_StressPointList.push_back(CentroidPoint(name, m_strName, flag));
            continue;
        }
        const double y = bottom + i * (top - bottom) / (count - 1);
        m_StressPointList.push_back(NumberPoint(name, m_strName, x, y, flag));
    }
}
