// Installing a bar item: the section bar records of its instances at the
// element ends they pass, stored in the concrete sub-sections.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "modelkeeper/component/base/COMP_LENGTH_TYPE.h"
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/vndefine.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/CVND_SubSectionSteel.h"
#include "modelkeeper/section/subsection/SubSectionLocks.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/PolylineDistanceIndex.h"
#include "modelkeeper/steel/base/SectionCallGroups.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "platform/common/CompareTools.h"

namespace {

// A bar lies inside an element only when it keeps more than this from
// both ends; the nearer end must be nearer by more than this.
constexpr double kItemInstallInside = 1.0;

// Element ends worked out ahead at a time, and per task.
constexpr std::size_t kItemInstallElementsAhead = 512;
constexpr std::size_t kItemInstallElementsPerTask = 4;

// The element's id in the whole model's finite-element model when there is
// one that knows it, else the element's own id.
unsigned ItemInstallElementID(const CVNM_SynModel* model, const CVND_CompElement& element) {
    if (model) {
        if (const CVNF_Model* whole = model->GetFemModel(FemModelIndex(Vn::STAGE_MODEL, 0, 0))) {
            const unsigned id = element.GetFemID(*whole);
            if (id != 0) return id;
        }
    }
    return element.GetID();
}

bool ItemInstallIsConcrete(const CVND_SubSection& sub) { return sub.m_MatInfo.m_MatType == VND_MAT_CONCRETE; }

}  // namespace

namespace {

// One element end's InstallSectionBar made ahead: where, its records and
// what it reported.
struct BarItemSectionCall {
    int atStart = 0;
    CVND_SectionInst* section = nullptr;
    std::vector<CVND_SubSectionSteel> records;
    std::vector<std::pair<int, CString>> messages;
    // What storing the records reported.
    std::vector<std::pair<int, CString>> storeMessages;
};

// What the installation does at one element, made ahead.
struct BarItemElementPlan {
    std::vector<BarItemSectionCall> calls;
    bool passed = false;
};

}  // namespace

void CVnSteelBarItem::Install(const CVnSteelBar& owner, const RefComList& list, int force) {
    m_mapShape.clear();
    m_vecThroughElement.clear();
    if (!CalcInstanceShapes(owner, list, force, 0)) return;
    const CQVCurve& curve = m_line.GetCurve();
    ShapeDistances distances;
    for (const auto& [id, shape] : m_mapShape) distances.try_emplace(id, shape.m_vecPointB);
    std::vector<CVND_CompElement*> elements;
    list.GetElementList(m_pModel, elements);
    // The records of each element end are worked out on every thread; they
    // are stored, and what was reported is kept, in element order, as the
    // installation one element after another does: adjacent elements may
    // share a section, where the later record of an instance replaces the
    // earlier.
    const auto section = [&](BarItemElementPlan& plan, double x, int atStart, const CVND_CompElement* element,
                             CVND_SectionInst* instance) {
        BarItemSectionCall& call = plan.calls.emplace_back();
        call.atStart = atStart;
        call.section = instance;
        if (instance && element)
            SectionBarRecords(owner, x, atStart, *element, distances, call.records, call.messages);
        return static_cast<int>(call.records.size());
    };
    const auto plan = [&](const CVND_CompElement* element, BarItemElementPlan& made) {
        const double g = GetRefComponentStartDist(list, element);
        std::pair<double, double> range;
        list.GetInElementStartEnd(element, range);
        const double s = range.first, e = range.second;
        int left = 0, right = 0;
        if (IsAtCurveEnd(curve, s + g, 1)) left = section(made, s + g, 1, element, element->GetSectionInst(1));
        if (IsAtCurveEnd(curve, e + g, 0)) right = section(made, e + g, 0, element, element->GetSectionInst(0));
        bool startNearer = false;
        double gap = 0;
        if (left == 0 && right == 0) {
            if (!FitInsideElement(curve, s + g, e + g, startNearer, gap)) return;
            if (startNearer)
                section(made, s + g + (gap + 1), 1, element, element->GetSectionInst(1));
            else
                section(made, e + g - (gap + 1), 0, element, element->GetSectionInst(0));
        }
        made.passed = true;
    };
    // What storing a call's records reported stays with its call, to be kept
    // in element order.
    const auto store = [&](std::vector<BarItemElementPlan>& plans) {
        steel_install::StoreBySection<BarItemSectionCall>(
            plans, [](BarItemElementPlan& made) -> auto& { return made.calls; },
            [](const BarItemSectionCall&) { return true; },
            [&](BarItemSectionCall& call) {
                AddItemsToSec(owner, call.records, *call.section, call.atStart, call.storeMessages);
            });
    };
    int passed = 0;
    // A stretch at a time, so that the records held wait for one stretch.
    for (std::size_t first = 0; first < elements.size(); first += kItemInstallElementsAhead) {
        const std::size_t last = std::min(elements.size(), first + kItemInstallElementsAhead);
        std::vector<BarItemElementPlan> plans(last - first);
        tbb::parallel_for(tbb::blocked_range<std::size_t>(first, last, kItemInstallElementsPerTask),
                          [&](const tbb::blocked_range<std::size_t>& part) {
                              for (std::size_t k = part.begin(); k != part.end(); ++k) plan(elements[k], plans[k - first]);
                          });
        store(plans);
        for (std::size_t k = first; k < last; ++k) {
            BarItemElementPlan& made = plans[k - first];
            for (BarItemSectionCall& call : made.calls) {
                for (auto& [kind, text] : call.messages) AddErrorMessage(kind, text);
                for (auto& [kind, text] : call.storeMessages) AddErrorMessage(kind, text);
            }
            if (!made.passed) continue;
            m_vecThroughElement.emplace_back(ItemInstallElementID(m_pModel, *elements[k]), elements[k]->GetComponentName());
            ++passed;
        }
    }
    if (passed == 0) AddErrorMessage(1, FormatText("钢筋%s没有通过任何单元.", GetName().GetString()));
    m_nModifyFlag = 0;
}

