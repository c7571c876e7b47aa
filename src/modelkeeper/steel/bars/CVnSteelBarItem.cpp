// A bar item's material, its layouts round a circular section and its
// stored forms.
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "modelkeeper/steel/reference/RefComList.h"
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

// In the newest archive's order; the first version kept the material by
// name after the diameter, the second added the material, the third the
// bent-up mark and the fourth the section code.
const auto& CVnSteelBarItem::FieldTable() {
    using record_fields::Field;
    using steel_entry_forms::SteelCounted;
    static const auto table = record_fields::Fields(
        Field("m_dDiameter", &CVnSteelBarItem::m_dDiameter),
        Field("m_bWeldedSkeleton", &CVnSteelBarItem::m_bWeldedSkeleton),
        Field("m_bInclined", &CVnSteelBarItem::m_bInclined), Field("m_bSideBar", &CVnSteelBarItem::m_bSideBar),
        Field("m_nEditState", &CVnSteelBarItem::m_nEditState),
        Field("m_strSourceObject", &CVnSteelBarItem::m_strSourceObject),
        Field("m_nBundleCount", &CVnSteelBarItem::m_nBundleCount),
        Field("m_nCircleLayout", &CVnSteelBarItem::m_nCircleLayout),
        Field("m_dCircleSpacing", &CVnSteelBarItem::m_dCircleSpacing),
        Field("m_dSideBarEndOffset", &CVnSteelBarItem::m_dSideBarEndOffset),
        Field("m_vecDepthSteps", &CVnSteelBarItem::m_vecDepthSteps).StoredAs<SteelCounted>(),
        Field("m_nCircleCount", &CVnSteelBarItem::m_nCircleCount), Field("m_mat", &CVnSteelBarItem::m_mat).Since(2),
        Field("m_bBentUp", &CVnSteelBarItem::m_bBentUp).Since(3),
        Field("m_nSectionCode", &CVnSteelBarItem::m_nSectionCode).Since(4), Field("m_line", &CVnSteelBarItem::m_line));
    return table;
}

void CVnSteelBarItem::Serialize(CArchive& ar) {
    CVnLayoutObject::Serialize(ar);
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    steel_entry_forms::ArchiveWithFirstVersionMaterial(ar, *this, FieldTable(), version, "m_bWeldedSkeleton", m_mat);
}

void CVnSteelBarItem::SerializeCacheData(CArchive& ar) {
    CVnLayoutObject::SerializeCacheData(ar);
    steel_entry_forms::SerializeUncheckedVersion(ar, m_sVersion);
    steel_entry_forms::SteelCounted::Archive(ar, m_vecThroughElement);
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
