#pragma once
// A support (bearing) of a construction stage or an earthquake stage,
// standing on the component node that its node set names, optionally at a
// bearing seat of the node's section: per direction a fixity, a direction
// value and a launch flag, six stiffness rows for an elastic support, and
// the finite-element node and element the generation gives it.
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

// One row of a support's six-by-six stiffness matrix: the coupling to the
// translations along x, y, z and the rotations about them.
class CVND_SpringCoeff {
public:
    // One layout: the version is read and passed over.
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Every coefficient within 1e-6.
    bool IsDataSame(const CVND_SpringCoeff& other) const;
    // Every coefficient equal within the default tolerance.
    bool IsIdentical(const CVND_SpringCoeff& other) const;
    // All six coefficients near zero.
    bool IsRigid() const;

    double m_X = 0.0;
    double m_Y = 0.0;
    double m_Z = 0.0;
    double m_SX = 0.0;
    double m_SY = 0.0;
    double m_SZ = 0.0;
};

class CVND_Support {
public:
    CVND_Support() = default;
    virtual ~CVND_Support() = default;
    CVND_Support(const CVND_Support&) = default;
    CVND_Support& operator=(const CVND_Support&) = default;

    // Stored with version 2; version 1 has no seat id, which keeps its
    // value. A later version raises the archive's error.
    virtual void Serialize(CArchive& ar);
    // The node set, fixities, directions, rows, coordinate type and both
    // finite-element ids, and besides them the name, the seat and the launch
    // flags, without which a reopened project would have anonymous supports
    // off their seats. An absent key of the first group reads as 0; one of
    // the second keeps its member.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member.
    bool IsDataSame(const CVND_Support& other) const;

    // The component node the support stands on before finite elements are
    // generated: the first node of its node set in the model's component
    // table; null without a model or when the set names none. The set's
    // messages begin with the prefix and "支座[name]".
    CVND_CompNode* GetCompNode_Pre(const CVNM_SynModel* model, const CString& prefix) const;
    // The first finite-element node of the node set in the model; 0 when
    // there is none or the model has no synthesis model.
    unsigned GetFemNodeID_Pre(const CVNF_Model& model, const CString& prefix) const;
    // The finite-element node of the support: the set's node for a support
    // on its node (reported when missing), the seat node the generation
    // stored for one on a seat; in an earthquake model, with seatLookup, the
    // seat node registered under the seat's name when there is one.
    unsigned GetFemNodeID(const CVNF_Model& model, bool seatLookup) const;
    // The point of the support's node, or of its seat; the origin when the
    // node is not found.
    CDblPoint3 GetPoint(const CVNM_SynModel* model) const;
    // An elastic support, a fixed direction that acts one way only, or a
    // free direction with a stiffness.
    bool HasSpring() const;
    // 1 when the support is not elastic and fixes at least one direction.
    int IsRigidity() const;
    // 1 when every row is rigid (elastic support), or every direction fixed.
    int IsPureRigidity() const;
    bool IsLaunchBearing() const;
    // Both supports on one component node, their seats agreeing: an unset
    // seat id (0 or -1) agrees with any but -2.
    bool IsCoincide(const CVNM_SynModel* model, const CVND_Support& other, const CString& prefix) const;
    // false when the names differ. Otherwise true, with changed set when the
    // nodes, seats, spring switches or stiffness rows differ.
    bool IsIdentical(const CVNM_SynModel* model, const CVND_Support& other, const CString& otherPrefix,
                     const CString& prefix, bool* changed) const;
    // The key under which the generation registers a seat node.
    static CString SeatFemNodeIndexName(const CString& componentName, unsigned nodeId, const CString& featureName,
                                        const CString& seatName);

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }
    unsigned fem_node_id() const { return m_nRightFemNodeID; }
    void SetFemNodeID(unsigned id) { m_nRightFemNodeID = id; }
    unsigned GetFemElementID() const { return m_nFemElement; }
    void SetFemElmentID(unsigned id) { m_nFemElement = id; }

    CString m_strName;
    CVND_NodeSet m_NodeSet;
    // Empty: the support sits on the node itself.
    CString m_strSeatName;
    // 0 and -1: unset.
    int m_nSeatID = 0;
    int m_bSpring = 0;
    int m_bFx = 0;
    int m_bFy = 0;
    int m_bFz = 0;
    int m_bMx = 0;
    int m_bMy = 0;
    int m_bMz = 0;
    // 0 acts both ways; the generation maps any other value to a spring mode.
    int m_nFxDir = 0;
    int m_nFyDir = 0;
    int m_nFzDir = 0;
    int m_nMxDir = 0;
    int m_nMyDir = 0;
    int m_nMzDir = 0;
    int m_bLaunchFx = 0;
    int m_bLaunchFy = 0;
    int m_bLaunchFz = 0;
    int m_bLaunchMx = 0;
    int m_bLaunchMy = 0;
    int m_bLaunchMz = 0;
    CVND_SpringCoeff m_X;
    CVND_SpringCoeff m_Y;
    CVND_SpringCoeff m_Z;
    CVND_SpringCoeff m_SX;
    CVND_SpringCoeff m_SY;
    CVND_SpringCoeff m_SZ;
    int m_CoordType = 0;
    int m_nReserved1 = 0;
    int m_nReserved2 = 0;
    unsigned m_nRightFemNodeID = 0;
    unsigned m_nFemElement = 0;
    // The support's number inside its stage; forced displacements refer to
    // the support by it.
    unsigned m_nID = 0;
};
