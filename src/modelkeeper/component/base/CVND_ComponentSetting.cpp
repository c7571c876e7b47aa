#include "modelkeeper/component/base/CVND_ComponentSetting.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kVersion = 1;

}  // namespace

void CVND_ComponentSetting::Serialize(CArchive& ar) {
    SerializeVersion(ar, kVersion);
    SerializeFields(ar, m_nFirst, m_dValue, m_nSecond, m_nThird);
}

bool CVND_ComponentSetting::IsDataSame(const CVND_ComponentSetting& other) const {
    return m_nFirst == other.m_nFirst && IsSameDouble(m_dValue, other.m_dValue, 1e-6) &&
           m_nSecond == other.m_nSecond && m_nThird == other.m_nThird;
}
