// The outline queries of a sub-section: its polygons and bounding rectangle,
// the coordinates of its points, height and width profiles, crossings of a
// vertical line, the point-in-section test, and moving or mirroring the
// base's own points. The kinds supply the loops (GetEdgeLineData).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/SubSectionLocks.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/common/ThreadKeptVector.h"
#include "platform/numerics/CLine2.h"
#include "platform/numerics/NumericsTolerance.h"
#include "platform/routines/QVAlgorTempl.h"
#include "platform/shapes/PolygonServices.h"

namespace {

using Profile = std::vector<std::pair<double, double>>;

constexpr int kSubSectionOutlinePropertyDigits = 8;
// The rectangle grows by this on every side for the inflated form.
constexpr double kRectInflation = 0.001;
// The profiles look this far either side of a position where the section
// has several pieces, to catch the jump.
constexpr double kProfileStep = 0.01;
// The vertical probe line reaches this far up and down.
constexpr double kProbeReach = 1e9;
constexpr double kIntersectionTolerance = 1e-6;
// Point-in-section keys are hundredths.
constexpr double kPointKeyScale = 100;
// A loop of this many points may be a circle that the export takes as 24.
constexpr std::size_t kCirclePoints72 = 72;
constexpr std::size_t kCirclePoints144 = 144;
constexpr std::size_t kExportCirclePoints = 24;
const char* const kNoReduction = "不计算";

// A user-given centroid entry of a numerical cross-section moves with it.
void ShiftProperty(std::map<CString, CString>& properties, const char* key, double delta) {
    auto found = properties.find(key);
    if (found == properties.end() || found->second.IsEmpty()) return;
    found->second = string_tools::num_to_string(std::atof(found->second) + delta, kSubSectionOutlinePropertyDigits);
}

// Sorted, each value kept once within the tolerance.
void SortDistinct(std::vector<double>& values, double tolerance) {
    std::sort(values.begin(), values.end());
    std::vector<double> distinct;
    distinct.reserve(values.size());
    for (double value : values) {
        if (distinct.empty() || !IsEqualEps(value, distinct.back(), tolerance)) distinct.push_back(value);
    }
    values = std::move(distinct);
}

// The 72- or 144-point circle of a loop, as every third or sixth point
// starting at point 0; any other loop whole.
std::vector<CVnPoint2DEx> ReduceCircleOutline(const std::vector<CVnPoint2DEx>& points) {
    const std::size_t count = points.size();
    if (count != kCirclePoints72 && count != kCirclePoints144) return points;
    const std::size_t q = count / 4;
    const bool circle = IsEqualEps(points[0].y, points[2 * q].y) && IsEqualEps(points[q].x, points[3 * q].x) &&
                        IsEqualEps(points[0].x - points[2 * q].x, points[q].y - points[3 * q].y);
    if (!circle) return points;
    std::vector<CVnPoint2DEx> reduced;
    const std::size_t step = count / kExportCirclePoints;
    for (std::size_t i = 0; i < count; i += step) reduced.push_back(points[i]);
    return reduced;
}

void SortProfile(Profile& profile) {
    std::stable_sort(profile.begin(), profile.end(),
                     [](const auto& a, const auto& b) { return IsLessEps(a.first, b.first); });
}

// The key of a coordinate in the point-in-section caches: hundredths,
// truncated toward zero after adding a half.
int PointKey(double value) {
    const double scaled = value * kPointKeyScale + 0.5;
    if (std::isnan(scaled)) return 0;
    if (scaled >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (scaled <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(scaled);
}

// The outline polygons of the sub-section's loops, with the loops' names,
// into the list; a loop without points gives none. The list's polygons are
// overwritten in place, so that a list built anew keeps its storage.
void BuildPolygons(const CVND_SubSection& subSection, std::vector<CVnPolygon2D>& polygons) {
    const int loops = subSection.GetEdgeCount();
    std::size_t count = 0;
    // Kept by the thread: the outlines of thousands of instances are read in
    // a recalculation.
    ThreadKeptVector<CVnPoint2DEx> kept;
    std::vector<CVnPoint2DEx>& points = kept.Items();
    for (int i = 0; i < loops; ++i) {
        points.clear();
        bool solid = true;
        CString name;
        if (!subSection.GetEdgeLineData(i, points, solid, &name) || points.empty()) continue;
        if (count == polygons.size()) polygons.emplace_back();
        CVnPolygon2D& polygon = polygons[count++];
        polygon.m_vecPoint.clear();
        polygon.m_vecPoint.reserve(points.size());
        for (const CVnPoint2DEx& point : points) polygon.m_vecPoint.emplace_back(point.x, point.y);
        polygon.m_bSolid = solid;
        polygon.m_strName = name;
    }
    polygons.erase(polygons.begin() + static_cast<std::ptrdiff_t>(count), polygons.end());
}

}  // namespace

// Outline polygons and rectangle.

// A copy: the cache may be cleared by another thread as soon as the lock
// is released.
std::vector<CVnPolygon2D> CVND_SubSection::get_polygons() const {
    std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
    if (m_vecPolygon.empty()) BuildPolygons(*this, m_vecPolygon);
    return m_vecPolygon;
}

void CVND_SubSection::VisitPolygons(const std::function<void(const std::vector<CVnPolygon2D>&)>& visit) const {
    std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
    if (m_vecPolygon.empty()) BuildPolygons(*this, m_vecPolygon);
    visit(m_vecPolygon);
}

std::vector<CVnPolygon2D> CVND_SubSection::CopyPolygons() const { return get_polygons(); }

void CVND_SubSection::GetPolygon2DList(std::vector<CVnPolygon2D>& polygons) const { polygons = CopyPolygons(); }

bool CVND_SubSection::GetRect2D(CVnRect2D& rect) const {
    std::lock_guard<std::mutex> guard(subsection_locks::Rectangle(this));
    if (IsEqualEps(m_Rect.GetMaxX(), m_Rect.GetMinX()) && IsEqualEps(m_Rect.GetMaxY(), m_Rect.GetMinY()))
        RecalcRect();
    rect = m_Rect;
    return true;
}

void CVND_SubSection::RecalcRect() const {
    std::lock_guard<std::mutex> guard(subsection_locks::Recalculation(this));
    // The polygons are built anew over the old ones and measured where they
    // are kept.
    std::lock_guard<std::mutex> polygonGuard(subsection_locks::Polygons(this));
    BuildPolygons(*this, m_vecPolygon);
    // An outline that has lost its points has no rectangle, not the old one.
    m_Rect = CVnRect2D();
    const auto solids = std::count_if(m_vecPolygon.begin(), m_vecPolygon.end(),
                                      [](const CVnPolygon2D& polygon) { return polygon.m_bSolid; });
    // One solid: its own box; several: the box of every loop, holes too.
    extents(m_vecPolygon, m_Rect, solids <= 1);
}

bool CVND_SubSection::GetInflateRect2D(CVnRect2D& rect) const {
    CVnRect2D plain;
    GetRect2D(plain);
    rect = CVnRect2D(plain.GetMinX() - kRectInflation, plain.GetMinY() - kRectInflation,
                     plain.GetMaxX() + kRectInflation, plain.GetMaxY() + kRectInflation);
    return true;
}

void CVND_SubSection::UnionBoxExtremes(double& minX, double& maxX, double& minY, double& maxY) const {
    ThreadKeptVector<CVnPoint2DEx> kept;
    std::vector<CVnPoint2DEx>& points = kept.Items();
    for (int i = 0; i < GetEdgeCount(); ++i) {
        points.clear();
        bool solid = true;
        if (!GetEdgeLineData(i, points, solid, nullptr)) continue;
        for (const CVnPoint2DEx& point : points) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
    }
}

// Coordinate lists.

void CVND_SubSection::CollectCoordinates(std::vector<double>& values, int mode, bool vertical) const {
    values.clear();
    const bool exporting = CVNM_SynModel::export_midas_model();
    // The export takes a filled steel tube by its outer outline only.
    const bool skipHoles = exporting && vertical && m_pSectionInst && m_pSectionInst->m_Basic.IsGGGType();
    std::vector<std::vector<CVnPoint2DEx>> loops;
    std::size_t total = 0;
    for (int i = 0; i < GetEdgeCount(); ++i) {
        std::vector<CVnPoint2DEx> points;
        bool solid = true;
        const bool fetched = GetEdgeLineData(i, points, solid, nullptr);
        if ((mode == 0 && !solid) || (mode == 1 && solid) || (skipHoles && !solid)) continue;
        if (!fetched || points.empty()) continue;
        total += points.size();
        loops.push_back(exporting ? ReduceCircleOutline(points) : std::move(points));
    }
    values.reserve(total);
    for (const std::vector<CVnPoint2DEx>& points : loops) {
        for (const CVnPoint2DEx& point : points) values.push_back(vertical ? point.y : point.x);
    }
    SortDistinct(values, kVnDefaultTolerance);
}

void CVND_SubSection::GetYs(std::vector<double>& values, int mode) const { CollectCoordinates(values, mode, false); }

void CVND_SubSection::GetZs(std::vector<double>& values, int mode) const { CollectCoordinates(values, mode, true); }

// Height and width profiles.

void CVND_SubSection::GetHeights(Profile& heights) const {
    heights.clear();
    std::vector<double> positions;
    GetYs(positions, 2);
    if (positions.empty()) return;
    double origin = positions.front();
    if (const CVND_SubSection* main = m_pSectionInst ? m_pSectionInst->GetMainSubSection() : nullptr) {
        double y = 0;
        main->GetCentroid(origin, y, true);
    }
    const auto heightAt = [this](double x, double& height) { return GetHeight(height, true, x, 1); };
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const double p = positions[i];
        const bool end = i == 0 || i + 1 == positions.size();
        double height = 0;
        const int code = heightAt(p, height);
        if (code == -1) {
            if (end) heights.emplace_back(p - origin, 0);
        } else if (code == 0) {
            heights.emplace_back(p - origin, height);
        } else {
            double side = 0;
            if (IsGreaterEps(p - kProfileStep, positions.front()) && heightAt(p - kProfileStep, side) != -1)
                heights.emplace_back(p - kProfileStep - origin, side);
            heights.emplace_back(p - origin, height);
            if (IsLessEps(p + kProfileStep, positions.back()) && heightAt(p + kProfileStep, side) != -1)
                heights.emplace_back(p + kProfileStep - origin, side);
        }
    }
    SortProfile(heights);
}

void CVND_SubSection::GetWidths(Profile& widths) const {
    widths.clear();
    std::vector<double> positions;
    GetZs(positions, 2);
    if (positions.empty()) return;
    widths.reserve(2 * positions.size());
    double origin = positions.front();
    bool composite = false;
    if (m_pSectionInst) {
        composite = IsInCompositeSection();
        if (const CVND_SubSection* main = m_pSectionInst->GetMainSubSection()) {
            double x = 0;
            main->GetCentroid(x, origin, true);
        }
    }
    const auto widthAt = [this](double y, double& width) { return GetWidth(width, true, y, 1, nullptr); };
    const auto addIfSolid = [&](double y) {
        double side = 0;
        if (widthAt(y, side) != -1) widths.emplace_back(y - origin, side);
    };
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const double p = positions[i];
        const bool first = i == 0;
        const bool last = i + 1 == positions.size();
        double width = 0;
        const int code = widthAt(p, width);
        if (code == -1) {
            if (first || last) widths.emplace_back(p - origin, 0);
        } else if (code == 0) {
            // A composite section shows the step at its top and bottom edge.
            if (last && composite) addIfSolid(p - kProfileStep);
            widths.emplace_back(p - origin, width);
            if (first && composite) addIfSolid(p + kProfileStep);
        } else {
            if (IsGreaterEps(p - kProfileStep, positions.front())) addIfSolid(p - kProfileStep);
            widths.emplace_back(p - origin, width);
            if (IsLessEps(p + kProfileStep, positions.back())) addIfSolid(p + kProfileStep);
        }
    }
    SortProfile(widths);
}

