// The stored forms of a sub-section: the project archive and JSON.
#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/template/SectionObjectList.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/section/template/SectionShapeArchive.h"
#include "platform/common/StringTools.h"

namespace {

constexpr int kSubSectionArchiveVersion = 12;
// The first stored form held the user-given properties as numbers.
constexpr int kSubSectionArchiveNumericPropertyVersion = 1;
constexpr int kSubSectionArchivePropertyDigits = 8;

// A pair of doubles per entry.
void SerializeFactorList(CArchive& ar, std::vector<std::pair<double, double>>& factors) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(factors.size());
        for (const auto& [first, second] : factors) ar << first << second;
        return;
    }
    std::vector<std::pair<double, double>> read(static_cast<size_t>(ReadStoredCount(ar)));
    for (auto& [first, second] : read) ar >> first >> second;
    factors = std::move(read);
}

// An empty list is an empty array.
template <class Record>
void RecordListToJson(Json::Value& value, const std::vector<Record>& records) {
    value = Json::Value(Json::arrayValue);
    RecordList2Json(value, records);
}

// The bar and tendon records have no JSON form: their count is kept, each
// as a null entry.
template <class Record>
void CountToJson(Json::Value& value, const std::vector<Record>& records) {
    value = Json::Value(Json::arrayValue);
    for (size_t i = 0; i < records.size(); ++i) value.append(Json::Value());
}

template <class Record>
void CountFromJson(const Json::Value& value, std::vector<Record>& records) {
    records.assign(value.isArray() ? value.size() : 0, Record());
}

int IntMember(const Json::Value& value, const char* key) { return value.get(key, 0).asInt(); }
double DoubleMember(const Json::Value& value, const char* key) { return value.get(key, 0.0).asDouble(); }

}  // namespace

void CVND_SubSection::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSubSectionArchiveVersion);
    SerializeShared(ar);
    SerializePropertyMap(ar, version);
    SerializeObjectList(ar, m_vecValidItem);
    SerializeFields(ar, m_nStrengthenType, m_nShapeType, m_SubBasic);
    SerializeLater(ar, version);
}

// The fields every stored version holds, up to the property map.
void CVND_SubSection::SerializeShared(CArchive& ar) {
    if (ar.IsLoading()) m_vecTorsionShearFactor.clear();
    SerializeFields(ar, m_strName, m_MatInfo, m_dPerimeterLen, m_bAntitorque, m_nAutoStressPoint, m_StressPointList,
                    m_vecConsPoint, m_bMainSection, m_ThroughtSteels, m_ThroughtTendons, m_ThroughtSteels2,
                    m_ThroughtTendons2);
    SerializeFields(ar, m_fArea, m_fIy, m_fIz, m_fJ, m_fShearAreaY, m_fShearAreaZ, m_fUpDistance, m_fDownDistance,
                    m_fLeftDistance, m_fRightDistance, m_fKu, m_fKd, m_fRou, m_fxC, m_fyC, m_fxs, m_fys, m_fIww);
    m_Mesh.Serialize(ar);
    SerializeRect2D(ar, m_Rect);
    SerializeFields(ar, m_fValidArea, m_fValidIy, m_fValidxC, m_fValidyC, m_dLoadAge, m_dAlfaERatio);
    SerializeFactorList(ar, m_vecTorsionShearFactor);
    SerializeFields(ar, m_vecExtData, m_nTriangleNum);
}

void CVND_SubSection::SerializePropertyMap(CArchive& ar, int version) {
    if (ar.IsStoring() || version != kSubSectionArchiveNumericPropertyVersion) {
        SerializeTextMap(ar, m_mapProperty);
        return;
    }
    // Numbers become the texts the user would have entered; a key held
    // already takes the stored one.
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        CString key;
        double value = 0;
        ar >> key >> value;
        m_mapProperty[key] = string_tools::num_to_string(value, kSubSectionArchivePropertyDigits);
    }
}

// The fields added by later versions; a field not stored keeps its value.
void CVND_SubSection::SerializeLater(CArchive& ar, int version) {
    if (version >= 3) SerializeField(ar, m_fAreaM);
    if (version >= 4) SerializeFields(ar, m_fValidAreaM, m_bNumerical);
    if (ar.IsLoading()) m_vecStrengthenRange.clear();
    if (version >= 5) SerializeRecordList(ar, m_vecStrengthenRange);
    if (version >= 6) SerializeField(ar, m_nCorrugatedWebId);
    if (version >= 7) SerializeField(ar, spc_mothed_);
    if (version >= 8) SerializeField(ar, m_bBattenPlate);
    if (version >= 9) SerializeField(ar, install_index_);
    if (version >= 10) SerializeFields(ar, m_fyCOrg, m_fIyOrg, m_fValidyCOrg, m_fValidIyOrg);
    if (version >= 11) SerializeField(ar, pouring_index_);
    if (version >= 12) SerializeField(ar, m_dLoadAge2);
}

