// The stored forms of a sub-section's common part, the project archive and
// JSON, and its copy and comparison.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include <tbb/parallel_for.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/SubSectionCopyWithoutCaches.h"
#include "modelkeeper/section/subsection/SubSectionLocks.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/section/template/SectionRecordFields.h"
#include "modelkeeper/section/template/SectionShapeArchive.h"
#include "platform/afx/CMemFile.h"
#include "platform/common/StringTools.h"

namespace {

constexpr int kSubSectionArchiveVersion = 12;
// The first stored form held the user-given properties as numbers.
constexpr int kSubSectionArchiveNumericPropertyVersion = 1;
constexpr int kSubSectionArchivePropertyDigits = 8;

constexpr double kPerimeterTolerance = 1e-6;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kArchive;
using record_fields::kCompare;
using record_fields::kCopy;
using record_fields::kEveryForm;
using record_fields::kJson;
using section_record_fields::TextPairs;

// A value the properties' calculation sets: stored and copied, never
// compared.
template <class Owner, class Member>
auto Property(const char* name, Member Owner::*member) {
    return Field(name, member).Without(kCompare);
}

// The same, never in the JSON form either.
template <class Owner, class Member>
auto Computed(const char* name, Member Owner::*member) {
    return Field(name, member).Without(kCompare | kJson);
}

// The outline's box in its archive form: its own version, then its four
// corners.
struct ArchivedRect {
    ArchivedRect() = default;
    explicit ArchivedRect(const CVnRect2D& kept) : rect(kept) {}
    explicit operator CVnRect2D() const { return rect; }
    void Serialize(CArchive& ar) { SerializeRect2D(ar, rect); }
    CVnRect2D rect;
};

// The kinds of fields the comparison takes: records and lists of records
// by their own comparison, entry by entry, texts, numbers, maps of texts
// and lists of pairs by their equality.
template <class Value>
constexpr bool kSubSectionComparable = requires(const Value& value) {
    value.IsDataSame(value);
}
|| requires(const Value& value) { value.front().IsDataSame(value.front()); }
|| requires(const Value& value) { value.front().first == value.front().first; }
|| std::is_arithmetic_v<Value> || std::is_same_v<Value, CString> || std::is_same_v<Value, std::map<CString, CString>>;

struct SameSubSectionField {
    template <class Value>
    requires kSubSectionComparable<Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (requires { a.front().IsDataSame(b.front()); }) {
            return IsSameRecordList(a, b);
        } else {
            return record_fields::DataSame()(a, b);
        }
    }
};

// A list of bar or tendon records long enough to be stored side by side:
// a section of a finely divided girder holds many, and storing them is
// most of the cache's archive.
constexpr std::size_t kRecordsPerStoredBlock = 8;
constexpr UINT kStoredBlockGrowBytes = 1 << 16;

// The records stored as ArchiveValue stores the list, its count and then
// each record, but in blocks side by side, each block into memory by an
// archive of its own, the blocks' bytes then written in order. A record's
// bytes are its own values alone (it holds no object that the archive
// numbers), so that they are those it writes into the project's archive.
template <class Record>
void StoreSideBySide(CArchive& ar, std::vector<Record>& records) {
    ar << static_cast<int>(records.size());
    const std::size_t blocks = (records.size() + kRecordsPerStoredBlock - 1) / kRecordsPerStoredBlock;
    std::vector<std::string> stored(blocks);
    tbb::parallel_for(std::size_t{0}, blocks, [&records, &stored](std::size_t block) {
        CMemFile memory(kStoredBlockGrowBytes);
        CArchive part(&memory, CArchive::store);
        const std::size_t end = std::min(records.size(), (block + 1) * kRecordsPerStoredBlock);
        for (std::size_t k = block * kRecordsPerStoredBlock; k < end; ++k) record_fields::ArchiveValue(part, records[k]);
        part.Close();
        stored[block].assign(reinterpret_cast<const char*>(memory.GetData()),
                             static_cast<std::size_t>(memory.GetLength()));
    });
    for (const std::string& bytes : stored) ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

// The bar and tendon records of an element end in the archive: a long
// list stored side by side, anything else as ArchiveValue has it.
struct RecordsInArchive {
    template <class Record>
    static void Archive(CArchive& ar, std::vector<Record>& records) {
        if (ar.IsStoring() && records.size() > kRecordsPerStoredBlock) {
            StoreSideBySide(ar, records);
            return;
        }
        record_fields::ArchiveValue(ar, records);
    }
};

// The bar and tendon records have no JSON form: their count is kept, each
// as a null entry; anything but an array reads as none. The archive holds
// the records themselves.
struct CountInJson {
    template <class Record>
    static void Archive(CArchive& ar, std::vector<Record>& records) {
        RecordsInArchive::Archive(ar, records);
    }
    template <class Record>
    static void WriteJson(Json::Value& value, const std::vector<Record>& records) {
        value = Json::Value(Json::arrayValue);
        for (size_t i = 0; i < records.size(); ++i) value.append(Json::Value());
    }
    template <class Record>
    static void ReadJson(const Json::Value& value, std::vector<Record>& records) {
        records.assign(value.isArray() ? value.size() : 0, Record());
    }
};

// Bars or tendons: stored and copied, never compared, in the JSON form by
// their count, which a document without it reads as none.
template <class Owner, class Member>
auto Counted(const char* name, Member Owner::*member) {
    return Field(name, member).Without(kCompare).AbsentReadsNull().template StoredAs<CountInJson>();
}

// The user-given properties in JSON: an object of texts by key. Reading
// replaces them; anything but an object reads as none.
struct PropertyObject {
    static void WriteJson(Json::Value& value, const std::map<CString, CString>& properties) {
        value = Json::Value(Json::objectValue);
        for (const auto& [key, text] : properties) value[key.GetString()] = text.GetString();
    }
    static void ReadJson(const Json::Value& value, std::map<CString, CString>& properties) {
        std::map<CString, CString> read;
        if (value.isObject()) {
            for (const std::string& key : value.getMemberNames()) read[CString(key.c_str())] = JsonText(value[key]);
        }
        properties = std::move(read);
    }
};

}  // namespace

