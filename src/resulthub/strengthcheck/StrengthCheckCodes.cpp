#include "resulthub/strengthcheck/StrengthCheckCodes.h"

#include "modelkeeper/loads/CVND_EarthQuakeStage.h"
#include "platform/afx/CString.h"

namespace VnData {

bool IsCheckedInQuake(const CVND_EarthQuakeStage* quake, const CString& component) {
    if (!quake) return true;
    for (const CVND_ConstructSet& set : quake->m_General.m_sDynAnalysisCheck) {
        if (set.GetComponentName() == component) return true;
    }
    return false;
}

}  // namespace VnData