void CVND_SubSection::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    m_MatInfo.ToJsonValue(value["m_MatInfo"]);
    value["m_dPerimeterLen"] = m_dPerimeterLen;
    value["m_bAntitorque"] = m_bAntitorque;
    RecordListToJson(value["m_StressPointList"], m_StressPointList);
    value["m_bMainSection"] = m_bMainSection;
    CountToJson(value["m_ThroughtSteels"], m_ThroughtSteels);
    CountToJson(value["m_ThroughtTendons"], m_ThroughtTendons);
    const std::pair<const char*, double> numbers[] = {
        {"m_fArea", m_fArea},         {"m_fIy", m_fIy},
        {"m_fIz", m_fIz},             {"m_fJ", m_fJ},
        {"m_fShearAreaY", m_fShearAreaY}, {"m_fShearAreaZ", m_fShearAreaZ},
        {"m_fUpDistance", m_fUpDistance}, {"m_fDownDistance", m_fDownDistance},
        {"m_fLeftDistance", m_fLeftDistance}, {"m_fRightDistance", m_fRightDistance},
        {"m_fKu", m_fKu},             {"m_fKd", m_fKd},
        {"m_fRou", m_fRou},           {"m_fxC", m_fxC},
        {"m_fyC", m_fyC},
    };
    for (const auto& [key, number] : numbers) value[key] = number;
    // What the user entered beyond the keys above, so that a sub-section read
    // back from JSON keeps it.
    RecordListToJson(value["m_vecConsPoint"], m_vecConsPoint);
    value["m_nAutoStressPoint"] = m_nAutoStressPoint;
    Json::Value& properties = value["m_mapProperty"];
    properties = Json::Value(Json::objectValue);
    for (const auto& [key, text] : m_mapProperty) properties[key.GetString()] = text.GetString();
    value["m_nTriangleNum"] = m_nTriangleNum;
    value["m_nShapeType"] = m_nShapeType;
    value["m_bNumerical"] = m_bNumerical;
    value["m_nStrengthenType"] = m_nStrengthenType;
    Json::Value& ranges = value["m_vecStrengthenRange"];
    ranges = Json::Value(Json::arrayValue);
    for (const auto& [start, end] : m_vecStrengthenRange) {
        Json::Value range(Json::arrayValue);
        range.append(start.GetString());
        range.append(end.GetString());
        ranges.append(range);
    }
    // The solid-area mode, which the outline check of a multi-solid outline
    // reads before any property calculation sets it again.
    value["spc_mothed_"] = spc_mothed_;
}

void CVND_SubSection::FromJsonValue(const Json::Value& value) {
    m_strName = JsonText(value.get("m_strName", ""));
    // The material key reads its own keys as texts: a missing key is an
    // empty key.
    m_MatInfo = VND_MatInfo();
    if (value.isMember("m_MatInfo")) m_MatInfo.FromJsonValue(value["m_MatInfo"]);
    m_dPerimeterLen = DoubleMember(value, "m_dPerimeterLen");
    m_bAntitorque = IntMember(value, "m_bAntitorque");
    Json2RecordList(value["m_StressPointList"], m_StressPointList);
    m_bMainSection = IntMember(value, "m_bMainSection");
    CountFromJson(value["m_ThroughtSteels"], m_ThroughtSteels);
    CountFromJson(value["m_ThroughtTendons"], m_ThroughtTendons);
    double* const numbers[] = {&m_fArea,         &m_fIy,           &m_fIz,           &m_fJ,
                               &m_fShearAreaY,   &m_fShearAreaZ,   &m_fUpDistance,   &m_fDownDistance,
                               &m_fLeftDistance, &m_fRightDistance, &m_fKu,          &m_fKd,
                               &m_fRou,          &m_fxC,           &m_fyC};
    const char* const keys[] = {"m_fArea",         "m_fIy",           "m_fIz",           "m_fJ",
                                "m_fShearAreaY",   "m_fShearAreaZ",   "m_fUpDistance",   "m_fDownDistance",
                                "m_fLeftDistance", "m_fRightDistance", "m_fKu",          "m_fKd",
                                "m_fRou",          "m_fxC",           "m_fyC"};
    for (size_t i = 0; i < std::size(keys); ++i) *numbers[i] = DoubleMember(value, keys[i]);
    // Older JSON lacks these: what the object held stays.
    if (value.isMember("m_vecConsPoint")) Json2RecordList(value["m_vecConsPoint"], m_vecConsPoint);
    if (value.isMember("m_nAutoStressPoint")) m_nAutoStressPoint = IntMember(value, "m_nAutoStressPoint");
    if (value.isMember("m_mapProperty")) {
        m_mapProperty.clear();
        const Json::Value& properties = value["m_mapProperty"];
        if (properties.isObject()) {
            for (const std::string& key : properties.getMemberNames()) {
                m_mapProperty[CString(key.c_str())] = JsonText(properties[key]);
            }
        }
    }
    if (value.isMember("m_nTriangleNum")) m_nTriangleNum = IntMember(value, "m_nTriangleNum");
    if (value.isMember("m_nShapeType")) m_nShapeType = IntMember(value, "m_nShapeType");
    if (value.isMember("m_bNumerical")) m_bNumerical = value["m_bNumerical"].asBool();
    if (value.isMember("m_nStrengthenType")) m_nStrengthenType = IntMember(value, "m_nStrengthenType");
    if (value.isMember("m_vecStrengthenRange")) {
        m_vecStrengthenRange.clear();
        for (const Json::Value& range : value["m_vecStrengthenRange"]) {
            m_vecStrengthenRange.emplace_back(JsonText(range.get(0u, "")), JsonText(range.get(1u, "")));
        }
    }
    if (value.isMember("spc_mothed_")) spc_mothed_ = IntMember(value, "spc_mothed_");
}