const auto& CVND_SubSection::FieldsBeforeProperties() {
    using Sub = CVND_SubSection;
    static const auto table = Fields(
        Field("m_strName", &Sub::m_strName).AbsentReadsNull(), Field("m_MatInfo", &Sub::m_MatInfo).Without(kJson),
        Field("m_dPerimeterLen", &Sub::m_dPerimeterLen).Without(kCompare).AbsentReadsNull(),
        Field("m_bAntitorque", &Sub::m_bAntitorque).AbsentReadsNull(),
        Field("m_nAutoStressPoint", &Sub::m_nAutoStressPoint),
        Field("m_StressPointList", &Sub::m_StressPointList).AbsentReadsNull(),
        Field("m_vecConsPoint", &Sub::m_vecConsPoint), Field("m_bMainSection", &Sub::m_bMainSection).AbsentReadsNull(),
        Counted("m_ThroughtSteels", &Sub::m_ThroughtSteels), Counted("m_ThroughtTendons", &Sub::m_ThroughtTendons),
        Computed("m_ThroughtSteels2", &Sub::m_ThroughtSteels2).StoredAs<RecordsInArchive>(),
        Computed("m_ThroughtTendons2", &Sub::m_ThroughtTendons2).StoredAs<RecordsInArchive>(),
        Property("m_fArea", &Sub::m_fArea).AbsentReadsNull(),
        Property("m_fIy", &Sub::m_fIy).AbsentReadsNull(), Property("m_fIz", &Sub::m_fIz).AbsentReadsNull(),
        Property("m_fJ", &Sub::m_fJ).AbsentReadsNull(),
        Property("m_fShearAreaY", &Sub::m_fShearAreaY).AbsentReadsNull(),
        Property("m_fShearAreaZ", &Sub::m_fShearAreaZ).AbsentReadsNull(),
        Property("m_fUpDistance", &Sub::m_fUpDistance).AbsentReadsNull(),
        Property("m_fDownDistance", &Sub::m_fDownDistance).AbsentReadsNull(),
        Property("m_fLeftDistance", &Sub::m_fLeftDistance).AbsentReadsNull(),
        Property("m_fRightDistance", &Sub::m_fRightDistance).AbsentReadsNull(),
        Property("m_fKu", &Sub::m_fKu).AbsentReadsNull(), Property("m_fKd", &Sub::m_fKd).AbsentReadsNull(),
        Property("m_fRou", &Sub::m_fRou).AbsentReadsNull(), Property("m_fxC", &Sub::m_fxC).AbsentReadsNull(),
        Property("m_fyC", &Sub::m_fyC).AbsentReadsNull(), Computed("m_fxs", &Sub::m_fxs),
        Computed("m_fys", &Sub::m_fys), Computed("m_fIww", &Sub::m_fIww), Computed("m_Mesh", &Sub::m_Mesh),
        Computed("m_Rect", &Sub::m_Rect).StoredAs<ArchivedRect>(), Computed("m_fValidArea", &Sub::m_fValidArea),
        Computed("m_fValidIy", &Sub::m_fValidIy), Computed("m_fValidxC", &Sub::m_fValidxC),
        Computed("m_fValidyC", &Sub::m_fValidyC), Computed("m_dLoadAge", &Sub::m_dLoadAge),
        Computed("m_dAlfaERatio", &Sub::m_dAlfaERatio),
        Computed("m_vecTorsionShearFactor", &Sub::m_vecTorsionShearFactor),
        Computed("m_vecExtData", &Sub::m_vecExtData), Field("m_nTriangleNum", &Sub::m_nTriangleNum));
    return table;
}

