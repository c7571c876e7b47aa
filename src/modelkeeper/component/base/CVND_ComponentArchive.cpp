// The stored forms of the component base: the project archive (design
// data), the cache archive (generated data) and the JSON form.
#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/afx/CException.h"

namespace {

constexpr int kComponentArchiveArchiveVersion = 3;
constexpr int kComponentArchiveCacheVersion = 2;

// The construction-segment records, the cached segments, the setting, the id
// and the check type follow the listed keys under their member names; JSON
// without them reads, and they then keep their values. A kind that keeps a
// check type of its own under the same key (the belly bar) overwrites it
// with that one, which its installation gives the base as well.
constexpr const char* kLoadAgesKey = "m_vecConsElementsLoadAge";
constexpr const char* kCachedSegmentsKey = "m_vecConsElements";
constexpr const char* kSettingKey = "m_Setting";
constexpr const char* kIdKey = "m_nID";
constexpr const char* kCheckTypeKey = "m_strCheckType";

// An owned list: the count, then per entry a presence flag and, when
// present, the record's own form. Loading gives the list without the absent
// entries and replaces the held one only once every entry is read.
template <class Record>
void SerializeOwnedList(CArchive& ar, std::vector<std::unique_ptr<Record>>& records) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(records.size());
        for (const auto& record : records) {
            ar << (record ? 1 : 0);
            if (record) record->Serialize(ar);
        }
        return;
    }
    const int count = ReadStoredCount(ar);
    std::vector<std::unique_ptr<Record>> read;
    for (int index = 0; index < count; ++index) {
        int present = 0;
        ar >> present;
        if (!present) continue;
        auto record = std::make_unique<Record>();
        record->Serialize(ar);
        read.push_back(std::move(record));
    }
    records = std::move(read);
}

// The section map: the count, then per entry in key order the key, a
// presence flag and, when present, the instance's own form. A key stored
// without an instance comes back as a key without one.
void SerializeSectionMap(CArchive& ar, std::map<unsigned, std::unique_ptr<CVND_SectionInst>>& sections) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(sections.size());
        for (const auto& [id, section] : sections) {
            ar << id << (section ? 1 : 0);
            if (section) section->Serialize(ar);
        }
        return;
    }
    const int count = ReadStoredCount(ar);
    std::map<unsigned, std::unique_ptr<CVND_SectionInst>> read;
    for (int index = 0; index < count; ++index) {
        unsigned id = 0;
        int present = 0;
        ar >> id >> present;
        std::unique_ptr<CVND_SectionInst> section;
        if (present) {
            section = std::make_unique<CVND_SectionInst>();
            section->Serialize(ar);
        }
        read[id] = std::move(section);
    }
    sections = std::move(read);
}

template <class Record>
void OwnedList2Json(Json::Value& value, const std::vector<std::unique_ptr<Record>>& records) {
    value = Json::Value();
    for (const auto& record : records) {
        if (!record) continue;
        Json::Value entry;
        record->ToJsonValue(entry);
        value.append(entry);
    }
}

template <class Record>
std::vector<std::unique_ptr<Record>> Json2OwnedList(const Json::Value& value) {
    std::vector<std::unique_ptr<Record>> read;
    if (!value.isArray()) return read;
    for (const Json::Value& entry : value) {
        auto record = std::make_unique<Record>();
        record->FromJsonValue(entry);
        read.push_back(std::move(record));
    }
    return read;
}

}  // namespace

void CVND_Component::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kComponentArchiveArchiveVersion);
    SerializeFields(ar, m_strName);
    SerializeOwnedList(ar, m_vecSegment);
    SerializeOwnedList(ar, m_vecBlockInst);
    SerializeFields(ar, m_vecConsElementsLoadAge, m_nID);
    if (ar.IsStoring() || version >= 2) {
        m_Setting.Serialize(ar);
    } else {
        m_Setting = CVND_ComponentSetting();
    }
    if (ar.IsStoring() || version >= 3) {
        SerializeFields(ar, m_strCheckType);
    } else {
        m_strCheckType.Empty();
    }
    if (ar.IsLoading()) SetComponentPointer();
}

void CVND_Component::SerializeCacheData(CArchive& ar) {
    const int version = SerializeVersion(ar, kComponentArchiveCacheVersion);
    SerializeGeneratedData(ar);
    if (ar.IsStoring()) {
        ar << 0;
    } else if (version >= 2) {
        int trailer = 0;
        ar >> trailer;
    }
}

