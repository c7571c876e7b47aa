#include "modelkeeper/section/template/VnSectionFeatureParameters.h"

#include <cmath>

#include "platform/common/CompareTools.h"

namespace {

// Shapes closer than this mesh alike.
constexpr double kShapeTolerance = 1e-4;

}  // namespace

double VnSectionFeatureParameters::ShapeTolerance() { return kShapeTolerance; }

bool VnSectionFeatureParameters::IsEqual(const VnSectionFeatureParameters& other) const {
    if (m_nTriangleNum != other.m_nTriangleNum) return false;
    if (std::fabs(m_dParam1 - other.m_dParam1) >= kShapeTolerance) return false;
    if (std::fabs(m_dParam2 - other.m_dParam2) >= kShapeTolerance) return false;
    if (!IsEqualEps(m_dParam3, other.m_dParam3, kShapeTolerance)) return false;
    if (!IsEqualEps(m_dParam4, other.m_dParam4, kShapeTolerance)) return false;
    if (m_vecPoint.size() != other.m_vecPoint.size()) return false;
    for (std::size_t i = 0; i < m_vecPoint.size(); ++i) {
        if (Distance(m_vecPoint[i], other.m_vecPoint[i]) > kShapeTolerance) return false;
    }
    return true;
}
