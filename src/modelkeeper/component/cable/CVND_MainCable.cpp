// The stored forms of a main cable (project archive, cache, JSON), its copy
// and its comparison.
#include "modelkeeper/component/cable/CVND_MainCable.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/component/lattice/LatticeCacheForm.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

IMPLEMENT_SERIAL(CVND_MainCable, CVND_CurveComponent, 1)

namespace {

constexpr int kMainCableArchiveVersion = 2;
// From this version on the archive holds the extra values.
constexpr int kExtraValueVersion = 2;
constexpr double kMainCableSameTolerance = 1e-6;

bool Near(double a, double b) { return std::fabs(a - b) <= kMainCableSameTolerance; }

bool SamePoints(const std::vector<CDblPoint3>& a, const std::vector<CDblPoint3>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!Near(a[i].x, b[i].x) || !Near(a[i].y, b[i].y) || !Near(a[i].z, b[i].z)) return false;
    }
    return true;
}

bool SameForces(const CVND_CableForce& a, const CVND_CableForce& b) {
    return IsSameRecordList(a.m_vecForceItem, b.m_vecForceItem);
}

void CableForceItem2Json(Json::Value& value, const CVND_CableForceItem& item) {
    value["m_strGroup"] = item.m_strGroup.GetString();
    value["m_strCable"] = item.m_strCable.GetString();
    value["m_nComponentID"] = item.m_nComponentID;
    value["m_nCableIndex"] = item.m_nCableIndex;
    value["m_nParam1"] = item.m_nParam1;
    value["m_nParam2"] = item.m_nParam2;
    item.m_MatInfo.ToJsonValue(value["m_MatInfo"]);
    value["m_nParam3"] = item.m_nParam3;
    value["m_dParam1"] = item.m_dParam1;
    value["m_dParam2"] = item.m_dParam2;
    value["m_dForce"] = item.m_dForce;
    value["m_nParam4"] = item.m_nParam4;
    value["m_strAdjustType"] = item.m_strAdjustType.GetString();
}

void Json2CableForceItem(const Json::Value& value, CVND_CableForceItem& item) {
    if (value.isMember("m_strGroup")) item.m_strGroup = JsonText(value["m_strGroup"]);
    if (value.isMember("m_strCable")) item.m_strCable = JsonText(value["m_strCable"]);
    item.m_nComponentID = value.get("m_nComponentID", item.m_nComponentID).asUInt();
    item.m_nCableIndex = value.get("m_nCableIndex", item.m_nCableIndex).asInt();
    item.m_nParam1 = value.get("m_nParam1", item.m_nParam1).asInt();
    item.m_nParam2 = value.get("m_nParam2", item.m_nParam2).asInt();
    if (value.isMember("m_MatInfo")) item.m_MatInfo.FromJsonValue(value["m_MatInfo"]);
    item.m_nParam3 = value.get("m_nParam3", item.m_nParam3).asInt();
    item.m_dParam1 = value.get("m_dParam1", item.m_dParam1).asDouble();
    item.m_dParam2 = value.get("m_dParam2", item.m_dParam2).asDouble();
    item.m_dForce = value.get("m_dForce", item.m_dForce).asDouble();
    item.m_nParam4 = value.get("m_nParam4", item.m_nParam4).asInt();
    if (value.isMember("m_strAdjustType")) item.m_strAdjustType = JsonText(value["m_strAdjustType"]);
}

void Materials2Json(Json::Value& value, const std::vector<VND_MatInfo>& materials) {
    value = Json::Value(Json::arrayValue);
    for (const VND_MatInfo& material : materials) material.ToJsonValue(value.append(Json::Value()));
}

void Json2Materials(const Json::Value& value, const char* key, std::vector<VND_MatInfo>& materials) {
    if (!value.isMember(key)) return;
    std::vector<VND_MatInfo> read;
    for (const Json::Value& entry : value[key]) read.emplace_back().FromJsonValue(entry);
    materials = std::move(read);
}

template <class List>
void Json2List(const Json::Value& value, const char* key, List& list) {
    if (value.isMember(key)) Json2Vector(value[key], list);
}

CString TextOr(const Json::Value& value, const char* key, const CString& fallback) {
    return value.isMember(key) ? JsonText(value[key]) : fallback;
}

}  // namespace

CVND_MainCable::CVND_MainCable() = default;

CVND_MainCable::~CVND_MainCable() = default;

void CVND_MainCable::Serialize(CArchive& ar) {
    CVND_CurveComponent::Serialize(ar);
    const int version = SerializeKnownVersion(ar, kMainCableArchiveVersion);
    SerializeFields(ar, m_Material, m_dArea, m_dInitParam, m_vecInitValue, m_vecSaddleName, m_vecShapePoint,
                    m_CableForce.m_vecForceItem);
    SerializeFields(ar, m_strParam1, m_strParam2, m_strParam3, m_strParam4, m_nParam, m_dParam1, m_dParam2,
                    m_dParam3, m_bAutoShapeFind, m_vecUnstressedLength);
    SerializeFields(ar, m_bNodeInfoMode, m_nInitValueType, m_strNodeInfoParam, m_dNodeInfoParam, m_vecNodeInfo,
                    m_vecDerrickInfo, m_vecSegmentPos, m_vecArea, m_vecMaterial);
    if (ar.IsStoring() || version >= kExtraValueVersion) SerializeFields(ar, m_vecExtraValue);
}

