// An earthquake stage's references to components follow their renames and
// deletions.
#include <algorithm>

#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

namespace {

// The positions of a load list: one for a concentrated load, two for the
// others.
template <class Visit>
void ForEachEarthQuakeLoadPosition(std::vector<CVND_Concload>& concloads, std::vector<CVND_LinearLoad>& linear,
                                   std::vector<CVND_UniformLoad>& uniform, Visit visit) {
    for (CVND_Concload& load : concloads) visit(load.m_Position);
    for (CVND_LinearLoad& load : linear) {
        visit(load.m_StartPos);
        visit(load.m_EndPos);
    }
    for (CVND_UniformLoad& load : uniform) {
        visit(load.m_StartPos);
        visit(load.m_EndPos);
    }
}

// Every position and node set of the stage, construction sets excepted.
template <class Position, class NodeSet>
void ForEachEarthQuakeNodeReference(CVND_EarthQuakeStage& stage, Position position, NodeSet nodeSet) {
    CVND_EarthQuakeModelModify& modify = stage.m_ModelModify;
    for (CVND_NodeQuality& mass : modify.m_vecNodeQuality) position(mass.m_Pos);
    for (CVND_CompQuality& mass : modify.m_vecComponentQuality) {
        position(mass.m_StartPos);
        position(mass.m_EndPos);
    }
    for (CVND_AnalogDamper& damper : modify.m_vecAnalogDamper) {
        nodeSet(damper.m_sLeftNode);
        nodeSet(damper.m_sRightNode);
    }
    for (CVND_PlasticHinge& hinge : modify.m_vecPlasticHinge) nodeSet(hinge.m_Node);
    for (CVND_Support& support : modify.m_vecSupportConstrian) nodeSet(support.m_NodeSet);
    for (CVND_NonlinearSupport& support : modify.m_vecNonlinearSupportConstrian) {
        nodeSet(support.m_LeftNodeSet);
        nodeSet(support.m_RightNodeSet);
    }
    for (CVND_Restrain& restrain : modify.m_vecRestrainConstrian) {
        nodeSet(restrain.m_nMasterNode);
        nodeSet(restrain.m_nSlaveNode);
    }
    for (CVND_NodeConnection& connection : modify.m_vecNodeConnection) {
        nodeSet(connection.m_sLeftNode);
        nodeSet(connection.m_sRightNode);
    }
    for (CVND_FreedomRelease& release : modify.m_vecFreedomRelease) nodeSet(release.m_NodeSet);
    for (CVND_EarthQuakeSupplementSeismicForce& force : stage.m_vecSupplementSeismicForce)
        ForEachEarthQuakeLoadPosition(force.m_vecConcload, force.m_vecLinearLoad, force.m_vecUniformLoad, position);
    for (std::vector<CVND_PushOver>* cases : {&stage.m_vecPushOver, &stage.m_vecPushOverCalc}) {
        for (CVND_PushOver& pushOver : *cases) {
            ForEachEarthQuakeLoadPosition(pushOver.m_vecConcload, pushOver.m_vecLinearLoad, pushOver.m_vecUniformLoad,
                                          position);
            nodeSet(pushOver.m_MonitoredNode.m_MonitoredNodeID);
            for (CVND_MonitoredNode& node : pushOver.m_vecDispCheckNode) nodeSet(node.m_MonitoredNodeID);
        }
    }
}

// The construction sets of the stage that segment renames reach.
template <class Visit>
void ForEachEarthQuakeSegmentSet(CVND_EarthQuakeStage& stage, Visit visit) {
    for (CVND_ConstructSet& set : stage.m_General.m_sDynAnalysisCheck) visit(set);
    for (CVND_CompQuality& mass : stage.m_ModelModify.m_vecComponentQuality) visit(mass.m_sComponent);
    for (CVND_BendRigiRdjust& adjust : stage.m_ModelModify.m_vecBendRigiRdjust) visit(adjust.m_sComponent);
    for (CVND_PlasticHinge& hinge : stage.m_ModelModify.m_vecPlasticHinge) visit(hinge.m_Element);
    for (std::vector<CVND_PushOver>* cases : {&stage.m_vecPushOver, &stage.m_vecPushOverCalc}) {
        for (CVND_PushOver& pushOver : *cases) {
            for (CVND_ConstructSet& set : pushOver.m_vecInstalledComp) visit(set);
            for (CVND_ConstructSet& set : pushOver.m_sDuctile) visit(set);
        }
    }
}

template <class Record, class Keep>
void KeepEarthQuakeRecords(std::vector<Record>& records, Keep keep) {
    std::erase_if(records, [&keep](const Record& record) { return !keep(record); });
}

}  // namespace

void CVND_EarthQuakeStage::ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
    ForEachEarthQuakeSegmentSet(*this, [&](CVND_ConstructSet& set) { set.ReplaceComponentName(oldName, newName, newId); });
    ForEachEarthQuakeNodeReference(
        *this, [&](CVND_Position& position) { position.ReplaceComponentName(oldName, newName, newId); },
        [&](CVND_NodeSet& set) { set.ReplaceComponentName(oldName, newName, newId); });
}

