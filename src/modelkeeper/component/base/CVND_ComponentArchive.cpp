// The stored forms of the component base: the project archive (design
// data), the cache archive (generated data) and the JSON form, with its
// copy and its comparison, all from its field tables.
#include <algorithm>
#include <type_traits>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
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
constexpr char kLoadAgesKey[] = "m_vecConsElementsLoadAge";
constexpr char kCachedSegmentsKey[] = "m_vecConsElements";

// An owned list. The archive: the count, then per entry a presence flag
// and, when present, the record's own form; loading gives the list without
// the absent entries and replaces the held one only once every entry is
// read. The document: the present entries' own forms, an empty list as
// null; anything but an array reads as an empty list. A copy copies the
// present entries.
template <class Record>
struct OwnedListForm {
    using List = std::vector<std::unique_ptr<Record>>;
    static void Archive(CArchive& ar, List& records) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(records.size());
            for (const auto& record : records) {
                ar << (record ? 1 : 0);
                if (record) record->Serialize(ar);
            }
            return;
        }
        const int count = ReadStoredCount(ar);
        List read;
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
    static void Copy(List& to, const List& from) {
        to.clear();
        for (const auto& record : from) {
            if (record) to.push_back(std::make_unique<Record>(*record));
        }
    }
    static void WriteJson(Json::Value& value, const List& records) {
        value = Json::Value();
        for (const auto& record : records) {
            if (!record) continue;
            Json::Value entry;
            record->ToJsonValue(entry);
            value.append(entry);
        }
    }
    static void ReadJson(const Json::Value& value, List& records) {
        List read;
        if (value.isArray()) {
            for (const Json::Value& entry : value) {
                auto record = std::make_unique<Record>();
                record->FromJsonValue(entry);
                read.push_back(std::move(record));
            }
        }
        records = std::move(read);
    }
};

using SectionMap = std::map<unsigned, std::unique_ptr<CVND_SectionInst>>;

// The section instances by id. The archive: the count, then per entry in
// key order the key, a presence flag and, when present, the instance's own
// form; a key stored without an instance comes back as a key without one.
// The document: per present instance its id, its class and its own form. A
// copy copies the present instances, each with its id.
struct SectionMapForm {
    static void Archive(CArchive& ar, SectionMap& sections) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(sections.size());
            for (const auto& [id, section] : sections) {
                ar << id << (section ? 1 : 0);
                if (section) section->Serialize(ar);
            }
            return;
        }
        const int count = ReadStoredCount(ar);
        SectionMap read;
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
    static void Copy(SectionMap& to, const SectionMap& from) {
        to.clear();
        for (const auto& [id, section] : from) {
            if (!section) continue;
            auto copy = std::make_unique<CVND_SectionInst>();
            copy->Copy(*section);
            copy->set_id(static_cast<int>(id));
            to[id] = std::move(copy);
        }
    }
    static void WriteJson(Json::Value& value, const SectionMap& sections) {
        value = Json::Value();
        for (const auto& [id, section] : sections) {
            if (!section) continue;
            Json::Value entry;
            entry["id"] = id;
            entry["classname"] = section->GetRuntimeClass()->m_lpszClassName;
            section->ToJsonValue(entry["object"]);
            value.append(entry);
        }
    }
    static void ReadJson(const Json::Value& value, SectionMap& sections) {
        SectionMap read;
        for (const Json::Value& entry : value) {
            std::unique_ptr<CVND_SectionInst> section(CreateJsonObject<CVND_SectionInst>(entry["classname"]));
            if (!section) continue;
            section->FromJsonValue(entry["object"]);
            // The instance's document has no id of its own: it is the key the
            // elements and nodes name it by, which linking them takes from it.
            const unsigned sectionId = entry["id"].asUInt();
            section->set_id(static_cast<int>(sectionId));
            read[sectionId] = std::move(section);
        }
        sections = std::move(read);
    }
};

// A list of records always written as an array. A null value empties the
// list; anything else that is no array raises Json::LogicError naming the
// key, so that a damaged list is never read as an empty one.
template <class Record, const char* Key>
struct RecordListForm {
    static void Archive(CArchive& ar, std::vector<Record>& records) { SerializeFields(ar, records); }
    static void WriteJson(Json::Value& value, const std::vector<Record>& records) {
        value = Json::Value(Json::arrayValue);
        RecordList2Json(value, records);
    }
    static void ReadJson(const Json::Value& list, std::vector<Record>& records) {
        if (!list.isNull() && !list.isArray()) throw Json::LogicError(std::string(Key) + ": an array is expected");
        Json2RecordList(list, records);
    }
};

// Owned entries by their own comparison, an entry missing in both alike;
// records by their own comparison; anything else by its equality.
struct SameComponentValues {
    template <class Record>
        requires requires(const Record& record) { record.IsDataSame(record); }
    bool operator()(const std::vector<std::unique_ptr<Record>>& a, const std::vector<std::unique_ptr<Record>>& b) const {
        const auto sameOwned = [](const auto& left, const auto& right) {
            return left && right ? left->IsDataSame(*right) : !left && !right;
        };
        return std::ranges::equal(a, b, sameOwned);
    }
    template <class Record>
        requires requires(const Record& record) { record.IsDataSame(record); }
    bool operator()(const std::vector<Record>& a, const std::vector<Record>& b) const {
        return IsSameRecordList(a, b);
    }
    bool operator()(const CVND_ComponentSetting& a, const CVND_ComponentSetting& b) const { return a.IsDataSame(b); }
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        return a == b;
    }
};

