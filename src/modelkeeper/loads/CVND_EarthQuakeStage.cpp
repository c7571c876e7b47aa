#include "modelkeeper/loads/CVND_EarthQuakeStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnUnbuiltJson.h"
#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/loads/StageComponentRenames.h"

namespace {

constexpr int kEarthQuakeStageVersion = 2;
constexpr const char* kOwnerText = "地震分析";
// The seismic waves, time histories, supplementary seismic forces and
// push-over cases.
constexpr const char* kListKeys[] = {"m_vecSeismicWave", "m_vecTimeHistory", "m_vecSupplementSeismicForce",
                                     "m_vecPushOver"};

}  // namespace

std::vector<std::size_t> CVND_EarthQuakeStage::HeldRecordCounts() const {
    const bool settings = m_General.m_nModeNum != 0 || m_General.m_eNormSectCheck != 0 ||
                          !m_General.m_sDynAnalysisCheck.empty() || !m_ModelModify.m_vecPlasticHinge.empty() ||
                          !m_ModelModify.m_vecBendRigiRdjust.empty() || !m_ResponseSpectrum.m_eEqDir.empty() ||
                          m_ResponseSpectrum.m_eEffectNegativeRule != 0 || m_General.m_nMWaveCombPrinciple != 0 ||
                          m_ResponseSpectrum.m_eDirCombMethod != 0 || !m_ResponseSpectrum.m_vecCaseValue.empty();
    return {settings ? 1u : 0u, m_vecTimeHistory.size(), m_vecSupplementSeismicForce.size(), m_vecPushOver.size()};
}

void CVND_EarthQuakeStage::Serialize(CArchive& ar) {
    const std::vector<std::size_t> held = HeldRecordCounts();
    const int version = SerializeVersion(ar, kEarthQuakeStageVersion);
    for (std::size_t list = 0; list < held.size(); ++list) SerializeUnbuiltList(ar, held[list], kOwnerText);
    // The expanded push-over cases.
    if (version >= 2) SerializeUnbuiltList(ar);
}

void CVND_EarthQuakeStage::ToJsonValue(Json::Value& value) const {
    const std::vector<std::size_t> held = HeldRecordCounts();
    for (std::size_t list = 0; list < held.size(); ++list)
        UnbuiltListToJson(value[kListKeys[list]], held[list], kListKeys[list]);
}

void CVND_EarthQuakeStage::FromJsonValue(const Json::Value& value) {
    for (const char* key : kListKeys) CheckUnbuiltListJson(value, key);
}

void CVND_EarthQuakeStage::GetVNF_Model_Eq_for_history(CVNF_Model& model, const CVNF_Model& operationModel) const {
    model.CopyPartsFrom(operationModel);
}

void CVND_EarthQuakeStage::GetVNF_Model_Eq_for_puover(CVNF_Model& model, const CVNF_Model& operationModel,
                                                      int kind) const {
    model.CopyPartsFrom(operationModel);
    model.SetPushOverType(kind);
}

void CVND_EarthQuakeStage::BuildPushover() {
    for (CVND_PushOverCase& pushOverCase : m_vecPushOverCase) pushOverCase.m_bGenerated = 0;
}

void CVND_EarthQuakeStage::GetVNF_Model_PushOver(CVNF_Model& model, const CVNF_Model& baseModel,
                                                 int caseNumber) const {
    (void)caseNumber;
    model.CopyPartsFrom(baseModel);
    model.SetPushOverType(baseModel.GetPushOverType());
}

template <typename Action>
static void ForEachSet(CVND_EarthQuakeStage& stage, Action action) {
    for (CVND_ConstructSet& set : stage.m_General.m_sDynAnalysisCheck) action(set);
    for (CVND_BendRigiAdjust& adjust : stage.m_ModelModify.m_vecBendRigiRdjust) action(adjust.m_sElement);
    for (CVND_PushOver& pushOver : stage.m_vecPushOver) {
        for (CVND_ConstructSet& set : pushOver.m_sDuctile) action(set);
    }
}

void CVND_EarthQuakeStage::ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
    ForEachSet(*this, [&](CVND_ConstructSet& set) { RenameSetComponent(set, oldName, newName, newId); });
}

void CVND_EarthQuakeStage::ReplaceStageComponentConsNames(const CString& component, const CString& oldName,
                                                          const CString& newName, int flag) {
    (void)flag;
    ForEachSet(*this, [&](CVND_ConstructSet& set) { RenameSetSegment(set, component, oldName, newName); });
}

void CVND_EarthQuakeStage::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName,
                                                            const CString& newName) {
    (void)component;
    (void)oldName;
    (void)newName;
}

void CVND_EarthQuakeStage::RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) {
    std::erase_if(m_General.m_sDynAnalysisCheck,
                  [table](const CVND_ConstructSet& set) { return IsSetComponentMissing(set, table); });
    std::erase_if(m_ModelModify.m_vecBendRigiRdjust, [table](const CVND_BendRigiAdjust& adjust) {
        return IsSetComponentMissing(adjust.m_sElement, table);
    });
    for (CVND_PushOver& pushOver : m_vecPushOver) {
        std::erase_if(pushOver.m_sDuctile,
                      [table](const CVND_ConstructSet& set) { return IsSetComponentMissing(set, table); });
    }
}