// Each later field with the version that added it: a field an older file
// lacks keeps its value, but the strengthening ranges, which it empties.
const auto& CVND_SubSection::FieldsAfterProperties() {
    using Sub = CVND_SubSection;
    static const auto table = Fields(
        Computed("m_vecValidItem", &Sub::m_vecValidItem), Field("m_nStrengthenType", &Sub::m_nStrengthenType),
        Field("m_nShapeType", &Sub::m_nShapeType), Field("m_SubBasic", &Sub::m_SubBasic).Without(kJson),
        Computed("m_fAreaM", &Sub::m_fAreaM).Since(3), Computed("m_fValidAreaM", &Sub::m_fValidAreaM).Since(4),
        Field("m_bNumerical", &Sub::m_bNumerical).Since(4),
        Field("m_vecStrengthenRange", &Sub::m_vecStrengthenRange).Since(5, {}).StoredAs<TextPairs>(),
        Field("m_nCorrugatedWebId", &Sub::m_nCorrugatedWebId).Without(kJson).Since(6),
        Field("spc_mothed_", &Sub::spc_mothed_).Without(kCompare).Since(7),
        Field("m_bBattenPlate", &Sub::m_bBattenPlate).Without(kJson).Since(8),
        Computed("install_index_", &Sub::install_index_).Since(9), Computed("m_fyCOrg", &Sub::m_fyCOrg).Since(10),
        Computed("m_fIyOrg", &Sub::m_fIyOrg).Since(10), Computed("m_fValidyCOrg", &Sub::m_fValidyCOrg).Since(10),
        Computed("m_fValidIyOrg", &Sub::m_fValidIyOrg).Since(10),
        Computed("pouring_index_", &Sub::pouring_index_).Since(11),
        Computed("m_dLoadAge2", &Sub::m_dLoadAge2).Since(12));
    return table;
}

// The user-given properties are archived by hand (the first version held
// numbers), the flag of the automatic stress points only copied.
const auto& CVND_SubSection::FieldTable() {
    using Sub = CVND_SubSection;
    static const auto table =
        std::tuple_cat(FieldsBeforeProperties(),
                       Fields(Field("m_mapProperty", &Sub::m_mapProperty).Without(kArchive).StoredAs<PropertyObject>(),
                              Field("is_auto_stresspoint_", &Sub::is_auto_stresspoint_).Without(kEveryForm & ~kCopy)),
                       FieldsAfterProperties());
    return table;
}

void CVND_SubSection::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSubSectionArchiveVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldsBeforeProperties(), version);
    SerializePropertyMap(ar, version);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldsAfterProperties(), version);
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

// The material by hand. A key the document lacks leaves its field as the
// sub-section holds it, but the keys every document has held, which read
// as empty or 0, the material, which a document without it empties, and
// the bars and tendons, which the document sizes.
void CVND_SubSection::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
    m_MatInfo.ToJsonValue(value["m_MatInfo"]);
}

void CVND_SubSection::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
    // The material key reads its own keys as texts: a missing key is an
    // empty key, and a material key that is no record is refused.
    m_MatInfo = VND_MatInfo();
    if (value.isMember("m_MatInfo")) m_MatInfo.FromJsonValue(value["m_MatInfo"]);
}

// The links to the component and the section instance and, unless a copy
// without caches is under way, the outline polygons and the solid heights
// and widths go with the fields.
void CVND_SubSection::Copy(const CVND_SubSection& other) {
    if (&other == this) return;
    // The polygons are overwritten below; taken out of the way of the
    // clearing, they keep their storage for the copy.
    std::vector<CVnPolygon2D> polygons;
    {
        std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
        polygons.swap(m_vecPolygon);
    }
    Clear();
    record_fields::CopyFields(*this, other, FieldTable());
    m_pComponent = other.m_pComponent;
    m_pSectionInst = other.m_pSectionInst;
    // The clearing above left the caches empty.
    if (!SubSectionCopyWithoutCaches::Active()) {
        polygons = other.m_vecPolygon;
        m_vecPolygon.swap(polygons);
        m_mapSolidHeight = other.m_mapSolidHeight;
        m_mapSolidWidth = other.m_mapSolidWidth;
    }
}

// What the user gives; the perimeter within a millionth.
bool CVND_SubSection::IsDataSame(const CVND_SubSection& other) const {
    return std::fabs(m_dPerimeterLen - other.m_dPerimeterLen) <= kPerimeterTolerance &&
           record_fields::SameFields(*this, other, FieldTable(), SameSubSectionField());
}
