// The stored forms of a curve component (project archive, cache, JSON,
// XML), its copy and its comparison. Each takes the base part first; the
// comparison decides on the base part last.
#include <json/value.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kCurveComponentArchiveArchiveVersion = 1;
constexpr int kCurveComponentArchiveCacheVersion = 2;

// The control line's parts and the definition rows have no key of the
// listed form: they follow it under their member names.
constexpr const char* kCtrlLineCurveKey = "m_CtrlLine.m_Curve";
constexpr const char* kCtrlLineNameKey = "m_CtrlLine.m_strName";
constexpr const char* kDefineRowsKey = "m_vecCompNodeDataDefine";

template <class Record>
void Records2Json(Json::Value& value, const std::vector<Record>& records) {
    value = Json::Value(Json::arrayValue);
    for (const Record& record : records) {
        Json::Value entry;
        record.ToJsonValue(entry);
        value.append(entry);
    }
}

// A missing or non-array value gives no record.
template <class Record>
std::vector<Record> Json2Records(const Json::Value& value) {
    std::vector<Record> records;
    if (!value.isArray()) return records;
    for (const Json::Value& entry : value) {
        Record record;
        record.FromJsonValue(entry);
        records.push_back(std::move(record));
    }
    return records;
}

void KeyPoints2Json(Json::Value& value, const std::vector<CVND_KeyPoint>& points) {
    value = Json::Value(Json::arrayValue);
    for (const CVND_KeyPoint& point : points) {
        Json::Value entry;
        entry["m_strName"] = point.m_strName.GetString();
        DblPoint2Json(entry["m_point"], point.m_point);
        entry["m_dValue"] = point.m_dValue;
        entry["m_strSegType"] = point.m_strSegType.GetString();
        entry["m_strSegParam"] = point.m_strSegParam.GetString();
        entry["m_strAxes"] = point.m_strAxes.GetString();
        value.append(entry);
    }
}

std::vector<CVND_KeyPoint> Json2KeyPoints(const Json::Value& value) {
    std::vector<CVND_KeyPoint> points;
    if (!value.isArray()) return points;
    const CVND_KeyPoint defaults;
    for (const Json::Value& entry : value) {
        CVND_KeyPoint point;
        point.m_strName = JsonText(entry.get("m_strName", ""));
        Json2DblPoint(entry["m_point"], point.m_point);
        point.m_dValue = entry.get("m_dValue", 0.0).asDouble();
        point.m_strSegType = JsonText(entry.get("m_strSegType", defaults.m_strSegType.GetString()));
        point.m_strSegParam = JsonText(entry.get("m_strSegParam", ""));
        point.m_strAxes = JsonText(entry.get("m_strAxes", defaults.m_strAxes.GetString()));
        points.push_back(point);
    }
    return points;
}

// The members that define the curve; its caches are rebuilt on reading.
void Curve2Json(Json::Value& value, const CVND_Curve& curve) {
    value["m_bFlag"] = curve.m_bFlag;
    value["m_strCurveType"] = curve.m_strCurveType.GetString();
    value["m_strCurveDir"] = curve.m_strCurveDir.GetString();
    value["m_dUnitFactor"] = curve.m_dUnitFactor;
    value["m_dStartLength"] = curve.m_dStartLength;
    value["m_dEndLength"] = curve.m_dEndLength;
    value["m_nScale"] = curve.m_nScale;
    DblPoint2Json(value["m_ptOrigin"], curve.m_ptOrigin);
    DblPoint2Json(value["m_ptAxisX"], curve.m_ptAxisX);
    DblPoint2Json(value["m_ptAxisY"], curve.m_ptAxisY);
    DblPoint2Json(value["m_ptAxisZ"], curve.m_ptAxisZ);
    KeyPoints2Json(value["m_vecPoint"], curve.m_vecPoint);
    KeyPoints2Json(value["m_vecLMPoint"], curve.m_vecLMPoint);
}

// As the archive does: the placement from the axes, then the key points,
// which rebuild the curve.
CVND_Curve Json2Curve(const Json::Value& value) {
    CVND_Curve curve;
    curve.m_bFlag = value.get("m_bFlag", false).asBool();
    curve.m_strCurveType = JsonText(value.get("m_strCurveType", curve.m_strCurveType.GetString()));
    curve.m_strCurveDir = JsonText(value.get("m_strCurveDir", curve.m_strCurveDir.GetString()));
    curve.m_dUnitFactor = value.get("m_dUnitFactor", curve.m_dUnitFactor).asDouble();
    curve.m_dStartLength = value.get("m_dStartLength", curve.m_dStartLength).asDouble();
    curve.m_dEndLength = value.get("m_dEndLength", curve.m_dEndLength).asDouble();
    curve.m_nScale = value.get("m_nScale", curve.m_nScale).asInt();
    if (value.isMember("m_ptOrigin")) Json2DblPoint(value["m_ptOrigin"], curve.m_ptOrigin);
    if (value.isMember("m_ptAxisX")) Json2DblPoint(value["m_ptAxisX"], curve.m_ptAxisX);
    if (value.isMember("m_ptAxisY")) Json2DblPoint(value["m_ptAxisY"], curve.m_ptAxisY);
    if (value.isMember("m_ptAxisZ")) Json2DblPoint(value["m_ptAxisZ"], curve.m_ptAxisZ);
    const std::vector<CVND_KeyPoint> plan = Json2KeyPoints(value["m_vecPoint"]);
    const std::vector<CVND_KeyPoint> elevation = Json2KeyPoints(value["m_vecLMPoint"]);
    curve.UpdateMatrix();
    if (curve.m_strCurveType == "2D") {
        curve.SetPoint(plan);
    } else {
        curve.SetXYZPoint(plan, elevation);
    }
    return curve;
}

