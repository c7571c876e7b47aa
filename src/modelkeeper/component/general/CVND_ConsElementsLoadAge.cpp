#include "modelkeeper/component/general/CVND_ConsElementsLoadAge.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int kConsElementsLoadAgeVersion = 2;
constexpr int kIdVersion = 2;

// Concrete bears a load only once it has set: an age of nought or less is
// none, nor one past the hundred years of a stage's longest duration. Such
// a slip is refused where it is entered, not left to the solution, whose
// creep and shrinkage cannot use it and go uncomputed.
constexpr model_record::FieldRange kLoadAgeRange = {"m_vecLoadAge", 0, 36525, "d", false};

// The ages are compared exactly, without a tolerance, on purpose.
const auto& LoadAgeFields() {
    using record_fields::Field;
    using Age = CVND_ConsElementsLoadAge;
    static const auto table = record_fields::Fields(
        Field("m_strName", &Age::m_strName), Field("m_vecLoadAge", &Age::m_vecLoadAge),
        Field("m_vecCheckType", &Age::m_vecCheckType), Field("m_nID", &Age::m_nID).Since(kIdVersion));
    return table;
}

}  // namespace

void CVND_ConsElementsLoadAge::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kConsElementsLoadAgeVersion);
    record_fields::ArchiveFields(ar, *this, LoadAgeFields(), version);
}

bool CVND_ConsElementsLoadAge::IsDataSame(const CVND_ConsElementsLoadAge& other) const {
    return record_fields::SameFields(*this, other, LoadAgeFields());
}

void CVND_ConsElementsLoadAge::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, LoadAgeFields());
}

// Everything is read before anything held is replaced.
void CVND_ConsElementsLoadAge::FromJsonValue(const Json::Value& value) {
    model_record::CheckJsonList("施工分段加载龄期", value, kLoadAgeRange);
    CVND_ConsElementsLoadAge read = *this;
    record_fields::ReadJsonFields(value, read, LoadAgeFields());
    *this = std::move(read);
}
