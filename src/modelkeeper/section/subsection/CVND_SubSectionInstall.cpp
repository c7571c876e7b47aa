#include "modelkeeper/section/subsection/CVND_SubSectionInstall.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSubSectionInstallVersion = 1;

using record_fields::Field;

}  // namespace

const auto& CVND_SubSectionInstall::FieldTable() {
    using I = CVND_SubSectionInstall;
    static const auto table =
        record_fields::Fields(Field("m_strSubSection", &I::m_strSubSection),
                              Field("m_nInstallIndex", &I::m_nInstallIndex), Field("m_nInstallType", &I::m_nInstallType));
    return table;
}

bool CVND_SubSectionInstall::IsDataSame(const CVND_SubSectionInstall& other) const {
    return record_fields::SameFields(*this, other, FieldTable());
}

void CVND_SubSectionInstall::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSubSectionInstallVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_SubSectionInstall::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SubSectionInstall::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}