void CVND_Component::SerializeGeneratedData(CArchive& ar) {
    if (ar.IsLoading()) ClearNodeIndexMaps();
    SerializeOwnedList(ar, m_vecCompNode);
    SerializeOwnedList(ar, m_vecCompElement);
    SerializeSectionMap(ar, m_mapCompSection);
    SerializeFields(ar, m_vecConsElements);
    if (ar.IsLoading()) SetComponentPointer();
}

bool CVND_Component::SerializeCacheEntry(CArchive& ar, CVND_Component* component) {
    if (ar.IsStoring()) {
        ar << (component ? 1 : 0);
        if (component) component->SerializeCacheData(ar);
        return component != nullptr;
    }
    int present = 0;
    ar >> present;
    if (!present) return false;
    if (!component) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    component->SerializeCacheData(ar);
    return true;
}

void CVND_Component::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    OwnedList2Json(value["m_vecSegment"], m_vecSegment);
    OwnedList2Json(value["m_vecBlockInst"], m_vecBlockInst);
    OwnedList2Json(value["m_vecCompNode"], m_vecCompNode);
    OwnedList2Json(value["m_vecCompElement"], m_vecCompElement);
    Json::Value& sections = value["m_mapCompSection"];
    sections = Json::Value();
    for (const auto& [id, section] : m_mapCompSection) {
        if (!section) continue;
        Json::Value entry;
        entry["id"] = id;
        entry["classname"] = section->GetRuntimeClass()->m_lpszClassName;
        section->ToJsonValue(entry["object"]);
        sections.append(entry);
    }
    RecordListMemberToJson(value, kLoadAgesKey, m_vecConsElementsLoadAge);
    RecordListMemberToJson(value, kCachedSegmentsKey, m_vecConsElements);
    m_Setting.ToJsonValue(value[kSettingKey]);
    value[kIdKey] = m_nID;
    value[kCheckTypeKey] = m_strCheckType.GetString();
}

void CVND_Component::FromJsonValue(const Json::Value& value) {
    // Everything is read before anything held is replaced.
    const CString name = JsonText(value.get("m_strName", ""));
    auto segments = Json2OwnedList<CVND_Segment>(value["m_vecSegment"]);
    auto blocks = Json2OwnedList<CVND_BlockInst>(value["m_vecBlockInst"]);
    auto nodes = Json2OwnedList<CVND_CompNode>(value["m_vecCompNode"]);
    auto elements = Json2OwnedList<CVND_CompElement>(value["m_vecCompElement"]);
    std::map<unsigned, std::unique_ptr<CVND_SectionInst>> sections;
    for (const Json::Value& entry : value["m_mapCompSection"]) {
        std::unique_ptr<CVND_SectionInst> section(CreateJsonObject<CVND_SectionInst>(entry["classname"]));
        if (!section) continue;
        section->FromJsonValue(entry["object"]);
        // The instance's document has no id of its own: it is the key the
        // elements and nodes name it by, which linking them takes from it.
        const unsigned sectionId = entry["id"].asUInt();
        section->set_id(static_cast<int>(sectionId));
        sections[sectionId] = std::move(section);
    }
    std::vector<CVND_ConsElementsLoadAge> loadAges = m_vecConsElementsLoadAge;
    RecordListMemberFromJson(value, kLoadAgesKey, loadAges);
    std::vector<CVND_ConsElements> cachedSegments = m_vecConsElements;
    RecordListMemberFromJson(value, kCachedSegmentsKey, cachedSegments);
    CVND_ComponentSetting setting = m_Setting;
    if (value.isMember(kSettingKey)) setting.FromJsonValue(value[kSettingKey]);
    const unsigned id = value.get(kIdKey, m_nID).asUInt();
    CString checkType = m_strCheckType;
    TextFromJson(value, kCheckTypeKey, checkType);
    m_strName = name;
    m_vecConsElementsLoadAge = std::move(loadAges);
    m_vecConsElements = std::move(cachedSegments);
    m_Setting = setting;
    m_nID = id;
    m_strCheckType = checkType;
    m_vecSegment = std::move(segments);
    m_vecBlockInst = std::move(blocks);
    ClearCompNodes();
    m_vecCompNode = std::move(nodes);
    m_vecCompElement = std::move(elements);
    m_mapCompSection = std::move(sections);
    SetComponentPointer();
}