void CVND_EarthQuakeStage::ReplaceStageComponentConsNames(const CString& component, const CString& oldName,
                                                          const CString& newName, unsigned id) {
    if (!m_pModel) return;
    const CVNM_ComponentTable* table = &m_pModel->m_ComponentTable;
    ForEachEarthQuakeSegmentSet(*this, [&](CVND_ConstructSet& set) {
        set.ReplaceStageComponentConsNames(table, component, oldName, newName, id);
    });
}

void CVND_EarthQuakeStage::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName,
                                                            const CString& newName) {
    ForEachEarthQuakeNodeReference(
        *this, [&](CVND_Position& position) { position.ReplaceComponentNodeFeature(component, oldName, newName); },
        [&](CVND_NodeSet& set) { set.ReplaceComponentNodeFeature(component, oldName, newName); });
}

void CVND_EarthQuakeStage::RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) {
    const auto validSet = [table](const CVND_ConstructSet& set) { return set.IsValidComponent(table) != 0; };
    const auto validNodes = [table](const CVND_NodeSet& set) { return set.IsValidComponent(table) != 0; };
    const auto validPosition = [table](const CVND_Position& position) { return position.IsValidComponent(table) != 0; };
    const auto keepLoads = [&](std::vector<CVND_Concload>& concloads, std::vector<CVND_LinearLoad>& linear,
                               std::vector<CVND_UniformLoad>& uniform) {
        KeepEarthQuakeRecords(concloads, [&](const CVND_Concload& load) { return validPosition(load.m_Position); });
        KeepEarthQuakeRecords(linear, [&](const CVND_LinearLoad& load) {
            return validPosition(load.m_StartPos) && validPosition(load.m_EndPos);
        });
        KeepEarthQuakeRecords(uniform, [&](const CVND_UniformLoad& load) {
            return validPosition(load.m_StartPos) && validPosition(load.m_EndPos);
        });
    };
    KeepEarthQuakeRecords(m_General.m_sDynAnalysisCheck, validSet);
    CVND_EarthQuakeModelModify& modify = m_ModelModify;
    KeepEarthQuakeRecords(modify.m_vecNodeQuality, [&](const CVND_NodeQuality& mass) { return validPosition(mass.m_Pos); });
    KeepEarthQuakeRecords(modify.m_vecComponentQuality, [&](const CVND_CompQuality& mass) {
        return validSet(mass.m_sComponent) && validPosition(mass.m_StartPos) && validPosition(mass.m_EndPos);
    });
    KeepEarthQuakeRecords(modify.m_vecBendRigiRdjust,
                          [&](const CVND_BendRigiRdjust& adjust) { return validSet(adjust.m_sComponent); });
    KeepEarthQuakeRecords(modify.m_vecAnalogDamper, [&](const CVND_AnalogDamper& damper) {
        return validNodes(damper.m_sLeftNode) && (damper.m_bGround || validNodes(damper.m_sRightNode));
    });
    KeepEarthQuakeRecords(modify.m_vecPlasticHinge, [&](const CVND_PlasticHinge& hinge) {
        return validSet(hinge.m_Element) && validNodes(hinge.m_Node);
    });
    KeepEarthQuakeRecords(modify.m_vecSupportConstrian,
                          [&](const CVND_Support& support) { return validNodes(support.m_NodeSet); });
    KeepEarthQuakeRecords(modify.m_vecNonlinearSupportConstrian, [&](const CVND_NonlinearSupport& support) {
        return validNodes(support.m_LeftNodeSet) && (support.m_bRightNodeFixed || validNodes(support.m_RightNodeSet));
    });
    KeepEarthQuakeRecords(modify.m_vecRestrainConstrian, [&](const CVND_Restrain& restrain) {
        return validNodes(restrain.m_nMasterNode) && validNodes(restrain.m_nSlaveNode);
    });
    // A grounded connection has no right node of its own, as a grounded
    // damper has none.
    KeepEarthQuakeRecords(modify.m_vecNodeConnection, [&](const CVND_NodeConnection& connection) {
        return validNodes(connection.m_sLeftNode) && (connection.m_bGround || validNodes(connection.m_sRightNode));
    });
    for (CVND_EarthQuakeSupplementSeismicForce& force : m_vecSupplementSeismicForce)
        keepLoads(force.m_vecConcload, force.m_vecLinearLoad, force.m_vecUniformLoad);
    for (std::vector<CVND_PushOver>* cases : {&m_vecPushOver, &m_vecPushOverCalc}) {
        for (CVND_PushOver& pushOver : *cases) {
            keepLoads(pushOver.m_vecConcload, pushOver.m_vecLinearLoad, pushOver.m_vecUniformLoad);
            KeepEarthQuakeRecords(pushOver.m_vecInstalledComp, validSet);
            KeepEarthQuakeRecords(pushOver.m_vecDispCheckNode, [&](const CVND_MonitoredNode& node) {
                return validNodes(node.m_MonitoredNodeID);
            });
            KeepEarthQuakeRecords(pushOver.m_sDuctile, validSet);
            if (!validNodes(pushOver.m_MonitoredNode.m_MonitoredNodeID))
                pushOver.m_MonitoredNode.m_MonitoredNodeID.m_strExpression = "无效";
        }
    }
}
