#include "resulthub/vnelasticstress/VnElementElasticCombStress.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

VnElementElasticCombStress::~VnElementElasticCombStress() = default;

void VnElementElasticCombStress::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "VnElementElasticCombStress", true);
}

void VnElementElasticCombStress::Read(CVnBlockFile* file) {
    RefuseUnbuiltForm(file, "VnElementElasticCombStress", false);
}

const VnPointElasticCombStress* VnElementElasticCombStress::Find(bool left, int pointId) const {
    return (left ? m_LeftPoints : m_RightPoints).GetAt(pointId);
}

const VnPointElasticStressPair* VnElementElasticCombStress::GetElementAllPoint(int selector, int subSection) const {
    if (selector < 0 || selector > 255 || subSection < 0 || subSection > 255) return nullptr;
    const auto sub = m_mapEnvelope.find(static_cast<unsigned char>(subSection));
    if (sub == m_mapEnvelope.end()) return nullptr;
    const auto pair = sub->second.find(static_cast<unsigned char>(selector));
    return pair == sub->second.end() ? nullptr : &pair->second;
}

}  // namespace VnData
