#include "platform/pierbase/UserLoad.h"

namespace vn_substructure {

void UserLoad::Rename(bool vehicle) {
    if (vehicle && !m_strText.IsEmpty()) m_strName = m_strLoadType + "-" + m_strText;
}

}  // namespace vn_substructure
