#include "modelkeeper/component/base/CVND_Coeff.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"

namespace {

constexpr int kCoeffVersion = 2;
constexpr double kCoeffValueTolerance = 1e-6;

// A text the row's document must hold: a document without it, or holding
// no text there, is refused.
struct RequiredTextForm {
    static void Archive(CArchive& ar, CString& text) { record_fields::ArchiveValue(ar, text); }
    static void WriteJson(Json::Value& value, const CString& text) { value = text.GetString(); }
    static void ReadJson(const Json::Value& value, CString& text) { text = JsonText(value); }
};

// The row in the archive's order, the node set from version 2 (an older
// row leaves it as it is). A key the document lacks reads as 0 or, for the
// node set, as from null.
const auto& CoeffFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_dPos", &CVND_Coeff::m_dPos).AbsentReadsNull(),
        Field("m_dValue", &CVND_Coeff::m_dValue).AbsentReadsNull(),
        Field("m_strPos", &CVND_Coeff::m_strPos).StoredAs<RequiredTextForm>().AbsentReadsNull(),
        Field("m_NodeSet", &CVND_Coeff::m_NodeSet).Since(2).AbsentReadsNull());
    return table;
}

}  // namespace

void CVND_Coeff::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kCoeffVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, CoeffFields(), version);
}

bool CVND_Coeff::IsDataSame(const CVND_Coeff& other) const {
    return record_fields::SameFields(*this, other, CoeffFields(), record_fields::NumbersAtMost{kCoeffValueTolerance});
}

void CVND_Coeff::ToJsonValue(Json::Value& value) const { record_fields::WriteJsonFields(value, *this, CoeffFields()); }

void CVND_Coeff::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, CoeffFields());
}
