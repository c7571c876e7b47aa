// Installing a tendon item: the section tendon records of every instance
// at the ends of the elements it passes, stored in the sub-sections that
// hold them.
#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "modelkeeper/component/base/COMP_LENGTH_TYPE.h"
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/CVND_SubSectionTendon.h"
#include "modelkeeper/section/subsection/SubSectionLocks.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/PolylineDistanceIndex.h"
#include "modelkeeper/steel/base/SectionCallGroups.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "modelkeeper/tendon/CVnTendonItem.h"
#include "codes/rules/CGuiFanP0.h"

namespace {

constexpr unsigned kTendonInstallNoID = 0xFFFFFFFF;
// The inclination of a tendon is judged over this far to each side.
constexpr double kTendonInclinationReach = 500.0;
// Element ends worked out ahead at a time, and per task.
constexpr std::size_t kTendonInstallElementsAhead = 512;
constexpr std::size_t kTendonInstallElementsPerTask = 4;

const CConstructionLine& TendonInstallLine(const CVnTendon* tendon, const char* name) {
    static const CConstructionLine none;
    const ConstructionLineMap& lines = tendon->GetLMRefPlaneList();
    const auto found = lines.find(name);
    return found == lines.end() ? none : found->second;
}

}  // namespace

struct CVnTendonItem::SectionCall {
    int atStart = 0;
    CVND_SectionInst* section = nullptr;
    const CVND_CompElement* element = nullptr;
    std::vector<CVND_SubSectionTendon> records;
    std::vector<std::pair<int, CString>> messages;
    std::vector<int> through;
};

void AddTendonRecordToSection(const CVND_SubSectionTendon& record, CVND_SectionInst& section, int atStart) {
    const bool external = record.m_bExternal != 0;
    for (const auto& sub : section.m_vecSubSection) {
        if (!sub || !sub->PointInSection(record.m_Point.x, record.m_Point.y, true)) continue;
        if (!external && sub->m_MatInfo.m_MatType != VND_MAT_CONCRETE) continue;
        sub->AddTendonInstance(record, atStart);
        return;
    }
    CVND_SubSection* main = section.GetMainSubSection();
    if (external && main) {
        main->AddTendonInstance(record, atStart);
        return;
    }
    CVND_SubSection* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (const auto& sub : section.m_vecSubSection) {
        if (!sub || sub->m_MatInfo.m_MatType != VND_MAT_CONCRETE) continue;
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        sub->GetSectCoord(minX, maxX, minY, maxY);
        const double distance = std::min(std::fabs(record.m_Point.y - minY), std::fabs(record.m_Point.y - maxY));
        if (distance < best) {
            best = distance;
            nearest = sub.get();
        }
    }
    if (!nearest) nearest = main;
    if (nearest) nearest->AddTendonInstance(record, atStart);
}

namespace {

// The section is shared by the items of every tendon and bar object and by
// the threads storing an item's stretch; it keeps its records in instance
// order, whatever order they come in.
void StoreTendonRecords(const std::vector<CVND_SubSectionTendon>& records, CVND_SectionInst& section, int atStart) {
    if (records.empty()) return;
    std::lock_guard lock(subsection_locks::ThroughRecords(&section));
    for (const CVND_SubSectionTendon& record : records) AddTendonRecordToSection(record, section, atStart);
}

}  // namespace

void CVnTendonItem::FillRecord(const CVnTendon* tendon, CVND_SubSectionTendon& record) const {
    record.m_strTendonName = m_strSWName;
    record.m_strTendonGroup = m_strStretchBatch;
    CVND_TendonMaterial material;
    if (!GetMaterial(tendon, material)) return;
    record.m_nMaterialID = static_cast<int>(material.id());
    record.m_MatInfo = VND_MatInfo(material.m_MatRef.m_strName, VND_MAT_PRESTRESS);
    record.m_MatInfo.set_id(material.id());
    record.m_strMaterialName = material.m_NameID.m_strName;
    record.m_dDuctArea = material.m_dHoleArea;
    record.m_nStrandCount = material.m_nStrandNum;
    record.m_nTensionSide = material.m_nTensionSide;
    record.m_bPreTension = material.m_bPreTension;
    record.m_bExternal = material.m_bExternal;
    record.m_dConStress = material.m_dControlStress;
    record.m_dOverTension = material.m_dOverTension;
    record.m_dOverStress = material.m_dControlStress * (material.m_dOverTension / 100 + 1);
    record.m_dExternalUltStress = material.m_dExternalUltStress;
    record.m_dAnchorDrawIn = material.m_dShrink;
    record.m_dRelaxation = material.m_dRelaxation;
    record.m_dRelaxFactor = material.m_dSFactor;
    record.m_dBedLength = material.m_dBedLength;
    record.m_dFrictionCoef = material.GetFrictionCoff();
    record.m_dWobbleCoef = material.GetLocalCoff();
    record.m_nOption = material.m_nOption;
    record.m_dExtValue = material.m_dExtValue;
    const TendonMatCacheData& code = material.GetCacheData();
    record.m_strGradeName = code.m_strGradeName;
    record.m_nSteelKind = code.m_nSteelKind;
    record.m_nSteelSubKind = code.m_nSteelSubKind;
    record.m_dSteelE = code.m_dE;
    record.m_dSteelFpk = code.m_dFpk;
    record.m_dSteelFpd = code.m_dFpd;
    record.m_dSteelFpdp = code.m_dFpdp;
    record.m_dSteelGamma = code.m_dGamma;
    record.m_dStrandArea = code.m_dArea;
    record.m_dStrandDiameter = code.m_dDiameter;
}

