#include "modelkeeper/component/curve/CMasonryAttribute.h"

#include <cmath>

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kMasonryAttributeVersion = 1;
constexpr double kMasonryAttributeValueTolerance = 1e-6;

// Values within the tolerance, the bound included.
struct MasonryValuesSame {
    bool operator()(double a, double b) const { return std::fabs(a - b) <= kMasonryAttributeValueTolerance; }
};

const auto& MasonryAttributeFields() {
    using record_fields::Field;
    using Record = CMasonryAttribute;
    static const auto table =
        record_fields::Fields(Field("m_dValue1", &Record::m_dValue1), Field("m_dValue2", &Record::m_dValue2),
                              Field("m_nParam1", &Record::m_nParam1), Field("m_nParam2", &Record::m_nParam2),
                              Field("m_nParam3", &Record::m_nParam3), Field("m_NodeSet1", &Record::m_NodeSet1),
                              Field("m_NodeSet2", &Record::m_NodeSet2), Field("m_NodeSet3", &Record::m_NodeSet3));
    return table;
}

}  // namespace

void CMasonryAttribute::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kMasonryAttributeVersion);
    record_fields::ArchiveFields(ar, *this, MasonryAttributeFields());
}

bool CMasonryAttribute::IsDataSame(const CMasonryAttribute& other) const {
    return record_fields::SameFields(*this, other, MasonryAttributeFields(), curve_fields::SameBy{MasonryValuesSame()});
}

void CMasonryAttribute::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, MasonryAttributeFields());
}

void CMasonryAttribute::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, MasonryAttributeFields());
}
