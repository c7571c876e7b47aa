#include "resulthub/records/stresses/NeturalShearStress.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

namespace {

// 0-based places of the shear extremes of an end.
constexpr std::size_t kMaxShear = 4;
constexpr std::size_t kMinShear = 5;

void PlaceEnvelope(const SectNeturalEnvelopStress& envelope, std::array<double, 12>& values) {
    values[kMaxShear] = envelope.m_dMaxValue;
    values[kMinShear] = envelope.m_dMinValue;
}

}  // namespace

void StructNeturalShearStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StructNeturalShearStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

void NeturalEnvelopStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void NeturalEnvelopStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }


bool StructNeturalShearStress::FindStress(unsigned element, ElementNeturalShearStress& out) const {
    const auto found = m_mapElement.find(static_cast<int>(element));
    if (found == m_mapElement.end()) return false;
    out = found->second;
    return true;
}

bool StructNeturalEnvelopStress::FindStress(int element, ElementNeturalShearStress& out) const {
    const auto found = m_mapElement.find(element);
    if (found == m_mapElement.end()) return false;
    const ElementNeturalEnvelopStress& envelope = found->second;
    PlaceEnvelope(envelope.m_Left, out.m_dLeft);
    PlaceEnvelope(envelope.m_Right, out.m_dRight);
    out.m_nReserved = {envelope.m_Left.m_nMaxIndex, envelope.m_Right.m_nMaxIndex, envelope.m_Left.m_nMaxStage,
                       envelope.m_Right.m_nMaxStage};
    return true;
}

bool NeturalEnvelopStress::FindStress(const CString& comb, int element, ElementNeturalShearStress& out) const {
    const auto found = m_mapComb.find(comb);
    return found != m_mapComb.end() && found->second.FindStress(element, out);
}

}  // namespace VnData
