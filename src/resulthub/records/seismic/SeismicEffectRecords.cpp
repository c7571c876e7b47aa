#include "resulthub/records/seismic/SeismicEffectRecords.h"

#include <algorithm>
#include <cmath>

#include "resulthub/results/forces/Displace.h"

namespace VnData {

namespace {

constexpr int kSeismicEffectRecordsAllDirections = 2;

// Entry (i, i) of the rows; 0 when there are fewer than three rows or row i
// is too short.
double Diagonal(const std::vector<EffectVector>& rows, std::size_t i) {
    if (rows.size() < 3 || rows[i].size() <= i) return 0.0;
    return rows[i][i];
}

}  // namespace

void MultiDirectEffect::SetDisplace(int kind, const Displace& displace) {
    EffectVector* target = nullptr;
    switch (kind) {
    case 0: target = &m_vecX; break;
    case 1: target = &m_vecY; break;
    case 2: target = &m_vecZ; break;
    case 3: target = &m_vecCounteract; break;
    default: return;
    }
    displace.GetEffect(*target);
}

double MultiDirectEffect::GetEffect(int kind, int i) const {
    const EffectVector* values = kind == 0 ? &m_vecX : kind == 1 ? &m_vecY : kind == 2 ? &m_vecZ : nullptr;
    if (!values || i < 0 || i >= static_cast<int>(values->size())) return 0.0;
    return (*values)[static_cast<std::size_t>(i)];
}

void MultiDirectEffect::UpdateMultiDirection(int method, int setting, double factor, int mode) {
    (void)method, (void)setting, (void)factor;
    if (mode < 0 || mode > kSeismicEffectRecordsAllDirections) return;
    m_vecCombMax[static_cast<std::size_t>(mode)].clear();
    m_vecCombMin[static_cast<std::size_t>(mode)].clear();
}

void MultiDirectEffect::GetMaxDisplace(double& x, double& y, double& z) const {
    const std::vector<EffectVector>& maximum = m_vecCombMax[kSeismicEffectRecordsAllDirections];
    const std::vector<EffectVector>& minimum = m_vecCombMin[kSeismicEffectRecordsAllDirections];
    double* out[3] = {&x, &y, &z};
    for (std::size_t i = 0; i < 3; ++i)
        *out[i] = std::max(std::fabs(Diagonal(maximum, i)), std::fabs(Diagonal(minimum, i)));
}

}  // namespace VnData
