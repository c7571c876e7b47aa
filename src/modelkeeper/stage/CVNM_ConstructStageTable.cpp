#include "modelkeeper/stage/CVNM_ConstructStageTable.h"

#include <algorithm>
#include <set>

#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/stage/CVNM_ConstructStage.h"

IMPLEMENT_SERIAL(CVNM_ConstructStageTable, CVNMTableObject, 1)

CVNM_ConstructStage* CVNM_ConstructStageTable::GetConstructStage(int position) const {
    if (position < 0 || position >= size()) return nullptr;
    CVNMObject* entry = (*this)[position];
    return entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_ConstructStage)) ? static_cast<CVNM_ConstructStage*>(entry)
                                                                          : nullptr;
}

std::vector<InstallSectionInfo> CVNM_ConstructStageTable::GetResInstallSectionInfo(int number) const {
    const CVNM_ConstructStage* stage = GetConstructStage(number - 1);
    return stage ? stage->GetConstructStage().m_vecInstallSection : std::vector<InstallSectionInfo>{};
}

void CVNM_ConstructStageTable::GetInstallSectionInfo_ConsSelf(std::vector<InstallSectionInfo>& out, int number,
                                                              const CVNF_Model* stageModel) const {
    (void)stageModel;
    out = GetResInstallSectionInfo(number);
}

void CVNM_ConstructStageTable::GetInstalledCheckType(int number, std::vector<CString>& out) const {
    out.clear();
    if (number < 1 || number > size()) return;
    std::set<CString> types;
    for (int stage = 1; stage <= number; ++stage) {
        const auto cached = m_mapInstallSectionInfo.find(stage);
        if (cached == m_mapInstallSectionInfo.end()) continue;
        for (const CVND_InstallSectionInfo& record : cached->second) {
            if (!record.m_strCheckType.IsEmpty()) types.insert(record.m_strCheckType);
        }
    }
    out.assign(types.begin(), types.end());
}

void CVNM_ConstructStageTable::GetInstallSectionInfo(std::vector<InstallSectionInfo>& out, int number,
                                                     const CVNF_Model* stageModel) const {
    out.clear();
    std::vector<InstallSectionInfo> stage;
    const int last = std::min(number, size());
    for (int each = 1; each <= last; ++each) {
        GetInstallSectionInfo_ConsSelf(stage, each, stageModel);
        out.insert(out.end(), stage.begin(), stage.end());
    }
}

void CVNM_ConstructStageTable::GetVNF_Model(CVNF_Model& stageModel, const CVNF_Model& wholeModel,
                                            int number) const {
    (void)number;
    stageModel.CopyPartsFrom(wholeModel);
}
