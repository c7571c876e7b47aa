#pragma once
// A post-processor whose run settings and model folder a test gives, and a
// model of the road code whose operation stage holds its weight and a
// uniform rise of temperature, both under the standard combination, for the
// combined and principal stress tests. The combination tables and effect
// kinds are process-wide: the set-up starts them afresh.
#include <filesystem>
#include <fstream>
#include <string>

#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CodePage.h"
#include "platform/rules/CVLGuiFanRule.h"
#include "resulthub/combination/CEffectCombTool.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/TempFolder.h"

class OperationCombHub : public CVnResultHub {
public:
    // The parallel count of a run file.
    void SetParallel(const TempFolder& folder, int groups) {
        const std::filesystem::path file = folder / "run.ini";
        std::ofstream(file, std::ios::binary) << "[文件标记]\r\n并行数量=" << groups << "\r\n";
        m_TestConfigure.Initialize(codepage::FromFsPath(file));
    }
    // The run's switches, as its settings file gives them.
    void SetSwitches(const TempFolder& folder, const std::string& settings) {
        const std::filesystem::path file = folder / "switches.ini";
        std::ofstream(file, std::ios::binary) << "[文件标记]\r\n" << settings;
        m_TestConfigure.Initialize(codepage::FromFsPath(file));
    }
    void SetModelFolder(const CString& folder) { m_strModelFolder = folder; }
};

inline const char* const OperationCombCode = "2018公路规范";

// Without prestress, shrinkage or creep, an importance factor of 1.0 and a
// rise of 20 degrees in the operation stage; the hub takes the model and
// the code's combinations.
inline void SetUpOperationCombModel(const char* name, CVNM_SynModel& model, CVnResultHub& hub) {
    GetVLGuiFanRule()->ClearZuHeUI();
    CEffectCombTool::ClearEffectTypes();
    model.SetName(name);
    CVND_SynModelGeneral& general = model.m_SynModelGeneral.m_General;
    general.m_strCurCode = OperationCombCode;
    general.m_bPreStress = general.m_bShrink = general.m_bCreep = 0;
    general.m_dGama0 = 1.0;
    model.m_Operation.SetRelationPointer();
    model.m_Operation.GetVNDOperStage().m_General.m_dIncreTemp = 20.0;
    model.SetDesignModel(new CVND_SynModel);
    hub.SetModel(&model);
    hub.ResetGuiFan(GetVLGuiFanRule()->GetGuiFan(OperationCombCode));
    hub.SetCombinationInfo();
}

inline void TearDownOperationCombModel(CVnResultHub& hub) {
    hub.SetModel(nullptr);
    GetVLGuiFanRule()->ClearZuHeUI();
    CEffectCombTool::ClearEffectTypes();
}
