#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"

#include <climits>
#include <cstddef>
#include <memory>
#include <vector>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/cases/VnMessage.h"
#include "resulthub/checks/items/CheckedElement.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/records/containers/SideBySide.h"
#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

VnStructElasticSingleStress::~VnStructElasticSingleStress() { ClearSideBySide(); }

// A stage's block holds every element's points: written one element at a
// time it kept a core busy while the others waited for it at the end of
// each sequence of blocks.
void VnStructElasticSingleStress::Write(CVnBlockFile* file) const {
    VnResultMap<VnElementElasticSingleStress>::WriteSideBySide(file);
}

void VnStructElasticSingleStress::Read(CVnBlockFile* file) { VnResultMap<VnElementElasticSingleStress>::Read(file); }

void VnStructElasticSingleStress::Print() const {
    std::vector<int> ids;
    GetIDList(ids);
    VnPrint("<应力 nCount=\"%d\">\n", static_cast<int>(ids.size()));
    for (int id : ids) GetAt(id)->Print(id);
    VnPrint("</应力>\n");
}

void VnStructElasticSingleStress::GetElementIDList(std::vector<unsigned>& out) const {
    std::vector<int> ids;
    GetIDList(ids);
    out.assign(ids.begin(), ids.end());
}

// The stage sum adds every case of the stage to it on the thread that
// files them: the records to add to, and the copies of those it lacks, are
// found and placed in id order, then each filled from its own element
// alone, side by side.
void VnStructElasticSingleStress::Add(const VnStructElasticSingleStress& other) {
    struct Summand {
        VnElementElasticSingleStress* mine;
        const VnElementElasticSingleStress* theirs;
        bool copied;
    };
    std::vector<int> ids;
    other.GetIDList(ids);
    std::vector<Summand> summands;
    summands.reserve(ids.size());
    for (int id : ids) {
        const VnElementElasticSingleStress* theirs = other.GetAt(id);
        if (VnElementElasticSingleStress* mine = GetAt(id)) {
            summands.push_back({mine, theirs, false});
            continue;
        }
        auto copy = std::make_unique<VnElementElasticSingleStress>();
        if (SetAt(id, copy.get())) summands.push_back({copy.release(), theirs, true});
    }
    vncontainer::ForEachSideBySide(summands.size(), [&summands](std::size_t at) {
        const Summand& summand = summands[at];
        if (summand.copied) {
            summand.mine->Copy(*summand.theirs);
        } else {
            summand.mine->Add(*summand.theirs);
        }
    });
}

namespace {

// Components checked by the cracked-section method get no elastic stress,
// unless a prestressed type-B member takes the stage's stresses or the case
// causes self stress.
bool StructSingleStressTakesComponent(const _CompFemModel& component, const Vn::LoadCase& loadCase) {
    const auto type = static_cast<GuiFanConst::EComponentType>(component.m_nGJType);
    bool crack = CCodeSettings::IsCrackStressMethod(type);
    const bool typeB = CCodeSettings::IsPreStressBType(type);
    if (typeB && (loadCase.m_eStageType == Vn::STAGE_CONSTRUCTION || loadCase.m_eStageType == Vn::STAGE_OPERATION)) {
        crack = false;
    }
    return !crack || (typeB && loadCase.IsGenSelfStress());
}

// What one element of a component gives in the load case: its accumulated
// and incremental records and their assist stresses. An element the run
// was stopped before leaves its share not computed.
struct StructSingleStressShare {
    bool computed = false;
    std::unique_ptr<VnElementElasticSingleStress> accumulated;
    std::unique_ptr<VnElementElasticSingleStress> incremental;
    VnElementAssistStressAll incrementPoints;
    VnElementAssistStressAll accumulatePoints;
};

void StructSingleStressCalcShare(CVNM_SynModel* model, CVnResultHub* hub, const Vn::LoadCase& loadCase,
                                 bool excludeTendons, const _CompFemModel& component, CVNF_Element* element,
                                 StructSingleStressShare& share) {
    const int stage = static_cast<int>(loadCase.m_nStageNo);
    const unsigned id = element->GetFemID();
    share.accumulated = std::make_unique<VnElementElasticSingleStress>();
    share.incremental = std::make_unique<VnElementElasticSingleStress>();
    share.accumulated->Init(hub, id, stage);
    share.incremental->Init(hub, id, stage);
    CheckedElement checked;
    checked.m_pElement = element;
    checked.m_pComponent = component.m_pComponent;
    const auto type = static_cast<GuiFanConst::EComponentType>(component.m_nGJType);
    checked.m_bPreStressBType = CCodeSettings::IsPreStressBType(type) ? 1 : 0;
    share.accumulated->CalcElement_Single(model, hub, checked, loadCase, excludeTendons, share.incremental.get(),
                                          &share.incrementPoints, &share.accumulatePoints);
    share.computed = true;
}

}  // namespace

