// Installation of a tendon object: the inclination test that the items'
// section records take.
#include <cmath>
#include <vector>

#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/routines/QVAlgorTempl.h"

namespace {

// The curve's point at x, or its end when x lies beyond it; a default
// point where the curve has no value.
CDblPoint InclinationEndPoint(const CQVCurve& curve, double x, bool atStart) {
    const CDblPoint end = atStart ? curve.StartPoint() : curve.EndPoint();
    if (atStart ? x < end.x : x > end.x) return end;
    std::vector<double> ys;
    if (curve.EvaluateY(x, ys) == 0) return CDblPoint();
    return CDblPoint(x, ys.front());
}

double InclinationChange(const CQVCurve& line, const CDblPoint& a, const CDblPoint& b) {
    return std::fabs(qv::ShortestDistance_Extend(line, a) - qv::ShortestDistance_Extend(line, b));
}

}  // namespace

int IsTendonInclined(const CVND_CompElement* element, const std::pair<double, double>& range,
                     const CConstructionLine& first, const CConstructionLine& second, const CQVCurve& curve,
                     double slope) {
    if (!element) return 0;
    const CDblPoint a = InclinationEndPoint(curve, range.first, true);
    const CDblPoint b = InclinationEndPoint(curve, range.second, false);
    double threshold = (range.second - range.first) * slope;
    if (threshold < 0) threshold = QVAlgorTempl::GetQVAlgor_EPS();
    if (threshold > InclinationChange(first.m_Curve, a, b)) return 0;
    return threshold <= InclinationChange(second.m_Curve, a, b) ? 1 : 0;
}

void CVnTendon::UnInstall(const CString& group, unsigned id) {
    const auto found = m_mapItemTable.find(group);
    if (found == m_mapItemTable.end()) return;
    if (id != kAllInstances) {
        ClearElementInfoEx(id, 1);
        return;
    }
    if (!found->second) return;
    for (const CVnTendonItem& item : found->second->m_vecItems)
        for (const CVnLayoutItem& layout : item.GetLayout()) ClearElementInfoEx(layout.m_nInstanceID, 1);
}

void CVnTendon::UpdateOtherCacheData() {
    m_mapInstance.clear();
    for (auto& [name, table] : m_mapItemTable) {
        if (!table) continue;
        for (CVnTendonItem& item : table->m_vecItems)
            for (const CVnLayoutItem& layout : item.GetLayout()) m_mapInstance.emplace(layout.m_nInstanceID, &item);
    }
}
