#include "modelkeeper/component/CVND_Block.h"

#include <json/json.h>

#include "modelkeeper/core/CVNM_Block.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CArchive.h"

CVND_Block& CVND_Block::operator=(const CVND_Block& other) {
    m_strName = other.m_strName;
    m_SegmentList = other.m_SegmentList;
    return *this;
}

void CVND_Block::SetMBlock(CVNM_Block* block) {
    m_pMBlock = block;
    if (block) m_strName = block->GetName();
}

void CVND_Block::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << 1 << m_strName << static_cast<int>(m_SegmentList.size());
        for (const CString& segment : m_SegmentList) ar << segment;
        return;
    }
    int version = 0;
    ar >> version >> m_strName;
    const int count = ReadStoredCount(ar);
    std::vector<CString> segments;
    for (int i = 0; i < count; ++i) {
        CString segment;
        ar >> segment;
        segments.push_back(segment);
    }
    m_SegmentList.swap(segments);
}

void CVND_Block::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.str();
    Json::Value& segments = value["m_SegmentList"];
    segments = Json::Value(Json::arrayValue);
    Vector2Json(segments, m_SegmentList);
}

void CVND_Block::FromJsonValue(const Json::Value& value) {
    CString name = JsonText(value["m_strName"]);
    std::vector<CString> segments;
    Json2Vector(value["m_SegmentList"], segments);
    m_strName = name;
    m_SegmentList.swap(segments);
}
