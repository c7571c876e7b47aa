#pragma once
// Records that name one finite element or finite-element node by its id
// together with the design object it came from, so that a caller holding
// only the design model finds the component, its element or node, their
// section instances and the element's length behind an id.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

namespace Json {
class Value;
}

class CArchive;
class CVND_CompElement;
class CVND_CompNode;
class CVND_Component;
class CVND_SectionInst;
class CVNM_SynModel;
namespace Vn {
enum PointType : int;
class VnBar;
class VnStressPoint;
class VnTendon;
}  // namespace Vn

class CVND_FemNode;

class CVND_FemElement {
public:
    CVND_FemElement() = default;
    CVND_FemElement(const CVND_FemElement&) = default;
    CVND_FemElement& operator=(const CVND_FemElement&) = default;
    virtual ~CVND_FemElement() = default;

    // Each field under its own key; reading takes every key.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Version 1: id, component, component element, both node ids, type.
    void Serialize(CArchive& ar);

    unsigned GetFemID() const { return m_nFemID; }
    void SetFemID(unsigned id) { m_nFemID = id; }
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    unsigned GetLeftFemNode() const { return m_nFemLeftNode; }
    unsigned GetRightFemNode() const { return m_nFemRightNode; }
    unsigned GetNodeFemID(bool start) const { return start ? m_nFemLeftNode : m_nFemRightNode; }

    // The component of the name in the given model; null at any missing
    // link.
    CVND_Component* GetComponent(const CVNM_SynModel* model) const;
    // The component element of the stored id in the stored model.
    CVND_CompElement* GetCompElement() const;
    // The component element's instances at its start and end, through the
    // stored model; both null when it is not found.
    void GetSectionInst(CVND_SectionInst*& start, CVND_SectionInst*& end, const CVNM_SynModel* model) const;
    // End position less start position of the component element; 0 when
    // it is not found.
    double GetLength() const;
    // A design-side link carries no reinforcement or stress points of its
    // own: each empties the list and answers false.
    bool GetSteelBars(const CVNM_SynModel* model, unsigned stage, bool start, std::vector<Vn::VnBar>& out) const;
    bool GetStressPoints(const CVNM_SynModel* model, unsigned stage, bool start, Vn::PointType type,
                         std::vector<Vn::VnStressPoint>& out) const;
    bool GetTendons(const CVNM_SynModel* model, unsigned stage, bool start, std::vector<Vn::VnTendon>& out) const;
    // The link keeps no node or section records: always null.
    CVND_FemNode* GetLeftFemNode(const CVNM_SynModel* model) const;
    CVND_FemNode* GetRightFemNode(const CVNM_SynModel* model) const;
    CVND_SectionInst* GetSection(const CVNM_SynModel* model, bool start) const;

    unsigned m_nFemID = 0;
    CString m_strComponent;
    unsigned m_nCompElementID = 0;
    unsigned m_nFemLeftNode = 0;
    unsigned m_nFemRightNode = 0;
    int m_nElementType = 0;

private:
    CVNM_SynModel* m_pModel = nullptr;
};

class CVND_FemNode {
public:
    CVND_FemNode() = default;
    CVND_FemNode(const CVND_FemNode&) = default;
    CVND_FemNode& operator=(const CVND_FemNode&) = default;
    virtual ~CVND_FemNode() = default;

    // Each field under its own key, the point as an array.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Version 1: id, joint flag, component, component node, point.
    void Serialize(CArchive& ar);

    unsigned GetFemID() const { return m_nFemID; }
    void SetFemID(unsigned id) { m_nFemID = id; }
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    // The component of the name in the given model, its node of the stored
    // id and that node's section instance on the side; null when absent.
    CVND_Component* GetComponent(const CVNM_SynModel* model) const;
    CVND_CompNode* GetCompNode(const CVNM_SynModel* model) const;
    CVND_SectionInst* GetSectionInst(const CVNM_SynModel* model, int side) const;

    unsigned m_nFemID = 0;
    CString m_strJointFlag;
    CString m_strComponent;
    unsigned m_nCompNodeID = 0;
    CDblPoint3 m_point;

private:
    CVNM_SynModel* m_pModel = nullptr;
};
