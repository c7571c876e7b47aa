#pragma once
// The project-wide settings that the host's views and tables read: the
// name, the record of drawing values, the display settings of the analysis
// stages, the global query settings and the remembered inputs of the
// construction-stage cycle dialog.
#include <map>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/query/display/CVND_QueryGlobalSet.h"
#include "modelkeeper/stage/settings/CVND_ConsStageCycleDlg_Setting.h"
#include "modelkeeper/stage/settings/CVND_StageKindSettings.h"
#include "modelkeeper/stage/settings/CVND_StageSetting.h"

class CArchive;

// Drawing values whose meaning lies with the host; kept, copied and
// archived as they are.
struct GlobalDrawSettingData {
    GlobalDrawSettingData();
    // Stores version 2; version 1 lacks item 21 of the values, which keeps
    // its value; another version raises the archive's error.
    void Serialize(CArchive& ar);
    bool operator==(const GlobalDrawSettingData& other) const = default;

    int m_nHead[6];
    bool m_bHead = true;
    CString m_strHead;
    int m_nValue[23];
    double m_dNumber[8];
    bool m_bFlag[4];
    CString m_strTail;
    int m_nTail = 1;
};

class CVNM_GlobalDrawSetting : public CVNMObject {
    DECLARE_SERIAL(CVNM_GlobalDrawSetting)

public:
    CVNM_GlobalDrawSetting();
    ~CVNM_GlobalDrawSetting() override = default;

    // Stores version 3. Version 1 ends after the query settings, version 2
    // after the cycle-dialog record; another version raises the archive's
    // error.
    void Serialize(CArchive& ar) override;
    // The name, the drawing values and the six stage settings; the query and
    // cycle-dialog settings stay.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    CVNM_Basic m_Basic;
    GlobalDrawSettingData m_Data;
    CVND_StageSetting m_StageSetting;
    CVND_ConsStage_Setting m_ConsStageSetting;
    CVND_OperStage_Setting m_OperStageSetting;
    CVND_EarthStage_Setting m_EarthStageSetting;
    CVND_ImpactStage_Setting m_ImpactStageSetting;
    CVND_OverLoadStage_Setting m_OverLoadStageSetting;
    CVND_ConsStageCycleDlg_Setting m_ConsStageCycleDlgSetting;
    // Further cycle-dialog settings by name.
    std::map<CString, CVND_ConsStageCycleDlg_Setting> m_mapConsStageCycleDlgSetting;
    CVND_QueryGlobalSet m_QueryGlobalSet;

private:
    // The global query settings sit between the stage settings and the
    // cycle-dialog record; their class brings their stored form.
};
