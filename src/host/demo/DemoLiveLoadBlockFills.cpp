#include "host/demo/DemoBlockFills.h"

#include "resulthub/records/effects/AxisLoadMomentRes.h"
#include "resulthub/records/liveload/DLiveLoadDistribute.h"
#include "resulthub/records/liveload/LiveLoadResult.h"

namespace host {

namespace {

// Element 1 of the girder under the lane load: its left-end maximum My with
// the concurrent forces, a sub-section, its end nodes 1 and 2, a concurrent
// shear and axial force of element 2, a support group and a deck layer.
void FillDemoLiveLoadResult(VnData::LiveLoadResult& result) {
    VnData::DPair& moment = (*result.GetEleForce(true, true, 4))[1];
    moment.m_dValue[2] = -310.0;
    moment.m_dValue[4] = 1250.0;
    moment.m_nLoadNumber = 1;
    (*result.GetEleSubSectForce(true, true, 4))[1].m_mapForce[0] = {15.0, 980.0, 0.0};
    VnData::DPairs& nodes = (*result.GetNodeDisplace(true, 2))[1];
    nodes.m_nLeftNode = 1;
    nodes.m_nRightNode = 2;
    nodes.m_Right.m_dValue[2] = -0.012;
    (*result.GetNodeForce(true, 2))[1] = nodes;
    result.m_vecConcurrencyShear.emplace_back(1, 4, 1, 2).m_dVL = 280.0;
    result.m_vecConcurrencyAxialForce.emplace_back(1, 1, 2).m_dNL = 35.0;
    result.m_ConcurrencySupportForce.m_mapGroup[4].m_mapNode[4].m_Force[5].m_dValue[2] = -320.0;
    result.GetLayerShearResult(true, true, false)[1][1] = 120.0;
    result.GetLayerShearResult(true, true, true)[1][1] = 40.0;
    result.GetLayerShearLoad(true, true)[1][1] = 60.0;
}

}  // namespace

bool FillDemoLiveLoadBlock(DataBlock& block) {
    if (auto* result = dynamic_cast<VnData::LiveLoadResult*>(&block)) {
        FillDemoLiveLoadResult(*result);
        return true;
    }
    if (auto* distribute = dynamic_cast<VnData::DLiveLoadDistribute*>(&block)) {
        VnData::ActedLoad& line = distribute->m_mapElement[1].m_mapLoad[1];
        line.m_dResult = 1250.0;
        line.m_dReductionFactor = 1.0;
        line.m_vecCentralLoad.push_back({6.0, 140.0});
        line.m_vecDistributedLoad.push_back({0.0, 20.0, 10.5});
        return true;
    }
    if (auto* moments = dynamic_cast<VnData::AxisLoadMomentRes*>(&block)) {
        VnData::AxisLoadMoment& body = moments->m_vecMoment.emplace_back();
        body.m_strName = "P1_L";
        body.m_dMmax = 860.0;
        body.m_dMmin = -120.0;
        VnData::AxisLoadLayout& layout = body.m_mapLayout[0][1];
        layout.m_dCof = 1.0;
        layout.m_nCaseID = 1;
        layout.m_vecCentralLoad.push_back({4.5, 360.0});
        body.m_vecSupport.push_back({4, 1, 1, 520.0, -35.0});
        return true;
    }
    return false;
}

}  // namespace host
