// The points and the elevation curve of a bar line, the test for bent-up
// stretches and the offsets of the line from the edges.
#include <algorithm>
#include <cmath>
#include <limits>

#include "modelkeeper/steel/base/CVnSteel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarLine.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/common/CompareTools.h"
#include "platform/numerics/CLine2.h"
#include "platform/routines/QVAlgorTempl.h"

namespace {

// How far an along-line stretch takes its line on beyond both ends before
// it is cut at the points, so that an offset line still reaches them.
constexpr double kBarLineAlongExtend = 1000.0;
// The largest sideways move of a vertical step of an along-line stretch.
constexpr double kBarLineStepShift = 20.0;
// The 45-degree line of an inclined bar before it is cut at the edges.
constexpr double kBarLineRayLength = 10000.0;
// How far the end lines are taken on to cut an inclined bar.
constexpr double kBarLineEndLineReach = 10000.0;
// Two heights or distances closer than this are one for bent-up stretches.
constexpr double kBarLineBentUpTolerance = 50.0;
constexpr double kBarLineDownLeft = 3.9269908169872414;
constexpr double kBarLineDownRight = -0.7853981633974483;

const char* const kBarLineTop = "顶缘线";
const char* const kBarLineBottom = "底缘线";

const CConstructionLine* BarLineFind(const ConstructionLineMap& lines, const CString& name) {
    const auto found = lines.find(name);
    return found == lines.end() ? nullptr : &found->second;
}

// Moves the x of each vertical step of the sampled stretch sideways, so
// that the bar keeps its distance from a stepped edge.
void BarLineShiftSteps(std::vector<CDblPoint>& points, double distY, double eps) {
    if (std::fabs(distY) < eps) return;
    const double d = std::copysign(std::min(kBarLineStepShift, std::fabs(distY)), distY);
    for (std::size_t k = 1; k < points.size(); ++k) {
        CDblPoint& a = points[k - 1];
        CDblPoint& b = points[k];
        if (!IsEqualEps(a.x, b.x, eps)) continue;
        const bool down = IsLessEps(b.y, a.y, eps);
        const double move = down ? d : -d;
        a.x += move;
        b.x += move;
    }
}

}  // namespace

void CVnSteelBarLine::CalcDXPoint(const CVnSteel* owner, int locationType, std::vector<CDblPoint>& out) {
    if (!owner) return;
    out.clear();
    m_dSlopeAngle = 0;
    CString slopeName;
    const double eps = QVAlgorTempl::GetQVAlgor_EPS();
    const ConstructionLineMap& lines = owner->GetLMRefPlaneList();
    for (const CVnSteelBarPoint& point : m_vecPoints) {
        const CConstructionLine* line = BarLineFind(lines, point.m_strRefLineY);
        if (!line || line->m_nKind != kLineInclined || std::fabs(line->m_dAngle) < eps) continue;
        m_dSlopeAngle = line->m_dAngle;
        slopeName = point.m_strRefLineY;
        break;
    }
    m_ptSlope = CDblPoint(0, 0);
    if (!slopeName.IsEmpty()) {
        if (const CConstructionLine* section = BarLineFind(owner->GetDMRefPlaneList(), slopeName))
            m_ptSlope = section->m_ptBase;
    }
    for (std::size_t j = 0; j < m_vecPoints.size(); ++j) {
        CVnSteelBarPoint& point = m_vecPoints[j];
        if (!point.m_bAlongRefLine || j + 1 == m_vecPoints.size()) {
            if (point.Locate(lines, locationType)) out.push_back(point.m_ptLocated);
            continue;
        }
        CVnSteelBarPoint& next = m_vecPoints[j + 1];
        ++j;
        const bool located = point.Locate(lines, locationType);
        if (!next.Locate(lines, locationType) || !located) continue;
        const CConstructionLine* line = BarLineFind(lines, point.m_strRefLineY);
        if (!line) continue;
        CQVCurve offset, part;
        line->m_Curve.Offset(point.m_dDistY, offset);
        offset.SelfTangentExtend(kBarLineAlongExtend);
        offset.InnerCurveX(point.m_ptLocated.x, next.m_ptLocated.x, part);
        std::vector<CDblPoint> samples;
        SampleCurvePoints(part, samples, -1);
        BarLineShiftSteps(samples, point.m_dDistY, eps);
        out.insert(out.end(), samples.begin(), samples.end());
    }
}

