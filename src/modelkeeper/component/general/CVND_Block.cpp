#include "modelkeeper/component/general/CVND_Block.h"

#include <json/json.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/ComponentPartMembers.h"
#include "modelkeeper/core/CVNM_Block.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int kBlockArchiveVersion = 1;

}  // namespace

CVND_Block& CVND_Block::operator=(const CVND_Block& other) {
    m_strName = other.m_strName;
    m_NodeSet = other.m_NodeSet;
    m_SegmentList = other.m_SegmentList;
    m_dRefPos = other.m_dRefPos;
    return *this;
}

void CVND_Block::Copy(const CVND_Block& other) {
    if (&other == this) return;
    *this = other;
    m_pModel = other.m_pModel;
    m_pMBlock = other.m_pMBlock;
}

void CVND_Block::SetMBlock(CVNM_Block* block) {
    if (!block) return;
    m_pMBlock = block;
    m_strName = block->GetName();
}

CVND_Component* CVND_Block::GetComponent() const {
    if (!m_pModel) return nullptr;
    CString prefix;
    prefix.Format("块\"%s\"", m_strName.GetString());
    const CVNM_Component* entry = m_NodeSet.GetComponent(&m_pModel->m_ComponentTable, prefix);
    return entry ? entry->GetComponent() : nullptr;
}

int CVND_Block::GetNodeInfo(CVND_Component*& component, double& refPos, std::vector<VnCompNodeData>& rows) const {
    component = nullptr;
    refPos = 0;
    rows.clear();
    CVND_Component* source = GetComponent();
    if (!source) return 0;
    component = source;
    for (const CString& name : m_SegmentList) {
        // A missing segment is reported by the look-up and skipped.
        const CVND_Segment* segment = source->GetSegment(name, 0);
        if (!segment) continue;
        std::vector<VnCompNodeData> segmentRows;
        segment->GetNodeDefine(segmentRows);
        rows.insert(rows.end(), segmentRows.begin(), segmentRows.end());
    }
    SortRowsByDistance(rows);
    refPos = m_dRefPos;
    return 1;
}

void CVND_Block::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kBlockArchiveVersion);
    SerializeFields(ar, m_strName, m_NodeSet, m_SegmentList, m_dRefPos);
}

void CVND_Block::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.str();
    Json::Value& segments = value["m_SegmentList"];
    segments = Json::Value(Json::arrayValue);
    Vector2Json(segments, m_SegmentList);
    m_NodeSet.ToJsonValue(value["m_NodeSet"]);
    value["m_dRefPos"] = m_dRefPos;
}

void CVND_Block::FromJsonValue(const Json::Value& value) {
    // Everything is read before anything held is replaced.
    CVND_Block read(*this);
    read.m_strName = JsonText(value["m_strName"]);
    Json2Vector(value["m_SegmentList"], read.m_SegmentList);
    if (value.isMember("m_NodeSet")) read.m_NodeSet.FromJsonValue(value["m_NodeSet"]);
    read.m_dRefPos = value.get("m_dRefPos", m_dRefPos).asDouble();
    *this = read;
}
