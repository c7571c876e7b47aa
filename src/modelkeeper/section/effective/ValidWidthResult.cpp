#include "modelkeeper/section/effective/ValidWidthResult.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {
constexpr int kValidWidthResultVersion = 2;
}  // namespace

void ValidWidthResult::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kValidWidthResultVersion);
    SerializeFields(ar, m_dTopLeft, m_dTopRight, m_dBotLeft, m_dBotRight, m_dTopLeftValid, m_dTopRightValid,
                    m_dBotLeftValid, m_dBotRightValid, m_dTopLeftCoef, m_dTopRightCoef, m_dBotLeftCoef,
                    m_dBotRightCoef, m_dTopWeb, m_dBotWeb, m_nSideMode);
    if (version < 2) return;
    SerializeFields(ar, m_dTopLeftX, m_dTopValidLeftX, m_dTopRightX, m_dTopValidRightX, m_dTopPos, m_dBotLeftX,
                    m_dBotValidLeftX, m_dBotRightX, m_dBotValidRightX, m_dBotPos, m_nWebSide);
}
