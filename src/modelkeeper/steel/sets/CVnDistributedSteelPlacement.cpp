// Placing a run of distributed steel on target components from its
// location texts: by reference lines, by support names, and keeping the
// relative positions of the runs of one name.
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "modelkeeper/steel/sets/CVnDistributedSteel.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

CString PlacementNumberText(double value) {
    CString text;
    text.Format("%g", value);
    return text;
}

// The x where the offset start line meets the top edge, less the x of the
// left end line's start; false when a line is missing or they do not meet.
bool PlacementStartX(const RefComList& list, const CString& line, double offset, double& x) {
    CConstructionLine start, top, left;
    if (!list.FindRefLine(line, 0, start) || !list.FindRefLine("顶缘线", 0, top) ||
        !list.FindRefLine("左端线", 0, left))
        return false;
    CDblPoint crossing;
    if (!IntersectOffsetCurves(start.m_Curve, top.m_Curve, offset, 0, true, crossing)) return false;
    x = crossing.x - left.m_Curve.StartPoint().x;
    return true;
}

// "name@左端线" is the left end line, "name@Dk" the k-th support line
// (from 1); anything else, or a support the components lack, stays.
CString PlacementSupportLine(const RefComList& list, const CString& text) {
    const int at = text.Find('@');
    if (at < 0) return text;
    CString part = text.Mid(at + 1);
    if (part == "左端线") return part;
    part.Trim('D');
    const int k = std::atoi(part.GetString());
    if (k < 1) return text;
    std::map<int, CString> supports;
    list.GetZhiZuoList(supports);
    if (static_cast<int>(supports.size()) < k) return text;
    auto support = supports.begin();
    std::advance(support, k - 1);
    return support->second;
}

}  // namespace

void CVnDistributedSteel::UpdateLocationByRefLines(const RefComList& list, int alongMirror, int recount) {
    if (m_vecLocation.size() < 6) return;
    CString startLine = m_vecLocation[1], endLine = m_vecLocation[3];
    double startOffset = std::atof(m_vecLocation[2].GetString());
    double endOffset = std::atof(m_vecLocation[4].GetString());
    double shift = std::atof(m_vecLocation[5].GetString());
    ReplaceRefLineName(startLine, startOffset, list.m_mapOldRefLineNameLM);
    ReplaceRefLineName(endLine, endOffset, list.m_mapOldRefLineNameLM);
    m_vecLocation[1] = startLine;
    m_vecLocation[3] = endLine;
    if (alongMirror) {
        m_dSpacing = -m_dSpacing;
        startOffset = -startOffset;
        endOffset = -endOffset;
        shift = -shift;
        m_vecLocation[2] = PlacementNumberText(startOffset);
        m_vecLocation[4] = PlacementNumberText(endOffset);
        m_vecLocation[5] = PlacementNumberText(shift);
    }
    double startX = 0.0;
    if (!PlacementStartX(list, startLine, startOffset, startX)) return;
    m_dStartPos = startX + shift;
    if (!recount) return;
    double endX = 0.0;
    if (!PlacementStartX(list, endLine, endOffset, endX)) return;
    if (IsEqualEps(m_dSpacing, 0.0)) {
        vn_print_info(hostlink::kMessageWarning, "分布钢筋<%s>的间距为0，根数保持%d", GetName().GetString(),
                      m_nCount);
        return;
    }
    m_nCount = static_cast<int>(std::fabs(std::fabs(endX - (startX + shift)) / m_dSpacing) + 0.5) + 1;
}

void CVnDistributedSteel::UpdateLocationByAtNames(const RefComList& list, double shift) {
    if (m_vecLocation.size() < 6) return;
    m_vecLocation[1] = PlacementSupportLine(list, m_vecLocation[1]);
    m_vecLocation[3] = PlacementSupportLine(list, m_vecLocation[3]);
    const double startOffset = std::atof(m_vecLocation[2].GetString());
    const double extra = std::atof(m_vecLocation[5].GetString());
    double startX = 0.0;
    if (!PlacementStartX(list, m_vecLocation[1], startOffset, startX)) return;
    const double value = startX + extra + shift;
    if (!IsEqualEps(m_dStartPos, value)) m_dStartPos = value;
}

void CVnDistributedSteel::ApplyLocationOffset(const RefComList& list, const std::map<CString, double>& positions) {
    const CString name = GetName();
    const auto own = positions.find(name);
    if (own == positions.end()) return;
    const int at = name.Find('@');
    const CString base = at < 0 ? name : name.Left(at);
    const auto first = positions.find(base + "@0");
    UpdateLocationByAtNames(list, first == positions.end() ? 0.0 : own->second - first->second);
}
