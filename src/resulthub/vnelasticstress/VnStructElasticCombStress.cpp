#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"

#include <algorithm>
#include <memory>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/CombNamePair.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/cases/VnMessage.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/combination/CEffectCombTool.h"
#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/vnelasticstress/CombObject.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

std::mutex& ElasticStressBlockMutex() {
    static std::mutex mutex;
    return mutex;
}

VnStructElasticCombStress::~VnStructElasticCombStress() { ClearSideBySide(); }

// A stage's block holds every element's points: written one element at a
// time it kept a core busy while the others waited for it at the end of
// each sequence of blocks.
void VnStructElasticCombStress::Write(CVnBlockFile* file) const {
    VnResultMap<VnElementElasticCombStress>::WriteSideBySide(file);
}

void VnStructElasticCombStress::Read(CVnBlockFile* file) { VnResultMap<VnElementElasticCombStress>::Read(file); }

void VnStructElasticCombStress::Print() const {
    std::vector<PrintStep> steps;
    PrintSteps(steps);
    for (const PrintStep& step : steps) step();
}

void VnStructElasticCombStress::PrintSteps(std::vector<PrintStep>& steps) const {
    std::vector<int> ids;
    GetIDList(ids);
    const int count = static_cast<int>(ids.size());
    steps.push_back([count] { VnPrint("<应力 nCount=\"%d\">\n", count); });
    for (int id : ids) steps.push_back([this, id] { GetAt(id)->Print(id); });
    steps.push_back([] { VnPrint("</应力>\n"); });
}

void VnStructElasticCombStress::GetElementIDList(std::vector<unsigned>& out) const {
    std::vector<int> ids;
    GetIDList(ids);
    out.assign(ids.begin(), ids.end());
}

namespace {

// Checking kinds of the normal-stress and the crack-width checks, and the
// assist-combination group of a prestressed type-B member.
constexpr int StructCombStressNormalKind = 5;
constexpr int StructCombStressCrackKind = 26;
constexpr int StructCombStressAssistGroup = 3;
const char* const StructCombStressFullComponents = "σ,σy,σz,τx,τy,τ";
const char* const StructCombStressSingleComponents = "σ";

bool StructCombStressFound(const std::vector<CombNamePair>& pairs, const CString& combination) {
    for (const CombNamePair& pair : pairs) {
        if (pair.m_strFirst == combination || pair.m_strSecond == combination) return true;
    }
    return false;
}

// A cracked-section component takes elastic combined stresses only as a
// prestressed type-B member whose combination checks its normal stresses,
// its crack widths or is one of its assist combinations. The design code
// lists its check items by check type, so the component's check type finds
// them (its name would find none).
bool StructCombStressTakesComponent(const CCodeSettings& settings, Vn::STAGE_TYPE stageType,
                                    const _CompFemModel& component, const CString& combination) {
    const CString& name = component.m_strCheckType;
    const auto type = static_cast<GuiFanConst::EComponentType>(component.m_nGJType);
    if (!CCodeSettings::IsCrackStressMethod(type)) return true;
    if (!CCodeSettings::IsPreStressBType(type)) return false;
    std::vector<CombNamePair> pairs;
    settings.FindComb(stageType, name, static_cast<GuiFanConst::EYansuanType>(StructCombStressNormalKind), pairs);
    if (StructCombStressFound(pairs, combination)) return true;
    std::vector<CString> assist;
    settings.GetAssistCombList(stageType, StructCombStressAssistGroup, assist);
    if (std::find(assist.begin(), assist.end(), combination) != assist.end()) return true;
    pairs.clear();
    settings.FindComb(stageType, name, static_cast<GuiFanConst::EYansuanType>(StructCombStressCrackKind), pairs);
    return StructCombStressFound(pairs, combination);
}

}  // namespace

bool VnStructElasticCombStress::CalcData_Comb(CVNM_SynModel* model, CVnResultHub* hub, int stage,
                                              Vn::STAGE_TYPE stageType, const CString& combination,
                                              VnStageEnvelopStress* envelope,
                                              const std::map<CString, _CompFemModel>& components) {
    if (!model || !hub || components.empty() || !hub->GetCodeSetting()) return false;
    const CCodeSettings& settings = *hub->GetCodeSetting();
    std::vector<Vn::LoadCase> cases;
    hub->GetLoadCaseList(FemModelIndex(stageType, static_cast<unsigned>(stage), 0), cases, combination);
    const CGuiFanP0* code = hub->GetGuiFan() ? hub->GetGuiFan() : model->GetGuiFan();
    const std::string codeName = code ? code->m_strName.str() : std::string();
    for (const auto& [name, component] : components) {
        if (!StructCombStressTakesComponent(settings, stageType, component, combination)) continue;
        const bool type4 = component.m_nGJType == 4;
        const auto title = [&](int group) {
            CString text;
            text.Format("组合应力(%s),第%d分组", name.GetString(), group);
            return text;
        };
        // Each group combines with engines of its own.
        RunElementGroupsWith(*hub, component.m_vecElement, hub->GetTestConfigure().GetParallelNum(), title, [&](int) {
            auto engines = std::make_shared<CombObject>();
            engines->m_bCompType4 = type4;
            if (CVnResultHub::m_bNewCombMethod) {
                engines->m_pFullEngine.reset(
                    CreateCombinationEngine(codeName, true, combination, StructCombStressFullComponents));
                engines->m_pSingleEngine.reset(
                    CreateCombinationEngine(codeName, true, combination, StructCombStressSingleComponents));
            }
            return [&, engines](CVNF_Element* element) {
                if (!element) return;
                auto record = std::make_unique<VnElementElasticCombStress>();
                record->Init(hub, element->GetFemID(), stage);
                if (!record->CalcData_Comb(model, hub, stage, element, component.m_strCheckType, combination, cases,
                                           *engines)) {
                    return;
                }
                std::lock_guard<std::mutex> lock(ElasticStressBlockMutex());
                const unsigned id = element->GetFemID();
                if (SetAt(static_cast<int>(id), record.get())) {
                    if (envelope) envelope->AddComb(combination, id, static_cast<unsigned>(stage), record.get(), hub);
                    record.release();
                }
            };
        });
    }
    return IsValid();
}

void VnStructElasticCombStress::ExtractTendonStress(const CMechanicsResult& reader, const CString& pointName,
                                                    bool flag, int stage,
                                                    std::vector<ElementTendonStress>& out) const {
    std::vector<int> ids;
    GetIDList(ids);
    for (int id : ids) {
        ElementTendonStress stress;
        stress.m_nElementID = static_cast<unsigned>(id);
        if (GetAt(id)->ExtractTendonStress(reader, pointName, flag, stage, stress)) out.push_back(stress);
    }
}

}  // namespace VnData
