#include "modelkeeper/component/general/CVND_ConsElements.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kConsElementsVersion = 2;
constexpr int kIdVersion = 2;

const auto& ConsElementsFields() {
    using record_fields::Field;
    using Elements = CVND_ConsElements;
    static const auto table = record_fields::Fields(Field("m_strName", &Elements::m_strName),
                                                    Field("m_vecElementID", &Elements::m_vecElementID),
                                                    Field("m_nID", &Elements::m_nID).Since(kIdVersion));
    return table;
}

}  // namespace

void CVND_ConsElements::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kConsElementsVersion);
    record_fields::ArchiveFields(ar, *this, ConsElementsFields(), version);
}

bool CVND_ConsElements::IsDataSame(const CVND_ConsElements& other) const {
    return record_fields::SameFields(*this, other, ConsElementsFields());
}

void CVND_ConsElements::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ConsElementsFields());
}

// Everything is read before anything held is replaced.
void CVND_ConsElements::FromJsonValue(const Json::Value& value) {
    CVND_ConsElements read = *this;
    record_fields::ReadJsonFields(value, read, ConsElementsFields());
    *this = std::move(read);
}
