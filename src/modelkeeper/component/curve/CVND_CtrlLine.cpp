#include "modelkeeper/component/curve/CVND_CtrlLine.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"

namespace {

constexpr double kCurveTolerance = 1e-6;

bool SamePoint(const CDblPoint3& a, const CDblPoint3& b) {
    return IsSameDouble(a.x, b.x, kCurveTolerance) && IsSameDouble(a.y, b.y, kCurveTolerance) &&
           IsSameDouble(a.z, b.z, kCurveTolerance);
}

bool SameKeyPoints(const std::vector<CVND_KeyPoint>& a, const std::vector<CVND_KeyPoint>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const CVND_KeyPoint& left = a[i];
        const CVND_KeyPoint& right = b[i];
        if (left.m_strName != right.m_strName || !SamePoint(left.m_point, right.m_point) ||
            !IsSameDouble(left.m_dValue, right.m_dValue, kCurveTolerance) || left.m_strSegType != right.m_strSegType ||
            left.m_strSegParam != right.m_strSegParam || left.m_strAxes != right.m_strAxes)
            return false;
    }
    return true;
}

// The data that define a curve; everything else of it is derived.
bool SameCurveDefinition(const CVND_Curve& a, const CVND_Curve& b) {
    return a.m_strCurveType == b.m_strCurveType && a.m_strCurveDir == b.m_strCurveDir &&
           IsSameDouble(a.m_dUnitFactor, b.m_dUnitFactor, kCurveTolerance) && SamePoint(a.m_ptOrigin, b.m_ptOrigin) &&
           SamePoint(a.m_ptAxisX, b.m_ptAxisX) && SamePoint(a.m_ptAxisY, b.m_ptAxisY) &&
           SamePoint(a.m_ptAxisZ, b.m_ptAxisZ) && a.m_nScale == b.m_nScale &&
           IsSameDouble(a.m_dStartLength, b.m_dStartLength, kCurveTolerance) &&
           IsSameDouble(a.m_dEndLength, b.m_dEndLength, kCurveTolerance) && SameKeyPoints(a.m_vecPoint, b.m_vecPoint) &&
           SameKeyPoints(a.m_vecLMPoint, b.m_vecLMPoint);
}

}  // namespace

void CVND_CtrlLine::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    m_Curve.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strName;
    } else {
        ar >> m_strName;
    }
}

bool CVND_CtrlLine::IsDataSame(const CVND_CtrlLine& other) const {
    return m_strName == other.m_strName && SameCurveDefinition(m_Curve, other.m_Curve);
}