int CVnTendonItem::InstallSectionTendon(CVnTendon* tendon, double x, int atStart, const CVND_CompElement* element,
                                        CVND_SectionInst* section) {
    ShapeDistances distances;
    for (const auto& [id, shape] : m_mapShape) distances.try_emplace(id, shape.m_vecPointB);
    return InstallSectionTendon(tendon, x, atStart, element, section, distances);
}

int CVnTendonItem::InstallSectionTendon(CVnTendon* tendon, double x, int atStart, const CVND_CompElement* element,
                                        CVND_SectionInst* section, const ShapeDistances& distances) {
    if (!section || !tendon || !element) return 0;
    SectionCall call;
    call.atStart = atStart;
    call.section = section;
    call.element = element;
    SectionTendonRecords(*tendon, x, distances, call);
    return StoreSectionCall(call);
}

void CVnTendonItem::SectionTendonRecords(const CVnTendon& tendon, double x, const ShapeDistances& distances,
                                         SectionCall& call) const {
    const CGuiFanP0* code = m_pModel ? m_pModel->GetGuiFan() : nullptr;
    if (!code) return;
    const CVND_CompElement* element = call.element;
    const int atStart = call.atStart;
    const double local = x - GetRefComponentStartDist(tendon.GetCurComponentInfo(), element);
    const CConstructionLine& top = TendonInstallLine(&tendon, "顶缘线");
    const CConstructionLine& bottom = TendonInstallLine(&tendon, "底缘线");
    CVND_TendonMaterial material;
    const bool hasMaterial = GetMaterial(&tendon, material);
    for (const auto& [id, shape] : m_mapShape) {
        if (id == kTendonInstallNoID) continue;
        const CVnLayoutItem* layout = FindLayout(id);
        if (GetInstanceCatenationCount(id) < 1 || !IsAtCurveEnd(shape.m_ElevationCurve, x, atStart)) continue;
        const auto failed = [&, id = id] {
            call.messages.emplace_back(
                4, FormatText("计算钢束%s实例%d与单元交点失败.", m_strSWName.GetString(), static_cast<int>(id)));
        };
        CDblPoint3 point;
        if (!GetSpatialPoint(shape.GetUsedCurve2(), shape.GetUsedCurve1(), x, point)) {
            failed();
            continue;
        }
        double shift = 0;
        if (layout && tendon.GetCurComponentInfo().GetItemPointOnElement(*layout, element, local, point, shift))
            point.z += shift;
        if (!m_strLJQTag.IsEmpty()) call.through.push_back(static_cast<int>(id));
        const CDblPoint3 global = element->GetGlobalPoint(CDblPoint(point.z, point.y), local, COMP_LENGTH_CONTROL_LINE);
        double distance = x;
        if (!shape.m_vecPointB.empty() && !distances.at(id).DistanceAlong(global, distance)) continue;
        if (distance < 0) {
            failed();
            continue;
        }
        CVND_SubSectionTendon& record = call.records.emplace_back();
        record.m_nInstance = static_cast<int>(id);
        record.m_Point = CDblPoint(point.z, point.y);
        record.m_dTendonPos = distance;
        record.m_nCount = GetInstanceCatenationCount(id);
        // Without the code's percentage the normal section keeps every
        // tendon that runs through it, bent or not, as its longitudinal
        // steel; the inclined section takes each bent one's share Vpb from
        // its own angle.
        if (code->m_dBendDetectPercent)
            record.m_nInclined = IsTendonInclined(element, {x - kTendonInclinationReach, x + kTendonInclinationReach},
                                                  top, bottom, shape.GetUsedCurve2(), *code->m_dBendDetectPercent / 100);
        FillRecord(&tendon, record);
        if (hasMaterial && !material.IsExistMat())
            call.messages.emplace_back(0, FormatText("总体信息->材料表中未找到预应力材料[%s]!",
                                                     material.m_MatRef.m_strName.GetString()));
    }
}

