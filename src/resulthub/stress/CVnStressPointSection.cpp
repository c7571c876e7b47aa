#include "resulthub/stress/CVnStressPointSection.h"

#include <algorithm>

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

const Vn::VnStressPoint* CVnStressPointSection::GetPoint(int index) const {
    if (index < 1 || index > static_cast<int>(m_vecPoint.size())) return nullptr;
    return &m_vecPoint[static_cast<std::size_t>(index - 1)];
}

bool CVnStressPointSection::GetPoint(int index, Vn::VnStressPoint& out) const {
    const Vn::VnStressPoint* point = GetPoint(index);
    if (!point) return false;
    out = *point;
    return true;
}

bool CVnStressPointSection::IsSteelHavePoint(unsigned bar) const {
    return std::any_of(m_vecPoint.begin(), m_vecPoint.end(), [bar](const Vn::VnStressPoint& point) {
        return point.GetPointType() == Vn::POINT_BAR && point.m_pSteelData && point.m_pSteelData->m_nKind >= 0 &&
               static_cast<unsigned>(point.m_pSteelData->m_nKind) == bar;
    });
}

bool CVnStressPointSection::IsAssistPoint(int index) const {
    const Vn::VnStressPoint* point = GetPoint(index);
    return point && point->IsAssistPoint();
}

bool CVnStressPointSection::GetPoints(int kind, std::vector<Vn::VnStressPoint>& out) const {
    out.clear();
    for (const Vn::VnStressPoint& point : m_vecPoint) {
        if (kind == Vn::POINT_ALL || point.GetPointType() == kind) out.push_back(point);
    }
    return !out.empty();
}

bool CVnStressPointSection::FindPoint(int subSection, const CString& name, Vn::VnStressPoint& out) const {
    for (const Vn::VnStressPoint& point : m_vecPoint) {
        if (point.m_strName == name && point.GetPartID() == subSection) {
            out = point;
            return true;
        }
    }
    if (m_vecPoint.empty()) return false;
    std::vector<const Vn::VnStressPoint*> inPart;
    for (const Vn::VnStressPoint& point : m_vecPoint) {
        if (point.GetPartID() == subSection) inPart.push_back(&point);
    }
    if (inPart.empty()) {
        out = m_vecPoint.front();
        return true;
    }
    std::stable_sort(inPart.begin(), inPart.end(),
                     [](const Vn::VnStressPoint* a, const Vn::VnStressPoint* b) { return *a < *b; });
    out = name == "TOP" ? *inPart.back() : *inPart.front();
    return true;
}

bool CVnStressPointSection::GetSteelBarPoint(int, Vn::STEEL_POSITION position, Vn::VnStressPoint& out) const {
    const int wanted = position == Vn::STEEL_POSITION_ANY ? 1 : static_cast<int>(position);
    int place = 0;
    for (const Vn::VnStressPoint& point : m_vecPoint) {
        if (point.m_MatInfo.m_MatType != VND_MAT_BAR) continue;
        if (++place == wanted) {
            out = point;
            return true;
        }
    }
    return false;
}
