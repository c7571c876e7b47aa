#include "modelkeeper/stage/CVND_ConstructStage.h"

#include <algorithm>

#include "modelkeeper/loads/StageComponentRenames.h"

namespace {

template <class Load>
void RememberType(std::unordered_map<std::string, CString>& loadTypes, const Load& load) {
    loadTypes.emplace(load.m_strName.str(), load.m_strLoadType);
}

}  // namespace

void CVND_ConstructStage::ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
    for (CVND_ConstructSet& set : m_vecInstalledComp) RenameSetComponent(set, oldName, newName, newId);
    for (CVND_GradientTemperature& gradient : m_vecGradientTemperature)
        RenameSetComponent(gradient.m_sComponent, oldName, newName, newId);
}

void CVND_ConstructStage::ReplaceStageComponentConsNames(const CString& component, const CString& oldName,
                                                         const CString& newName, int flag) {
    (void)flag;
    for (CVND_ConstructSet& set : m_vecInstalledComp) RenameSetSegment(set, component, oldName, newName);
    for (CVND_GradientTemperature& gradient : m_vecGradientTemperature)
        RenameSetSegment(gradient.m_sComponent, component, oldName, newName);
}

void CVND_ConstructStage::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName,
                                                           const CString& newName) {
    (void)component;
    (void)oldName;
    (void)newName;
}

void CVND_ConstructStage::RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) {
    std::erase_if(m_vecInstalledComp, [table](const CVND_ConstructSet& set) { return IsSetComponentMissing(set, table); });
}

void CVND_ConstructStage::CheckIdenticalLoad(std::unordered_map<std::string, CString>& loadTypes) const {
    for (const CVND_Concload& load : m_vecConcload) RememberType(loadTypes, load);
    for (const CVND_LinearLoad& load : m_vecLinearLoad) RememberType(loadTypes, load);
    for (const CVND_UniformLoad& load : m_vecUniformLoad) RememberType(loadTypes, load);
}
