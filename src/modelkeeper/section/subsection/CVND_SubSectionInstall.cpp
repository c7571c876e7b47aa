#include "modelkeeper/section/subsection/CVND_SubSectionInstall.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {
constexpr int kSubSectionInstallVersion = 1;
}  // namespace

void CVND_SubSectionInstall::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSubSectionInstallVersion);
    SerializeFields(ar, m_strSubSection, m_nInstallIndex, m_nInstallType);
}
