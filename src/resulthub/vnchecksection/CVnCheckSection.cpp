#include "resulthub/vnchecksection/CVnCheckSection.h"

#include <atomic>
#include <cstdlib>

#include "resulthub/stress/CVnStressPointSection.h"

CVnCheckSection::~CVnCheckSection() = default;

void CVnCheckSection::BindMaterial(const CVNM_Material* material) const {
    std::atomic_ref<const CVNM_Material*>(m_pBoundMaterial).store(material, std::memory_order_relaxed);
}

const CVNM_Material* CVnCheckSection::GetBoundMaterial() const {
    return std::atomic_ref<const CVNM_Material*>(m_pBoundMaterial).load(std::memory_order_relaxed);
}

int CVnCheckSection::GetSubSectionMatID(int subSection) const {
    const auto found = m_mapSubSectMat.find(subSection);
    return found == m_mapSubSectMat.end() ? 1 : std::abs(found->second);
}

const CVnFoldedPlateCheckSection* CVnCheckSection::GetPlateCheckSection() const {
    return m_vecPlateSection.empty() ? nullptr : &m_vecPlateSection.front();
}

bool CVnCheckSection::FindSubSectProp(int number, bool effective, VnData::SectionPropBase& out) const {
    for (const VnData::SectionProperty& sub : m_vecSubSectProp) {
        if (sub.m_nSubSectID == number) return sub.GetSectionProp(!effective, out);
    }
    return false;
}

bool CVnCheckSection::FindSubSectProp(const CString& name, bool effective, VnData::SectionPropBase& out) const {
    for (const VnData::SectionProperty& sub : m_vecSubSectProp) {
        if (sub.m_strName == name) return sub.GetSectionProp(!effective, out);
    }
    return false;
}

bool CVnCheckSection::FindSubSectProp(const CString& name, VnData::SectionProperty& out) const {
    for (const VnData::SectionProperty& sub : m_vecSubSectProp) {
        if (sub.m_strName != name) continue;
        out = sub;
        return true;
    }
    return false;
}

bool CVnCheckSection::GetBotAndTopStressPoint(CString& top, CString& bottom, int& topId, int& bottomId,
                                              const CVnStressPointSection* points, int subSection) const {
    if (subSection == 0) {
        if (m_TopPoint.first <= 0 || m_BottomPoint.first <= 0) return false;
        top = m_TopPoint.second;
        topId = m_TopPoint.first;
        bottom = m_BottomPoint.second;
        bottomId = m_BottomPoint.first;
        return true;
    }
    if (!points) return false;
    const Vn::VnStressPoint* highest = nullptr;
    const Vn::VnStressPoint* lowest = nullptr;
    for (const Vn::VnStressPoint& point : points->m_vecPoint) {
        if (point.GetPartID() != subSection) continue;
        if (!highest || point.m_dZ > highest->m_dZ) highest = &point;
        if (!lowest || point.m_dZ < lowest->m_dZ) lowest = &point;
    }
    if (!highest) return false;
    top = highest->m_strName;
    topId = highest->m_nID;
    bottom = lowest->m_strName;
    bottomId = lowest->m_nID;
    return true;
}

bool CVnCheckSection::GetStressPoints(std::vector<Vn::VnStressPoint>& out, Vn::PointType kind) const {
    return m_pStressPointSection && m_pStressPointSection->GetPoints(kind, out);
}

bool CVnCheckSection::GetSteelBarPoint(int unused, Vn::STEEL_POSITION position, Vn::VnStressPoint& out) const {
    return m_pStressPointSection && m_pStressPointSection->GetSteelBarPoint(unused, position, out);
}

bool CVnCheckSection::FindTendonPoint(unsigned tendon, Vn::VnTendon& out) const {
    for (const Vn::VnTendon& crossing : m_vecTendon) {
        if (crossing.m_nID < 0 || static_cast<unsigned>(crossing.m_nID) != tendon) continue;
        out = crossing;
        return true;
    }
    return false;
}

bool CVnCheckSection::GetTendonPoint(int tendon, Vn::VnStressPoint& out) const {
    if (!m_pStressPointSection) return false;
    for (const Vn::VnStressPoint& point : m_pStressPointSection->m_vecPoint) {
        if (point.GetPointType() == Vn::POINT_TENDON && point.GetLinkedID() == tendon) {
            out = point;
            return true;
        }
    }
    return false;
}
