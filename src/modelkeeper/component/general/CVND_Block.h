#pragma once
// The definition of a model block: a stretch of a source component, named
// by a node set and a list of the source's segments, that block instances
// place on other components. Each entry of the model's block table holds
// one.
#include <vector>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVND_Component;
class CVNM_Block;
class CVNM_SynModel;
class VnCompNodeData;

class CVND_Block {
public:
    CVND_Block() = default;
    virtual ~CVND_Block() = default;
    // Copies the definition; the owning model and block stay this one's.
    CVND_Block(const CVND_Block& other) { *this = other; }
    CVND_Block& operator=(const CVND_Block& other);
    // The definition together with the model and the table entry; nothing
    // from itself.
    void Copy(const CVND_Block& other);

    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    // Also takes the block's name as the definition's own.
    void SetMBlock(CVNM_Block* block);
    CVNM_SynModel* GetModel() const { return m_pModel; }
    CVNM_Block* GetMBlock() const { return m_pMBlock; }

    // The design component of the entry the node set names; null without a
    // model or when there is none (the node set reports why).
    CVND_Component* GetComponent() const;
    // The source component, the reference distance and the node rows of the
    // listed segments ordered by distance; 1 when the source was found, else
    // 0 with the component null and nothing filled.
    int GetNodeInfo(CVND_Component*& component, double& refPos, std::vector<VnCompNodeData>& rows) const;

    // A stored version above the one written raises the archive's error.
    virtual void Serialize(CArchive& ar);
    // The node set and the reference distance follow the listed members, so
    // that the JSON form keeps the whole definition; a form without them
    // leaves them as they are.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    // Names the source component.
    CVND_NodeSet m_NodeSet;
    std::vector<CString> m_SegmentList;
    // The source's distance that an instance places at its origin.
    double m_dRefPos = 0.0;
    CString m_strName;

private:
    CVNM_SynModel* m_pModel = nullptr;
    CVNM_Block* m_pMBlock = nullptr;
};