void CVND_MainCable::SerializeCacheData(CArchive& ar) { SerializeLatticeCacheData(*this, ar); }

void CVND_MainCable::Copy(const CVND_Component& other) {
    CVND_CurveComponent::Copy(other);
    const auto* source = dynamic_cast<const CVND_MainCable*>(&other);
    if (source && source != this) CopyOwnMembers(*source);
}

void CVND_MainCable::CopyOwnMembers(const CVND_MainCable& other) {
    const CVND_MainCable* source = &other;
    m_Material = source->m_Material;
    m_dArea = source->m_dArea;
    m_vecSegmentPos = source->m_vecSegmentPos;
    m_vecArea = source->m_vecArea;
    m_vecMaterial = source->m_vecMaterial;
    m_dInitParam = source->m_dInitParam;
    m_vecInitValue = source->m_vecInitValue;
    m_vecSaddleName = source->m_vecSaddleName;
    m_vecShapePoint = source->m_vecShapePoint;
    m_vecExtraValue = source->m_vecExtraValue;
    m_CableForce = source->m_CableForce;
    m_strParam1 = source->m_strParam1;
    m_strParam2 = source->m_strParam2;
    m_strParam3 = source->m_strParam3;
    m_strParam4 = source->m_strParam4;
    m_nParam = source->m_nParam;
    m_dParam1 = source->m_dParam1;
    m_dParam2 = source->m_dParam2;
    m_dParam3 = source->m_dParam3;
    m_bAutoShapeFind = source->m_bAutoShapeFind;
    m_vecUnstressedLength = source->m_vecUnstressedLength;
    m_bNodeInfoMode = source->m_bNodeInfoMode;
    m_nInitValueType = source->m_nInitValueType;
    m_strNodeInfoParam = source->m_strNodeInfoParam;
    m_dNodeInfoParam = source->m_dNodeInfoParam;
    m_vecNodeInfo = source->m_vecNodeInfo;
    m_vecDerrickInfo = source->m_vecDerrickInfo;
}

void CVND_MainCable::ToJsonValue(Json::Value& value) const {
    CVND_CurveComponent::ToJsonValue(value);
    m_Material.ToJsonValue(value["m_Material"]);
    value["m_dArea"] = m_dArea;
    Vector2Json(value["m_vecSegmentPos"] = Json::Value(Json::arrayValue), m_vecSegmentPos);
    Vector2Json(value["m_vecArea"] = Json::Value(Json::arrayValue), m_vecArea);
    Materials2Json(value["m_vecMaterial"], m_vecMaterial);
    value["m_dInitParam"] = m_dInitParam;
    Vector2Json(value["m_vecInitValue"] = Json::Value(Json::arrayValue), m_vecInitValue);
    Vector2Json(value["m_vecSaddleName"] = Json::Value(Json::arrayValue), m_vecSaddleName);
    DblPoints2Json(value["m_vecShapePoint"] = Json::Value(Json::arrayValue), m_vecShapePoint);
    Vector2Json(value["m_vecExtraValue"] = Json::Value(Json::arrayValue), m_vecExtraValue);
    Json::Value& forces = value["m_CableForce"] = Json::Value(Json::arrayValue);
    for (const CVND_CableForceItem& item : m_CableForce.m_vecForceItem)
        CableForceItem2Json(forces.append(Json::Value(Json::objectValue)), item);
    value["m_strParam1"] = m_strParam1.GetString();
    value["m_strParam2"] = m_strParam2.GetString();
    value["m_strParam3"] = m_strParam3.GetString();
    value["m_strParam4"] = m_strParam4.GetString();
    value["m_nParam"] = m_nParam;
    value["m_dParam1"] = m_dParam1;
    value["m_dParam2"] = m_dParam2;
    value["m_dParam3"] = m_dParam3;
    value["m_bAutoShapeFind"] = m_bAutoShapeFind;
    RecordList2Json(value["m_vecUnstressedLength"] = Json::Value(Json::arrayValue), m_vecUnstressedLength);
    value["m_bNodeInfoMode"] = m_bNodeInfoMode;
    value["m_nInitValueType"] = m_nInitValueType;
    value["m_strNodeInfoParam"] = m_strNodeInfoParam.GetString();
    value["m_dNodeInfoParam"] = m_dNodeInfoParam;
    RecordList2Json(value["m_vecNodeInfo"] = Json::Value(Json::arrayValue), m_vecNodeInfo);
    RecordList2Json(value["m_vecDerrickInfo"] = Json::Value(Json::arrayValue), m_vecDerrickInfo);
}

