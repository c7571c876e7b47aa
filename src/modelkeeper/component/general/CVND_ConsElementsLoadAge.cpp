#include "modelkeeper/component/general/CVND_ConsElementsLoadAge.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kVersion = 2;

}  // namespace

void CVND_ConsElementsLoadAge::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kVersion);
    SerializeFields(ar, m_strName, m_vecLoadAge, m_vecCheckType);
    if (version >= 2) SerializeFields(ar, m_nID);
}

bool CVND_ConsElementsLoadAge::IsDataSame(const CVND_ConsElementsLoadAge& other) const {
    // == on doubles on purpose: the ages are compared without tolerance.
    return m_strName == other.m_strName && m_nID == other.m_nID && m_vecLoadAge == other.m_vecLoadAge &&
           m_vecCheckType == other.m_vecCheckType;
}
