#include "resulthub/records/overturning/VnOverTurnBodyCalc.h"

namespace VnData {

int VnOverTurnBodyCalc::GetSupportID(int column) const {
    const auto found = m_mapSupportColumn.find(column);
    return found == m_mapSupportColumn.end() ? -1 : found->second;
}

}  // namespace VnData