// The fields a document without their keys leaves as they are, taken into
// the record the document is read into first.
template <class Table>
void KeepFieldsOfAbsentKeys(CVND_Component& to, const CVND_Component& from, const Table& table) {
    record_fields::ForEachField(table, [&](const auto& field) {
        using Member = typename std::decay_t<decltype(field)>::MemberType;
        // Owned entries, which cannot be assigned, are read as null when
        // their keys are absent.
        if constexpr (!record_fields::kOwnedObjectList<Member> && !std::is_same_v<Member, SectionMap>) {
            if (field.In(record_fields::kJson) && !field.absentReadsNull) field.Of(to) = field.Of(from);
        }
    });
}

}  // namespace

// The component's field tables; a friend of the component, whose id is
// protected.
struct ComponentFieldTables {
    // The design data in the project archive's order, the setting and the check
    // type with the versions that added them (an older archive gives the
    // default setting and no check type). The id takes no part in the
    // comparison.
    static const auto& Design() {
        using record_fields::Field;
        using Component = CVND_Component;
        static const auto table = record_fields::Fields(
            Field("m_strName", &Component::m_strName).AbsentReadsNull(),
            Field("m_vecSegment", &Component::m_vecSegment).StoredAs<OwnedListForm<CVND_Segment>>().AbsentReadsNull(),
            Field("m_vecBlockInst", &Component::m_vecBlockInst).StoredAs<OwnedListForm<CVND_BlockInst>>().AbsentReadsNull(),
            Field(kLoadAgesKey, &Component::m_vecConsElementsLoadAge)
                .StoredAs<RecordListForm<CVND_ConsElementsLoadAge, kLoadAgesKey>>(),
            Field("m_nID", &Component::m_nID).Without(record_fields::kCompare),
            Field("m_Setting", &Component::m_Setting).Since(2, CVND_ComponentSetting()),
            Field("m_strCheckType", &Component::m_strCheckType).Since(3, CString()));
        return table;
    }

    // The data the installation generates, in the cache archive's order. Only
    // the cached segments take part in the comparison.
    static const auto& Generated() {
        using record_fields::Field;
        using Component = CVND_Component;
        constexpr unsigned kNotCompared = record_fields::kCompare;
        static const auto table = record_fields::Fields(
            Field("m_vecCompNode", &Component::m_vecCompNode)
                .StoredAs<OwnedListForm<CVND_CompNode>>()
                .AbsentReadsNull()
                .Without(kNotCompared),
            Field("m_vecCompElement", &Component::m_vecCompElement)
                .StoredAs<OwnedListForm<CVND_CompElement>>()
                .AbsentReadsNull()
                .Without(kNotCompared),
            Field("m_mapCompSection", &Component::m_mapCompSection)
                .StoredAs<SectionMapForm>()
                .AbsentReadsNull()
                .Without(kNotCompared),
            Field(kCachedSegmentsKey, &Component::m_vecConsElements)
                .StoredAs<RecordListForm<CVND_ConsElements, kCachedSegmentsKey>>());
        return table;
    }
};

namespace {

const auto& DesignFields() { return ComponentFieldTables::Design(); }
const auto& GeneratedFields() { return ComponentFieldTables::Generated(); }

}  // namespace

void CVND_Component::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kComponentArchiveArchiveVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, DesignFields(), version);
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
    record_fields::ArchiveFieldsInPlace(ar, *this, GeneratedFields());
    if (ar.IsLoading()) SetComponentPointer();
}

void CVND_Component::Copy(const CVND_Component& other) {
    if (&other == this) return;
    ClearSegments();
    ClearBlockInsts();
    ClearCompNodes();
    ClearCompElements();
    ClearCompSections();
    record_fields::CopyFields(*this, other, DesignFields());
    record_fields::CopyFields(*this, other, GeneratedFields());
    m_pModel = other.m_pModel;
    m_pMComponent = other.m_pMComponent;
    SetComponentPointer();
}

bool CVND_Component::IsDataSame(const CVND_Component& other) const {
    return record_fields::SameFields(*this, other, DesignFields(), SameComponentValues()) &&
           record_fields::SameFields(*this, other, GeneratedFields(), SameComponentValues());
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
    record_fields::WriteJsonFields(value, *this, DesignFields());
    record_fields::WriteJsonFields(value, *this, GeneratedFields());
}

// Everything is read into a component of its own before anything held is
// replaced, so that a value of the wrong type leaves the component as it
// was.
void CVND_Component::FromJsonValue(const Json::Value& value) {
    CVND_Component read;
    KeepFieldsOfAbsentKeys(read, *this, DesignFields());
    KeepFieldsOfAbsentKeys(read, *this, GeneratedFields());
    record_fields::ReadJsonFields(value, read, DesignFields());
    record_fields::ReadJsonFields(value, read, GeneratedFields());
    ClearCompNodes();
    record_fields::MoveFields(*this, read, DesignFields());
    record_fields::MoveFields(*this, read, GeneratedFields());
    SetComponentPointer();
}
