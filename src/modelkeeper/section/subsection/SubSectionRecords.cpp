#include "modelkeeper/section/subsection/SubSectionRecords.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {
constexpr int kExtDataVersion = 1;
constexpr int kSubSectionRecordsBasicVersion = 1;
}  // namespace

void SectionExtData::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kExtDataVersion);
    SerializeFields(ar, m_dWarping, m_dShear1, m_dShear2, m_dShear3, m_dShear4);
}

void CVND_SubSection_basic::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSubSectionRecordsBasicVersion);
    SerializeFields(ar, m_nFirst, m_nValidWidthSide);
}
