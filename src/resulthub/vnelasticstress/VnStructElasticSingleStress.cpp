#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"

#include <climits>

#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnStructElasticSingleStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStructElasticSingleStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

const VnElementElasticSingleStress* VnStructElasticSingleStress::FindElementStress(unsigned element) const {
    return element > static_cast<unsigned>(INT_MAX) ? nullptr : GetAt(static_cast<int>(element));
}

const VnPointElasticSingleStress* VnStructElasticSingleStress::FindPointStress(unsigned element, int pointId,
                                                                               bool left,
                                                                               double& impactFactor) const {
    const VnElementElasticSingleStress* stresses = FindElementStress(element);
    if (!stresses) return nullptr;
    impactFactor = stresses->GetImpactFactor(left);
    return stresses->Find(left, pointId);
}

std::pair<const VnPointElasticSingleStress*, int> VnStructElasticSingleStress::FindMaxMin(
    unsigned element, int subSection, bool left, bool sigma, bool max, const CVnStressPointSection* section) const {
    const VnElementElasticSingleStress* stresses = FindElementStress(element);
    if (!stresses) return {nullptr, 0};
    return stresses->FindMaxMin(subSection, left, sigma, max, section);
}

void VnStructElasticSingleStress::ExtractTendonStress(const CMechanicsResult*, const CString& tendonName,
                                                      bool withImpact, bool, int,
                                                      std::vector<ElementTendonStress>& out) const {
    std::vector<int> ids;
    GetIDList(ids);
    for (int id : ids) {
        ElementTendonStress stress;
        stress.m_nElementID = static_cast<unsigned>(id);
        if (GetAt(id)->ExtractTendonStress(tendonName, withImpact, stress)) out.push_back(stress);
    }
}

}  // namespace VnData
