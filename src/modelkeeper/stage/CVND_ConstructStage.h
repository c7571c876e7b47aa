#pragma once
// The design object of one construction stage: its installed components,
// its general data, its loads, temperatures, buckling analysis, form-
// traveller operations and cable-force adjustments. The stage's supports,
// tendons and further settings come with the construction stages.
#include <vector>

#include "modelkeeper/component/CVND_ConstructSet.h"
#include "modelkeeper/loads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/CVND_StageLoads.h"
#include "modelkeeper/stage/CVND_Buckling.h"
#include "modelkeeper/stage/CVND_ConsStageGeneral.h"
#include "modelkeeper/stage/CVND_StageOperations.h"

class CVND_ConstructStage {
public:
    CVND_ConstructStage() = default;
    virtual ~CVND_ConstructStage() = default;
    CVND_ConstructStage(const CVND_ConstructStage&) = default;
    CVND_ConstructStage& operator=(const CVND_ConstructStage&) = default;

    // The construction sets installed in this stage.
    std::vector<CVND_ConstructSet> m_vecInstalledComp;

    CVND_ConsStageGeneral m_General;
    std::vector<CVND_Concload> m_vecConcload;
    // The concentrated loads the stage builds itself (such as "附加重力" and
    // "索夹重力"), never given by the user.
    std::vector<CVND_Concload> m_vecConcloadInner;
    std::vector<CVND_LinearLoad> m_vecLinearLoad;
    std::vector<CVND_UniformLoad> m_vecUniformLoad;
    std::vector<CVND_ForcedDisplace> m_vecForcedDisplace;
    std::vector<CVND_GradientTemperature> m_vecGradientTemperature;
    CVND_Buckling m_Bucking;
    std::vector<CVND_BasketOperation> m_vecBasket;
    std::vector<CVND_CableForceAdjust> m_vecCableForce;
};
