#include "modelkeeper/component/lattice/CVND_CFTBranchPipeItem.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

// Radii and thicknesses within this of each other (inclusive, in their own
// unit) count as the same; texts and the type only when equal.
constexpr double kCFTBranchPipeItemValueTolerance = 1e-6;

// In stored order; a key the document lacks keeps its field.
const auto& BranchPipeFields() {
    using record_fields::Field;
    using P = CVND_CFTBranchPipeItem;
    static const auto table = record_fields::Fields(
        Field("m_strName", &P::m_strName), Field("m_strStartEnd", &P::m_strStartEnd),
        Field("m_strEndEnd", &P::m_strEndEnd), Field("m_dRadius", &P::m_dRadius),
        Field("m_dThickness", &P::m_dThickness), Field("m_nBranchType", &P::m_nBranchType));
    return table;
}

}  // namespace

void CVND_CFTBranchPipeItem::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, BranchPipeFields());
}

bool CVND_CFTBranchPipeItem::IsDataSame(const CVND_CFTBranchPipeItem& other) const {
    return record_fields::SameFields(*this, other, BranchPipeFields(),
                                     record_fields::NumbersAtMost{kCFTBranchPipeItemValueTolerance});
}

void CVND_CFTBranchPipeItem::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, BranchPipeFields());
}

void CVND_CFTBranchPipeItem::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, BranchPipeFields());
}
