#pragma once
// A node of a component: its id inside the component, its global point, its
// position along the component, the ids of the elements and section
// instances that meet at it, and a copy of the definition row it was made
// from. Ids are resolved through the owning component, so a node restored
// from the cache answers like a freshly installed one.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/component/base/VnCompNodeData.h"
#include "platform/calcpack/CQVMathLib2.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;
class CVnAxis3D;
class CVND_CompElement;
class CVND_Component;
class CVND_SectionInst;
class CVNF_Model;

class CVND_CompNode {
public:
    CVND_CompNode() = default;
    // Copies every member except the two section links, which keep theirs.
    CVND_CompNode(const CVND_CompNode& other) { Copy(other); }
    CVND_CompNode& operator=(const CVND_CompNode& other) {
        Copy(other);
        return *this;
    }
    virtual ~CVND_CompNode() = default;

    void Copy(const CVND_CompNode& other);
    void Serialize(CArchive& ar);
    // The cable, owner and tube names and the reference id and auxiliary
    // integer have no keys; reading leaves them as they are.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Ids, points within 1e-6, rows, id lists and references; the
    // finite-element id and the links take no part.
    bool IsDataSame(const CVND_CompNode& other) const;

    unsigned GetID() const { return m_nID; }
    unsigned id() const { return m_nID; }
    CDblPoint3 GetPoint() const { return {m_x, m_y, m_z}; }
    void SetComponent(CVND_Component* component) { m_pComponent = component; }
    CVND_Component* GetComponent() const { return m_pComponent; }
    // The owner's name; empty without an owner.
    CString GetComponentName() const;
    // The owner's real position of the node; the stored position without
    // an owner.
    double GetRealXStart() const;

    // Side non-zero the element of the first id, side 0 of the second (the
    // first when only one is held); null without an owner or an id.
    CVND_CompElement* GetCompElement(int side) const;
    // Side non-zero the instance left of the node, side 0 the one right of
    // it: the link when set, else by id with the rule of GetCompElement.
    CVND_SectionInst* GetSectionInst(int side) const;
    // The owner's instances of the node's section ids, each once, in order.
    void GetSectionInst(std::vector<CVND_SectionInst*>& sections) const;
    void set_left_section(CVND_SectionInst* section) { m_pLeftSection = section; }
    void set_right_section(CVND_SectionInst* section) { m_pRightSection = section; }

    // The row's origin with its own directions when it gives them (Z = X ×
    // Y, normalised; X and Y as given), else with the global directions.
    CVnAxis3D GetAxis3D() const;
    // The global point of a section-local point at the node, through the
    // element that starts or ends here; (0, 0, 0) without an element or a
    // section instance on that side (1 left, 0 right).
    CDblPoint3 GetGlobalPoint(const CDblPoint& point, int side) const;
    // The section-local point of the named seat of the instance on that
    // side, the instance's alignment point for an empty name; (0, 0) without
    // an instance or a seat of that name.
    CDblPoint GetSeatDblPoint(const CString& seat, int side) const;
    // The global point of that seat; the node point when the node has no
    // element, no instance on that side or no such seat.
    CDblPoint3 GetSeatPoint(const CString& seat, int side) const;
    // The node point, or the seat's point for a seat name, moved one unit
    // along the node's local X.
    CDblPoint3 GetPointXVecUnitLength(const CString& seat, int side) const;
    // The id of the first seat of that name; false (id 0) without an
    // instance, for an empty name or when no seat has it.
    bool GetSeatIdByName(const CString& name, unsigned& id, int side) const;
    // The name of the first seat of that id; false (name empty) without an
    // instance, for the ids 0 and 0xFFFFFFFF or when no seat has it.
    bool GetSeatNameById(unsigned id, CString& name, int side) const;
    // The named seats of the instance on that side, with their ids when
    // asked.
    void GetSeatNames(std::vector<CString>& names, std::vector<unsigned>* ids, int side) const;
    // The tangent of a curve component's centre line at the node, always
    // normalised; the line's answer, 0 for other owners or when the line
    // has none (the vector then only normalised).
    int GetTangentVector(CQVMathLib2::Vector3d& tangent) const;
    // The finite-element node the stage model generated for this node; 0
    // without an owner.
    unsigned GetFemID(const CVNF_Model& model) const;
    // Whether a support of a construction stage of the owner's model stands
    // on this node; false without an owner or a model. The supports' node
    // sets report their resolution failures at every call.
    bool HasSupport() const;

    int IsValidFeatureName() const { return m_data.m_sFeatureName.IsEmpty() ? 0 : 1; }
    int IsValidOutputFlag() const { return m_data.m_strOutputFlag.IsEmpty() ? 0 : 1; }
    int IsKZ() const;
    // A support (span divider) and an overhang end bound the spans of the
    // component's group.
    int IsZZ() const { return m_data.m_bSpanLine; }
    int IsXB() const { return m_data.m_nXBFlag; }
    // 1 at a construction joint.
    int IsSGF() const { return m_data.m_sConsStageName.IsEmpty() && m_data.m_sConsStageName2.IsEmpty() ? 0 : 1; }
    CString getSGF() const { return m_data.m_sConsStageName; }
    int IsMasterNode() const { return 1; }
    int IsRigidConnection() const { return 1; }
    int IsCoordinateSystemConsistent() const { return 1; }
    // 5 a feature name starting with Z or z, else 2 a construction joint,
    // else 1 another feature name, else 0.
    int getNodeType() const;

    unsigned m_nID = 0;
    double m_x = 0;
    double m_y = 0;
    double m_z = 0;
    // The node's position along its component, millimetres.
    double m_xStart = 0;
    VnCompNodeData m_data;
    std::vector<unsigned> m_vecCompElement;
    std::vector<unsigned> m_vecCompSection;
    // The node of another component that this one stands on.
    CString m_strRefComponent;
    unsigned m_nRefCompNode = 0;
    CString m_strCableName;
    CString m_strOwnerName;
    CString m_strTubeName;
    // 0 makes look-ups of the referred component go by its name.
    unsigned m_nRefComponentID = 0;
    unsigned m_nRefAux = 0;
    unsigned m_nFemID = 0;

private:
    CVND_Component* m_pComponent = nullptr;
    CVND_SectionInst* m_pLeftSection = nullptr;
    CVND_SectionInst* m_pRightSection = nullptr;
};
