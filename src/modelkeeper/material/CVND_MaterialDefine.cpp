#include "modelkeeper/material/CVND_MaterialDefine.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/material/CVND_Material.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int kMaterialDefineArchiveVersion = 5;
constexpr double kMaterialDefineValueTolerance = 1e-6;

// Numbers within the tolerance, anything else by its own comparison.
struct DefineFieldsSame {
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (std::is_floating_point_v<Value>) {
            return IsSameDouble(a, b, kMaterialDefineValueTolerance);
        } else {
            return record_fields::DataSame()(a, b);
        }
    }
};

}  // namespace

CVND_MaterialDefine::CVND_MaterialDefine(const CString& name, VND_MatType type, const CString& codeName,
                                         const CString& remarks)
    : m_MatInfo(name, type), m_strCodeName(codeName), m_strRemarks(remarks) {}

// The user values came later, each in the version named; an older archive
// leaves them as the definition holds them. The id follows right after the
// texts, unlike a material's form.
const auto& CVND_MaterialDefine::FieldTable() {
    using record_fields::Field;
    using Define = CVND_MaterialDefine;
    static const auto table = record_fields::Fields(
        Field("m_MatInfo", &Define::m_MatInfo), Field("m_strCodeName", &Define::m_strCodeName),
        Field("m_strRemarks", &Define::m_strRemarks), Field("m_nID", &Define::m_nID).StoredAs<int>(),
        Field("m_fExtraValue", &Define::m_fExtraValue).Since(2),
        Field("m_nFactorSwitch", &Define::m_nFactorSwitch).Since(3), Field("m_fFactor1", &Define::m_fFactor1).Since(4),
        Field("m_fFactor2", &Define::m_fFactor2).Since(4));
    return table;
}

void CVND_MaterialDefine::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kMaterialDefineArchiveVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
    if (!ar.IsStoring()) ApplyOldFactorRule(version, m_nFactorSwitch, m_fFactor1, m_fFactor2);
}

void CVND_MaterialDefine::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

// Read into a copy, so that a refused document leaves the definition as it
// was. The reference and the two texts are read whether the document holds
// them or not, as they always were: a missing text is refused as the JSON
// library refuses a null one. Any other key the document lacks leaves its
// field as it is.
void CVND_MaterialDefine::FromJsonValue(const Json::Value& value) {
    CVND_MaterialDefine read = *this;
    record_fields::ReadJsonValue(value["m_MatInfo"], read.m_MatInfo);
    record_fields::ReadJsonValue(value["m_strCodeName"], read.m_strCodeName);
    record_fields::ReadJsonValue(value["m_strRemarks"], read.m_strRemarks);
    record_fields::ReadJsonFields(value, read, FieldTable());
    *this = read;
}

bool CVND_MaterialDefine::IsDataSame(const CVND_MaterialDefine& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), DefineFieldsSame());
}