int CVnTendonItem::StoreSectionCall(const SectionCall& call) {
    StoreTendonRecords(call.records, *call.section, call.atStart);
    return KeepSectionCall(call);
}

int CVnTendonItem::KeepSectionCall(const SectionCall& call) {
    for (const auto& [kind, text] : call.messages) AddErrorMessage(kind, text);
    for (const int id : call.through) SetThroughElement(id, call.element);
    return static_cast<int>(call.records.size());
}

void CVnTendonItem::Install(CVnTendon* tendon, const RefComList& list, bool force) {
    m_vecThroughElement.clear();
    m_mapInstThroughElement.clear();
    ParseNameWithFactors();
    const CVnTendonWan* vertical = tendon ? tendon->FindWan(m_strSWName, 0) : nullptr;
    if (!vertical) return;
    // Shapes that need no recomputation are installed as they are cached:
    // an unchanged item keeps its tendons in the sections when the object
    // reinstalls only what was edited.
    const bool recomputed = CalcInstanceShapes(tendon, list, vertical, force, 0);
    const bool cached = vertical->GetCurve().Length() >= 1 && !m_vecLayout.empty() && HasEveryShape(0);
    if (!recomputed && !cached) return;
    ShapeDistances distances;
    for (const auto& [id, shape] : m_mapShape) distances.try_emplace(id, shape.m_vecPointB);
    std::vector<CVND_CompElement*> elements;
    list.GetElementList(m_pModel, elements);
    const CQVCurve& bend = vertical->GetCurve();
    // The records of each element end are worked out on every thread; they
    // are stored, and what was reported is kept, in element order, as the
    // installation one element after another does.
    const auto plan = [&](const CVND_CompElement* element, std::vector<SectionCall>& calls) {
        std::pair<double, double> range;
        if (!list.GetInElementStartEnd(element, range)) return;
        const double start = GetRefComponentStartDist(list, element);
        const auto end = [&](double x, int atStart) {
            if (!IsAtCurveEnd(bend, x, atStart)) return;
            SectionCall& call = calls.emplace_back();
            call.atStart = atStart;
            call.section = element->GetSectionInst(atStart);
            call.element = element;
            if (call.section) SectionTendonRecords(*tendon, x, distances, call);
        };
        end(range.first + start, 1);
        end(range.second + start, 0);
    };
    const auto store = [](std::vector<std::vector<SectionCall>>& plans) {
        steel_install::StoreBySection<SectionCall>(
            plans, [](std::vector<SectionCall>& calls) -> auto& { return calls; },
            [](const SectionCall& call) { return !call.records.empty(); },
            [](SectionCall& call) { StoreTendonRecords(call.records, *call.section, call.atStart); });
    };
    int passed = 0;
    // A stretch at a time, so that the records held wait for one stretch.
    for (std::size_t first = 0; first < elements.size(); first += kTendonInstallElementsAhead) {
        const std::size_t last = std::min(elements.size(), first + kTendonInstallElementsAhead);
        std::vector<std::vector<SectionCall>> plans(last - first);
        tbb::parallel_for(tbb::blocked_range<std::size_t>(first, last, kTendonInstallElementsPerTask),
                          [&](const tbb::blocked_range<std::size_t>& part) {
                              for (std::size_t k = part.begin(); k != part.end(); ++k)
                                  plan(elements[k], plans[k - first]);
                          });
        store(plans);
        for (std::size_t k = first; k < last; ++k) {
            int stored = 0;
            for (const SectionCall& call : plans[k - first])
                if (call.section) stored += KeepSectionCall(call);
            if (stored == 0) continue;
            // The element's number within its component: with the component's
            // name it keys the element in every finite-element model, and the
            // stage queries find the anchor element by it. The generation runs
            // after the installation, so no finite-element id is known here.
            const CVND_CompElement* element = elements[k];
            m_vecThroughElement.emplace_back(element->GetID(), element->GetComponentName());
            ++passed;
        }
    }
    if (passed == 0) {
        int tendons = 0;
        for (const CVnLayoutItem& layout : m_vecLayout) tendons += layout.m_nCatenation;
        if (tendons > 0)
            AddErrorMessage(1, FormatText("钢束%s没有通过任何单元.", m_strSWName.GetString()));
        else
            AddErrorMessage(2, FormatText("钢束%s的束数为0.", m_strSWName.GetString()));
    }
    m_nModifyFlag = 0;
}

void CVnTendonItem::RecalcShape(CVnTendon* tendon, const RefComList& list) {
    const CVnTendonWan* vertical = tendon ? tendon->FindWan(m_strSWName, 0) : nullptr;
    if (!vertical) return;
    ParseNameWithFactors();
    CalcInstanceShapes(tendon, list, vertical, false, 1);
    m_nModifyFlag = 0;
}
