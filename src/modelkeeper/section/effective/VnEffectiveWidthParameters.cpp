#include "modelkeeper/section/effective/VnEffectiveWidthParameters.h"

#include <cmath>

namespace {

constexpr double kKeyTolerance = 1e-4;

bool IsNear(double first, double second) { return std::fabs(first - second) < kKeyTolerance; }

bool AreNear(const std::vector<double>& first, const std::vector<double>& second) {
    if (first.size() != second.size()) return false;
    for (std::size_t index = 0; index < first.size(); ++index) {
        if (!IsNear(first[index], second[index])) return false;
    }
    return true;
}

}  // namespace

bool VnEffectiveWidthParameters::IsEqual(const VnEffectiveWidthParameters& other) const {
    if (!IsNear(m_dPos, other.m_dPos) || m_vecValue.size() != other.m_vecValue.size()) return false;
    if (m_strMode != other.m_strMode || m_strCode != other.m_strCode) return false;
    for (std::size_t index = 0; index < m_vecValue.size(); ++index) {
        const auto& [name, values] = m_vecValue[index];
        if (name != other.m_vecValue[index].first || !AreNear(values, other.m_vecValue[index].second)) return false;
    }
    return true;
}
