#include "resulthub/records/seismic/PlasticHingeRecords.h"

#include "curveworks/section/HingeFitTool.h"
#include "platform/common/CompareTools.h"

namespace VnData {

namespace {

constexpr double kAngleTolerance = 1e-30;

// The fitting counts axial force and moments with the opposite sign.
void PlasticHingeRecordsFitPoints(const std::vector<CVnPoint2D>& points,
                                  std::vector<std::pair<double, double>>& out) {
    out.clear();
    for (const CVnPoint2D& point : points) out.emplace_back(-point.x, -point.y);
}

}  // namespace

bool MomentPhaiParams::IsRotatedByY() const { return compare_tools::is_equal(m_dAngle, 0.0, kAngleTolerance); }

bool PMCurve::UpdateFactor() {
    HingeFitTool::HingeFitParam fit(static_cast<HingeFitTool::HINGE_TYPE>(m_nFitType));
    PlasticHingeRecordsFitPoints(m_vecPM0, fit.m_vecPM2);
    PlasticHingeRecordsFitPoints(m_vecPM90, fit.m_vecPM3);
    PlasticHingeRecordsFitPoints(m_vecMM, fit.m_vecM2M3);
    if (!fit.DoFitParam()) return false;
    m_dP0 = fit.m_dP0;
    m_dPt = fit.m_dPt;
    m_dMy0 = fit.m_dM20;
    m_dMz = fit.m_dM30;
    m_dSigma = {fit.m_dM2Exp, -fit.m_dM2C1, fit.m_dM2C2, -fit.m_dM2C3};
    m_dB = {fit.m_dM3Exp, -fit.m_dM3C1, fit.m_dM3C2, -fit.m_dM3C3};
    return true;
}

}  // namespace VnData
