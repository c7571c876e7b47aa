#pragma once
// The definition of a model block: a named group of construction segments
// that block instances of components refer to.
#include <vector>

#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNM_Block;
class CVNM_SynModel;

class CVND_Block {
public:
    CVND_Block() = default;
    virtual ~CVND_Block() = default;
    // Copies the definition; the owning model and block stay this one's.
    CVND_Block(const CVND_Block& other) : m_strName(other.m_strName), m_SegmentList(other.m_SegmentList) {}
    CVND_Block& operator=(const CVND_Block& other);

    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    // Also takes the block's name as the definition's own.
    void SetMBlock(CVNM_Block* block);
    CVNM_SynModel* GetModel() const { return m_pModel; }
    CVNM_Block* GetMBlock() const { return m_pMBlock; }

    virtual void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    std::vector<CString> m_SegmentList;

private:
    CVNM_SynModel* m_pModel = nullptr;
    CVNM_Block* m_pMBlock = nullptr;
};
