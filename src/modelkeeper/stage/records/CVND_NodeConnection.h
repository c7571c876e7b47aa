#pragma once
// A six-component spring between two component nodes, or from one node to
// the ground. One connection takes part in several finite-element models
// whose numbering differs, so it keeps its finite-element ids in three
// slots: the main slot, and one for each push-over base model (0 on
// displacement hinges, 1 on strength hinges). A model's push-over base value
// selects the slot; any value but 0 and 1 selects the main slot.

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

namespace Json {
class Value;
}

class CArchive;
class CVND_CompNode;
class CVNF_Model;
class CVNM_SynModel;

class CVND_NodeConnection {
public:
    // Stored with version 4; older versions lack the fields added after
    // them, which keep their values. Any other version raises the archive's
    // error.
    virtual void Serialize(CArchive& ar);
    // Name, node sets, ground flag, reference point, stiffnesses, angle and
    // the main slot's right node and element; the other members keep their
    // values on reading.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member but the reference point and slots 0 and 1; doubles
    // within 1e-6.
    bool IsDataSame(const CVND_NodeConnection& other) const;

    // The first node of each node set; null without a model or a node.
    CVND_CompNode* GetLeftCompNode(const CVNM_SynModel* model) const;
    CVND_CompNode* GetRightCompNode(const CVNM_SynModel* model) const;
    // The first finite-element node of each node set in the model; 0 when
    // the model has no owner or the set gives none.
    unsigned GetLeftFemNodeID_Pre(const CVNF_Model& model) const;
    unsigned GetRightFemNodeID_Pre(const CVNF_Model& model) const;
    // A grounded connection's left node is the ground node the generation
    // made: its id stored in the model's slot.
    unsigned GetLeftFemNodeID(const CVNF_Model& model) const;
    unsigned GetRightFemNodeID(const CVNF_Model& model) const;
    unsigned GetFemElementID(const CVNF_Model& model) const;
    void SetLeftFemNodeID(unsigned id, int slot);
    void SetRightFemNodeID(unsigned id, int slot);
    void SetFemElmentID(unsigned id, int slot);

    bool IsRigidArmMethod() const { return m_bRigidArm != 0; }
    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }

    CString m_sName;
    CVND_NodeSet m_sLeftNode;
    // Not used by a grounded connection.
    CVND_NodeSet m_sRightNode;
    // A seat of the end's component node; empty: the node itself.
    CString m_strLeftSeat;
    CString m_strRightSeat;
    int m_nLeftSeatSide = 0;
    int m_nRightSeatSide = 0;
    int m_bGround = 0;
    CDblPoint3 m_RefPoint;
    double m_kDx = 0.0;
    double m_kDy = 0.0;
    double m_kDz = 0.0;
    double m_kRx = 0.0;
    double m_kRy = 0.0;
    double m_kRz = 0.0;
    double m_dAngle = 0.0;
    int m_bRigidArm = 0;
    // Where the rigid-arm joint lies from the left end (0) to the right (1).
    double m_dRigidArmRatio = 0.5;
    unsigned m_nLeftFemNodeID = 0;
    unsigned m_nRightFemNodeID = 0;
    unsigned m_nFemElement = 0;
    unsigned m_nID = 0;
    unsigned m_nLeftFemNodeID_0 = 0;
    unsigned m_nRightFemNodeID_0 = 0;
    unsigned m_nFemElement_0 = 0;
    unsigned m_nLeftFemNodeID_1 = 0;
    unsigned m_nRightFemNodeID_1 = 0;
    unsigned m_nFemElement_1 = 0;

private:
    // The left node, right node and element ids of the slot.
    unsigned& SlotLeft(int slot);
    unsigned& SlotRight(int slot);
    unsigned& SlotElement(int slot);
    unsigned SlotValue(int slot, unsigned main, unsigned first, unsigned second) const;
};
