#include "resulthub/steelcheck/ConnectorStrResult.h"

#include <cmath>
#include <numbers>

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

namespace {

// A stud area per unit length at or below this is none.
constexpr double kZeroArea = 1e-30;
constexpr double kSquareMillimetre = 1e-6;

}  // namespace

double ConnectorSectResult::GetStress() const {
    const double area = std::numbers::pi * m_dDss * m_dDss * 0.25 * m_dDensity * kSquareMillimetre;
    return std::fabs(area) <= kZeroArea ? 0.0 : m_dShear / area;
}

void ConnectorStrResult::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void ConnectorStrResult::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