// The instance's section-type flag is not kept yet; until it is, no
// instance is a composite section.
bool CVND_SubSection::IsInCompositeSection() const { return m_pSectionInst && m_pSectionInst->IsCompositeSection(); }

// Crossings and points.

void CVND_SubSection::GetIntersectionVer(double x, std::vector<double>& values) const {
    values.clear();
    const CLine2 probe(x, -kProbeReach, x, kProbeReach);
    ScopedTolerance distance(EqualDistance, kIntersectionTolerance);
    ScopedTolerance point(CDblPoint::s_epsilon, kIntersectionTolerance);
    for (int i = 0; i < GetEdgeCount(); ++i) {
        std::vector<CVnPoint2DEx> points;
        bool solid = true;
        if (!GetEdgeLineData(i, points, solid, nullptr)) continue;
        const std::size_t count = points.size();
        const std::size_t edges = count >= 3 ? count : (count == 2 ? 1 : 0);
        for (std::size_t j = 0; j < edges; ++j) {
            const CVnPoint2DEx& from = points[j];
            const CVnPoint2DEx& to = points[(j + 1) % count];
            CDblPoint crossing;
            if (CLine2(from.x, from.y, to.x, to.y).Intersection(probe, crossing, 0)) values.push_back(crossing.y);
        }
    }
    SortDistinct(values, QVAlgorTempl::GetQVAlgor_EPS());
}

