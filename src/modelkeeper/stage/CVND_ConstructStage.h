#pragma once
// The design object of one construction stage: its installed components,
// its general data, its loads, temperatures, buckling analysis, form-
// traveller operations, cable-force adjustments and supports. The stage's
// tendons and further settings come with the construction stages.
#include <string>
#include <unordered_map>
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/loads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/CVND_StageLoads.h"
#include "modelkeeper/stage/CVND_Buckling.h"
#include "modelkeeper/stage/CVND_CableForce.h"
#include "modelkeeper/stage/CVND_ConsStageGeneral.h"
#include "modelkeeper/stage/CVND_StageOperations.h"
#include "modelkeeper/stage/CVND_Support.h"
#include "modelkeeper/stage/InstallSectionInfo.h"

class CVNM_ComponentTable;

class CVND_ConstructStage {
public:
    CVND_ConstructStage() = default;
    virtual ~CVND_ConstructStage() = default;
    CVND_ConstructStage(const CVND_ConstructStage&) = default;
    CVND_ConstructStage& operator=(const CVND_ConstructStage&) = default;

    // Component references follow renames: every set of the stage naming
    // the old component (or segment of the component) names the new one.
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId);
    void ReplaceStageComponentConsNames(const CString& component, const CString& oldName, const CString& newName,
                                        int flag);
    // The stage's node sets come with the node-set expressions; until then
    // it holds no node-feature reference.
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    // Drops the sets whose component the table no longer has.
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table);
    // The install flags per segment come with the segments; the installed
    // list itself is kept as it is.
    void clearFlags(const CVNM_ComponentTable* table) { (void)table; }
    // The per-segment install information comes with the segments.
    void RebuildSegmentInstallInfo() {}
    void Refresh_SubSectionInfo(const std::vector<InstallSectionInfo>& info) { m_vecResInstallSection = info; }
    // The supports of a stage come with the construction stages; nothing
    // to compare yet.
    void CheckIdenticalSupport(const CVND_ConstructStage& other) const { (void)other; }
    // Remembers the type of every load name in the model-wide record.
    void CheckIdenticalLoad(std::unordered_map<std::string, CString>& loadTypes) const;

    // The construction sets installed in this stage.
    std::vector<CVND_ConstructSet> m_vecInstalledComp;
    // The supports (bearings) of the stage, in order.
    std::vector<CVND_Support> m_vecSupportConstrian;

    CVND_ConsStageGeneral m_General;
    CVND_ConsStageScript m_Script;
    std::vector<CVND_Concload> m_vecConcload;
    // The concentrated loads the stage builds itself (such as "附加重力" and
    // "索夹重力"), never given by the user.
    std::vector<CVND_Concload> m_vecConcloadInner;
    std::vector<CVND_LinearLoad> m_vecLinearLoad;
    std::vector<CVND_UniformLoad> m_vecUniformLoad;
    std::vector<CVND_ForcedDisplace> m_vecForcedDisplace;
    std::vector<CVND_GradientTemperature> m_vecGradientTemperature;
    CVND_Buckling m_Bucking;
    // The form travellers the stage installs, pours with, moves and removes.
    CVND_BasketOper m_BasketOper;
    std::vector<CVND_BasketOperation> m_vecBasket;
    std::vector<CVND_CableForceAdjust> m_vecCableForce;
    // The forces the stage gives its cables; the cable elements take the
    // force of the latest stage that names them.
    CVND_CableForce m_StageCableForce;
    // What the stage itself installs at the finite elements.
    std::vector<InstallSectionInfo> m_vecInstallSection;
    // The installed-section information of the latest recalculation.
    std::vector<InstallSectionInfo> m_vecResInstallSection;
};
