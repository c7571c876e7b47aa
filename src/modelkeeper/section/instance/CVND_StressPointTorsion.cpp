#include "modelkeeper/section/instance/CVND_StressPointTorsion.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {
constexpr int kStressPointTorsionVersion = 1;
}  // namespace

void CVND_StressPointTorsion::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kStressPointTorsionVersion);
    SerializeFields(ar, m_strPointName, m_strSubSection, m_dX, m_dY, m_dTaoxy, m_dTaoxz, m_dW, m_dWarpTao1,
                    m_dWarpTao2, m_dWarpTao3, m_dWarpTao4);
}
