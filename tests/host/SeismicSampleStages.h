#pragma once
// The stages that put the girder sample under an earthquake: its
// installation on two supports and a seismic stage with a plastic hinge, a
// grounded node and a push-over case, in the JSON form the host reads.
#include <string>

#include <json/json.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"

inline std::string EarthQuakeModelLinesJson(const auto& stage) {
    Json::Value value;
    stage.ToJsonValue(value);
    return Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
}

// The girder installed on a support at each end node.
inline CVND_ConstructStage EarthQuakeModelLinesInstallation() {
    CVND_ConstructStage stage;
    stage.m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "", 1);
    for (const char* node : {"1", "9"}) {
        CVND_Support& support = stage.m_vecSupportConstrian.emplace_back();
        support.m_strName.Format("Z%s", node);
        support.m_NodeSet.SetExpression("主梁", "", node, 0, 0);
        support.m_bFx = support.m_bFy = support.m_bFz = support.m_bMx = 1;
    }
    return stage;
}

// A hinge at node 1 of girder element 1 with time-history and
// displacement characters, the girder's node 5 tied to the ground, and one
// push-over case over the whole girder with a check node, asking for both
// kinds of run.
inline CVND_EarthQuakeStage EarthQuakeModelLinesSeismicStage() {
    CVND_EarthQuakeStage stage;
    CVND_PlasticHinge& hinge = stage.m_ModelModify.m_vecPlasticHinge.emplace_back();
    hinge.m_name = "H1";
    hinge.m_Element.SetExpression("主梁", "", "1", 0);
    hinge.m_Node.SetExpression("主梁", "", "1", 0, 0);
    hinge.m_HingeCharacter = 1;
    hinge.m_pushover_hinge_feature = 2;
    CVND_NodeConnection& ground = stage.m_ModelModify.m_vecNodeConnection.emplace_back();
    ground.m_sName = "C1";
    ground.m_sLeftNode.SetExpression("主梁", "", "5", 0, 0);
    ground.m_bGround = 1;
    CVND_PushOver& pushOver = stage.m_vecPushOver.emplace_back();
    pushOver.m_sLoadCase = "P1";
    pushOver.m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "", 1);
    pushOver.m_vecDispCheckNode.emplace_back().m_MonitoredNodeID.SetExpression("主梁", "", "5", 0, 0);
    return stage;
}
