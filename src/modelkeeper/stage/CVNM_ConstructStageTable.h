#pragma once
// A table of construction stages: the model keeps the stages as the user
// defines them ("m_ConsStageDefineTable") and as the analysis uses them
// ("m_ConsStageTable"). The stored forms come with the construction stages.
#include <map>
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/stage/CVND_InstallSectionInfo.h"
#include "modelkeeper/stage/InstallSectionInfo.h"

class CVNF_Model;
class CVNM_ConstructStage;

// One cable force that the construction-stage script computed: the cable
// and its group, and the two values.
struct CableForceResult {
    CString m_strCableName;
    CString m_strGroupName;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
};

class CVNM_ConstructStageTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_ConstructStageTable)

public:
    CVNM_ConstructStageTable() = default;
    ~CVNM_ConstructStageTable() override = default;

    // The construction stage at the position; null for another entry or a
    // position outside the table.
    CVNM_ConstructStage* GetConstructStage(int position) const;

    // Recalculation steps. The installed sections, query stages, inner point
    // loads and master-plate constraints are derived data of the stage
    // generation; until it lands they have nothing to rebuild.
    void RecalcInstallSection() {}
    void clear_query_stages() {}
    void RecalcPointLoad_Inr() {}
    void RecalcMasterPlateConstraint() {}
    // The install-section records of construction stage number (from 1);
    // empty for any other number.
    std::vector<InstallSectionInfo> GetResInstallSectionInfo(int number) const;
    void GetInstallSectionInfo_ConsSelf(std::vector<InstallSectionInfo>& out, int number,
                                        const CVNF_Model* stageModel) const;
    // The check types of the sections installed by the end of construction
    // stage number (from 1), from the installed-section cache: each once, in
    // text order, never empty. The list is replaced; empty for any other
    // number.
    void GetInstalledCheckType(int number, std::vector<CString>& out) const;
    // The records of construction stages 1 to number, stage after stage.
    void GetInstallSectionInfo(std::vector<InstallSectionInfo>& out, int number, const CVNF_Model* stageModel) const;
    // Fills a stage model from the whole model: the stage takes the whole
    // model's nodes, sections and elements. number is the 1-based stage, or
    // the number of entries for the operation, impact and overload models.
    void GetVNF_Model(CVNF_Model& stageModel, const CVNF_Model& wholeModel, int number) const;

    // Of the definition table: the cable forces the construction-stage
    // script computed, by analysis-stage position (from 0).
    std::map<int, std::vector<CableForceResult>> m_mapCableForceResults;
    // The sub-sections each construction stage (by number, from 1)
    // installs, with the check types they bring; the installed-section
    // recalculation fills it.
    std::map<int, std::vector<CVND_InstallSectionInfo>> m_mapInstallSectionInfo;
};
