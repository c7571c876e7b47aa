// The shapes of a bar set's instances and the bars that a section cut
// crosses.
#include <cmath>

#include "modelkeeper/component/base/COMP_LENGTH_TYPE.h"
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveServices.h"

namespace {

// The spacing of an inclined bar that has no partner of its name.
constexpr double kBarQueryDefaultSpacing = 150.0;
// Half the height of the vertical line through a crossing that finds the
// tangents of the bar and of the reference curve.
constexpr double kBarQueryVerticalReach = 1e8;
constexpr double kBarQueryQuarterPi = 0.7853981633974483;

// The angle between the reference curve and the bar where a vertical line
// through x meets them; false when either misses it.
bool BarQueryCrossingAngle(const CQVCurve& bar, const CQVCurve& reference, double x, double& angle) {
    CQVCurve vertical;
    vertical.AddCurveSegment(new CQVCSLine2("verLine", CDblPoint(x, -kBarQueryVerticalReach),
                                            CDblPoint(x, kBarQueryVerticalReach)),
                             "verLine", 1);
    std::vector<CDblPoint> onBar, onReference;
    if (!bar.Intersect(vertical, onBar) || !reference.Intersect(vertical, onReference)) return false;
    CQVCSLine2 barTangent, referenceTangent;
    if (!qv::TangentLine(bar, onBar.front(), barTangent) ||
        !qv::TangentLine(reference, onReference.front(), referenceTangent))
        return false;
    CLine2 barLine, referenceLine;
    barTangent.GetInfo(barLine);
    referenceTangent.GetInfo(referenceLine);
    angle = referenceLine.Angle(barLine);
    return true;
}

}  // namespace

void CVnSteelBar::AppendShapes(const CVnSteelBarItem& item, bool withOverlap, std::vector<OneSteelShape>& out) const {
    for (const CVnLayoutItem& layout : item.GetLayout()) {
        OneSteelShape shape;
        shape.m_nInstanceID = static_cast<int>(layout.m_nInstanceID);
        shape.m_strName = layout.m_strName.IsEmpty()
                              ? FormatText("%s_%d", item.GetName().GetString(), static_cast<int>(layout.m_nInstanceID))
                              : layout.m_strName;
        shape.m_strMaterialName = item.m_mat.m_strName;
        shape.m_nMaterialID = static_cast<int>(item.m_mat.m_nID);
        shape.m_dDiameter = item.m_dDiameter;
        shape.m_nCount = withOverlap ? layout.m_nCatenation * layout.m_nOverlap : layout.m_nCatenation;
        shape.m_strKind = "纵筋";
        item.GetOneTendonShape(layout.m_nInstanceID, shape.m_vecPoints, 1);
        out.push_back(std::move(shape));
    }
}

void CVnSteelBar::GetAllSteelShape(std::map<CString, std::vector<OneSteelShape>>& out) const {
    out.clear();
    for (const CVnSteelBarItem* item : m_vecSteelBarItem) AppendShapes(*item, true, out[item->GetName()]);
}

void CVnSteelBar::GetSteelGroupShapeByType(const CString& material, std::vector<OneSteelShape>& out) const {
    out.clear();
    for (const CVnSteelBarItem* item : m_vecSteelBarItem) {
        if (material.IsEmpty() || item->m_mat.m_strName == material) AppendShapes(*item, false, out);
    }
}

double CVnSteelBar::PairedSpacing(std::size_t index) const {
    const CVnSteelBarItem& item = *m_vecSteelBarItem[index];
    const auto partnerAt = [&](std::size_t at) -> const CVnSteelBarItem* {
        if (at >= m_vecSteelBarItem.size()) return nullptr;
        const CVnSteelBarItem* other = m_vecSteelBarItem[at];
        return other->m_bInclined && other->GetName() == item.GetName() ? other : nullptr;
    };
    const CVnSteelBarItem* partner = partnerAt(index + 1);
    if (!partner && index > 0) partner = partnerAt(index - 1);
    if (!partner || item.m_line.GetSegments().size() < 2 || partner->m_line.GetSegments().size() < 2)
        return kBarQueryDefaultSpacing;
    return std::fabs(item.m_line.GetSegments().front().m_dDistX - partner->m_line.GetSegments().front().m_dDistX);
}

void CVnSteelBar::GetCrossSteels(std::vector<Vn::VnSteelTendonInfo>& out, const CLine2& line,
                                 const CQVCurve& reference, bool elevation) const {
    CQVCurve cut;
    cut.AddCurveSegment(new CQVCSLine2("A", line.m_pt1, line.m_pt2), "A", 1);
    for (std::size_t i = 0; i < m_vecSteelBarItem.size(); ++i) {
        const CVnSteelBarItem& item = *m_vecSteelBarItem[i];
        CVND_BarSteel material;
        item.GetMaterial(material);
        double spacing = 0;
        if (CVNM_SynModel::export_midas_model() && (item.m_bInclined || item.m_bBentUp)) spacing = PairedSpacing(i);
        for (const CVnLayoutItem& layout : item.GetLayout()) {
            const unsigned id = layout.m_nInstanceID;
            const ShapeData* found = item.FindItemShape(id);
            if (!found) continue;
            const ShapeData& shape = *found;
            const CQVCurve& used = elevation ? shape.GetUsedCurve2() : shape.GetUsedCurve1();
            std::vector<CDblPoint> crossings;
            if (!used.Intersect(cut, crossings)) continue;
            CDblPoint3 p(crossings.front().x, crossings.front().y, 0);
            CDblPoint3 spatial;
            if (GetSpatialPoint(shape.GetUsedCurve2(), shape.GetUsedCurve1(), p.x, spatial)) p = spatial;
            Vn::VnSteelTendonInfo info;
            info.m_nKind = 1;
            info.m_nType = item.m_bWeldedSkeleton;
            info.m_nRef1 = layout.m_nOverlap;
            info.m_nRef2 = layout.m_nCatenation;
            info.m_dDiameter = item.m_dDiameter;
            info.m_strMaterial = material.m_MatInfo.m_strName;
            info.m_dArea = kBarQueryQuarterPi * item.m_dDiameter * item.m_dDiameter;
            info.m_nRef3 = static_cast<int>(id);
            info.m_Pos = CVnPoint2D(p.z, p.y);
            double local = p.x;
            const CVND_CompElement* element = m_RefComList.GetInElement(m_pModel, local);
            info.m_dDistance = info.m_dShapePos = p.x;
            if (element) {
                info.m_dDistance = p.x - GetRefComponentStartDist(m_RefComList, element);
                const CDblPoint3 global =
                    element->GetGlobalPoint(CDblPoint(p.z, p.y), local, COMP_LENGTH_CONTROL_LINE);
                if (const std::vector<CDblPoint3>* points = item.FindOneTendonShape(id, 0)) {
                    double along = 0;
                    if (!GetDistanceAlongPolyline(*points, global, along)) continue;
                    info.m_dShapePos = along;
                }
            }
            double angle = 0;
            const bool inclined = item.m_bInclined || (item.m_bBentUp && !elevation && item.m_line.IsOnWanQiSeg(this, p.x));
            if (inclined) {
                info.m_bBent = 1;
                if (BarQueryCrossingAngle(used, reference, p.x, angle)) info.m_dAngle = angle;
                info.m_nValue = static_cast<int>(std::lround(spacing));
            } else if (!item.m_bBentUp || elevation) {
                info.m_bBent = 0;
                info.m_dAngle = 0;
            }
            out.push_back(info);
        }
    }
}
