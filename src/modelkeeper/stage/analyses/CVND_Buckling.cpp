#include "modelkeeper/stage/analyses/CVND_Buckling.h"

#include <tuple>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"

namespace {

constexpr int kBucklingVersion = 1;
constexpr int kBucklingLoadVersion = 2;

using record_fields::Field;
using record_fields::kJson;

// A key the document lacks reads as 0 or empty; an empty list is written
// as null.
const auto& BucklingNameFields() {
    static const auto table =
        record_fields::Fields(Field("m_strName", &CVND_BucklingLoad::m_strName).AbsentReadsNull());
    return table;
}

// The load lists archived in place; the id has no JSON form.
const auto& BucklingLoadListFields() {
    using L = CVND_BucklingLoad;
    static const auto table = record_fields::Fields(
        Field("m_vecConcload", &L::m_vecConcload).StoredAs<ArchivedLoadList>().AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecLinearLoad", &L::m_vecLinearLoad).StoredAs<ArchivedLoadList>().AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecUniformLoad", &L::m_vecUniformLoad).StoredAs<ArchivedLoadList>().AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecForcedDisplace", &L::m_vecForcedDisplace)
            .StoredAs<ArchivedLoadList>()
            .AbsentReadsNull()
            .EmptyListAsNull(),
        Field("m_nId", &L::m_nId).Without(kJson));
    return table;
}

const auto& BucklingLoadFields() {
    static const auto table = std::tuple_cat(BucklingNameFields(), BucklingLoadListFields());
    return table;
}

// The index and the names have no JSON form.
const auto& BucklingFields() {
    using B = CVND_Buckling;
    static const auto table = record_fields::Fields(
        Field("m_nModeNum", &B::m_nModeNum).AbsentReadsNull(),
        Field("m_vecLoad", &B::m_vecLoad).StoredAs<ArchivedLoadList>().AbsentReadsNull().EmptyListAsNull(),
        Field("m_nIndex", &B::m_nIndex).Without(kJson), Field("m_vecNames", &B::m_vecNames).Without(kJson));
    return table;
}

}  // namespace

void CVND_BucklingLoad::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kBucklingLoadVersion);
    if (ar.IsStoring() || version > 1) {
        record_fields::ArchiveFields(ar, *this, BucklingLoadFields(), version);
        return;
    }
    // The first layout holds 8 bytes after the name that no member takes.
    CVND_BucklingLoad read = *this;
    record_fields::ArchiveFieldsInPlace(ar, read, BucklingNameFields());
    double passedOver = 0.0;
    ar >> passedOver;
    record_fields::ArchiveFieldsInPlace(ar, read, BucklingLoadListFields());
    *this = std::move(read);
}

void CVND_BucklingLoad::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, BucklingLoadFields());
}

void CVND_BucklingLoad::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, BucklingLoadFields());
}

bool CVND_BucklingLoad::IsDataSame(const CVND_BucklingLoad& other) const {
    return record_fields::SameFields(*this, other, BucklingLoadFields(), record_fields::RecordsAtMost{});
}

void CVND_BucklingLoad::RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) {
    std::erase_if(m_vecConcload, [&](const CVND_Concload& load) { return !load.m_Position.IsValidComponent(table); });
    const auto endsInvalid = [&](const auto& load) {
        return !load.m_StartPos.IsValidComponent(table) || !load.m_EndPos.IsValidComponent(table);
    };
    std::erase_if(m_vecLinearLoad, endsInvalid);
    std::erase_if(m_vecUniformLoad, endsInvalid);
}

void CVND_BucklingLoad::ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
    for (CVND_Concload& load : m_vecConcload) load.m_Position.ReplaceComponentName(oldName, newName, newId);
    for (CVND_LinearLoad& load : m_vecLinearLoad) {
        load.m_StartPos.ReplaceComponentName(oldName, newName, newId);
        load.m_EndPos.ReplaceComponentName(oldName, newName, newId);
    }
    for (CVND_UniformLoad& load : m_vecUniformLoad) {
        load.m_StartPos.ReplaceComponentName(oldName, newName, newId);
        load.m_EndPos.ReplaceComponentName(oldName, newName, newId);
    }
}

void CVND_BucklingLoad::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldFeature,
                                                         const CString& newFeature) {
    for (CVND_Concload& load : m_vecConcload)
        load.m_Position.ReplaceComponentNodeFeature(component, oldFeature, newFeature);
    for (CVND_LinearLoad& load : m_vecLinearLoad) {
        load.m_StartPos.ReplaceComponentNodeFeature(component, oldFeature, newFeature);
        load.m_EndPos.ReplaceComponentNodeFeature(component, oldFeature, newFeature);
    }
    for (CVND_UniformLoad& load : m_vecUniformLoad) {
        load.m_StartPos.ReplaceComponentNodeFeature(component, oldFeature, newFeature);
        load.m_EndPos.ReplaceComponentNodeFeature(component, oldFeature, newFeature);
    }
}

// Every stored version has the one layout, so the value is passed over.
void CVND_Buckling::Serialize(CArchive& ar) {
    int version = kBucklingVersion;
    if (ar.IsStoring()) {
        ar << version;
    } else {
        ar >> version;
    }
    record_fields::ArchiveFields(ar, *this, BucklingFields());
}

void CVND_Buckling::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, BucklingFields());
}

void CVND_Buckling::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, BucklingFields());
}

bool CVND_Buckling::IsDataSame(const CVND_Buckling& other) const {
    return record_fields::SameFields(*this, other, BucklingFields(), record_fields::RecordsAtMost{});
}
