// The stored forms of the coordinate sub-section: the project archive and
// JSON, each after the base's.
#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/template/SectionObjectList.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {
constexpr int kSubSectionCoordArchiveVersion = 1;
}  // namespace

void CVND_SubSection_Coord::Serialize(CArchive& ar) {
    CVND_SubSection::Serialize(ar);
    SerializeKnownVersion(ar, kSubSectionCoordArchiveVersion);
    SerializeRecordList(ar, m_CoorList);
    SerializeObjectVector(ar, m_EdgeList);
}

void CVND_SubSection_Coord::SerializeObjectVector(CArchive& ar,
                                                  std::vector<std::unique_ptr<CVND_SectionEdge>>& edges) {
    SerializeObjectList(ar, edges);
}

void CVND_SubSection_Coord::ToJsonValue(Json::Value& value) const {
    CVND_SubSection::ToJsonValue(value);
    Json::Value& points = value["m_CoorList"];
    points = Json::Value(Json::arrayValue);
    RecordList2Json(points, m_CoorList);
    Json::Value& edges = value["m_EdgeList"];
    edges = Json::Value(Json::arrayValue);
    for (const std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (!edge) continue;
        Json::Value entry;
        entry["classname"] = edge->GetRuntimeClass()->m_lpszClassName;
        edge->ToJsonValue(entry);
        edges.append(entry);
    }
}

void CVND_SubSection_Coord::FromJsonValue(const Json::Value& value) {
    CVND_SubSection::FromJsonValue(value);
    std::vector<CVND_SectionCoor> points;
    Json2RecordList(value["m_CoorList"], points);
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    for (const Json::Value& entry : value["m_EdgeList"]) {
        // A class this build does not know, or one that is no edge, is
        // skipped.
        std::unique_ptr<CObject> created(CRuntimeClass::CreateObject(JsonText(entry.get("classname", ""))));
        if (!created || !created->IsKindOf(RUNTIME_CLASS(CVND_SectionEdge))) continue;
        edges.emplace_back(static_cast<CVND_SectionEdge*>(created.release()));
        edges.back()->FromJsonValue(entry);
    }
    m_CoorList = std::move(points);
    m_EdgeList = std::move(edges);
}
