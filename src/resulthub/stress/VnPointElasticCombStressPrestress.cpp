// The prestress level of a stress point: how much of the combined normal
// stress the primary prestress carries.
#include <cmath>
#include <vector>

#include "modelkeeper/model/CVNM_SynModel.h"
#include "modelkeeper/resulthubcenter/VnLoadCase.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "resulthub/results/CVnDataIndex.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

constexpr unsigned char kSigmaX = 1;
constexpr double kZeroStress = 1e-30;

// σx of the extreme index's combined stress: only the extremes of σx
// itself (indices 1 and 2) have one.
double CombinedSigmaX(const std::map<unsigned char, std::pair<double, double>>& extremes, int index) {
    if ((index + 1) / 2 != kSigmaX) return 0.0;
    const auto found = extremes.find(kSigmaX);
    if (found == extremes.end()) return 0.0;
    return index % 2 == 1 ? found->second.first : found->second.second;
}

// σx of the named point at the end under one single load case; 0 when the
// case, the element or the point has no stress.
double SingleSigmaX(const CVnResultHub& hub, const Vn::LoadCase& loadCase, int element, bool left, int subSection,
                    const CString& point) {
    CVnDataIndex path;
    path.SetSingleStress(loadCase);
    const VnStructElasticSingleStress* block = hub.GetSectionStress(path);
    const VnElementElasticSingleStress* stresses = block ? block->GetAt(element) : nullptr;
    if (!stresses) return 0.0;
    const int id = hub.GetStressPointID(static_cast<unsigned>(element), left, point, subSection,
                                        static_cast<int>(loadCase.m_nStageNo));
    const VnPointElasticSingleStress* record = (left ? stresses->m_LeftPoints : stresses->m_RightPoints).GetAt(id);
    if (!record) return 0.0;
    Stress stress;
    record->GetSingleStress(stress);
    return stress.SigmaX();
}

// The primary prestress cases of the last construction stage and of the
// operation stage, in that order; a case the design code lacks is left out.
std::vector<Vn::LoadCase> PrimaryPrestressCases(const CVNM_SynModel& model) {
    std::vector<Vn::LoadCase> cases;
    if (model.AddLoadCase("预应力主效应_施工阶段", Vn::STAGE_CONSTRUCTION, cases, Vn::LOAD_PRESTRESS_PRIMARY,
                          CString()))
        cases.back().m_nStageNo = static_cast<unsigned>(model.m_ConsStageTable.size());
    model.AddLoadCase("预应力主效应_运营阶段", Vn::STAGE_OPERATION, cases, Vn::LOAD_PRESTRESS_PRIMARY, CString());
    return cases;
}

}  // namespace

double VnPointElasticCombStress::GetPrestressLevel(const CVNM_SynModel* model, int index, int element, bool left,
                                                   int subSection, const CString& point, bool subtract) const {
    if (index < 1) return 0.0;
    const double combined = CombinedSigmaX(m_mapExtreme, index);
    // The model's post-processor: during a run, the one asking.
    const auto* hub =
        model ? dynamic_cast<const CVnResultHub*>(const_cast<CVNM_SynModel*>(model)->GetResultHubBase()) : nullptr;
    if (!hub) return 0.0;
    const bool detail = hub->GetTestConfigure().IsEnabled("输出验算位置", 0) != 0 &&
                        hub->IsTargetElement(Vn::STAGE_OPERATION, 0, element);
    if (detail)
        VnPrint("单元ID=%d%s截面的[%s]预应力度查询(maxIndex=%d):", element, left ? "左" : "右", point.GetString(),
                index);
    double prestress = 0.0;
    int number = 1;
    for (const Vn::LoadCase& loadCase : PrimaryPrestressCases(*model)) {
        const double value = SingleSigmaX(*hub, loadCase, element, left, subSection, point);
        if (detail) VnPrint("σp%d=%G\n", number, value);
        ++number;
        // The operation stage's stress counts only when it is not positive.
        if (loadCase.m_eStageType == Vn::STAGE_OPERATION && value > 0.0) continue;
        prestress += value;
    }
    const double denominator = -(subtract ? combined - prestress : combined);
    const double level = std::fabs(denominator) > kZeroStress ? prestress / denominator : 0.0;
    if (detail) VnPrint("σp=%G, σ=%G, λ=%G\n", prestress, denominator, level);
    return level;
}

}  // namespace VnData
