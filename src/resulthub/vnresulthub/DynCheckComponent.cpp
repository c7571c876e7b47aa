#include "resulthub/vnresulthub/DynCheckComponent.h"

#include <algorithm>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

bool IsDynCheckComponent(const std::vector<CVND_ConstructSet>& sets, const CString& component) {
    return std::any_of(sets.begin(), sets.end(),
                       [&](const CVND_ConstructSet& set) { return set.GetComponentName() == component; });
}

double SubstructureStageFactor(const CVNM_SynModel& model, const CString& component, int stageType, int stageID) {
    if (stageType != Vn::STAGE_EARTHQUAKE || stageID < 1 || stageID > model.m_EarthQuakeTable.size()) return 1.0;
    const auto* stage = dynamic_cast<const CVNM_EarthQuakeStage*>(model.m_EarthQuakeTable[stageID - 1]);
    if (!stage) return 1.0;
    const CVND_EarthQuakeGeneral& general = stage->GetEarthquakeStage().m_General;
    return IsDynCheckComponent(general.m_sDynAnalysisCheck, component) ? general.m_dInterForceReduFactor : 1.0;
}
