// The tendons that a section cut crosses, as the curve components list
// them for their checks.
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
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

// Below this sine (a slope of 1 in 100,000) a tendon is taken as straight:
// the tangents of a straight tendon and its reference differ by rounding.
constexpr double kStraightTendonSine = 1e-5;

const CConstructionLine& TendonCrossLine(const CVnTendon& tendon, const char* name) {
    static const CConstructionLine none;
    const ConstructionLineMap& lines = tendon.GetLMRefPlaneList();
    const auto found = lines.find(name);
    return found == lines.end() ? none : found->second;
}

// The curve's tangent where a vertical through x meets it, turned to point
// towards increasing x; false when the vertical misses the curve.
bool CurveDirectionAt(const CQVCurve& curve, double x, CDblPoint& direction) {
    std::unique_ptr<CQVCurve> vertical(NewLineCurve(CDblPoint(x, -1e8), CDblPoint(x, 1e8), "verLine"));
    if (!vertical) return false;
    std::vector<CDblPoint> on;
    if (!curve.Intersect(*vertical, on) || on.empty()) return false;
    CQVCSLine2 tangent;
    if (!qv::TangentLine(curve, on.front(), tangent)) return false;
    CLine2 line;
    tangent.GetInfo(line);
    direction = line.Direction();
    if (direction.x < 0) direction = -direction;
    return direction.Length() > 0;
}

// The tendon's angle to the reference at x (radians), signed: positive
// where the tendon rises against the reference towards increasing x. The
// reference's direction there comes back too. False when the vertical
// through x misses either curve.
bool TendonSlopeAt(const CQVCurve& tendon, const CQVCurve& reference, double x, double& angle,
                   CDblPoint& along) {
    CDblPoint direction;
    if (!CurveDirectionAt(tendon, x, direction) || !CurveDirectionAt(reference, x, along)) return false;
    angle = std::atan2(along.Cross(direction), along.Dot(direction));
    return true;
}

// 5.2.9's θp of a tendon that the crack cuts, as the shear check counts it:
// the tendon's angle where the normal section at the crack's compressed end
// (at sectionX) meets it, or where the crack cuts it when the tendon does
// not reach that section. The tendon resists the shear only when it is
// inclined against the crack, as a bent-up bar is: falling where the crack
// rises. One inclined the same way as the crack pushes the shear on, and
// adds nothing here (0). A cut square to the reference has no side, and
// the tendon counts by the size of its angle. False when the angle cannot
// be read at either place.
bool TendonShearAngle(const CQVCurve& tendon, const CQVCurve& reference, const CLine2& cut, double sectionX,
                      double crossingX, double& angle) {
    double slope = 0;
    CDblPoint along;
    if (!TendonSlopeAt(tendon, reference, sectionX, slope, along) &&
        !TendonSlopeAt(tendon, reference, crossingX, slope, along))
        return false;
    CDblPoint crack = cut.Direction();
    if (crack.x < 0) crack = -crack;
    const double crackSide = along.Cross(crack);
    const bool square = std::fabs(along.Dot(crack)) <= kStraightTendonSine * crack.Length() * along.Length();
    angle = square || crackSide * slope < 0 ? std::fabs(slope) : 0.0;
    return true;
}

}  // namespace

void CVnTendon::GetCrossTendons(std::vector<Vn::VnSteelTendonInfo>& out, const CLine2& cut, double sectionX,
                                const CQVCurve& reference, bool elevation) const {
    CVNM_SynModel* model = m_pModel;
    const CGuiFanP0* code = model ? model->GetGuiFan() : nullptr;
    if (!code) return;
    {
        // A reopened object has no reference lines, nor its components'
        // stations, until they are built: without them no crossing finds
        // its element, and a model restored from the cache would count no
        // bent tendon where the rebuilt one counts them. The shear check
        // asks from several threads; one of them builds the lines.
        std::lock_guard lock(m_sTendonLock);
        if (IsFrameRefLinesIsEmpty()) const_cast<CVnTendon*>(this)->UpdateFrameRefLines();
    }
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
                // A code that gives a bend-detection percentage chooses the
                // bent tendons by it; without one each tendon counts by its
                // own angle below.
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
                double angle = 0;
                const bool measured = TendonShearAngle(cutting, reference, cut, sectionX, x, angle);
                // Unread, the tendon keeps the safe side: no share of the
                // shear as a bent tendon (Vpb).
                if (!measured)
                    VnWarn("构件<%s>的钢束<%s %s>在斜截面处的角度无法读取,不计入弯起钢束的抗剪承载力Vpb",
                           GetCurComponentName().GetString(), item.GetSWName().GetString(),
                           layout.m_strName.GetString());
                if (code->m_dBendDetectPercent) {
                    if (record.m_bBent && measured) record.m_dAngle = angle;
                } else if (measured && std::sin(angle) > kStraightTendonSine) {
                    // A tendon that adds nothing (straight, or inclined with
                    // the crack) stays a longitudinal tendon of the section.
                    record.m_bBent = 1;
                    record.m_dAngle = angle;
                }
                out.push_back(record);
            }
        }
    }
}
