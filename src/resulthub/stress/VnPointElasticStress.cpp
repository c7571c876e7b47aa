#include "resulthub/stress/VnPointElasticStress.h"

#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"

namespace VnData {

VnPointElasticStress::~VnPointElasticStress() = default;

std::unique_ptr<VnPointElasticStress> VnPointElasticStress::CreatePointStress(bool single) {
    if (single) return std::make_unique<VnPointElasticSingleStress>();
    return std::make_unique<VnPointElasticCombStress>();
}

bool VnPointElasticStress::IsValidMaxEffectIndex(int component, bool full) {
    if (full) return component == 1 || component == 3 || component == 6;
    return component == 1 || component == 6;
}

}  // namespace VnData
