#include "resulthub/records/steel/TendonStRst.h"

#include <array>

#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

namespace {

void PairWithDistances(const std::vector<double>& distances, const std::vector<double>& values,
                       TendonStRst::Curve& out) {
    out.clear();
    out.reserve(distances.size());
    for (std::size_t i = 0; i < distances.size(); ++i)
        out.emplace_back(distances[i], i < values.size() ? values[i] : 0.0);
}

}  // namespace

void TendonStRst::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "TendonStRst", true); }

void TendonStRst::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "TendonStRst", false); }

bool TendonStRst::GetLoss(int item, Curve& out) const {
    const std::array<const std::vector<double>*, 6> losses{&m_Lost.m_vecLoss1, &m_Lost.m_vecLoss2,
                                                           &m_Lost.m_vecLoss3, &m_Lost.m_vecLoss4,
                                                           &m_Lost.m_vecLoss5, &m_Lost.m_vecLoss6};
    const bool known = item >= 0 && item < static_cast<int>(losses.size());
    PairWithDistances(m_vecDistance, known ? *losses[static_cast<std::size_t>(item)] : std::vector<double>{}, out);
    return known;
}

bool TendonStRst::GetEffectStress(Curve& out) const {
    PairWithDistances(m_vecDistance, m_Status.m_vecEffectiveStress, out);
    return true;
}

bool TendonStRst::GetSigmaP0(Curve& out) const {
    PairWithDistances(m_vecDistance, m_Status.m_vecSigmaP0, out);
    return true;
}

bool TendonStRst::GetEffectStressEx(double distance, double& out) const {
    Curve curve;
    GetEffectStress(curve);
    out = VnMath::Interploate(curve, distance);
    return true;
}

bool TendonStRst::GetSigmaP0Ex(double distance, double& out) const {
    Curve curve;
    GetSigmaP0(curve);
    out = VnMath::Interploate(curve, distance);
    return true;
}

}  // namespace VnData
