#include "resulthub/records/seismic/PlasticHingeRecords.h"

#include "platform/common/CompareTools.h"

namespace VnData {

namespace {

constexpr double kAngleTolerance = 1e-30;

}  // namespace

bool MomentPhaiParams::IsAboutY() const { return compare_tools::is_equal(m_dAngle, 0.0, kAngleTolerance); }

}  // namespace VnData
