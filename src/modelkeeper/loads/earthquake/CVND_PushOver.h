#pragma once
// A push-over case of an earthquake stage: its load pattern, the members
// installed in its model, the node whose displacement drives it, the nodes
// whose displacements it checks and its ductile members. The stage expands
// each user case into displacement and strength cases.
#include <utility>
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNF_Element;
class CVNF_Model;

// A node whose displacement a push-over case watches: the node, the
// direction, the target displacement and a host factor.
class CVND_MonitoredNode {
public:
    CVND_MonitoredNode() = default;
    CVND_MonitoredNode(const CVND_MonitoredNode&) = default;
    CVND_MonitoredNode& operator=(const CVND_MonitoredNode&) = default;
    ~CVND_MonitoredNode() = default;

    // Stored with version 2; version 1 has no host factor.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Node set, direction and magnitude (within 1e-6).
    bool IsDataSame(const CVND_MonitoredNode& other) const;

    // The first finite-element node of the node set; 0, reported, when none.
    unsigned GetFemNodeID(const CVNF_Model& model) const;
    // The finite-element id of the element that starts or ends at the node
    // (its first element), and whether the node is that element's start;
    // (0, false), reported, when there is none.
    std::pair<unsigned, bool> GetFemElementID(const CVNF_Model& model) const;

    CVND_NodeSet m_MonitoredNodeID;
    int m_Monitoredir = 0;
    double m_DispMag = 0.0;
    // Host value; stored only.
    double m_dAuxFactor = 1.0;
};

class CVND_PushOver {
public:
    CVND_PushOver() = default;
    CVND_PushOver(const CVND_PushOver&) = default;
    CVND_PushOver& operator=(const CVND_PushOver&) = default;
    ~CVND_PushOver() = default;

    // Stored with version 5; the later layouts add the host flag, the host
    // loads, the case kind and the generated flag in this order. Whether
    // strength cases are wanted is not stored: a loaded case wants them.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The members of the first layout but the second host value.
    bool IsDataSame(const CVND_PushOver& other) const;

    bool IsDisplacement() const { return m_nCaseKind == kDisplacementCase; }
    bool IsStrength() const { return m_nCaseKind == kStrengthCase; }
    // The case pushing the other way: every load and the target
    // displacement change sign; the check nodes and host loads stay.
    void ReverseLoad();
    // The finite-element ids of the installed sets in set order (an id of
    // two sets twice); in the model-export mode each set's ids are followed
    // by those of the model's spring elements of the set's component. The
    // output stays as it was without a synthesis model.
    void GetInstallElementIds(std::vector<unsigned>& ids, const CVNF_Model& model) const;
    // The finite elements of the ductile sets, each once in ascending id
    // order (null for an id the model lacks); false when there are none.
    bool GetDuctileElementList(const CVNF_Model& model, std::vector<CVNF_Element*>& out) const;

    static constexpr int kUserCase = -1;
    static constexpr int kDisplacementCase = 0;
    static constexpr int kStrengthCase = 1;

    CString m_sLoadCase;
    std::vector<CVND_Concload> m_vecConcload;
    std::vector<CVND_LinearLoad> m_vecLinearLoad;
    std::vector<CVND_UniformLoad> m_vecUniformLoad;
    std::vector<CVND_ConstructSet> m_vecInstalledComp;
    int m_nAuxOption = 1;
    int m_step = 0;
    int m_bLD = 0;
    // The control node and the target displacement.
    CVND_MonitoredNode m_MonitoredNode;
    // A case with any gets displacement cases.
    std::vector<CVND_MonitoredNode> m_vecDispCheckNode;
    // A case with any gets strength cases.
    std::vector<CVND_ConstructSet> m_sDuctile;
    int m_eNormSectCheck = 0;
    bool m_bAuxFlag = false;
    std::vector<CVND_Concload> m_vecAuxConcload;
    int m_bStrengthRequest = 1;
    int m_nAuxOption2 = 0;
    // kUserCase for a user case, else the kind of the expanded case.
    int m_nCaseKind = kUserCase;
    // Set when the recalculation has filed the model of the expanded case.
    bool m_bGenerated = false;
};

// The finite elements of the sets, each once in ascending id order (null for
// an id the model lacks); false, with none, when there are none or the model
// has no synthesis model. The seismic member lists all use it.
bool GetSeismicElementList(const std::vector<CVND_ConstructSet>& sets, const CVNF_Model& model,
                           std::vector<CVNF_Element*>& out);
