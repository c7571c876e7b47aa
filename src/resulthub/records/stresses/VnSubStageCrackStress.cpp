#include "resulthub/records/stresses/VnSubStageCrackStress.h"

#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnSubStageCrackStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnSubStageCrackStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool VnElementCrackStress::Find(bool left, const CString& point, int subSection, double& maximum,
                                double& minimum) const {
    for (const VnPointCrackStress& stress : (left ? m_Left : m_Right).m_vecPoint) {
        if (stress.m_strName != point || stress.m_nPartID != subSection) continue;
        maximum = stress.m_dMaxStress;
        minimum = stress.m_dMinStress;
        return true;
    }
    return false;
}

bool VnSectCrackStress::ExtractTendonStress(const CString& name, TendonStress& out) const {
    for (const VnPointCrackStress& stress : m_vecPoint) {
        if (stress.m_strName != name) continue;
        out.m_dMaxStress = stress.m_dMaxStress;
        out.m_dMinStress = stress.m_dMinStress;
        return true;
    }
    return false;
}

bool VnElementCrackStress::ExtractTendonStress(const CString& name, ElementTendonStress& out) const {
    const bool left = m_Left.ExtractTendonStress(name, out.m_Left);
    const bool right = m_Right.ExtractTendonStress(name, out.m_Right);
    return left && right;
}

void VnStructCrackStress::ExtractTendonStress(const CString& name, std::vector<ElementTendonStress>& out) const {
    for (const auto& [id, element] : m_mapElement) {
        ElementTendonStress stress;
        stress.m_nElementID = id;
        if (element.ExtractTendonStress(name, stress)) out.push_back(stress);
    }
}

void VnSubStageCrackStress::ExtractTendonStress(const CString& name, const CString& comb,
                                                std::vector<ElementTendonStress>& out) const {
    const auto stresses = m_mapComb.find(comb);
    if (stresses != m_mapComb.end()) stresses->second.ExtractTendonStress(name, out);
}

bool VnSubStageCrackStress::Find(const CString& comb, unsigned element, VnElementCrackStress& out) const {
    const auto stresses = m_mapComb.find(comb);
    if (stresses == m_mapComb.end()) return false;
    const auto found = stresses->second.m_mapElement.find(element);
    if (found == stresses->second.m_mapElement.end()) return false;
    out = found->second;
    return true;
}

namespace {

void Take(VnEnvelopCrackStress& side, double value, int stage, const CString& name) {
    side.m_dValue = value;
    side.m_nStage = stage;
    side.m_strName = name;
}

}  // namespace

void VnEnvelopCrackStressPair::Update(double value, int stage, const CString& name) {
    if (!m_Max.IsValid() || m_Max.m_dValue < value) Take(m_Max, value, stage, name);
    if (!m_Min.IsValid() || m_Min.m_dValue > value) Take(m_Min, value, stage, name);
}

}  // namespace VnData
