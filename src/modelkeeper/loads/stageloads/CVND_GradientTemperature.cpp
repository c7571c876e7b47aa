#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"

#include <tuple>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kGradientVersion = 2;

// Version 1 kept the mode first among texts and lists of text pairs that
// later versions no longer store.
void GradientSkipTextPairs(CArchive& ar) {
    const int count = ReadStoredCount(ar);
    for (int pair = 0; pair < count; ++pair) {
        CString first, second;
        ar >> first >> second;
    }
}

void GradientLoadFirstLayout(CArchive& ar, CString& mode, unsigned& id) {
    CString dropped;
    ar >> mode;
    GradientSkipTextPairs(ar);
    ar >> dropped;
    GradientSkipTextPairs(ar);
    ar >> id;
}

using record_fields::Field;
using record_fields::Fields;

// The archive's fields that every layout begins with.
const auto& GradientHeadFields() {
    using Gradient = CVND_GradientTemperature;
    static const auto table =
        Fields(Field("m_strName", &Gradient::m_strName), Field("m_sComponent", &Gradient::m_sComponent),
               Field("m_bVertical", &Gradient::m_bVertical));
    return table;
}

// The rest, in the second layout; the first keeps the pattern and the id
// elsewhere, and no isotherm flag. The id is archived and compared, never
// in the JSON form.
const auto& GradientTailFields() {
    using Gradient = CVND_GradientTemperature;
    static const auto table = Fields(Field("m_nID", &Gradient::m_nID).Since(2).Without(record_fields::kJson),
                                     Field("m_strPattern", &Gradient::m_strPattern).Since(2),
                                     Field("m_bIsotherm", &Gradient::m_bIsotherm).Since(2));
    return table;
}

// Every field; a missing key keeps its field.
const auto& GradientFields() {
    static const auto table = std::tuple_cat(GradientHeadFields(), GradientTailFields());
    return table;
}

}  // namespace

void CVND_GradientTemperature::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kGradientVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, GradientHeadFields(), version);
    if (!ar.IsStoring() && version == 1) GradientLoadFirstLayout(ar, m_strPattern, m_nID);
    record_fields::ArchiveFieldsInPlace(ar, *this, GradientTailFields(), version);
}

void CVND_GradientTemperature::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, GradientFields());
}

void CVND_GradientTemperature::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, GradientFields());
}

bool CVND_GradientTemperature::IsDataSame(const CVND_GradientTemperature& other) const {
    return record_fields::SameFields(*this, other, GradientFields(), record_fields::RecordsAtMost{});
}

CString CVND_GradientTemperature::GetName() const {
    CString name = m_strName;
    name.MakeUpper();
    return name;
}

int CVND_GradientTemperature::IsVertical(const CVNM_SynModel* model) const {
    (void)model;
    return m_strPattern.Find("横向") < 0 ? 1 : 0;
}

int CVND_GradientTemperature::IsVertical(const CVNF_Model* model) const {
    (void)model;
    return m_strPattern.Find("横向") < 0 ? 1 : 0;
}
