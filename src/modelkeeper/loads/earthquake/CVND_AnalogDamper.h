#pragma once
// A damper of an earthquake stage between two component nodes, or from one
// node to the ground, with the finite-element ids that the latest seismic
// model build gave its ends and its element.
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

class CVND_AnalogDamper {
public:
    CVND_AnalogDamper() = default;
    CVND_AnalogDamper(const CVND_AnalogDamper&) = default;
    CVND_AnalogDamper& operator=(const CVND_AnalogDamper&) = default;
    ~CVND_AnalogDamper() = default;

    // Stored with version 3; version 1 has no seat sides, version 2 no host
    // value and no left finite-element id.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member but the finite-element ids.
    bool IsDataSame(const CVND_AnalogDamper& other) const;

    // The first component node of each node set; null, reported, when the
    // set gives none (null without a model, unreported).
    CVND_CompNode* GetLeftCompNode(const CVNM_SynModel* model) const;
    CVND_CompNode* GetRightCompNode(const CVNM_SynModel* model) const;
    // The first finite-element node of each node set, resolved afresh; 0,
    // reported, when the set gives none.
    unsigned GetLeftFemNodeID(const CVNF_Model& model) const;
    unsigned GetLeftFemNodeID_Pre(const CVNF_Model& model) const;
    unsigned GetRightFemNodeID_Pre(const CVNF_Model& model) const;
    // A grounded damper's right node is the one the generation made for it.
    unsigned GetRightFemNodeID(const CVNF_Model& model) const;
    unsigned left_fem_node_id() const { return m_nLeftFemNodeID; }
    unsigned right_fem_node_id() const { return m_nRightFemNodeID; }
    void SetLeftFemNodeID(unsigned id) { m_nLeftFemNodeID = id; }
    void SetRightFemNodeID(unsigned id) { m_nRightFemNodeID = id; }
    void SetFemElmentID(unsigned id) { m_nFemElement = id; }

    CString m_name;
    CVND_NodeSet m_sLeftNode;
    // Not read when grounded.
    CVND_NodeSet m_sRightNode;
    // The seats at the two nodes where the damper is attached; empty for
    // the node itself.
    CString m_strLeftSeat;
    CString m_strRightSeat;
    int m_nLeftSeatSide = 0;
    int m_nRightSeatSide = 0;
    int m_bGround = 0;
    CDblPoint3 m_RefPoint;
    double m_dStiffCoeff = 0.0;
    double m_dDamperCoeff = 0.0;
    double m_dDamperExponent = 0.0;
    int m_bRigidArm = 0;
    // Where the rigid arm splits, from the left (0) to the right (1) end.
    double m_dRigidArmRatio = 0.5;
    double m_dAuxValue = 0.0;
    unsigned m_nLeftFemNodeID = 0;
    unsigned m_nRightFemNodeID = 0;
    unsigned m_nFemElement = 0;
};