bool CVnSteelBarItem::FitInsideElement(const CQVCurve& curve, double s, double e, bool& startNearer, double& gap) {
    const double xMin = std::min(curve.StartPoint().x, curve.EndPoint().x);
    const double xMax = std::max(curve.StartPoint().x, curve.EndPoint().x);
    const double c = xMin - s;
    const double b = e - xMax;
    if (!IsGreaterEps(c, 0, kItemInstallInside) || !IsGreaterEps(b, 0, kItemInstallInside)) return false;
    startNearer = IsLessEps(c, b, kItemInstallInside);
    gap = startNearer ? c : b;
    return true;
}

int CVnSteelBarItem::InstallSectionBar(const CVnSteelBar& owner, double x, int atStart,
                                       const CVND_CompElement* element, CVND_SectionInst* section) {
    ShapeDistances distances;
    for (const auto& [id, shape] : m_mapShape) distances.try_emplace(id, shape.m_vecPointB);
    return InstallSectionBar(owner, x, atStart, element, section, distances);
}

int CVnSteelBarItem::InstallSectionBar(const CVnSteelBar& owner, double x, int atStart,
                                       const CVND_CompElement* element, CVND_SectionInst* section,
                                       const ShapeDistances& distances) {
    if (!section || !element) return 0;
    std::vector<CVND_SubSectionSteel> records;
    ItemMessages messages;
    SectionBarRecords(owner, x, atStart, *element, distances, records, messages);
    for (auto& [kind, text] : messages) AddErrorMessage(kind, text);
    ItemMessages stored;
    AddItemsToSec(owner, records, *section, atStart, stored);
    for (auto& [kind, text] : stored) AddErrorMessage(kind, text);
    return static_cast<int>(records.size());
}

