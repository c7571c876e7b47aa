#include "modelkeeper/section/template/CVND_CompSectionItem.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kCompSectionItemVersion = 1;
constexpr double kPositionTolerance = 1e-6;

using record_fields::Field;
using record_fields::Fields;

const auto& CompSectionItemFields() {
    using Item = CVND_CompSectionItem;
    static const auto table =
        Fields(Field("m_SectName", &Item::m_SectName), Field("m_InsertPos", &Item::m_InsertPos),
               Field("m_StartPos", &Item::m_StartPos), Field("m_EndPos", &Item::m_EndPos),
               Field("m_dInsertPos", &Item::m_dInsertPos), Field("m_dStartPos", &Item::m_dStartPos),
               Field("m_dEndPos", &Item::m_dEndPos));
    return table;
}

}  // namespace

bool CVND_CompSectionItem::IsDataSame(const CVND_CompSectionItem& other) const {
    return record_fields::SameFields(*this, other, CompSectionItemFields(),
                                     record_fields::NumbersWithin{kPositionTolerance});
}

void CVND_CompSectionItem::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kCompSectionItemVersion);
    record_fields::ArchiveFields(ar, *this, CompSectionItemFields(), version);
}

void CVND_CompSectionItem::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, CompSectionItemFields());
}

// A key the document lacks leaves its field as the item holds it.
void CVND_CompSectionItem::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, CompSectionItemFields());
}
