#pragma once
// The placement of a model block on a component at an origin given by a
// formula, optionally mirrored; the component that owns it copies the
// block's node rows into its own and records which of its nodes and
// elements belong to the placement.
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;
class CVND_CompNode;
class CVND_Component;
class VnCompNodeData;

class CVND_BlockInst {
public:
    CVND_BlockInst() = default;
    CVND_BlockInst(const CVND_BlockInst&) = default;
    CVND_BlockInst& operator=(const CVND_BlockInst&) = default;
    virtual ~CVND_BlockInst() = default;

    // Every member, the owner included; nothing from itself.
    void Copy(const CVND_BlockInst& other);
    // Texts and integers exactly, the angle and the placed range within
    // 1e-6, both id lists entry by entry; the owner takes no part.
    bool IsDataSame(const CVND_BlockInst& other) const;

    CVND_Component* GetComponent() const { return m_pComponent; }
    void SetComponent(CVND_Component* component) { m_pComponent = component; }

    // The source component of the placed block; null without an owner or
    // its model, and null, reported, when the model has no such block.
    CVND_Component* GetBlockComp() const;
    // The origin distance along the owner (the origin formula in the owner's
    // length "L", times 1000), the block's reference distance, the source
    // component's name and the block's node rows; 1 when all were found,
    // else 0 with the outputs cleared (a missing block reported once).
    int GetOriginNodeList(double& origin, double& refPos, CString& componentName,
                          std::vector<VnCompNodeData>& rows) const;
    // The owner's resolved node rows within the placed range (global
    // tolerance at both ends); empty without an owner.
    void GetNodeDist(std::vector<VnCompNodeData>& rows) const;
    // The owner's nodes whose ids the instance lists, in the owner's order.
    void GetNodeList(std::vector<CVND_CompNode*>& nodes) const;

    // A stored version above the one written raises the archive's error.
    void Serialize(CArchive& ar);
    // The origin, the extra flag and the placed range follow the listed
    // members, so that the JSON form keeps the whole instance; a form
    // without them leaves them as they are.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    // Prefixes the names of the placed rows.
    CString m_strName;
    // The origin along the owner in its length "L", metres.
    CString m_strOrigin;
    // Stored, copied and compared; not interpreted.
    double m_dAngle = 0.0;
    CString m_BlockName;
    int m_bMirror = 0;
    int m_nExtraFlag = 0;
    // The first and last distance of the placed rows, set by the owner.
    double m_dStartPos = 0.0;
    double m_dEndPos = 0.0;
    std::vector<unsigned> m_NodeList;
    std::vector<unsigned> m_ElemList;
    CVND_Component* m_pComponent = nullptr;
};
