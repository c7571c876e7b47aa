#pragma once
// A nonlinear spring between a left and a right component node, or from a
// left node to a new grounded node, with up to six parameter records of a
// nonlinear spring law. The solver reads the laws; the system stores them.
#include <array>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;
class CVND_CompNode;
class CVNF_Model;
class CVNM_SynModel;
namespace Json {
class Value;
}

// One spring law: a direction code and three law parameters.
struct CVND_NonlinearSpringLaw {
    // The four values in order, without a version.
    void Serialize(CArchive& ar);
    // Under the keys m_Dir, m_K_Ks, m_Kp_c and m_Xy_a, into the document
    // that holds them (the support's for its first law); an absent key
    // reads as 0.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // The direction, and the parameters within 1e-6.
    bool IsDataSame(const CVND_NonlinearSpringLaw& other) const;

    int m_Dir = -1;
    double m_K_Ks = 0.0;
    double m_Kp_c = 0.0;
    double m_Xy_a = 0.0;
};

class CVND_NonlinearSupport {
public:
    CVND_NonlinearSupport() = default;
    virtual ~CVND_NonlinearSupport() = default;
    CVND_NonlinearSupport(const CVND_NonlinearSupport&) = default;
    CVND_NonlinearSupport& operator=(const CVND_NonlinearSupport&) = default;

    // Stored with version 4: version 1 lacks the seat ids, 2 the left node id
    // and laws 1 to 5, 3 the last block; absent members keep their values. A
    // later version raises the archive's error.
    virtual void Serialize(CArchive& ar);
    // The node sets, the grounded flag, the reference point, the first law
    // and the angle, an absent key read as 0 or empty; the name, the seats,
    // the seat ids, the rigid arm, the id and the other five laws (under
    // m_LaterLaws), an absent key leaving the member as it is.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member but the reference point and the last block.
    bool IsDataSame(const CVND_NonlinearSupport& other) const;

    // The first node of each end's set; null without a model, reported when
    // the set names none.
    CVND_CompNode* GetLeftCompNode(const CVNM_SynModel* model) const;
    CVND_CompNode* GetRightCompNode(const CVNM_SynModel* model) const;
    // The first finite-element node of each end's set; 0, reported, when
    // there is none, and 0 silently without a synthesis model.
    unsigned GetLeftFemNodeID(const CVNF_Model& model) const;
    unsigned GetLeftFemNodeID_Pre(const CVNF_Model& model) const { return GetLeftFemNodeID(model); }
    unsigned GetRightFemNodeID_Pre(const CVNF_Model& model) const;
    // The grounded node the generation made when the right end is fixed,
    // else the right set's node.
    unsigned GetRightFemNodeID(const CVNF_Model& model) const;

    unsigned left_fem_node_id() const { return m_nLeftFemNodeID; }
    void SetLeftFemNodeID(unsigned id) { m_nLeftFemNodeID = id; }
    unsigned right_fem_node_id() const { return m_nRightFemNodeID; }
    void SetRightFemNodeID(unsigned id) { m_nRightFemNodeID = id; }
    unsigned GetFemElementID() const { return m_nFemElementID; }
    void SetFemElmentID(unsigned id) { m_nFemElementID = id; }
    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }

    CString m_strName;
    CVND_NodeSet m_LeftNodeSet;
    CVND_NodeSet m_RightNodeSet;
    CString m_strLeftSeatName;
    CString m_strRightSeatName;
    // 0 and -1: unset.
    int m_nLeftSeatID = 0;
    int m_nRightSeatID = 0;
    // The right end is a new grounded node instead of the right node set.
    int m_bRightNodeFixed = 1;
    CDblPoint3 m_RefPoint;
    std::array<CVND_NonlinearSpringLaw, 6> m_Laws;
    double m_dAngle = 0.0;
    int m_bRigidArm = 0;
    // Where the rigid arm's point lies, from the left end (0) to the right (1).
    double m_dRigidArmRatio = 0.5;
    int m_nExtParam = 0;
    std::array<double, 8> m_dExtParams{};
    unsigned m_nRightFemNodeID = 0;
    unsigned m_nFemElementID = 0;
    unsigned m_nID = 0;
    unsigned m_nLeftFemNodeID = 0;
};
