#include "modelkeeper/component/general/CVND_Segment.h"

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/ComponentPartMembers.h"
#include "modelkeeper/component/base/JointNameExpression.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kSegmentArchiveVersion = 1;

// A distance of the JSON form; a missing one is the number 0.
SectionCoorValue DistanceFromJson(const Json::Value& value) {
    SectionCoorValue distance(0.0);
    if (value.isObject()) distance.FromJsonValue(value);
    return distance;
}

}  // namespace

void CVND_Segment::Copy(const CVND_Segment& other) {
    if (&other == this) return;
    *this = other;
}

bool CVND_Segment::IsDataSame(const CVND_Segment& other) const {
    return m_strName == other.m_strName && m_strDir == other.m_strDir && m_dStartX.IsDataSame(other.m_dStartX) &&
           m_dEndX.IsDataSame(other.m_dEndX) && m_NodeList == other.m_NodeList && m_ElemList == other.m_ElemList;
}

void CVND_Segment::GetStartEndX(double& start, double& end) const {
    start = m_dStartX.GetValue();
    end = m_dEndX.GetValue();
}

void CVND_Segment::SetStartEndX(double start, double end) {
    m_dStartX.SetValue(start);
    m_dEndX.SetValue(end);
}

void CVND_Segment::GetNodeList(std::vector<CVND_CompNode*>& nodes) const {
    SelectListedNodes(m_pComponent, m_NodeList, nodes);
}

void CVND_Segment::GetElementList(std::vector<CVND_CompElement*>& elements) const {
    SelectListedElements(m_pComponent, m_ElemList, elements);
}

void CVND_Segment::GetElementList_Cons(std::vector<CVND_CompElement*>& elements, const CString& expression,
                                       unsigned id) const {
    (void)id;
    std::vector<CVND_CompNode*> nodes;
    std::vector<CVND_CompElement*> owned;
    GetNodeList(nodes);
    GetElementList(owned);
    SelectElementsByJointExpression(expression, nodes, owned, elements);
}

void CVND_Segment::GetNodeDefine(std::vector<VnCompNodeData>& rows) const {
    rows.clear();
    if (!m_pComponent) return;
    std::vector<VnCompNodeData> all;
    m_pComponent->GetNodeDataDefine(all);
    SelectRows(all, rows);
}

void CVND_Segment::GetNodeDist(std::vector<VnCompNodeData>& rows) const {
    rows.clear();
    if (!m_pComponent) return;
    std::vector<VnCompNodeData> all;
    m_pComponent->GetNodeDist(all);
    SelectRows(all, rows);
}

void CVND_Segment::SelectRows(const std::vector<VnCompNodeData>& all, std::vector<VnCompNodeData>& rows) const {
    double start = 0;
    double end = 0;
    GetStartEndX(start, end);
    SelectRowsBetween(all, start, end, rows);
}

void CVND_Segment::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSegmentArchiveVersion);
    SerializeFields(ar, m_strName, m_strDir, m_dStartX, m_dEndX, m_NodeList, m_ElemList, m_nID);
}

void CVND_Segment::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    value["m_strDir"] = m_strDir.GetString();
    m_dStartX.ToJsonValue(value["m_dStartX"]);
    m_dEndX.ToJsonValue(value["m_dEndX"]);
    value["m_NodeList"] = IdListToJson(m_NodeList);
    value["m_ElemList"] = IdListToJson(m_ElemList);
    value["m_nID"] = m_nID;
}

void CVND_Segment::FromJsonValue(const Json::Value& value) {
    // Everything is read before anything held is replaced.
    const CString name = JsonText(value.get("m_strName", ""));
    const CString direction = JsonText(value.get("m_strDir", ""));
    const SectionCoorValue start = DistanceFromJson(value["m_dStartX"]);
    const SectionCoorValue end = DistanceFromJson(value["m_dEndX"]);
    std::vector<unsigned> nodes;
    std::vector<unsigned> elements;
    Json2Vector(value["m_NodeList"], nodes);
    Json2Vector(value["m_ElemList"], elements);
    const unsigned id = value.get("m_nID", m_nID).asUInt();
    m_strName = name;
    m_strDir = direction;
    m_dStartX = start;
    m_dEndX = end;
    m_NodeList = std::move(nodes);
    m_ElemList = std::move(elements);
    m_nID = id;
}
