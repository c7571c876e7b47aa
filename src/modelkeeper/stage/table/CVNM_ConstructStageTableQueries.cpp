// What the construction stages install and remove: elements and their
// finite-element ids at the end of a stage and in the stage itself, the
// install states of component parts, the stages' days and check types.
#include <algorithm>
#include <set>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/general/ConsElements.h"
#include "modelkeeper/fem/elements/CVNF_SpringElement.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"

namespace {

// By element number; elements of one number go by component name, so that
// the history's hash order never shows.
void StageQueriesSortByNumber(std::vector<CVND_CompElement*>& elements) {
    std::sort(elements.begin(), elements.end(), [](const CVND_CompElement* first, const CVND_CompElement* second) {
        if (first->GetID() != second->GetID()) return first->GetID() < second->GetID();
        return first->GetComponentName() < second->GetComponentName();
    });
}

// Appends the ids of current that previous does not hold.
void StageQueriesAppendNew(std::vector<unsigned>& out, const std::vector<unsigned>& current,
                           const std::vector<unsigned>& previous) {
    for (unsigned id : current) {
        if (std::find(previous.begin(), previous.end(), id) == previous.end()) out.push_back(id);
    }
}

void StageQueriesSortUnique(std::vector<unsigned>& ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

void StageQueriesSortTexts(std::vector<CString>& texts) {
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
}

// A name already present keeps its first value.
void StageQueriesEnter(std::map<CString, int>& map, const CString& name, int value) { map.emplace(name, value); }

// The elements of the component's segment of that name.
std::vector<CVND_CompElement*> StageQueriesSegmentElements(const CVND_Component* design, const CString& segment) {
    if (!design) return {};
    std::vector<ConsElements> segments;
    design->GetConsElement(segments);
    for (const ConsElements& each : segments) {
        if (each.m_strName == segment) return each.m_vecElement;
    }
    return {};
}

const CVND_Component* StageQueriesDesign(CVNM_SynModel* model, const CString& name, unsigned id) {
    if (!model) return nullptr;
    const CVNM_Component* entry = model->GetComponentTable().GetComponent(name, id);
    return entry ? entry->GetComponent() : nullptr;
}

}  // namespace

void CVNM_ConstructStageTable::GetInstallElements(std::vector<CVND_CompElement*>& out, int number) const {
    out.clear();
    if (!GetModel()) return;
    EleStageTimeMap history;
    Func_GetInstallElementSectionInfo(history, number);
    for (const auto& [element, time] : history) out.push_back(const_cast<CVND_CompElement*>(element));
    StageQueriesSortByNumber(out);
}

void CVNM_ConstructStageTable::GetInstallElements_ConsSelf(std::vector<CVND_CompElement*>& out, int number) const {
    out.clear();
    if (!GetModel() || !StageOfNumber(number)) return;
    EleStageTimeMap history;
    Func_GetInstallElementSectionInfo(history, number);
    for (const auto& [element, time] : history) {
        if (time.m_nCount == 1 && !time.m_vecEvent.empty() && time.m_vecEvent.back().m_nStage == number)
            out.push_back(const_cast<CVND_CompElement*>(element));
    }
    StageQueriesSortByNumber(out);
}

void CVNM_ConstructStageTable::GetInstallElementIds(std::vector<unsigned>& out, int number,
                                                    const CVNF_Model& model) const {
    out.clear();
    if (!model.GetModel()) return;
    std::vector<CVND_CompElement*> elements;
    GetInstallElements(elements, number);
    for (const CVND_CompElement* element : elements) {
        if (const unsigned id = model.GetFemElementID(element->GetComponentName(), element->GetID())) out.push_back(id);
    }
    std::vector<unsigned> previous;
    std::vector<unsigned> current;
    model.GetConsStageNewAddedElement(previous, static_cast<unsigned>(number - 1));
    model.GetConsStageNewAddedElement(current, static_cast<unsigned>(number));
    StageQueriesAppendNew(out, current, previous);
}

void CVNM_ConstructStageTable::CollectLaunchBearings(std::vector<unsigned>& out, int number, const CVNF_Model& model,
                                                     bool restraints) const {
    std::map<unsigned, CVNF_SpringElement*> bearings;
    model.GetLaunchSpringElement(bearings);
    if (bearings.empty()) return;
    std::vector<CVND_CompElement*> elements;
    GetInstallElements_ConsSelf(elements, number);
    for (const CVND_CompElement* element : elements) {
        const CString component = element->GetComponentName();
        if (model.GetFemElementID(component, element->GetID()) == 0) continue;
        if (element->m_LeftNode == 0 || element->m_RightNode == 0) continue;
        const unsigned left = model.GetFemNodeID(component, element->m_LeftNode);
        const unsigned right = model.GetFemNodeID(component, element->m_RightNode);
        for (const auto& [id, bearing] : bearings) {
            const unsigned master = bearing->master_node_id();
            if (master == 0 || (master != left && master != right) || bearing->GetComponentName() != component)
                continue;
            out.push_back(restraints ? bearing->restrain_id() : id);
        }
    }
}

void CVNM_ConstructStageTable::GetInstallElementIds_ConsSelf(std::vector<unsigned>& out, int number,
                                                             const CVNF_Model& model) const {
    out.clear();
    if (!model.GetModel()) return;
    std::vector<CVND_CompElement*> elements;
    GetInstallElements_ConsSelf(elements, number);
    for (const CVND_CompElement* element : elements) {
        if (const unsigned id = model.GetFemElementID(element->GetComponentName(), element->GetID())) out.push_back(id);
    }
    CollectLaunchBearings(out, number, model, false);
    std::vector<unsigned> previous;
    std::vector<unsigned> current;
    model.GetConsStageNewAddedElement(previous, static_cast<unsigned>(number - 1));
    model.GetConsStageNewAddedElement(current, static_cast<unsigned>(number));
    StageQueriesAppendNew(out, current, previous);
    StageQueriesSortUnique(out);
}

void CVNM_ConstructStageTable::GetInstallRestrainIds_ConsSelf(std::vector<unsigned>& out, int number,
                                                              const CVNF_Model& model) const {
    out.clear();
    if (!model.GetModel()) return;
    CollectLaunchBearings(out, number, model, true);
    if (number < 1 || number > size() || !StageOfNumber(number)) return;
    std::vector<unsigned> previous;
    std::vector<unsigned> current;
    model.GetConsStageRestrain(previous, static_cast<unsigned>(number - 1));
    model.GetConsStageRestrain(current, static_cast<unsigned>(number));
    StageQueriesAppendNew(out, current, previous);
    StageQueriesSortUnique(out);
}

void CVNM_ConstructStageTable::GetUnInstallElements_ConsSelf(std::vector<CVND_CompElement*>& out, int number) const {
    out.clear();
    const CVNM_ConstructStage* entry = StageOfNumber(number);
    CVNM_SynModel* model = GetModel();
    if (!entry || !model) return;
    std::vector<CVND_CompElement*> elements;
    for (const CVND_ConstructSet& set : entry->GetVNDConstructStage().m_vecUnInstalledComp) {
        set.GetElementList(elements, &model->GetComponentTable(), "");
        out.insert(out.end(), elements.begin(), elements.end());
    }
}

void CVNM_ConstructStageTable::GetUnInstallElementIds_ConsSelf(std::vector<unsigned>& out, int number,
                                                               const CVNF_Model& model) const {
    out.clear();
    const CVNM_ConstructStage* entry = StageOfNumber(number);
    CVNM_SynModel* synModel = model.GetModel();
    if (!synModel || !entry) return;
    std::vector<unsigned> ids;
    for (const CVND_ConstructSet& set : entry->GetVNDConstructStage().m_vecUnInstalledComp) {
        set.GetFemElementIdList(ids, &synModel->GetComponentTable(), model, "");
        out.insert(out.end(), ids.begin(), ids.end());
    }
    std::vector<unsigned> previous;
    std::vector<unsigned> current;
    model.GetConsStageNewAddedElement(previous, static_cast<unsigned>(number - 1));
    model.GetConsStageNewAddedElement(current, static_cast<unsigned>(number));
    StageQueriesAppendNew(out, previous, current);
}

void CVNM_ConstructStageTable::GetUnInstallRestrainIds_ConsSelf(std::vector<unsigned>& out, int number,
                                                                const CVNF_Model& model) const {
    out.clear();
    if (!StageOfNumber(number)) return;
    std::vector<unsigned> previous;
    std::vector<unsigned> current;
    model.GetConsStageRestrain(previous, static_cast<unsigned>(number - 1));
    model.GetConsStageRestrain(current, static_cast<unsigned>(number));
    StageQueriesAppendNew(out, previous, current);
}

void CVNM_ConstructStageTable::GetInstallComponents_ConsSelf(std::vector<CVND_Component*>& out, int number) const {
    out.clear();
    const CVNM_ConstructStage* entry = StageOfNumber(number);
    CVNM_SynModel* model = GetModel();
    if (!entry || !model) return;
    CString prefix;
    prefix.Format("施工阶段\"%s\"", entry->GetName().GetString());
    for (const CVND_ConstructSet& set : entry->GetVNDConstructStage().m_vecInstalledComp) {
        const CVNM_Component* found = set.GetComponent(&model->GetComponentTable(), prefix);
        CVND_Component* design = found ? found->GetComponent() : nullptr;
        if (design && std::find(out.begin(), out.end(), design) == out.end()) out.push_back(design);
    }
}

int CVNM_ConstructStageTable::StageInstallState(int count, bool removal,
                                                const std::function<int(const CVND_ConstructStage&, bool)>& test) const {
    const int last = std::min(count, size());
    for (int number = 1; number <= last; ++number) {
        const CVNM_ConstructStage* entry = StageOfNumber(number);
        if (entry && test(entry->GetVNDConstructStage(), removal)) return number == count ? 2 : 1;
    }
    return 0;
}

namespace {

std::function<int(const CVND_ConstructStage&, bool)> StageQueriesByName(const CString& component,
                                                                        const CString& elements) {
    return [component, elements](const CVND_ConstructStage& stage, bool removal) {
        return removal ? stage.IsUnInstalled(component, elements) : stage.IsInstalled(component, elements);
    };
}

std::function<int(const CVND_ConstructStage&, bool)> StageQueriesById(const CString& component,
                                                                      const CString& elements, unsigned componentId,
                                                                      unsigned segmentId) {
    return [=](const CVND_ConstructStage& stage, bool removal) {
        return removal ? stage.IsUnInstalled(component, elements)
                       : stage.IsInstalledById(component, elements, componentId, segmentId);
    };
}

}  // namespace

int CVNM_ConstructStageTable::GetStageInstallState(int count, const CString& component,
                                                   const CString& elements) const {
    return StageInstallState(count, false, StageQueriesByName(component, elements));
}

int CVNM_ConstructStageTable::GetStageInstallStateById(int count, const CString& component, const CString& elements,
                                                       unsigned componentId, unsigned segmentId) const {
    return StageInstallState(count, false, StageQueriesById(component, elements, componentId, segmentId));
}

int CVNM_ConstructStageTable::GetStageUnInstallState(int count, const CString& component,
                                                     const CString& elements) const {
    return StageInstallState(count, true, StageQueriesByName(component, elements));
}

int CVNM_ConstructStageTable::GetStageUnInstallStateById(int count, const CString& component, const CString& elements,
                                                         unsigned componentId, unsigned segmentId) const {
    (void)componentId, (void)segmentId;
    return GetStageUnInstallState(count, component, elements);
}

int CVNM_ConstructStageTable::StageInstallStateSect(
    InsCompSectInfo& info, int count, const CString& component, const CString& elements, const CVND_Component* design,
    const std::function<int(const CVND_ConstructStage&, bool)>& test) const {
    info.clear();
    int state = 0;
    const int last = std::min(count, size());
    for (int number = 1; number <= last; ++number) {
        const CVNM_ConstructStage* entry = StageOfNumber(number);
        if (!entry) continue;
        if (test(entry->GetVNDConstructStage(), false)) {
            state = info.m_nInstallCount == 0 && number == count ? 2 : 1;
            ++info.m_nInstallCount;
            info.m_nInstallStage = number;
        }
        if (test(entry->GetVNDConstructStage(), true)) {
            info.m_nInstallCount = 0;
            info.m_nInstallStage = 0;
            info.m_nRemoveStage = number;
            state = 0;
        }
    }
    const std::vector<CVND_CompElement*> segment = StageQueriesSegmentElements(design, elements);
    for (const CVND_CompElement* element : segment) {
        CVND_SectionInst* section = element ? element->GetSectionInst(1) : nullptr;
        if (!section) continue;
        section->BuildSubSectionList();
        for (const CVND_SubSectionInstall& entry : section->m_vecSubSectionInstall) {
            if (entry.m_strSubSection.IsEmpty()) continue;
            const int index = entry.m_nInstallIndex;
            const bool current = index == info.m_nInstallCount;
            std::map<CString, int>& groupA = current ? info.m_mapCurrentA
                                             : index < info.m_nInstallCount ? info.m_mapEarlierA
                                                                             : info.m_mapLaterA;
            std::map<CString, int>& groupB = current ? info.m_mapCurrentB
                                             : index < info.m_nInstallCount ? info.m_mapEarlierB
                                                                             : info.m_mapLaterB;
            if (entry.m_nInstallType != 1) StageQueriesEnter(groupA, entry.m_strSubSection, index);
            if (entry.m_nInstallType == 0 || entry.m_nInstallType == 1)
                StageQueriesEnter(groupB, entry.m_strSubSection, index);
        }
    }
    info.m_bAllInstalled = info.m_mapLaterA.empty() && info.m_mapLaterB.empty() ? 1 : 0;
    if (info.m_nInstallStage < info.m_nRemoveStage) {
        const int removal = GetStageUnInstallState(count, component, elements);
        if (removal == 0) return state;
        std::map<CString, int>& removed = removal == 1 ? info.m_mapRemovedBefore : info.m_mapRemovedNow;
        const std::vector<CVND_CompElement*> named =
            StageQueriesSegmentElements(StageQueriesDesign(GetModel(), component, 0), elements);
        for (const CVND_CompElement* element : named) {
            CVND_SectionInst* section = element ? element->GetSectionInst(1) : nullptr;
            if (!section) continue;
            for (const CVND_SubSectionInstall& entry : section->m_vecSubSectionInstall)
                StageQueriesEnter(removed, entry.m_strSubSection, removal);
        }
        return state;
    }
    if (info.m_nInstallStage >= count) return state;
    for (const auto& [name, value] : info.m_mapCurrentA) StageQueriesEnter(info.m_mapEarlierA, name, value);
    for (const auto& [name, value] : info.m_mapCurrentB) StageQueriesEnter(info.m_mapEarlierB, name, value);
    info.m_mapCurrentA.clear();
    info.m_mapCurrentB.clear();
    return state;
}

int CVNM_ConstructStageTable::GetStageInstallState_sect(InsCompSectInfo& info, int count, const CString& component,
                                                        const CString& elements) const {
    return StageInstallStateSect(info, count, component, elements, StageQueriesDesign(GetModel(), component, 0),
                                 StageQueriesByName(component, elements));
}

int CVNM_ConstructStageTable::GetStageInstallState_sectById(InsCompSectInfo& info, int count,
                                                            const CString& component, const CString& elements,
                                                            unsigned componentId, unsigned segmentId) const {
    return StageInstallStateSect(info, count, component, elements,
                                 StageQueriesDesign(GetModel(), component, componentId),
                                 StageQueriesById(component, elements, componentId, segmentId));
}

void CVNM_ConstructStageTable::recalc_day() const {
    m_QueryStages.m_mapDay.clear();
    int days = 0;
    for (int number = 1; number <= size(); ++number) {
        const CVNM_ConstructStage* entry = StageOfNumber(number);
        if (!entry) continue;
        days += entry->GetVNDConstructStage().m_General.m_nDurationDay;
        m_QueryStages.m_mapDay[number] = days;
    }
}

int CVNM_ConstructStageTable::GetStageDay(int number) const {
    {
        const std::lock_guard<std::mutex> held(m_QueryStages.m_Lock);
        if (m_QueryStages.m_mapDay.empty()) recalc_day();
        const auto found = m_QueryStages.m_mapDay.find(number);
        if (found != m_QueryStages.m_mapDay.end()) return found->second;
    }
    int days = 0;
    const int last = std::min(number, size());
    for (int each = 1; each <= last; ++each) {
        if (const CVNM_ConstructStage* entry = StageOfNumber(each)) days += entry->GetVNDConstructStage().m_General.m_nDurationDay;
    }
    return days;
}

std::shared_ptr<const vnd_query_stages::InstallingStages> CVNM_ConstructStageTable::InstallingStagesOf(
    const CVNF_Model& model) const {
    const FemModelIndex index = model.GetFemModelIndex();
    const std::lock_guard<std::mutex> held(m_QueryStages.m_Lock);
    for (const auto& entry : m_QueryStages.m_Installing) {
        if (entry->m_Index == index) return entry;
    }
    auto made = std::make_shared<vnd_query_stages::InstallingStages>();
    made->m_Index = index;
    // The working stages install what the models hold, so both tables ask
    // them. Stages are asked in order, so an element keeps the first stage
    // that installs it.
    if (CVNM_SynModel* synModel = model.GetModel()) {
        const CVNM_ConstructStageTable& working = synModel->GetConsStageTable();
        std::vector<unsigned> ids;
        for (int number = 1; number <= working.size(); ++number) {
            working.GetInstallElementIds_ConsSelf(ids, number, model);
            for (const unsigned id : ids) made->m_mapFirstStage.emplace(id, number);
        }
    }
    m_QueryStages.m_Installing.push_back(made);
    return made;
}

namespace {

// The first stage that installs the element itself; 0 when none.
int StageQueriesInstallingStage(const vnd_query_stages::InstallingStages& stages, unsigned elementId) {
    const auto found = stages.m_mapFirstStage.find(elementId);
    return found == stages.m_mapFirstStage.end() ? 0 : found->second;
}

}  // namespace

double CVNM_ConstructStageTable::GetInstalledDay(unsigned elementId, int number, const CVNF_Model& model) const {
    const int stage = StageQueriesInstallingStage(*InstallingStagesOf(model), elementId);
    if (stage == 0) return GetStageDay(number);
    if (number < stage) return -1.0;
    return GetStageDay(number) - GetStageDay(stage - 1);
}

double CVNM_ConstructStageTable::GetInstallPreDay(unsigned elementId, const CVNF_Model& model) const {
    const int stage = StageQueriesInstallingStage(*InstallingStagesOf(model), elementId);
    return stage == 0 ? 0.0 : GetStageDay(stage - 1);
}

void CVNM_ConstructStageTable::GetStageElementNumber(std::vector<int>& installed, std::vector<int>& removed) const {
    installed.assign(size(), 0);
    removed.assign(size(), 0);
    for (int position = 0; position < size(); ++position) {
        const CVNM_ConstructStage* entry = GetConstructStageAt(position);
        if (!entry) continue;
        std::vector<CVND_CompElement*> elements;
        entry->GetVNDConstructStage().GetInstalledCompElement(elements);
        installed[position] = static_cast<int>(elements.size());
        elements.clear();
        entry->GetVNDConstructStage().GetUnInstalledCompElement(elements);
        removed[position] = static_cast<int>(elements.size());
    }
}

void CVNM_ConstructStageTable::GetInstalledCheckType(int number, std::vector<CString>& out) const {
    out.clear();
    std::vector<CVND_CompElement*> elements;
    GetInstallElements(elements, number);
    for (const CVND_CompElement* element : elements) {
        if (!element->check_type().IsEmpty()) out.push_back(element->check_type());
    }
    StageQueriesSortTexts(out);
}

void CVNM_ConstructStageTable::GetInstalledComponentCheckType(int number, unsigned componentId,
                                                              std::vector<CString>& out) const {
    out.clear();
    std::vector<CVND_CompElement*> elements;
    GetInstallElements(elements, number);
    for (const CVND_CompElement* element : elements) {
        const CVND_Component* component = element->GetComponent();
        const CVNM_Component* entry = component ? component->GetComponent() : nullptr;
        if (!entry || entry->id() != componentId || element->check_type().IsEmpty()) continue;
        out.push_back(element->check_type());
    }
    StageQueriesSortTexts(out);
}

void CVNM_ConstructStageTable::GetSectionCheckType(CString& out, int number, unsigned elementId,
                                                   const CString& subSection, const CVNF_Model& model) {
    FillInstallSectionCache();
    if (m_mapInstallSectionInfo.empty()) return;
    for (int stage = number == 0 ? size() : number; stage >= 1; --stage) {
        const std::vector<CVND_InstallSectionInfo>* records = GetResInstallSectionInfo(stage);
        if (!records) continue;
        for (const CVND_InstallSectionInfo& record : *records) {
            if (!record.m_pElement || record.m_pElement->GetFemID(model) != elementId) continue;
            if (!subSection.IsEmpty()) {
                if (record.m_strLeftSubSection != subSection && record.m_strRightSubSection != subSection) continue;
                out = record.m_strCheckType;
                return;
            }
            out = record.m_strCheckType;
            if (!out.IsEmpty()) return;
        }
    }
}

int CVNM_ConstructStageTable::IsSupportExisted(const CVND_Support& support, int number) const {
    const CVNM_ConstructStage* entry = StageOfNumber(number);
    CVNM_SynModel* model = GetModel();
    if (!entry || !model) return 0;
    const CString prefix = entry->getPrefix() + " 边界条件";
    const CVND_CompNode* node = support.GetCompNode_Pre(model, prefix);
    for (const CVND_Support& each : entry->GetVNDConstructStage().m_vecSupportConstrian) {
        if (!each.IsRigidity()) continue;
        if (each.GetName() != support.GetName() || each.m_strSeatName != support.m_strSeatName ||
            each.m_bSpring != support.m_bSpring)
            continue;
        if (each.GetCompNode_Pre(model, prefix) == node) return 1;
    }
    return 0;
}
