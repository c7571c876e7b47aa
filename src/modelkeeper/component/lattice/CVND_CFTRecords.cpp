#include "modelkeeper/component/lattice/CVND_CFTRecords.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

// Ratios within this of each other (inclusive) count as the same.
constexpr double kRatioTolerance = 1e-6;

// In stored order; the JSON keys are the members' names.
const auto& CableNodeFields() {
    using record_fields::Field;
    using N = CVND_CFTCableNode;
    static const auto table =
        record_fields::Fields(Field("m_strNodeName", &N::m_strNodeName), Field("m_strBranchPipe", &N::m_strBranchPipe),
                              Field("m_nIndex", &N::m_nIndex), Field("m_dRatio", &N::m_dRatio));
    return table;
}

const auto& CheckingItemFields() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_vecPos", &CVND_CFTCheckingSectionItem::m_vecPos));
    return table;
}

}  // namespace

void CVND_CFTCableNode::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, CableNodeFields());
}

bool CVND_CFTCableNode::IsDataSame(const CVND_CFTCableNode& other) const {
    return record_fields::SameFields(*this, other, CableNodeFields(), record_fields::NumbersAtMost{kRatioTolerance});
}

void CVND_CFTCheckingSectionItem::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, CheckingItemFields());
}

// Plain == on doubles: exact, and a NaN never equals anything.
bool CVND_CFTCheckingSectionItem::IsDataSame(const CVND_CFTCheckingSectionItem& other) const {
    return record_fields::SameFields(*this, other, CheckingItemFields());
}

void CVND_CFTCableNode::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, CableNodeFields());
}

// Read into a copy, so that a value of the wrong type leaves the node as
// it was; a key the document lacks keeps its field.
void CVND_CFTCableNode::FromJsonValue(const Json::Value& value) {
    CVND_CFTCableNode read = *this;
    record_fields::ReadJsonFields(value, read, CableNodeFields());
    *this = read;
}

void CVND_CFTCheckingSectionItem::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, CheckingItemFields());
}

void CVND_CFTCheckingSectionItem::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, CheckingItemFields());
}