bool CVND_SubSection::PointInSection(double x, double y, bool whole) const {
    const int keyX = PointKey(x);
    const int keyY = PointKey(y);
    PointAnswers& answers = whole ? m_mapInSection : m_mapInValidSection;
    {
        std::shared_lock<std::shared_mutex> guard(subsection_locks::PointInSection(this));
        const auto column = answers.find(keyX);
        if (column != answers.end()) {
            const auto found = column->second.find(keyY);
            if (found != column->second.end()) return found->second;
        }
    }
    std::vector<CVnPolygon2D> polygons;
    if (whole) {
        polygons = CopyPolygons();
    } else {
        GetValidPolygon2DList(polygons);
    }
    const bool inside = IsInnerPolygon2DList(polygons, CVnPoint2D(x, y));
    std::unique_lock<std::shared_mutex> guard(subsection_locks::PointInSection(this));
    answers[keyX][keyY] = inside;
    return inside;
}

bool CVND_SubSection::HasValidWidthLines() const {
    std::vector<CVND_SectionValidWidth> lines;
    m_pSectionInst->GetValidWidth(lines, m_strName);
    return !lines.empty();
}

bool CVND_SubSection::IsValidPolygonSameAsWhole() const {
    if (!m_pSectionInst) return true;
    return !HasValidWidthLines() || m_pSectionInst->m_Basic.GetValidWidthMode(m_strName) == kNoReduction;
}

