#include "resulthub/vnchecksection/CVnCheckSection.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/stress/CVnStressPointSection.h"

namespace {
// A stretch shorter than this has no length to spread the hoops over.
constexpr double kNoStretch = 1e-30;
// An effective depth smaller than this is not set.
constexpr double kNoDepth = 1e-30;
}  // namespace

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

double CVnCheckSection::GetHeight(bool vertical) const {
    return vertical ? std::fabs(m_dYMin - m_dYMax) : std::fabs(m_dXMin - m_dXMax);
}

double CVnCheckSection::GetValidHeight(bool positive, bool vertical) const {
    // Top, bottom, right, left.
    const std::size_t chosen = (vertical ? 0 : 2) + (positive ? 0 : 1);
    const std::size_t other = (vertical ? 0 : 2) + (positive ? 1 : 0);
    return std::fabs(m_dValidHeight[chosen]) < kNoDepth ? m_dValidHeight[other] : m_dValidHeight[chosen];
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

namespace {

// One transformed part of the gross section: its area, centroid and own
// second moments.
struct GrossPiece {
    double area, x, y, ix, iy;
};

void SumGrossSection(const std::vector<VnData::SectionProperty>& records, bool full, Vn::SectionProp& out) {
    std::vector<GrossPiece> pieces;
    double momentX = 0.0, momentY = 0.0;
    for (const VnData::SectionProperty& record : records) {
        const VnData::SectionPropBase* properties = record.GetSection(full);
        const double ratio = record.m_dERatio;
        if (!properties || ratio < 0.0) continue;
        const double area = properties->p0 * ratio;
        out.p0 += area;
        out.p1 += properties->p1 * ratio;
        out.p2 += properties->p2 * ratio;
        out.p8 += properties->p8;
        out.p9 += properties->p9;
        momentX += area * properties->p6;
        momentY += area * properties->p7;
        pieces.push_back({area, properties->p6, properties->p7, properties->p3 * ratio, properties->p4 * ratio});
    }
    if (out.p0 != 0.0) {
        out.p6 = momentX / out.p0;
        out.p7 = momentY / out.p0;
    }
    for (const GrossPiece& piece : pieces) {
        out.p3 += piece.ix + piece.area * (piece.y - out.p7) * (piece.y - out.p7);
        out.p4 += piece.iy + piece.area * (piece.x - out.p6) * (piece.x - out.p6);
    }
}

}  // namespace

bool CVnCheckSection::CalcGrossSectionProp(bool full, Vn::SectionProp& out, int subSection) const {
    out = Vn::SectionProp();
    if (m_vecSubSectProp.empty()) return false;
    if (subSection < 0) {
        SumGrossSection(m_vecSubSectProp, full, out);
        return true;
    }
    for (const VnData::SectionProperty& record : m_vecSubSectProp) {
        if (record.m_nSubSectID != subSection) continue;
        const VnData::SectionPropBase* properties = record.GetSection(full);
        const VnData::SectionPropBase* whole = record.GetSection(true);
        if (!properties || !whole) return false;
        out = *properties;
        out.p1 = whole->p1;
        out.p4 = whole->p4;
        out.p6 = whole->p6;
        out.p10 = whole->p10;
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

void CVnCheckSection::FillVerSteel(double from, double to, const CVND_CurveComponent* component) {
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    for (std::size_t kind = 0; kind < m_vecHoopSteel.size(); ++kind) {
        std::vector<Vn::VnVerSteel>& hoops = m_vecHoopSteel[kind];
        hoops.clear();
        if (component) component->GetHoopingSteel(low, high, hoops, kind == 1);
        if (VnMath::IsNearZero(high - low, kNoStretch)) continue;
        for (Vn::VnVerSteel& hoop : hoops) hoop.m_dLength /= high - low;
    }
}
