#include "resulthub/records/LengthWayShear.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

namespace {

constexpr int kKinds = 3;

bool IsKind(int kind) { return kind >= 0 && kind < kKinds; }

}  // namespace

bool LengthwayShearSect::AddRes(int kind, double maximum, double minimum) {
    if (!IsKind(kind)) return false;
    m_dValue[2 * kind] = maximum;
    m_dValue[2 * kind + 1] = minimum;
    return true;
}

void LengthwayShearElement::AddRes(bool left, int slab, int kind, double maximum, double minimum) {
    if (!IsKind(kind)) return;
    (left ? m_mapLeft : m_mapRight)[slab].AddRes(kind, maximum, minimum);
}

void LengthWayShear::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void LengthWayShear::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

}  // namespace VnData