bool CVnSteelBarLine::CalcSteelBarShape(const CVnSteel* owner, int locationType, int inclined) {
    std::vector<CDblPoint> points;
    CalcDXPoint(owner, locationType, points);
    if (!inclined || points.size() != 2) {
        MakePolylineCurve(m_curve, points);
        return true;
    }
    const double eps = QVAlgorTempl::GetQVAlgor_EPS();
    std::sort(points.begin(), points.end(), [](const CDblPoint& a, const CDblPoint& b) { return LessByX(a, b); });
    const CDblPoint& left = points[0];
    const CDblPoint& right = points[1];
    const double angle = std::atan2(right.y - left.y, right.x - left.x);
    const bool rising = angle >= 0 || std::fabs(angle) < eps;
    const CLine2 ray = rising ? CLine2(kBarLineDownLeft, right, kBarLineRayLength)
                              : CLine2(kBarLineDownRight, left, kBarLineRayLength);
    m_curve.Clear();
    m_curve.AddCurveSegment(new CQVCSLine2(CString(), ray.m_pt1, ray.m_pt2), CString(), 1);
    const ConstructionLineMap& lines = owner->GetLMRefPlaneList();
    if (lines.empty()) return false;
    double top = 0, bottom = 0;
    if (const auto* bars = dynamic_cast<const CVnSteelBar*>(owner)) bars->GetXieJinTopBotOffset(top, bottom);
    const CConstructionLine* topLine = BarLineFind(lines, kBarLineTop);
    const CConstructionLine* bottomLine = BarLineFind(lines, kBarLineBottom);
    if (!topLine || !bottomLine) return true;
    CQVCurve topCurve = topLine->m_Curve, bottomCurve = bottomLine->m_Curve, part;
    topCurve.SelfMove(0, -top);
    bottomCurve.SelfMove(0, bottom);
    qv::InnerCurveCURVE(m_curve, topCurve, bottomCurve, part);
    part.SelfMove(rising ? top : -top, 0);
    const CConstructionLine* leftEnd = BarLineFind(lines, "左端线");
    const CConstructionLine* rightEnd = BarLineFind(lines, "右端线");
    if (leftEnd && rightEnd && !leftEnd->m_Curve.IsEmpty() && !rightEnd->m_Curve.IsEmpty()) {
        CQVCurve ends[2];
        const CConstructionLine* endLines[2] = {leftEnd, rightEnd};
        for (int i = 0; i < 2; ++i) {
            CLine2 chord(endLines[i]->m_Curve.StartPoint(), endLines[i]->m_Curve.EndPoint());
            chord.Lengthen(kBarLineEndLineReach);
            ends[i].AddCurveSegment(new CQVCSLine2(CString(), chord.m_pt1, chord.m_pt2), CString(), 1);
        }
        CQVCurve inner;
        if (qv::InnerCurveCURVE(part, ends[0], ends[1], inner) && !inner.IsEmpty()) part = inner;
    }
    if (part.GetSegmentCount() > 0)
        m_curve = part;
    else
        MakePolylineCurve(m_curve, points);
    return true;
}

int CVnSteelBarLine::IsOnWanQiSeg(const CVnSteel* owner, double x) const {
    if (!owner) return 0;
    const ConstructionLineMap& lines = owner->GetLMRefPlaneList();
    for (std::size_t i = 1; i < m_vecPoints.size(); ++i) {
        const CVnSteelBarPoint& a = m_vecPoints[i - 1];
        const CVnSteelBarPoint& b = m_vecPoints[i];
        if (!IsGreaterEqualEps(x, a.m_ptLocated.x) || !IsLessEqualEps(x, b.m_ptLocated.x)) continue;
        if (a.m_strRefLineY == b.m_strRefLineY && IsEqualEps(a.m_dDistY, b.m_dDistY, kBarLineBentUpTolerance))
            return 0;
        if (lines.empty())
            return IsEqualEps(a.m_ptLocated.y, b.m_ptLocated.y, kBarLineBentUpTolerance) ? 0 : 1;
        const CConstructionLine* top = BarLineFind(lines, kBarLineTop);
        const CConstructionLine* bottom = BarLineFind(lines, kBarLineBottom);
        if (!top || !bottom) continue;
        const auto differs = [&](const CQVCurve& edge) {
            return !IsEqualEps(qv::ShortestDistance_Extend(edge, a.m_ptLocated),
                               qv::ShortestDistance_Extend(edge, b.m_ptLocated), kBarLineBentUpTolerance);
        };
        return differs(top->m_Curve) && differs(bottom->m_Curve) ? 1 : 0;
    }
    return 0;
}

double CVnSteelBarLine::GetOffsetBotDistance(const CVnSteel* owner, int bottom) const {
    if (!owner || m_vecPoints.empty()) return 0;
    const ConstructionLineMap& lines = owner->GetLMRefPlaneList();
    if (lines.empty()) return 0;
    const CConstructionLine* edge = BarLineFind(lines, bottom ? kBarLineBottom : kBarLineTop);
    if (!edge) return 0;
    return CalcRefLineOffset(m_vecPoints.front().m_ptLocated, edge->m_Curve, 1, 1, 0);
}

double CVnSteelBarLine::GetOffsetSideDistance() const {
    double onTop = std::numeric_limits<double>::max();
    double others = std::numeric_limits<double>::max();
    for (const CVnSteelBarPoint& point : m_vecPoints) {
        double& best = point.m_strRefLineY == kBarLineTop ? onTop : others;
        if (IsLessEps(std::fabs(point.m_dDistY), std::fabs(best))) best = point.m_dDistY;
    }
    return IsLessEps(std::fabs(onTop), std::fabs(others)) ? onTop : others;
}
