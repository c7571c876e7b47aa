#include "modelkeeper/stage/records/InstallSectionInfo.h"

#include "platform/common/CompareTools.h"

bool InstallSectionInfo::operator==(const InstallSectionInfo& other) const {
    return m_nElementID == other.m_nElementID && m_strLeftSubSection == other.m_strLeftSubSection &&
           m_strRightSubSection == other.m_strRightSubSection && m_nKind == other.m_nKind &&
           IsEqualEps(m_dLeftLoadAge, other.m_dLeftLoadAge, -1) && IsEqualEps(m_dRightLoadAge, other.m_dRightLoadAge, -1);
}
