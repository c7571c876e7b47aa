#pragma once
// A table of construction stages: the model keeps the stages as the user
// defines them ("m_ConsStageDefineTable", stored in the project file) and as
// the analysis uses them ("m_ConsStageTable", stored in the cache file).
// Stage number i of the queries is the entry at position i - 1.
#include <map>
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/stage/CVNM_CableForce.h"
#include "modelkeeper/stage/CVNM_ConstructStageTableSetting.h"
#include "modelkeeper/stage/CVND_ConsStageCycleDlg.h"
#include "modelkeeper/stage/CVND_InstallSectionInfo.h"
#include "modelkeeper/stage/InstallSectionInfo.h"

class CVNF_Model;
class CVNM_ConstructStage;
namespace Vn {
struct SectionTendon;
}

class CVNM_ConstructStageTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_ConstructStageTable)

public:
    // Registers the children "m_Setting" and "m_CableForce".
    CVNM_ConstructStageTable();
    ~CVNM_ConstructStageTable() override = default;

    // The entries, then version 2, the two children and the cycle-dialog
    // data. Version 1 has no cycle-dialog data, which keep their values;
    // another version raises the archive's error.
    void Serialize(CArchive& ar) override;
    // The entries and both children; not the cycle-dialog data nor the
    // caches.
    void Copy(const CVNMObject& other) override;
    // The model's working stages take the defined ones.
    void PostUpdate() override;

    // The first construction stage of that name (exact text); null when none.
    CVNM_ConstructStage* GetConstructStage(const CString& name) const;
    // The construction stage at the position; null for another entry or a
    // position outside the table.
    CVNM_ConstructStage* GetConstructStageAt(int position) const;
    // Cable forces are installed with the stage script; there is nothing to
    // recompute here.
    void RecalcInstallCableForce() {}
    // The stages install no transverse or vertical tendons of their own:
    // always false, the outputs untouched.
    bool GetInstallingPlaneTendons(double position, bool left, Vn::SectionTendon& tendons, int kind,
                                   const CVNF_Model& model) const {
        (void)position, (void)left, (void)tendons, (void)kind, (void)model;
        return false;
    }

    // Recalculation steps. The installed sections, query stages, inner point
    // loads and master-plate constraints are derived data of the stage
    // generation; until it lands they have nothing to rebuild.
    void RecalcInstallSection() {}
    void clear_query_stages() {}
    void RecalcPointLoad_Inr() {}
    void RecalcMasterPlateConstraint() {}
    // The cached installed-section records of construction stage number
    // (from 1); null when the cache holds none for it.
    const std::vector<CVND_InstallSectionInfo>* GetResInstallSectionInfo(int number) const;
    // The cached records of stage number, converted for the finite-element
    // model: records of elements the model does not know are left out, the
    // rest sorted by element id. Empty when the cache holds none for it.
    void GetInstallSectionInfo_ConsSelf(std::vector<InstallSectionInfo>& out, int number,
                                        const CVNF_Model* stageModel) const;
    // The check types of the sections installed by the end of construction
    // stage number (from 1), from the installed-section cache: each once, in
    // text order, never empty. The list is replaced; empty for any other
    // number.
    void GetInstalledCheckType(int number, std::vector<CString>& out) const;
    // The converted records of construction stages 1 to number, stage after
    // stage.
    void GetInstallSectionInfo(std::vector<InstallSectionInfo>& out, int number, const CVNF_Model* stageModel) const;
    // Fills a stage model from the whole model: the stage takes the whole
    // model's nodes, sections and elements. number is the 1-based stage, or
    // the number of entries for the operation, impact and overload models.
    void GetVNF_Model(CVNF_Model& stageModel, const CVNF_Model& wholeModel, int number) const;

    CVNM_ConstructStageTableSetting m_Setting;
    // Of the define table: the cable forces the stage script worked out, by
    // stage index (from 0).
    CVNM_CableForce m_CableForce;
    CVND_ConsStageCycleDlg m_CycleDlg;
    // The sub-sections each construction stage (by number, from 1)
    // installs, with the check types they bring; the installed-section
    // recalculation fills it.
    std::map<int, std::vector<CVND_InstallSectionInfo>> m_mapInstallSectionInfo;
};
