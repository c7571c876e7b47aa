#include "resulthub/stress/VnPointElasticCombStress.h"

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/results/combfactors/VnAdjustCombFactor.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/stress/StressPair.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

VnPointElasticCombStress::VnPointElasticCombStress(const VnPointElasticCombStress& other)
    : VnPointElasticStress() {
    Copy(other);
}

VnPointElasticCombStress& VnPointElasticCombStress::operator=(const VnPointElasticCombStress& other) {
    Copy(other);
    return *this;
}

VnPointElasticCombStress::VnPointElasticCombStress() = default;

VnPointElasticCombStress::~VnPointElasticCombStress() = default;

void VnPointElasticCombStress::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "VnPointElasticCombStress", true);
}

bool VnPointElasticCombStress::Read(CVnBlockFile* file) {
    RefuseUnbuiltForm(file, "VnPointElasticCombStress", false);
    return false;
}

void VnPointElasticCombStress::Copy(const VnPointElasticStress& other) {
    const auto* comb = dynamic_cast<const VnPointElasticCombStress*>(&other);
    if (!comb || comb == this) return;
    m_mapExtreme = comb->m_mapExtreme;
    m_pAdjustFactor = comb->m_pAdjustFactor ? std::make_unique<VnAdjustCombFactor>(*comb->m_pAdjustFactor) : nullptr;
}


bool VnPointElasticCombStress::GetMaxAndMinSigmaX(double& max, double& min) const {
    const auto found = m_mapExtreme.find(1);
    if (found == m_mapExtreme.end()) return false;
    max = found->second.first;
    min = found->second.second;
    return true;
}

bool VnPointElasticCombStress::GetCombStress(int selector, Stress& out) const {
    out.SetDataSize(true);
    const int component = (selector + 1) / 2;
    if (component == 2 || component == 5) return true;
    if (component < 1 || component > 6) return false;
    const auto found = m_mapExtreme.find(static_cast<unsigned char>(component));
    if (found == m_mapExtreme.end()) return false;
    out[component - 1] = selector % 2 == 1 ? found->second.first : found->second.second;
    return true;
}

double VnPointElasticCombStress::GetPrestressLevel(const CVNM_SynModel* model, int selector, int element, bool left,
                                                   int subSection, const CString& point, bool subtract) const {
    if (selector < 1) return 0.0;
    Stress combined;
    GetCombStress(selector, combined);
    const double sigma = combined.SigmaX();
    // The model's post-processor: during a run, the one asking.
    const auto* hub =
        model ? dynamic_cast<const CVnResultHub*>(const_cast<CVNM_SynModel*>(model)->GetResultHubBase()) : nullptr;
    if (!hub) return 0.0;
    const bool detail = hub->GetTestConfigure().IsEnabled("输出验算位置", 0) &&
                        hub->IsTargetElement(Vn::STAGE_OPERATION, 0, element);
    if (detail) {
        VnPrint("单元ID=%d%s截面的[%s]预应力度查询(maxIndex=%d):", element, left ? "左" : "右", point.GetString(),
                selector);
    }
    const struct {
        const char* name;
        Vn::STAGE_TYPE stage;
    } primaries[] = {{"预应力主效应_施工阶段", Vn::STAGE_CONSTRUCTION}, {"预应力主效应_运营阶段", Vn::STAGE_OPERATION}};
    double prestress = 0.0;
    for (int i = 0; i < 2; ++i) {
        std::vector<Vn::LoadCase> cases;
        if (!model->AddLoadCase(primaries[i].name, primaries[i].stage, cases, Vn::LOAD_PRESTRESS_PRIMARY, CString())) {
            continue;
        }
        Vn::LoadCase& primary = cases.front();
        if (i == 0) primary.m_nStageNo = static_cast<unsigned>(model->m_ConsStageTable.size());
        StressPair pair;
        hub->GetElementStress(static_cast<unsigned>(element), primary, subSection, point, pair);
        const double value = (left ? pair.first : pair.second).SigmaX();
        if (detail) VnPrint("σp%d=%G\n", i + 1, value);
        // The operation stage's primary effect counts only where it does
        // not compress (compression is positive).
        if (i == 0 || value <= 0.0) prestress += value;
    }
    const double s = -(subtract ? sigma - prestress : sigma);
    const double level = VnMath::IsNearZero(s, 1e-30) ? 0.0 : prestress / s;
    if (detail) VnPrint("σp=%G, σ=%G, λ=%G\n", prestress, s, level);
    return level;
}

bool VnPointElasticCombStress::ExtractTendonStress(bool left, ElementTendonStress& stress) const {
    double max = 0.0;
    double min = 0.0;
    if (!GetMaxAndMinSigmaX(max, min)) return false;
    TendonStress& end = left ? stress.m_Left : stress.m_Right;
    end.m_dMaxStress = max;
    end.m_dMinStress = min;
    return true;
}

}  // namespace VnData
