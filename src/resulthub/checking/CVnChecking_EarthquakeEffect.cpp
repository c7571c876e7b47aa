#include "resulthub/checking/CVnChecking_EarthquakeEffect.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

// The item's work comes with the checks it runs.
int CVnChecking_EarthquakeEffect::Run(int stageKind, int stageNumber) {
    (void)stageKind, (void)stageNumber;
    return false;
}

// Only the seismic setting 1 computes the total earthquake action.
bool CVnChecking_EarthquakeEffect::IsItemEnabled() const { return m_pModel && m_pModel->GetSynModelGeneral().GetVND_SynModelGeneral().m_bSeismic == 1; }
