#include "modelkeeper/component/cable/CVND_SMCNodeInfo.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSMCNodeInfoArchiveVersion = 3;
constexpr int kSecondValueVersion = 2;
constexpr int kAxesVersion = 3;
constexpr double kSMCNodeInfoSameTolerance = 1e-6;

// An axis: in the archive by its own form, in the JSON document as the
// array [x, y, z]; anything but an array of three leaves it as it is.
struct AxisForm {
    static void Archive(CArchive& ar, CQVMathLib2::Vector3d& axis) { record_fields::ArchiveValue(ar, axis); }
    static void WriteJson(Json::Value& value, const CQVMathLib2::Vector3d& axis) {
        value = Json::Value(Json::arrayValue);
        value.append(axis.x);
        value.append(axis.y);
        value.append(axis.z);
    }
    static void ReadJson(const Json::Value& value, CQVMathLib2::Vector3d& axis) {
        if (!value.isArray() || value.size() != 3) return;
        axis = {value[0].asDouble(), value[1].asDouble(), value[2].asDouble()};
    }
};

// In the archive's order with the version that added each; the second
// flag, the second point and the axes take no part in the comparison.
const auto& NodeInfoFields() {
    using record_fields::Field;
    using Info = CVND_SMCNodeInfo;
    constexpr unsigned kCompare = record_fields::kCompare;
    static const auto table = record_fields::Fields(
        Field("m_strNodeName", &Info::m_strNodeName), Field("m_ptNode", &Info::m_ptNode),
        Field("m_dValue1", &Info::m_dValue1), Field("m_nFlag1", &Info::m_nFlag1),
        Field("m_dValue2", &Info::m_dValue2).Since(kSecondValueVersion),
        Field("m_nFlag2", &Info::m_nFlag2).Since(kAxesVersion).Without(kCompare),
        Field("m_ptNode2", &Info::m_ptNode2).Since(kAxesVersion).Without(kCompare),
        Field("m_Vector1", &Info::m_Vector1).StoredAs<AxisForm>().Since(kAxesVersion).Without(kCompare),
        Field("m_Vector2", &Info::m_Vector2).StoredAs<AxisForm>().Since(kAxesVersion).Without(kCompare));
    return table;
}

}  // namespace

void CVND_SMCNodeInfo::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSMCNodeInfoArchiveVersion);
    record_fields::ArchiveFields(ar, *this, NodeInfoFields(), version);
}

bool CVND_SMCNodeInfo::IsDataSame(const CVND_SMCNodeInfo& other) const {
    return record_fields::SameFields(*this, other, NodeInfoFields(),
                                     record_fields::NumbersAtMost{kSMCNodeInfoSameTolerance});
}

void CVND_SMCNodeInfo::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, NodeInfoFields());
}

void CVND_SMCNodeInfo::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, NodeInfoFields());
}