// The own members are read into a copy first, so that a value of the wrong
// type leaves the cable as it was.
void CVND_MainCable::FromJsonValue(const Json::Value& value) {
    CVND_MainCable read;
    read.CopyOwnMembers(*this);
    if (value.isMember("m_Material")) read.m_Material.FromJsonValue(value["m_Material"]);
    read.m_dArea = value.get("m_dArea", m_dArea).asDouble();
    Json2List(value, "m_vecSegmentPos", read.m_vecSegmentPos);
    Json2List(value, "m_vecArea", read.m_vecArea);
    Json2Materials(value, "m_vecMaterial", read.m_vecMaterial);
    read.m_dInitParam = value.get("m_dInitParam", m_dInitParam).asDouble();
    Json2List(value, "m_vecInitValue", read.m_vecInitValue);
    Json2List(value, "m_vecSaddleName", read.m_vecSaddleName);
    if (value.isMember("m_vecShapePoint")) Json2DblPoints(value["m_vecShapePoint"], read.m_vecShapePoint);
    Json2List(value, "m_vecExtraValue", read.m_vecExtraValue);
    if (value.isMember("m_CableForce")) {
        read.m_CableForce.m_vecForceItem.clear();
        for (const Json::Value& entry : value["m_CableForce"])
            Json2CableForceItem(entry, read.m_CableForce.m_vecForceItem.emplace_back());
    }
    read.m_strParam1 = TextOr(value, "m_strParam1", m_strParam1);
    read.m_strParam2 = TextOr(value, "m_strParam2", m_strParam2);
    read.m_strParam3 = TextOr(value, "m_strParam3", m_strParam3);
    read.m_strParam4 = TextOr(value, "m_strParam4", m_strParam4);
    read.m_nParam = value.get("m_nParam", m_nParam).asInt();
    read.m_dParam1 = value.get("m_dParam1", m_dParam1).asDouble();
    read.m_dParam2 = value.get("m_dParam2", m_dParam2).asDouble();
    read.m_dParam3 = value.get("m_dParam3", m_dParam3).asDouble();
    read.m_bAutoShapeFind = value.get("m_bAutoShapeFind", m_bAutoShapeFind).asInt();
    if (value.isMember("m_vecUnstressedLength"))
        Json2RecordList(value["m_vecUnstressedLength"], read.m_vecUnstressedLength);
    read.m_bNodeInfoMode = value.get("m_bNodeInfoMode", m_bNodeInfoMode).asInt();
    read.m_nInitValueType = value.get("m_nInitValueType", m_nInitValueType).asInt();
    read.m_strNodeInfoParam = TextOr(value, "m_strNodeInfoParam", m_strNodeInfoParam);
    read.m_dNodeInfoParam = value.get("m_dNodeInfoParam", m_dNodeInfoParam).asDouble();
    if (value.isMember("m_vecNodeInfo")) Json2RecordList(value["m_vecNodeInfo"], read.m_vecNodeInfo);
    if (value.isMember("m_vecDerrickInfo")) Json2RecordList(value["m_vecDerrickInfo"], read.m_vecDerrickInfo);

    CVND_CurveComponent::FromJsonValue(value);
    CopyOwnMembers(read);
}

bool CVND_MainCable::IsDataSame(const CVND_Component& other) const {
    const auto* cable = dynamic_cast<const CVND_MainCable*>(&other);
    if (!cable) return CVND_Component::IsDataSame(other);
    if (!m_Material.IsDataSame(cable->m_Material) || !Near(m_dArea, cable->m_dArea) ||
        !Near(m_dInitParam, cable->m_dInitParam) || m_vecSegmentPos != cable->m_vecSegmentPos ||
        m_vecArea != cable->m_vecArea || !IsSameRecordList(m_vecMaterial, cable->m_vecMaterial) ||
        m_vecInitValue != cable->m_vecInitValue || m_vecSaddleName != cable->m_vecSaddleName ||
        !SamePoints(m_vecShapePoint, cable->m_vecShapePoint) || m_vecExtraValue != cable->m_vecExtraValue ||
        !SameForces(m_CableForce, cable->m_CableForce))
        return false;
    if (m_strParam1 != cable->m_strParam1 || m_strParam2 != cable->m_strParam2 ||
        m_strParam3 != cable->m_strParam3 || m_strParam4 != cable->m_strParam4 || m_nParam != cable->m_nParam ||
        !Near(m_dParam1, cable->m_dParam1) || !Near(m_dParam2, cable->m_dParam2) ||
        !Near(m_dParam3, cable->m_dParam3) || m_bAutoShapeFind != cable->m_bAutoShapeFind ||
        !IsSameRecordList(m_vecUnstressedLength, cable->m_vecUnstressedLength))
        return false;
    if (m_bNodeInfoMode != cable->m_bNodeInfoMode || m_nInitValueType != cable->m_nInitValueType ||
        m_strNodeInfoParam != cable->m_strNodeInfoParam || !Near(m_dNodeInfoParam, cable->m_dNodeInfoParam) ||
        !IsSameRecordList(m_vecNodeInfo, cable->m_vecNodeInfo) ||
        !IsSameRecordList(m_vecDerrickInfo, cable->m_vecDerrickInfo))
        return false;
    return CVND_Component::IsDataSame(other);
}
