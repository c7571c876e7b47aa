#include "resulthub/vnelasticstress/VnElementElasticSingleStress.h"

#include <cmath>
#include <cstdlib>

#include "platform/afx/CString.h"
#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

VnElementElasticSingleStress::~VnElementElasticSingleStress() = default;

void VnElementElasticSingleStress::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "VnElementElasticSingleStress", true);
}

bool VnElementElasticSingleStress::Read(CVnBlockFile* file) {
    RefuseUnbuiltForm(file, "VnElementElasticSingleStress", false);
    return false;
}

const VnPointElasticSingleStress* VnElementElasticSingleStress::Find(bool left, int pointId) const {
    return (left ? m_LeftPoints : m_RightPoints).GetAt(pointId);
}

double VnElementElasticSingleStress::GetTendonSingleStress(int tendon, bool left) const {
    const auto found = m_mapTendonStress.find(tendon);
    if (found == m_mapTendonStress.end()) return 0.0;
    return left ? found->second.first : found->second.second;
}

double VnElementElasticSingleStress::GetImpactFactor(bool left) const {
    if (m_vecImpactFactor.size() != 2) return 1.0;
    return left ? m_vecImpactFactor[0] : m_vecImpactFactor[1];
}

bool VnElementElasticSingleStress::ExtractTendonStress(const CString& tendonName, bool withImpact,
                                                       ElementTendonStress& out) const {
    // The id stands between the name's brackets.
    const int tendon = std::atoi(tendonName.Mid(1, tendonName.GetLength() - 2));
    const auto found = m_mapTendonStress.find(tendon);
    if (found == m_mapTendonStress.end()) return false;
    const double left = found->second.first * (withImpact ? GetImpactFactor(true) : 1.0);
    const double right = found->second.second * (withImpact ? GetImpactFactor(false) : 1.0);
    out.m_Left.m_dMaxStress = out.m_Left.m_dMinStress = left;
    out.m_Right.m_dMaxStress = out.m_Right.m_dMinStress = right;
    return std::fabs(left) > 1e-30 || std::fabs(right) > 1e-30;
}

std::pair<const VnPointElasticSingleStress*, int> VnElementElasticSingleStress::FindMaxMin(
    int subSection, bool left, bool sigma, bool max, const CVnStressPointSection* section) const {
    if (subSection == 0) subSection = 1;
    std::pair<const VnPointElasticSingleStress*, int> best{nullptr, 0};
    if (!section) return best;
    const VnResultArray<VnPointElasticSingleStress>& points = left ? m_LeftPoints : m_RightPoints;
    double bestValue = 0.0;
    for (int index = 1; index <= points.Size(); ++index) {
        const Vn::VnStressPoint* point = section->GetPoint(index);
        if (!point || point->GetPartID() != subSection || !point->IsMainPoint() || point->IsAssistPoint()) continue;
        const VnPointElasticSingleStress* record = points.GetAt(index);
        if (!record) continue;
        Stress stress;
        record->GetSingleStress(stress);
        const double value = sigma ? stress.SigmaX() : std::fabs(stress.TaoZX());
        const bool better = !best.first || (max ? value >= bestValue : value < bestValue);
        if (better) {
            best = {record, index};
            bestValue = value;
        }
    }
    return best;
}

}  // namespace VnData
