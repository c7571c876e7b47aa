#include "curveworks/curves/GetKeyPointByCurve.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/QVTolerance.h"
#include "platform/catenary/CQVCSCatenary2.h"
#include "platform/catenary/CQVCSQVParabola2.h"
#include "platform/convolution/CQVCSConvolution.h"
#include "platform/common/StringTools.h"
#include "platform/numerics/CDblPointArray.h"

namespace {

// Decimals of the numbers written into parameter texts.
constexpr int kTextDecimals = 8;

CVND_KeyPoint KeyPoint(const CDblPoint& point, const char* word, const CString& parameters = CString())
{
    CVND_KeyPoint key(point.x, point.y, 0);
    key.m_strSegType = word;
    key.m_strSegParam = parameters;
    return key;
}

CString ArcText(const CQVCSArc2& arc)
{
    CArc2 info;
    arc.GetInfo(info);
    // A positive radius in the text is a clockwise arc.
    const double radius = info.Sweep() < 0 ? info.m_dRadius : -info.m_dRadius;
    const char* flag = std::fabs(info.Sweep()) >= std::numbers::pi ? "1" : "0";
    CString text;
    text.Format("%s,%s", string_tools::num_to_string(radius, kTextDecimals).GetString(), flag);
    return text;
}

CString TransitionText(const CQVCSConvolution& transition)
{
    CONVOLUTIONINFO info;
    transition.GetInfo(info);
    const double sense = info.m_nDirection == 0 ? -1 : 1;
    CString text;
    text.Format("%s,%s,%.3f", string_tools::num_to_string(sense * info.m_dStartRadius, kTextDecimals).GetString(),
                string_tools::num_to_string(sense * info.m_dEndRadius, kTextDecimals).GetString(), transition.Length());
    return text;
}

// A catenary made from a sag gives that sag back (positive hanging below
// the chord, negative arched above it); a compressed catenary with its
// crown up gives the rise and the arch-axis coefficient of an arch axis.
CVND_KeyPoint CatenaryKeyPoint(const CQVCSCatenary2& catenary)
{
    const CDblPoint end = catenary.EndPoint();
    if (std::fabs(catenary.GetDirection().y) > GetNormalEpsilon()) {
        return KeyPoint(end, "悬链线");
    }
    const CDblPoint start = catenary.StartPoint();
    const double uMiddle = 0.5 * (catenary.GetStartAbscissa() + catenary.GetEndAbscissa());
    // With a horizontal direction d the offset runs along (0, d.x).
    const double curveMiddle = catenary.GetVertex().y + catenary.Offset(uMiddle) * catenary.GetDirection().x;
    const double chordMiddle = 0.5 * (start.y + end.y);
    if (catenary.GetVerticalScale() == 1) {
        return KeyPoint(end, "悬链线", string_tools::num_to_string(chordMiddle - curveMiddle, kTextDecimals));
    }
    const double halfSpan = 0.5 * std::fabs(catenary.GetEndAbscissa() - catenary.GetStartAbscissa());
    const double parameter = catenary.GetParameter();
    if (parameter >= 0 || halfSpan <= 0) {
        return KeyPoint(end, "悬链线");
    }
    const double coefficient = std::cosh(halfSpan / -parameter);
    CString text = string_tools::num_to_string(curveMiddle - chordMiddle, kTextDecimals);
    text += ",";
    text += string_tools::num_to_string(coefficient, kTextDecimals);
    return KeyPoint(end, "拱轴线", text);
}

void AppendKeyPoints(const CQVCurveSegment& segment, std::vector<CVND_KeyPoint>& points)
{
    if (dynamic_cast<const CQVCSLine2*>(&segment)) {
        points.push_back(KeyPoint(segment.EndPoint(), "直线"));
    } else if (const auto* arc = dynamic_cast<const CQVCSArc2*>(&segment)) {
        points.push_back(KeyPoint(arc->EndPoint(), "圆弧", ArcText(*arc)));
    } else if (dynamic_cast<const CQVCSQVParabola2*>(&segment)) {
        points.push_back(KeyPoint(segment.MiddlePoint(), "随后"));
        points.push_back(KeyPoint(segment.EndPoint(), "抛物线"));
    } else if (const auto* spline = dynamic_cast<const CQVCSBSpline2*>(&segment)) {
        CDblPointArray defining;
        spline->GetInfo(defining);
        if (defining.GetSize() > 2) {
            for (int i = 1; i + 1 < defining.GetSize(); ++i) {
                points.push_back(KeyPoint(defining.GetAt(i), "随后"));
            }
            points.push_back(KeyPoint(defining.GetAt(defining.GetSize() - 1), "B样条"));
        }
    } else if (const auto* transition = dynamic_cast<const CQVCSConvolution*>(&segment)) {
        points.push_back(KeyPoint(transition->EndPoint(), "缓和曲线", TransitionText(*transition)));
    } else if (const auto* catenary = dynamic_cast<const CQVCSCatenary2*>(&segment)) {
        points.push_back(CatenaryKeyPoint(*catenary));
    }
}

} // namespace

std::vector<CVND_KeyPoint> GetKeyPointByCurve(const CQVCurve& curve)
{
    std::vector<CVND_KeyPoint> points;
    if (curve.IsEmpty()) {
        return points;
    }
    points.push_back(KeyPoint(curve.StartPoint(), "直线"));
    for (int i = 0; i < curve.GetSegmentCount(); ++i) {
        const std::unique_ptr<CQVCurveSegment> copy(curve.GetSegment_copy(i));
        if (copy) {
            AppendKeyPoints(*copy, points);
        }
    }
    return points;
}
