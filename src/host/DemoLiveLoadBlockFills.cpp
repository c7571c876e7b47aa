#include "host/DemoBlockFills.h"

#include "resulthub/records/effects/AxisLoadMomentRes.h"
#include "resulthub/records/liveload/DLiveLoadDistribute.h"
#include "resulthub/records/liveload/LiveLoadResult.h"

namespace host {

bool FillDemoLiveLoadBlock(DataBlock& block) {
    if (auto* result = dynamic_cast<VnData::LiveLoadResult*>(&block)) {
        result->m_mapEleForce[4][1].m_dValue[4] = 1250.0;
        result->m_ConcurrencySupportForce.m_mapGroup[4].m_mapNode[4].m_Force[5].m_dValue[2] = -320.0;
        return true;
    }
    if (auto* distribute = dynamic_cast<VnData::DLiveLoadDistribute*>(&block)) {
        distribute->m_mapElement[1].m_mapLoad[1].m_vecCentralLoad.push_back({6.0, 140.0});
        return true;
    }
    if (auto* moments = dynamic_cast<VnData::AxisLoadMomentRes*>(&block)) {
        VnData::AxisLoadMoment& body = moments->m_vecMoment.emplace_back();
        body.m_strName = "P1_L";
        body.m_dMmax = 860.0;
        return true;
    }
    return false;
}

}  // namespace host
