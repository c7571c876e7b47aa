#include "modelkeeper/loads/operation/CVND_ConcurrentReaction.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/loads/operation/OperationJsonLists.h"

namespace {

constexpr int kConcurrentReactionVersion = 2;

using record_fields::Field;
using Entries = operation_json::EntryList<false>;

// The archive's order, the links and the ids added by version 2. In the
// JSON form the lists are arrays, empty ones too; a missing key keeps its
// field, and the name and the entries are read by the document's own
// conversion, as they always were.
const auto& ConcurrentReactionFields() {
    using Reaction = CVND_ConcurrentReaction;
    static const auto table = record_fields::Fields(
        Field("m_strName", &Reaction::m_strName).TextConverted(),
        Field("m_vecSupportName", &Reaction::m_vecSupportName).StoredAs<Entries>(),
        Field("m_vecElasticLinkName", &Reaction::m_vecElasticLinkName).StoredAs<Entries>().Since(2),
        Field("m_vecSupportID", &Reaction::m_vecSupportID).StoredAs<Entries>().Since(2),
        Field("m_vecElasticLinkID", &Reaction::m_vecElasticLinkID).StoredAs<Entries>().Since(2));
    return table;
}

}  // namespace

void CVND_ConcurrentReaction::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kConcurrentReactionVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, ConcurrentReactionFields(), version);
}

bool CVND_ConcurrentReaction::IsDataSame(const CVND_ConcurrentReaction& other) const {
    return record_fields::SameFields(*this, other, ConcurrentReactionFields());
}

void CVND_ConcurrentReaction::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ConcurrentReactionFields());
}

void CVND_ConcurrentReaction::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, ConcurrentReactionFields());
}
