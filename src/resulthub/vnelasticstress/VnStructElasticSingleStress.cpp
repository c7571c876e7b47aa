#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"

#include <climits>
#include <memory>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/cases/VnMessage.h"
#include "resulthub/checks/items/CheckedElement.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

void VnStructElasticSingleStress::Write(CVnBlockFile* file) const {
    VnResultMap<VnElementElasticSingleStress>::Write(file);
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

void VnStructElasticSingleStress::Add(const VnStructElasticSingleStress& other) {
    std::vector<int> ids;
    other.GetIDList(ids);
    for (int id : ids) {
        const VnElementElasticSingleStress* theirs = other.GetAt(id);
        if (VnElementElasticSingleStress* mine = GetAt(id)) {
            mine->Add(*theirs);
            continue;
        }
        auto* copy = new VnElementElasticSingleStress;
        copy->Copy(*theirs);
        if (!SetAt(id, copy)) delete copy;
    }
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

}  // namespace

bool VnStructElasticSingleStress::CalcData_Single(CVNM_SynModel* model, CVnResultHub* hub,
                                                  const Vn::LoadCase& loadCase, bool excludeTendons,
                                                  const std::map<CString, _CompFemModel>& components,
                                                  VnStructElasticSingleStress* increment,
                                                  StructAssistStressAll* incrementAssist,
                                                  StructAssistStressAll* accumulateAssist) {
    if (!model || !hub || !increment || !hub->GetCodeSetting()) return false;
    const int stage = static_cast<int>(loadCase.m_nStageNo);
    for (const auto& [name, component] : components) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        if (!StructSingleStressTakesComponent(component, loadCase)) continue;
        const auto type = static_cast<GuiFanConst::EComponentType>(component.m_nGJType);
        CString title;
        title.Format("[%s]单项应力:{%s}", name.GetString(), loadCase.m_strName.GetString());
        hub->BeginProgress(title, static_cast<int>(component.m_vecElement.size()));
        for (CVNF_Element* element : component.m_vecElement) {
            if (!CVnResultHub::IsCaculationContinue()) break;
            if (!element) continue;
            const unsigned id = element->GetFemID();
            auto accumulated = std::make_unique<VnElementElasticSingleStress>();
            auto incremental = std::make_unique<VnElementElasticSingleStress>();
            accumulated->Init(hub, id, stage);
            incremental->Init(hub, id, stage);
            CheckedElement checked;
            checked.m_pElement = element;
            checked.m_pComponent = component.m_pComponent;
            checked.m_bPreStressBType = CCodeSettings::IsPreStressBType(type) ? 1 : 0;
            VnElementAssistStressAll incrementPoints;
            VnElementAssistStressAll accumulatePoints;
            accumulated->CalcElement_Single(model, hub, checked, loadCase, excludeTendons, incremental.get(),
                                            &incrementPoints, &accumulatePoints);
            const int key = static_cast<int>(id);
            if (accumulated->IsDataValid() && SetAt(key, accumulated.get())) accumulated.release();
            if (incremental->IsDataValid() && increment->SetAt(key, incremental.get())) incremental.release();
            if (incrementAssist) incrementAssist->AddPointStress(key, incrementPoints);
            if (accumulateAssist) accumulateAssist->AddPointStress(key, accumulatePoints);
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
