// A bar item's material, its layouts round a circular section and its
// stored forms.
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "modelkeeper/steel/base/SteelArchive.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"

const int CVnSteelBarItem::m_sVersion = 4;

namespace {

// The height (elevation) or width (plan) between the two edge lines at
// their starts; a missing line counts as the origin.
double BarItemEdgeSpan(const RefComList& list, const char* first, const char* second, int plane) {
    CConstructionLine a, b;
    list.FindRefLine(first, plane, a);
    list.FindRefLine(second, plane, b);
    const CDblPoint pa = a.m_Curve.IsEmpty() ? CDblPoint() : a.m_Curve.StartPoint();
    const CDblPoint pb = b.m_Curve.IsEmpty() ? CDblPoint() : b.m_Curve.StartPoint();
    return std::fabs(pa.y - pb.y);
}

}  // namespace

void CVnSteelBarItem::Serialize(CArchive& ar) {
    CVnLayoutObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_sVersion << m_dDiameter << m_bWeldedSkeleton << m_bInclined << m_bSideBar << m_nEditState
           << m_strSourceObject << m_nBundleCount << m_nCircleLayout << m_dCircleSpacing << m_dSideBarEndOffset
           << static_cast<int>(m_vecDepthSteps.size());
        for (double step : m_vecDepthSteps) ar << step;
        ar << m_nCircleCount;
        m_mat.Serialize(ar);
        ar << m_bBentUp << m_nSectionCode;
        m_line.Serialize(ar);
        return;
    }
    int version = 0;
    ar >> version;
    if (version < 1 || version > m_sVersion) ThrowUnknownVersion(ar);
    ar >> m_dDiameter;
    if (version == 1) {
        m_mat = NameIDStruc();
        ar >> m_mat.m_strName;
    }
    ar >> m_bWeldedSkeleton >> m_bInclined >> m_bSideBar >> m_nEditState >> m_strSourceObject >> m_nBundleCount >>
        m_nCircleLayout >> m_dCircleSpacing >> m_dSideBarEndOffset;
    m_vecDepthSteps.assign(static_cast<std::size_t>(ReadSteelCount(ar)), 0.0);
    for (double& step : m_vecDepthSteps) ar >> step;
    ar >> m_nCircleCount;
    if (version >= 2) m_mat.Serialize(ar);
    if (version >= 3) ar >> m_bBentUp;
    if (version >= 4) ar >> m_nSectionCode;
    m_line.Serialize(ar);
}

void CVnSteelBarItem::SerializeCacheData(CArchive& ar) {
    CVnLayoutObject::SerializeCacheData(ar);
    if (ar.IsStoring()) {
        ar << m_sVersion << static_cast<int>(m_vecThroughElement.size());
        for (const auto& [id, component] : m_vecThroughElement) ar << id << component;
    } else {
        int version = 0;
        ar >> version;
        m_vecThroughElement.assign(static_cast<std::size_t>(ReadSteelCount(ar)), {0u, CString()});
        for (auto& [id, component] : m_vecThroughElement) ar >> id >> component;
    }
    m_line.SerializeCacheData(ar);
}

void CVnSteelBarItem::SetBarMaterial(const CString& name) {
    m_mat = NameIDStruc(name, NameIDStruc::kNoID);
    SyncMaterialNameID(m_mat, 0, m_pModel);
}

void CVnSteelBarItem::UpdateMatIDName() { SyncMaterialNameID(m_mat, 0, m_pModel); }

int CVnSteelBarItem::GetMaterial(CVND_Material& out) const {
    if (!m_pModel) return 0;
    const CVNM_Material& table = m_pModel->m_Material;
    const CVND_Material* found = table.GetMaterial(VND_MatInfo(m_mat.m_strName, VND_MAT_BAR), CString());
    if (!found) found = table.GetMaterial(m_mat.m_nID);
    if (!found) return 0;
    out.Copy(*found);
    return 1;
}

void CVnSteelBarItem::GenSteelForCircle(const RefComList& list, int) {
    if (m_nCircleLayout == 0) return;
    m_vecLayout.clear();
    const double a = m_line.GetOffsetSideDistance();
    const double height = BarItemEdgeSpan(list, "顶缘线", "底缘线", kPlaneElevation);
    const double width = BarItemEdgeSpan(list, "PHT", "PHB", kPlanePlan);
    const double radius = std::min(height, width) * 0.5 - std::fabs(a);
    const int count = m_nCircleLayout < 0 ? m_nCircleCount : list.CalcCircleLayoutSteelCount(a, m_dCircleSpacing);
    for (int i = 0; i < count; ++i) {
        const double t = 2 * std::numbers::pi / count * i;
        AddLay("PCL", std::cos(t) * radius, FormatText("%s_%d", GetName().GetString(), i + 1), m_nBundleCount);
        // In a circle layout the slope base carries the height of the bar.
        m_vecLayout.back().m_dSlopeBase = IsGreaterEps(a, 0) ? height * 0.5 - a + std::sin(t) * radius
                                                             : std::sin(t) * radius - (height * 0.5 + a);
    }
    m_nModifyFlag = 1;
}
