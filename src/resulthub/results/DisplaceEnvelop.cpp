#include "resulthub/results/DisplaceEnvelop.h"

#include "modelkeeper/resulthubcenter/vndefine.h"

namespace VnData {

bool DisplaceEnvelop::GetDisp(int envelope, Displace& d) const {
    if (m_vecMax.size() != m_vecMin.size()) return false;
    const int component = Vn::PIndex(envelope);
    if (component < 1 || component > static_cast<int>(m_vecMax.size())) return false;
    d = (Vn::IsMax(envelope) ? m_vecMax : m_vecMin)[static_cast<std::size_t>(component - 1)];
    return true;
}

}  // namespace VnData
