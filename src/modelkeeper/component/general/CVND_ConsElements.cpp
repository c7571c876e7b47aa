#include "modelkeeper/component/general/CVND_ConsElements.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kVersion = 2;

}  // namespace

void CVND_ConsElements::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kVersion);
    SerializeFields(ar, m_strName, m_vecElementID);
    if (version >= 2) SerializeFields(ar, m_nID);
}

bool CVND_ConsElements::IsDataSame(const CVND_ConsElements& other) const {
    return m_strName == other.m_strName && m_nID == other.m_nID && m_vecElementID == other.m_vecElementID;
}
