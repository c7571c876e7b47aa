#include "modelkeeper/core/CVNM_Block.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_Block, CVNMObject, 1)

CVNM_Block::CVNM_Block() { m_Basic.AttachTo(this); }

CVNM_Block::~CVNM_Block() = default;

void CVNM_Block::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
    m_Block.Serialize(ar);
}

void CVNM_Block::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeVersion(ar, 1);
}

void CVNM_Block::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    if (&other == this || !other.IsKindOf(RUNTIME_CLASS(CVNM_Block))) return;
    const auto& block = static_cast<const CVNM_Block&>(other);
    m_Basic.Copy(block.m_Basic);
    m_Block = block.m_Block;
}

void CVNM_Block::SetRelationPointer() {
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    m_Block.SetModel(model);
    m_Block.SetMBlock(this);
}

void CVNM_Block::ToJsonValue(Json::Value& value) const {
    m_Basic.ToJsonValue(value["m_Basic"]);
    m_Block.ToJsonValue(value["m_Block"]);
}

void CVNM_Block::FromJsonValue(const Json::Value& value) {
    // Both members are read into copies first, so a value that does not fit
    // changes neither.
    CVNM_Basic basic;
    basic.FromJsonValue(value["m_Basic"]);
    CVND_Block definition;
    definition.FromJsonValue(value["m_Block"]);
    m_Basic.m_strName = basic.m_strName;
    m_Block = definition;
}
