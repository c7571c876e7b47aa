// Which stress families a run computes at all, decided before the stage
// loop from the component check types of the last construction stage.
#include <algorithm>
#include <map>

#include "modelkeeper/model/CVNM_SynModel.h"
#include "modelkeeper/resulthubcenter/CCodeSettings.h"
#include "modelkeeper/stage/CVNM_ConstructStageTable.h"
#include "resulthub/checksections/_CompFemModel.h"
#include "resulthub/checksections/_FemModelFilter.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

// The stage models of the last construction stage by component; stage 0,
// the operation stage, for a model without construction stages.
std::map<CString, _CompFemModel> LastConstructionStage(const CVnResultHub& hub, CVNM_SynModel& model,
                                                       bool mainOnly) {
    _FemModelFilter filter;
    filter.m_eStageType = Vn::STAGE_CONSTRUCTION;
    filter.m_nStageNo = static_cast<int>(model.GetConsStageTable().size());
    filter.m_bMainElementOnly = mainOnly;
    std::map<CString, _CompFemModel> components;
    hub.FilterGetFemModel(filter, components, false);
    return components;
}

}  // namespace

bool CVnResultHub::IsCalcElasticStress() const {
    if (!m_pModel || !m_pCodeSetting) return false;
    const std::map<CString, _CompFemModel> components = LastConstructionStage(*this, *m_pModel, false);
    return std::any_of(components.begin(), components.end(), [](const auto& entry) {
        const auto type = static_cast<GuiFanConst::EComponentType>(entry.second.m_nCompCheckType);
        return !CCodeSettings::IsCrackStressMethod(type) || CCodeSettings::IsPreStressBType(type);
    });
}

bool CVnResultHub::IsCalcCrackStress() const {
    if (!m_pModel || !m_pCodeSetting) return false;
    const std::map<CString, _CompFemModel> components = LastConstructionStage(*this, *m_pModel, true);
    const int stage = static_cast<int>(m_pModel->GetConsStageTable().size());
    // The check types may read blocks: the file keeps them for the walk and
    // releases them after it. Called before the stage loop opens a phase.
    auto& file = const_cast<CVnResultFile&>(m_ResultFile);
    file.TempBufferStart();
    bool cracked = false;
    for (const auto& [name, component] : components) {
        std::vector<CString> checkTypes;
        component.GetElementCheckTypes(this, stage, checkTypes);
        cracked = std::any_of(checkTypes.begin(), checkTypes.end(), [this](const CString& checkType) {
            return CCodeSettings::IsCrackStressMethod(m_pCodeSetting->GetCompGJType(checkType));
        });
        if (cracked) break;
    }
    file.TempBufferEnd();
    return cracked;
}

bool CVnResultHub::IsCalcOverturn(bool operationOnly) const {
    // The stages hold no overturning objects until the overturning
    // definitions come with the load records: no stage asks for the check.
    (void)operationOnly;
    return false;
}

bool CVnResultHub::IsNeedCalcElementComb(Vn::STAGE_TYPE type, const CString& comb) const {
    const auto found = m_mapTKOnlyCombList.find(type);
    if (found == m_mapTKOnlyCombList.end()) return true;
    return std::find(found->second.begin(), found->second.end(), comb) == found->second.end();
}
