#pragma once
// A plastic hinge of an earthquake stage: its name, the elements it belongs
// to, the component node where it sits, and the parameters of its three
// characters (time history, displacement push-over, strength push-over)
// that the host's solver reads from the copies the hinge elements carry.
#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVnAxis3D;
class CVND_CompElement;
class CVNF_Model;
class CDblPoint3;

class CVND_PlasticHinge {
public:
    CVND_PlasticHinge() = default;
    CVND_PlasticHinge(const CVND_PlasticHinge&) = default;
    CVND_PlasticHinge& operator=(const CVND_PlasticHinge&) = default;
    ~CVND_PlasticHinge() = default;

    // Stored with version 5. A file below version 3 has no strength
    // character: the hinge takes its displacement character for it.
    virtual void Serialize(CArchive& ar);
    // The name, the sets and the time-history and displacement characters
    // with the stiffness terms; reading leaves every other member as it is.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The members of the first two layouts and the strength character; not
    // the push-over base or the host values added later.
    bool IsDataSame(const CVND_PlasticHinge& other) const;

    // The component element of the hinge: of the first node of m_Node, the
    // element on its left (side flag 0) or right; null without a synthesis
    // model or node.
    CVND_CompElement* GetComponentElement(const CVNF_Model* model) const;
    // The finite-element id of that element in the model; 0, reported, when
    // the hinge has none.
    unsigned GetFemElementID(const CVNF_Model* model) const;
    // The first finite-element node of m_Node; 0, reported, when none.
    unsigned GetFemNodeID(const CVNF_Model* model) const;
    // True when the hinge sits at the start (left) end of its element: the
    // first node of m_Node is the element's left node. False without an
    // element or a node.
    bool getDirection(const CVNF_Model& model) const;
    // The local axes of the hinge's element about the origin. False, out
    // untouched, without an element of a curve component with both nodes,
    // or when the element's direction leaves its axes undefined.
    bool getLocalAxis3D(CVnAxis3D& out, const CVNF_Model& model) const;

    CString m_name;
    CVND_ConstructSet m_Element;
    CVND_NodeSet m_Node;
    // The time-history character; -1 for no hinge there.
    int m_HingeCharacter = 0;
    int m_ys = 0;
    double m_P0 = 0.0, m_Pt = 0.0, m_My0 = 0.0, m_Mz0 = 0.0;
    double m_a1 = 0.0, m_a2 = 0.0, m_a3 = 0.0, m_b1 = 0.0, m_b2 = 0.0, m_b3 = 0.0, m_a = 0.0, m_b = 0.0;
    // The displacement push-over character; -1 for none.
    int m_pushover_hinge_feature = 0;
    double m_pushover_P0 = 0.0, m_pushover_Pt = 0.0, m_pushover_My0 = 0.0, m_pushover_Mz0 = 0.0;
    double m_pushover_a1 = 0.0, m_pushover_a2 = 0.0, m_pushover_a3 = 0.0;
    double m_pushover_b1 = 0.0, m_pushover_b2 = 0.0, m_pushover_b3 = 0.0;
    double m_pushover_a = 0.0, m_pushover_b = 0.0;
    double m_Kii1 = 0.0, m_Kii2 = 0.0, m_Kii3 = 0.0, m_Kii4 = 0.0, m_Kii5 = 0.0, m_Kii6 = 0.0;
    double m_Ke_extra_coe = 1e-9;
    double m_dEquiLength = 0.0;
    double m_dMaxPermAngle = 0.0;
    double m_dAuxValue1 = 0.0, m_dAuxValue2 = 0.0;
    // The volumetric hoop ratio of the hinge section in percent; 0 takes
    // the component's own.
    double m_dVolumeHoopingRate = 0.0;
    double m_dAuxValue3 = 0.0, m_dAuxValue4 = 0.0, m_dAuxValue5 = 0.0, m_dAuxValue6 = 0.0;
    // The strength push-over character; -1 for none.
    int m_strength_hinge_feature = -1;
    double m_strength_P0 = 0.0, m_strength_Pt = 0.0, m_strength_My0 = 0.0, m_strength_Mz0 = 0.0;
    double m_strength_a1 = 0.0, m_strength_a2 = 0.0, m_strength_a3 = 0.0;
    double m_strength_b1 = 0.0, m_strength_b2 = 0.0, m_strength_b3 = 0.0;
    double m_strength_a = 0.0, m_strength_b = 0.0;
    // The push-over base of the model a hinge element's copy was made for.
    int m_nPushoverBase = -1;
    bool m_bAuxFlag = false;
};

// The local axes of an element from start to end as a row-major 3 × 3
// matrix whose columns are x, y and z. With horizontalY the y axis lies in
// the plan (fails for an element without plan extent), else the z axis lies
// horizontal (fails without extent in the XZ plane); with rotate y and z
// turn about x by the angle (radians). False for coinciding points.
bool BuildLocalAxisMatrix(const CDblPoint3& start, const CDblPoint3& end, double angle, bool horizontalY,
                          double (&matrix)[3][3], bool rotate);