// Moving and mirroring the base's points.

// The formulas "scx" and "scy" stand for the centroid and stay; the stored
// rectangle and properties are not moved, the cached polygons are.
void CVND_SubSection::Move(double dx, double dy) {
    std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
    for (CVND_SectionStressPoint& point : m_StressPointList) {
        if (point.m_X.m_strValue != "scx") point.m_X.m_dValue += dx;
        if (point.m_Y.m_strValue != "scy") point.m_Y.m_dValue += dy;
    }
    for (CVND_SectionConsPoint& joint : m_vecConsPoint) joint.m_Pos.m_dValue += dx;
    for (CVnPolygon2D& polygon : m_vecPolygon) {
        for (CVnPoint2D& point : polygon.m_vecPoint) {
            point.x += dx;
            point.y += dy;
        }
    }
    if (!IsNumericalCrossSection()) return;
    ShiftProperty(m_mapProperty, "形心Ox", dx);
    ShiftProperty(m_mapProperty, "形心Oy", dy);
}

void CVND_SubSection::MirrirX(double x0) {
    {
        std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
        m_vecPolygon.clear();
    }
    for (CVND_SectionStressPoint& point : m_StressPointList) point.m_X.m_dValue = 2 * x0 - point.m_X.m_dValue;
    for (CVND_SectionConsPoint& joint : m_vecConsPoint) joint.m_Pos.m_dValue = 2 * x0 - joint.m_Pos.m_dValue;
}

void CVND_SubSection::MirrirY(double y0) {
    {
        std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
        m_vecPolygon.clear();
    }
    for (CVND_SectionStressPoint& point : m_StressPointList) point.m_Y.m_dValue = 2 * y0 - point.m_Y.m_dValue;
}