void CVnSteelBarItem::SectionBarRecords(const CVnSteelBar& owner, double x, int atStart,
                                        const CVND_CompElement& element, const ShapeDistances& distances,
                                        std::vector<CVND_SubSectionSteel>& records, ItemMessages& messages) const {
    const RefComList& list = owner.GetCurComponentInfo();
    const double local = x - GetRefComponentStartDist(list, &element);
    CVND_BarSteel material;
    material.SetModel(owner.GetModel());
    GetMaterial(material);
    for (const auto& [id, shape] : m_mapShape) {
        if (!IsAtCurveEnd(shape.m_ElevationCurve, x, atStart)) continue;
        const auto failed = [&, id = id] {
            messages.emplace_back(4, FormatText("计算钢筋%s实例%d与单元交点失败.", GetName().GetString(), static_cast<int>(id)));
        };
        CDblPoint3 p;
        if (!GetSpatialPoint(shape.GetUsedCurve2(), shape.GetUsedCurve1(), x, p)) {
            failed();
            continue;
        }
        double z = p.z, shift = 0;
        const CVnLayoutItem* layout = FindLayout(id);
        if (layout && list.GetItemPointOnElement(*layout, &element, x, p, shift)) z += shift;
        const CDblPoint3 global = element.GetGlobalPoint(CDblPoint(z, p.y), local, COMP_LENGTH_CONTROL_LINE);
        double distance = x;
        if (!distances.at(id).DistanceAlong(global, distance)) continue;
        if (distance < 0) {
            failed();
            continue;
        }
        CVND_SubSectionSteel record;
        record.m_nInstance = static_cast<int>(id);
        record.m_Point = CDblPoint(z, p.y);
        record.m_dDiameter = m_dDiameter;
        record.m_nCatenationCount = layout ? layout->m_nCatenation : 1;
        record.m_nOverlapCount = layout ? layout->m_nOverlap : 1;
        record.m_dBarPos = distance;
        record.m_nMaterialId = static_cast<int>(material.id());
        record.m_BarSteel.SetModel(owner.GetModel());
        record.m_BarSteel.Copy(material);
        record.m_strBarName = GetName();
        record.m_nBarLineID = static_cast<int>(m_line.m_nLineID);
        record.m_bWeldedSkeleton = m_bWeldedSkeleton;
        record.m_bInclined = m_bBentUp ? m_line.IsOnWanQiSeg(&owner, x) : m_bInclined;
        record.m_nSectionCode = m_nSectionCode;
        records.push_back(record);
    }
}

void CVnSteelBarItem::AddItemsToSec(const CVnSteelBar& owner, const std::vector<CVND_SubSectionSteel>& records,
                                    CVND_SectionInst& section, int atStart, ItemMessages& messages) const {
    const CString component = owner.GetCurComponentName();
    // The section is shared by all items of all steel objects and by the
    // threads storing an item's stretch: one at a time adds records to it. A section keeps its records in instance
    // order, so the order the items come in changes nothing.
    std::lock_guard lock(subsection_locks::ThroughRecords(&section));
    for (const CVND_SubSectionSteel& record : records) {
        const CDblPoint& point = record.m_Point;
        bool stored = false;
        for (const auto& sub : section.m_vecSubSection) {
            if (!sub || !ItemInstallIsConcrete(*sub) || !sub->PointInSection(point.x, point.y, true)) continue;
            sub->AddSteelInstance(record, atStart);
            stored = true;
        }
        if (stored) continue;
        for (const auto& sub : section.m_vecSubSection) {
            double minX = 0, maxX = 0, minY = 0, maxY = 0;
            if (!sub || !ItemInstallIsConcrete(*sub) || !sub->GetSectCoord(minX, maxX, minY, maxY)) continue;
            if (!IsGreaterEqualEps(point.x, minX) || !IsLessEqualEps(point.x, maxX) ||
                !IsGreaterEqualEps(point.y, minY) || !IsLessEqualEps(point.y, maxY))
                continue;
            sub->AddSteelInstance(record, atStart);
            stored = true;
            messages.emplace_back(1, FormatText("构件<%s>中钢筋<%s>的超出了混凝土截面范围，已安装到截面<%s>",
                                                component.GetString(), record.m_strBarName.GetString(),
                                                sub->m_strName.GetString()));
        }
        if (stored) continue;
        CVND_SubSection* main = section.GetMainSubSection();
        if (main && ItemInstallIsConcrete(*main)) {
            main->AddSteelInstance(record, atStart);
            messages.emplace_back(1, FormatText("构件<%s>中钢筋<%s>的超出了混凝土截面范围，已安装到主截面",
                                                component.GetString(), record.m_strBarName.GetString()));
        } else {
            messages.emplace_back(1, FormatText("构件<%s>中钢筋<%s>不在混凝土区域范围内，已忽略",
                                                component.GetString(), record.m_strBarName.GetString()));
        }
    }
}
