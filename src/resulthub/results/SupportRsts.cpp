#include "resulthub/results/SupportRsts.h"

namespace VnData {

bool SupportRsts::Find(unsigned int id, SupportRst& out) const {
    const auto found = m_mapSupport.find(static_cast<int>(id));
    if (found == m_mapSupport.end()) return false;
    out = found->second;
    return true;
}

}  // namespace VnData