// The elements of a component are computed side by side and then gathered
// in their order, so that the blocks, the assist stresses and what each
// element prints are those of one element after another. The stage's load
// cases run in parallel too (one case to a group): the groups that find no
// case left join the elements of the cases still running, so that one
// costly case does not keep the others waiting. The first element of each
// component runs alone first: it reads the blocks that the component's
// elements need in the case (its forces, the earlier stage's stresses, a
// self-strain file) while the other groups compute their own cases, and
// what such a first read reports comes with the same element whatever the
// parallel count. The component's progress bar belongs to the case's
// thread: it is stepped there, after the elements are gathered.
bool VnStructElasticSingleStress::CalcData_Single(CVNM_SynModel* model, CVnResultHub* hub,
                                                  const Vn::LoadCase& loadCase, bool excludeTendons,
                                                  const std::map<CString, _CompFemModel>& components,
                                                  VnStructElasticSingleStress* increment,
                                                  StructAssistStressAll* incrementAssist,
                                                  StructAssistStressAll* accumulateAssist) {
    if (!model || !hub || !increment || !hub->GetCodeSetting()) return false;
    const int groupCount = hub->GetTestConfigure().GetParallelNum();
    for (const auto& [name, component] : components) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        if (!StructSingleStressTakesComponent(component, loadCase)) continue;
        CString title;
        title.Format("[%s]单项应力:{%s}", name.GetString(), loadCase.m_strName.GetString());
        hub->BeginProgress(title, static_cast<int>(component.m_vecElement.size()));
        std::vector<CVNF_Element*> elements;
        elements.reserve(component.m_vecElement.size());
        for (CVNF_Element* element : component.m_vecElement)
            if (element) elements.push_back(element);
        std::vector<StructSingleStressShare> shares(elements.size());
        if (!elements.empty()) {
            StructSingleStressCalcShare(model, hub, loadCase, excludeTendons, component, elements[0], shares[0]);
            RunUntitledPositionGroups(static_cast<int>(elements.size()) - 1, groupCount, [&](int position) {
                const auto at = static_cast<std::size_t>(position) + 1;
                StructSingleStressCalcShare(model, hub, loadCase, excludeTendons, component, elements[at],
                                            shares[at]);
            });
        }
        for (std::size_t at = 0; at < elements.size(); ++at) {
            StructSingleStressShare& share = shares[at];
            if (!share.computed) break;
            const int key = static_cast<int>(elements[at]->GetFemID());
            if (share.accumulated->IsDataValid() && SetAt(key, share.accumulated.get())) share.accumulated.release();
            if (share.incremental->IsDataValid() && increment->SetAt(key, share.incremental.get())) {
                share.incremental.release();
            }
            if (incrementAssist) incrementAssist->AddPointStress(key, share.incrementPoints);
            if (accumulateAssist) accumulateAssist->AddPointStress(key, share.accumulatePoints);
            share = StructSingleStressShare();
            hub->StepProgress();
        }
        hub->EndProgress();
    }
    return IsValid() || increment->IsValid();
}

const VnElementElasticSingleStress* VnStructElasticSingleStress::FindElementStress(unsigned element) const {
    return element > static_cast<unsigned>(INT_MAX) ? nullptr : GetAt(static_cast<int>(element));
}

const VnPointElasticSingleStress* VnStructElasticSingleStress::FindPointStress(unsigned element, int pointId,
                                                                               bool left,
                                                                               double& impactFactor) const {
    const VnElementElasticSingleStress* stresses = FindElementStress(element);
    if (!stresses) return nullptr;
    impactFactor = stresses->GetImpactFactor(left);
    return stresses->Find(left, pointId);
}

std::pair<const VnPointElasticSingleStress*, int> VnStructElasticSingleStress::FindMaxMin(
    unsigned element, int subSection, bool left, bool sigma, bool max, const CVnStressPointSection* section) const {
    const VnElementElasticSingleStress* stresses = FindElementStress(element);
    if (!stresses) return {nullptr, 0};
    return stresses->FindMaxMin(subSection, left, sigma, max, section);
}

void VnStructElasticSingleStress::ExtractTendonStress(const CMechanicsResult*, const CString& tendonName,
                                                      bool withImpact, bool, int,
                                                      std::vector<ElementTendonStress>& out) const {
    std::vector<int> ids;
    GetIDList(ids);
    for (int id : ids) {
        ElementTendonStress stress;
        stress.m_nElementID = static_cast<unsigned>(id);
        if (GetAt(id)->ExtractTendonStress(tendonName, withImpact, stress)) out.push_back(stress);
    }
}

}  // namespace VnData
