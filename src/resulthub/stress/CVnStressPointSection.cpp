#include "resulthub/stress/CVnStressPointSection.h"

CVnStressPointSection::~CVnStressPointSection() = default;

namespace {

int FindIn(const std::map<CString, int>& names, const CString& name) {
    const auto found = names.find(name);
    return found == names.end() ? 0 : found->second;
}

}  // namespace

int CVnStressPointSection::FindPointID(const CString& name, int subSection) const {
    const int index = subSection - 1;
    if (index >= 0 && index < static_cast<int>(m_vecPointName.size())) return FindIn(m_vecPointName[index], name);
    for (const std::map<CString, int>& names : m_vecPointName) {
        if (const int id = FindIn(names, name); id > 0) return id;
    }
    return 0;
}

bool CVnStressPointSection::GetPointName(int id, CString& out) const {
    if (id < 1 || id > static_cast<int>(m_vecPoint.size())) return false;
    out = m_vecPoint[id - 1].m_strName;
    return true;
}
