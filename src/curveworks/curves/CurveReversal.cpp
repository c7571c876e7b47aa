#include <cstdlib>
#include <set>

#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/Curvix.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/common/StringTools.h"

// Reversal and scaling of key points and curves.

namespace {

const char* const kSeparators = " ,;";
const char* const kFollowing = "随后";
constexpr int kDecimals = 8;

double LeadingNumber(const CString& item) { return std::strtod(item, nullptr); }

// The parameter text with the items at the positions negated and rewritten;
// the other items keep their text. A text without items stays as it is.
CString NegatedItems(const CString& text, const std::set<size_t>& positions)
{
    std::vector<CString> items = string_tools::split_string(text, kSeparators, true);
    if (items.empty()) {
        return text;
    }
    for (const size_t position : positions) {
        if (position < items.size()) {
            items[position] = string_tools::num_to_string(-LeadingNumber(items[position]), kDecimals);
        }
    }
    return string_tools::merge_string(items, ",");
}

// The parameter text of a segment run the other way.
CString ReversedParameters(const CString& word, const CString& text)
{
    if (word == "圆弧") {
        return NegatedItems(text, {0});
    }
    if (word == "缓和曲线") {
        return NegatedItems(text, {0, 1});
    }
    return text;
}

} // namespace

namespace Curvix {

void ReserveCurve(std::vector<CVND_KeyPoint>& points)
{
    const size_t count = points.size();
    if (count == 0) {
        return;
    }
    std::vector<CVND_KeyPoint> reversed(points.rbegin(), points.rend());
    // Each run of the old order, from its start a to its end b, becomes the
    // run from b to a: a takes the run's word, the points between keep
    // their mark. A run left open at the end was built straight.
    size_t runStart = 0;
    for (size_t end = 1; end < count; ++end) {
        const bool open = points[end].m_strSegType == kFollowing;
        if (open && end + 1 < count) {
            continue;
        }
        CVND_KeyPoint& last = reversed[count - 1 - runStart];
        last.m_strSegType = open ? CString("直线") : points[end].m_strSegType;
        last.m_strSegParam = open ? CString() : ReversedParameters(points[end].m_strSegType, points[end].m_strSegParam);
        runStart = end;
    }
    reversed.front().m_strSegType = CString();
    reversed.front().m_strSegParam = CString();
    points = std::move(reversed);
}

} // namespace Curvix

void setCurveUnitFactor(std::vector<CVND_KeyPoint>& points, double factor)
{
    for (CVND_KeyPoint& key : points) {
        key.m_point = key.m_point * factor;
        std::vector<CString> items = string_tools::split_string(key.m_strSegParam, kSeparators, true);
        const bool keepsSecond = key.m_strSegType == "拱轴线" || key.m_strSegType == "圆弧";
        for (size_t i = 0; i < items.size(); ++i) {
            if (i == 1 && keepsSecond) {
                continue;
            }
            items[i] = string_tools::num_to_string(LeadingNumber(items[i]) * factor, kDecimals);
        }
        key.m_strSegParam = string_tools::merge_string(items, ",");
    }
}

bool CVND_Curve::Reserve()
{
    if (m_strCurveType == "3D") {
        return false;
    }
    std::vector<CVND_KeyPoint> keys = GetPoint();
    Curvix::ReserveCurve(keys);
    SetPoint(keys);
    return true;
}

CVND_Curve CVND_Curve::GetCurveByFactor(double factor) const
{
    CVND_Curve scaled;
    scaled.m_bFlag = m_bFlag;
    scaled.m_strCurveType = m_strCurveType;
    scaled.m_strCurveDir = m_strCurveDir;
    scaled.m_dUnitFactor = m_dUnitFactor * factor;
    scaled.m_dStartLength = m_dStartLength * factor;
    scaled.m_dEndLength = m_dEndLength * factor;
    scaled.m_ptOrigin = m_ptOrigin * factor;
    scaled.m_ptAxisX = m_ptAxisX;
    scaled.m_ptAxisY = m_ptAxisY;
    scaled.m_ptAxisZ = m_ptAxisZ;
    scaled.UpdateMatrix();
    std::vector<CVND_KeyPoint> plan = m_vecPoint;
    std::vector<CVND_KeyPoint> elevation = m_vecLMPoint;
    setCurveUnitFactor(plan, factor);
    setCurveUnitFactor(elevation, factor);
    scaled.SetXYZPoint(plan, elevation);
    return scaled;
}

CQVCurve CVND_Curve::SplitLength(double length, int fromEnd) const
{
    CQVCurve piece;
    if (m_strCurveType != "2D") {
        return piece;
    }
    if (fromEnd == 0) {
        m_curve2D.TrimLength(0, length, piece);
    } else {
        m_curve2D.TrimLength(1, m_curve2D.Length() - length, piece);
    }
    return piece;
}
