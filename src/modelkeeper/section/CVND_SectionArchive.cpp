// The stored forms of a section template: the project archive and JSON.
#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/CVND_Section.h"
#include "modelkeeper/section/SectionObjectList.h"
#include "modelkeeper/section/SectionRecordArchive.h"
#include "platform/afx/CRuntimeClass.h"
#include "platform/common/StringTools.h"

namespace {

constexpr int kVersion = 9;
// The first stored form held the user-given properties as numbers.
constexpr int kNumericPropertyVersion = 1;
constexpr int kPropertyDigits = 8;

void SerializeTextMap(CArchive& ar, CVND_Section::TextMap& map) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(map.size());
        for (const auto& [key, value] : map) ar << key << value;
        return;
    }
    CVND_Section::TextMap read;
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        CString key;
        CString value;
        ar >> key >> value;
        read[key] = value;
    }
    map = std::move(read);
}

// Per entry a key and a text map; a key held already takes the stored map.
template <class Key>
void SerializeKeyedTextMaps(CArchive& ar, std::map<Key, CVND_Section::TextMap>& maps) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(maps.size());
        for (auto& [key, map] : maps) {
            Key stored = key;
            SerializeField(ar, stored);
            SerializeTextMap(ar, map);
        }
        return;
    }
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        Key key{};
        SerializeField(ar, key);
        SerializeTextMap(ar, maps[key]);
    }
}

// An empty list is null.
template <class Record>
void RecordListToJson(Json::Value& value, const std::vector<Record>& records) {
    value = Json::Value();
    RecordList2Json(value, records);
}

}  // namespace

void CVND_Section::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kVersion);
    SerializeRecords(ar);
    SerializeField(ar, m_nId);
    SerializePropertyMap(ar, version);
    SerializeField(ar, m_nSectionKind);
    SerializeLater(ar, version);
}

// The lists every stored version holds, up to the fibre cloth.
void CVND_Section::SerializeRecords(CArchive& ar) {
    SerializeFields(ar, m_VarList, m_PosVarList);
    SerializeObjectList(ar, m_vecSubSection);
    SerializeFields(ar, m_Basic, m_vecSeat, m_vecAnchorPoint, m_vecSteelReferPoint, m_vecStressPoint, m_vecValidWidth,
                    m_vecSubSectionInstall, m_Script);
    SerializeObjectList(ar, m_vecRib);
    SerializeFields(ar, m_Torsion, m_vecObliqueSteelPlate, m_vecFiberCloth);
}

void CVND_Section::SerializePropertyMap(CArchive& ar, int version) {
    if (ar.IsStoring() || version != kNumericPropertyVersion) {
        SerializeTextMap(ar, m_mapProperty);
        return;
    }
    TextMap read;
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        CString key;
        double value = 0;
        ar >> key >> value;
        read[key] = string_tools::num_to_string(value, kPropertyDigits);
    }
    m_mapProperty = std::move(read);
}

// The fields added by later versions; a field not stored keeps its value.
void CVND_Section::SerializeLater(CArchive& ar, int version) {
    if (version >= 3) SerializeField(ar, m_vecIsotherm);
    if (version >= 4) SerializeField(ar, m_vecPastedSection);
    if (version >= 5) SerializeField(ar, m_vecCorrugatedSteelWeb);
    if (version >= 6) SerializeField(ar, m_bCorrugatedWebSection);
    if (version >= 7) SerializeField(ar, m_vecConsPoint);
    if (version >= 8) SerializeKeyedTextMaps(ar, m_mapIdTexts);
    if (version >= 9) SerializeKeyedTextMaps(ar, m_mapNameTexts);
}

void CVND_Section::ToJsonValue(Json::Value& value) const {
    RecordListToJson(value["m_VarList"], m_VarList);
    Json::Value& subSections = value["m_vecSubSection"];
    subSections = Json::Value();
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (!subSection) continue;
        Json::Value entry;
        entry["classname"] = subSection->GetRuntimeClass()->m_lpszClassName;
        subSection->ToJsonValue(entry);
        subSections.append(entry);
    }
    m_Basic.ToJsonValue(value["m_Basic"]);
    RecordListToJson(value["m_vecSeat"], m_vecSeat);
    RecordListToJson(value["m_vecAnchorPoint"], m_vecAnchorPoint);
    RecordListToJson(value["m_vecSteelReferPoint"], m_vecSteelReferPoint);
    RecordListToJson(value["m_vecStressPoint"], m_vecStressPoint);
    RecordListToJson(value["m_vecValidWidth"], m_vecValidWidth);
}

void CVND_Section::FromJsonValue(const Json::Value& value) {
    Json2RecordList(value["m_VarList"], m_VarList);
    std::vector<std::unique_ptr<CVND_SubSection>> subSections;
    for (const Json::Value& entry : value["m_vecSubSection"]) {
        // A class this build does not know, or one that is no sub-section,
        // is skipped.
        const CString className = JsonText(entry.get("classname", ""));
        std::unique_ptr<CObject> created(CRuntimeClass::CreateObject(className));
        if (!created || !created->IsKindOf(RUNTIME_CLASS(CVND_SubSection))) continue;
        subSections.emplace_back(static_cast<CVND_SubSection*>(created.release()));
        subSections.back()->FromJsonValue(entry);
    }
    m_vecSubSection = std::move(subSections);
    m_Basic.FromJsonValue(value["m_Basic"]);
    Json2RecordList(value["m_vecSeat"], m_vecSeat);
    Json2RecordList(value["m_vecAnchorPoint"], m_vecAnchorPoint);
    Json2RecordList(value["m_vecSteelReferPoint"], m_vecSteelReferPoint);
    Json2RecordList(value["m_vecStressPoint"], m_vecStressPoint);
    // Each effective-width definition keeps what its entry holds.
    Json2RecordList(value["m_vecValidWidth"], m_vecValidWidth);
}
