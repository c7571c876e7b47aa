#include "modelkeeper/fem/FemModelIndex.h"

namespace {
constexpr int FemModelIndexConstruction = 1;
constexpr int FemModelIndexEarthquake = 4;
}  // namespace

CString FemModelIndex::GetLoadCasePrefix() const {
    CString prefix;
    switch (m_nStageType) {
    case FemModelIndexConstruction: prefix.Format("施工分析%d", m_nStageNumber); break;
    case kOperationStage: prefix = "运营分析"; break;
    case FemModelIndexEarthquake:
        prefix.Format(m_nPushOverCase != 0 ? "地震分析PushOver%d" : "地震分析%d", m_nStageNumber);
        break;
    default: break;
    }
    return prefix;
}
