// The tendons that a section cut crosses, as the curve components list
// them for their checks.
#include <memory>
#include <vector>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVCurveServices.h"
#include "codes/rules/CGuiFanP0.h"

namespace {

const CConstructionLine& TendonCrossLine(const CVnTendon& tendon, const char* name) {
    static const CConstructionLine none;
    const ConstructionLineMap& lines = tendon.GetLMRefPlaneList();
    const auto found = lines.find(name);
    return found == lines.end() ? none : found->second;
}

// The angle between the curves where a vertical through the point meets
// them; false when either does not meet it.
bool TendonCrossAngle(const CQVCurve& tendon, const CQVCurve& reference, const CDblPoint& at, double& angle) {
    std::unique_ptr<CQVCurve> vertical(NewLineCurve(CDblPoint(at.x, -1e8), CDblPoint(at.x, 1e8), "verLine"));
    if (!vertical) return false;
    std::vector<CDblPoint> onTendon, onReference;
    if (!tendon.Intersect(*vertical, onTendon) || !reference.Intersect(*vertical, onReference)) return false;
    CQVCSLine2 tendonTangent, referenceTangent;
    if (!qv::TangentLine(tendon, onTendon.front(), tendonTangent) ||
        !qv::TangentLine(reference, onReference.front(), referenceTangent))
        return false;
    CLine2 tendonLine, referenceLine;
    tendonTangent.GetInfo(tendonLine);
    referenceTangent.GetInfo(referenceLine);
    angle = referenceLine.Angle(tendonLine);
    return true;
}

}  // namespace

void CVnTendon::GetCrossTendons(std::vector<Vn::VnSteelTendonInfo>& out, const CLine2& cut, const CQVCurve& reference,
                                bool elevation) const {
    CVNM_SynModel* model = m_pModel;
    const CGuiFanP0* code = model ? model->GetGuiFan() : nullptr;
    if (!code) return;
    std::unique_ptr<CQVCurve> cutCurve(NewLineCurve(cut.m_pt1, cut.m_pt2, CString()));
    if (!cutCurve) return;
    const CConstructionLine& top = TendonCrossLine(*this, "顶缘线");
    const CConstructionLine& bottom = TendonCrossLine(*this, "底缘线");
    for (const auto& bend : m_vecSWWan) {
        const auto table = bend ? m_mapItemTable.find(bend->GetName()) : m_mapItemTable.end();
        if (table == m_mapItemTable.end() || !table->second) continue;
        for (const CVnTendonItem& item : table->second->m_vecItems) {
            CVND_TendonMaterial material;
            item.GetMaterial(this, material);
            for (const CVnLayoutItem& layout : item.GetLayout()) {
                if (layout.m_nCatenation <= 0) continue;
                const ShapeData* found = item.FindItemShape(layout.m_nInstanceID);
                if (!found) continue;
                const ShapeData& shape = *found;
                const CQVCurve& cutting = elevation ? shape.GetUsedCurve2() : shape.GetUsedCurve1();
                std::vector<CDblPoint> crossings;
                if (!cutting.Intersect(*cutCurve, crossings) || crossings.empty()) continue;
                double x = crossings.front().x;
                CDblPoint3 point(x, 0, 0);
                if (!GetSpatialPoint(shape.GetUsedCurve2(), shape.GetUsedCurve1(), x, point)) point = CDblPoint3(x, 0, 0);

                Vn::VnSteelTendonInfo record;
                record.m_nKind = static_cast<int>(layout.m_nInstanceID);
                record.m_nType = 0;
                record.m_nRef3 = 0;
                record.m_nRef1 = layout.m_nCatenation;
                record.m_strMaterial = material.GetGuiFanMatName();
                record.m_dDiameter = material.GetD();
                record.m_dArea = material.GetArea() * material.m_nStrandNum;
                record.m_nIndex = static_cast<int>(material.id());
                record.m_Pos = CVnPoint2D(point.z, point.y);

                double along = x;
                const CVND_CompElement* element = m_RefComList.GetInElement(model, along);
                if (!element) {
                    record.m_dDistance = x;
                    record.m_dShapePos = x;
                    out.push_back(record);
                    continue;
                }
                record.m_dDistance = x - GetRefComponentStartDist(m_RefComList, element);
                std::pair<double, double> range;
                m_RefComList.GetInElementStartEnd(element, range);
                // Without the code's percentage no tendon is taken as bent,
                // as the section records of the items are.
                if (code->m_dBendDetectPercent)
                    record.m_bBent = IsTendonInclined(element, range, top, bottom, cutting,
                                                      *code->m_dBendDetectPercent / 100);
                const CDblPoint3 global =
                    element->GetGlobalPoint(CDblPoint(point.z, point.y), record.m_dDistance, COMP_LENGTH_CONTROL_LINE);
                static const std::vector<CDblPoint3> kNoTendonPoints;
                const std::vector<CDblPoint3>* fine = item.FindOneTendonShape(layout.m_nInstanceID, 0);
                double distance = 0;
                if (!GetDistanceAlongPolyline(fine ? *fine : kNoTendonPoints, global, distance)) continue;
                record.m_dShapePos = distance;
                if (record.m_bBent) TendonCrossAngle(cutting, reference, crossings.front(), record.m_dAngle);
                out.push_back(record);
            }
        }
    }
}
