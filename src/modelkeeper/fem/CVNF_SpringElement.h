#pragma once
// A spring element (kind 9): a support's spring, or the bearing of a
// support seat, which a launch-bearing flag marks as a launching bearing
// on the component node of its master node, held by a restraint.
#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/stage/CVND_Support.h"

class CVNF_SpringElement : public CVNF_Element {
public:
    static constexpr int kSpringKind = 9;

    CVNF_SpringElement(unsigned femId, CVNF_Node* startNode, CVNF_Node* endNode)
        : CVNF_Element(femId, startNode, endNode, kSpringKind) {}

    bool launch_bearing() const { return m_bLaunchBearing; }
    void set_launch_bearing(bool launch) { m_bLaunchBearing = launch; }
    unsigned restrain_id() const { return m_nRestrainID; }
    void set_restrain_id(unsigned id) { m_nRestrainID = id; }
    // 0 for none.
    unsigned master_node_id() const { return m_nMasterNodeID; }
    void set_master_node_id(unsigned id) { m_nMasterNodeID = id; }

    std::unique_ptr<CVNF_Element> CloneOnto(CVNF_Node* startNode, CVNF_Node* endNode) const override {
        auto copy = std::make_unique<CVNF_SpringElement>(GetFemID(), startNode, endNode);
        copy->CopyFields(*this);
        copy->m_Support = m_Support;
        copy->m_bLaunchBearing = m_bLaunchBearing;
        copy->m_nRestrainID = m_nRestrainID;
        copy->m_nMasterNodeID = m_nMasterNodeID;
        return copy;
    }

    CVND_Support m_Support;

private:
    bool m_bLaunchBearing = false;
    unsigned m_nRestrainID = 0;
    unsigned m_nMasterNodeID = 0;
};
