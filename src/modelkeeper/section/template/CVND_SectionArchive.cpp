// The stored forms of a section template, the project archive and JSON,
// and its copy and comparison, all from one table of its fields.
#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/section/template/SectionRecordFields.h"

namespace {

constexpr int kSectionArchiveVersion = 9;
// The first stored form held the user-given properties as numbers.
constexpr int kSectionArchiveNumericPropertyVersion = 1;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kArchive;
using record_fields::kCompare;
using record_fields::kJson;
using section_record_fields::Added;
using section_record_fields::Copied;
using section_record_fields::JsonList;
using section_record_fields::Stored;

// Per entry a key and a text map. Loading reads into the maps held: a key
// held already takes the stored map, and a key the archive lacks keeps its
// own.
struct MergedTextMaps {
    template <class Key>
    static void Archive(CArchive& ar, std::map<Key, CVND_Section::TextMap>& maps) {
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
};

// Records by their own comparison, lists of records entry by entry, lists
// of owned objects entry by entry and class by class, anything else by its
// equality.
template <class Value>
concept SectionComparable = requires(const Value& value) { value.IsDataSame(value); } ||
                            requires(const Value& value) { value.front().IsDataSame(value.front()); } ||
                            requires(const Value& value) { value.front()->IsDataSame(*value.front()); } ||
                            std::equality_comparable<Value>;

template <class Object>
bool SameOwnedRecords(const std::vector<std::unique_ptr<Object>>& a, const std::vector<std::unique_ptr<Object>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t index = 0; index < a.size(); ++index) {
        const Object* mine = a[index].get();
        const Object* theirs = b[index].get();
        if (!mine || !theirs || mine->GetRuntimeClass() != theirs->GetRuntimeClass() || !mine->IsDataSame(*theirs))
            return false;
    }
    return true;
}

struct SameSectionField {
    template <class Value>
        requires SectionComparable<Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (requires { a.front().IsDataSame(b.front()); }) {
            return IsSameRecordList(a, b);
        } else if constexpr (requires { a.front()->IsDataSame(*b.front()); }) {
            return SameOwnedRecords(a, b);
        } else {
            return record_fields::DataSame()(a, b);
        }
    }
};

}  // namespace

// The lists every stored version holds, up to the template's id. The id,
// which names the template rather than what it holds, is not compared.
const auto& CVND_Section::FieldsBeforeProperties() {
    using S = CVND_Section;
    static const auto table =
        Fields(JsonList("m_VarList", &S::m_VarList), Added("m_PosVarList", &S::m_PosVarList),
               JsonList("m_vecSubSection", &S::m_vecSubSection),
               Field("m_Basic", &S::m_Basic).AbsentReadsNull(), JsonList("m_vecSeat", &S::m_vecSeat),
               JsonList("m_vecAnchorPoint", &S::m_vecAnchorPoint),
               JsonList("m_vecSteelReferPoint", &S::m_vecSteelReferPoint),
               JsonList("m_vecStressPoint", &S::m_vecStressPoint), JsonList("m_vecValidWidth", &S::m_vecValidWidth),
               Added("m_vecSubSectionInstall", &S::m_vecSubSectionInstall),
               Stored("m_Script", &S::m_Script), Stored("m_vecRib", &S::m_vecRib),
               // A document written before the torsion data had a JSON form
               // leaves them as they are.
               Field("m_Torsion", &S::m_Torsion), Added("m_vecObliqueSteelPlate", &S::m_vecObliqueSteelPlate),
               Added("m_vecFiberCloth", &S::m_vecFiberCloth), Stored("m_nId", &S::m_nId).Without(kCompare));
    return table;
}

// Each later field with the version that added it; a field an older file
// lacks keeps its value.
const auto& CVND_Section::FieldsAfterProperties() {
    using S = CVND_Section;
    static const auto table =
        Fields(Stored("m_nSectionKind", &S::m_nSectionKind), Added("m_vecIsotherm", &S::m_vecIsotherm).Since(3),
               Added("m_vecPastedSection", &S::m_vecPastedSection).Since(4),
               Added("m_vecCorrugatedSteelWeb", &S::m_vecCorrugatedSteelWeb).Since(5),
               Field("m_bCorrugatedWebSection", &S::m_bCorrugatedWebSection).Since(6),
               Added("m_vecConsPoint", &S::m_vecConsPoint).Since(7),
               Stored("m_mapIdTexts", &S::m_mapIdTexts).Since(8).StoredAs<MergedTextMaps>(),
               Stored("m_mapNameTexts", &S::m_mapNameTexts).Since(9).StoredAs<MergedTextMaps>());
    return table;
}

// The user-given properties are archived by hand (the first version held
// numbers); the owning entry and the position label are only copied.
const auto& CVND_Section::FieldTable() {
    using S = CVND_Section;
    static const auto table = std::tuple_cat(
        FieldsBeforeProperties(),
        Fields(Field("m_mapProperty", &S::m_mapProperty).Without(kArchive | kJson),
               Copied("m_pSectionEntry", &S::m_pSectionEntry), Copied("m_strPosLabel", &S::m_strPosLabel)),
        FieldsAfterProperties());
    return table;
}

void CVND_Section::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionArchiveVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldsBeforeProperties(), version);
    SerializePropertyMap(ar, version);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldsAfterProperties(), version);
}

void CVND_Section::SerializePropertyMap(CArchive& ar, int version) {
    if (ar.IsLoading() && version == kSectionArchiveNumericPropertyVersion) {
        LoadNumericTextMap(ar, m_mapProperty);
    } else {
        SerializeTextMap(ar, m_mapProperty);
    }
}

void CVND_Section::ToJsonValue(Json::Value& value) const { record_fields::WriteJsonFields(value, *this, FieldTable()); }

void CVND_Section::FromJsonValue(const Json::Value& value) { record_fields::ReadJsonFields(value, *this, FieldTable()); }

void CVND_Section::Copy(const CVND_Section& other) {
    if (this == &other) return;
    record_fields::CopyFields(*this, other, FieldTable());
}

bool CVND_Section::IsDataSame(const CVND_Section& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), SameSectionField());
}
