#include "modelkeeper/section/template/CVND_SectPosVariable.h"

#include <cmath>

#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectPosVariableVersion = 1;
constexpr double kSectPosVariableNumberTolerance = 1e-6;

}  // namespace

bool CVND_NamedNumber::IsDataSame(const CVND_NamedNumber& other) const {
    return m_strName == other.m_strName && std::fabs(m_dValue - other.m_dValue) < kSectPosVariableNumberTolerance;
}

void CVND_NamedNumber::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSectPosVariableVersion);
    SerializeFields(ar, m_strName, m_dValue);
}