// The component's own fields in the project archive's order, the computed
// rows in the cache only. The JSON form keeps a layout of its own (the
// control line's parts under keys of their own, the mesh settings' keys in
// the component's object) and is written below by hand.
const auto& CurveComponentFields() {
    using record_fields::Field;
    using Component = CVND_CurveComponent;
    constexpr unsigned kHandWritten = record_fields::kJson | record_fields::kBlock;
    static const auto table = record_fields::Fields(
        Field("m_CtrlLine", &Component::m_CtrlLine).Without(kHandWritten),
        Field("m_General", &Component::m_General).Without(kHandWritten),
        Field("m_vecCompSection", &Component::m_vecCompSection).Without(kHandWritten),
        Field("m_MeshInfo", &Component::m_MeshInfo).Without(kHandWritten),
        Field("m_LengthType", &Component::m_LengthType).Without(kHandWritten),
        Field("m_vecCompNodeDataDefine", &Component::m_vecCompNodeDataDefine).Without(kHandWritten),
        Field("m_vecCompNodeData", &Component::m_vecCompNodeData).Without(kHandWritten | record_fields::kArchive));
    return table;
}

}  // namespace

void CVND_CurveComponent::Serialize(CArchive& ar) {
    CVND_Component::Serialize(ar);
    SerializeKnownVersion(ar, kCurveComponentArchiveArchiveVersion);
    record_fields::ArchiveFields(ar, *this, CurveComponentFields());
}

void CVND_CurveComponent::SerializeCacheData(CArchive& ar) {
    CVND_Component::SerializeCacheData(ar);
    const int version = SerializeKnownVersion(ar, kCurveComponentArchiveCacheVersion);
    SerializeFields(ar, m_vecCompNodeData);
    if (ar.IsStoring() || version >= 2) {
        std::lock_guard lock(m_mtxInstalledCurve);
        m_CenterLine.Serialize(ar);
        ResetInstalledCurveCheck();
    }
}

void CVND_CurveComponent::Copy(const CVND_Component& other) {
    CVND_Component::Copy(other);
    const auto* source = dynamic_cast<const CVND_CurveComponent*>(&other);
    if (!source || source == this) return;
    record_fields::CopyFields(*this, *source, CurveComponentFields());
}

void CVND_CurveComponent::ToJsonValue(Json::Value& value) const {
    CVND_Component::ToJsonValue(value);
    value["m_CtrlLine"] = Json::Value();
    m_General.ToJsonValue(value["m_General"]);
    Records2Json(value["m_vecCompSection"], m_vecCompSection);
    m_MeshInfo.ToJsonValue(value);
    value["m_LengthType"] = m_LengthType;
    Records2Json(value["m_vecCompNodeData"], m_vecCompNodeData);
    Curve2Json(value[kCtrlLineCurveKey], m_CtrlLine.m_Curve);
    value[kCtrlLineNameKey] = m_CtrlLine.m_strName.GetString();
    Records2Json(value[kDefineRowsKey], m_vecCompNodeDataDefine);
}

// Everything of the curve component's own is read before anything held is
// replaced, so that a value of the wrong type leaves the component as it
// was.
void CVND_CurveComponent::FromJsonValue(const Json::Value& value) {
    CVND_CurveCompGeneral general;
    general.Copy(m_General);
    general.FromJsonValue(value["m_General"]);
    auto sections = Json2Records<CVND_CompSectionItem>(value["m_vecCompSection"]);
    CVND_MeshInfo meshInfo;
    meshInfo.FromJsonValue(value);
    const int lengthType = value.get("m_LengthType", 0).asInt();
    auto computedRows = Json2Records<VnCompNodeData>(value["m_vecCompNodeData"]);
    CVND_CtrlLine line = m_CtrlLine;
    if (value.isMember(kCtrlLineCurveKey)) line.m_Curve = Json2Curve(value[kCtrlLineCurveKey]);
    if (value.isMember(kCtrlLineNameKey)) line.m_strName = JsonText(value[kCtrlLineNameKey]);
    std::vector<VnCompNodeData> defineRows = m_vecCompNodeDataDefine;
    if (value.isMember(kDefineRowsKey)) defineRows = Json2Records<VnCompNodeData>(value[kDefineRowsKey]);

    CVND_Component::FromJsonValue(value);
    m_General.Copy(general);
    m_vecCompSection = std::move(sections);
    m_MeshInfo = meshInfo;
    m_LengthType = lengthType;
    m_vecCompNodeData = std::move(computedRows);
    m_CtrlLine = line;
    m_vecCompNodeDataDefine = std::move(defineRows);
}

void CVND_CurveComponent::ExportXmlFile(CXmlFileWriter* writer) const {
    if (!writer) return;
    writer->BeginElement("基本信息", false);
    m_General.ExportXmlFile(writer);
    writer->EndElement();
}

bool CVND_CurveComponent::IsDataSame(const CVND_Component& other) const {
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(&other);
    if (!curve) return CVND_Component::IsDataSame(other);
    if (!record_fields::SameFields(*this, *curve, CurveComponentFields(),
                                   curve_fields::SameBy{curve_fields::ExactNumbers()}))
        return false;
    return CVND_Component::IsDataSame(other);
}
