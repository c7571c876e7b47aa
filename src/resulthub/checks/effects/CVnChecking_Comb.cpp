#include "resulthub/checks/effects/CVnChecking_Comb.h"

#include <algorithm>
#include <map>
#include <memory>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnCombCase.h"
#include "modelkeeper/cases/VnMessage.h"
#include "resulthub/calcitems/VnCalcModelItem.h"
#include "resulthub/calcitems/VnCombItem.h"
#include "resulthub/records/effects/StageEffect.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/NodeEffectResults.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/results/file/OrderedBlockWriter.h"
#include "resulthub/results/forces/LatticeSectionCombForces.h"
#include "resulthub/results/forces/SubSectionCombForces.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

bool CombItemHolds(const std::vector<Vn::VnCombItem>& items, const CString& name) {
    return std::any_of(items.begin(), items.end(), [&](const Vn::VnCombItem& item) { return item.m_strName == name; });
}

// The combination passes of one combination of one stage.
class CombStagePasses {
public:
    CombStagePasses(CVnResultHub& hub, Vn::STAGE_TYPE type, int stage)
        : m_hub(hub), m_eType(type), m_nStage(stage), m_strStage(Vn::GetStageName(type)), m_writer(hub, 1) {}

    // Every block of the passes stored; they are stored while the next
    // block is computed.
    void Finish() { m_writer.Finish(); }

    // The stage number of the paths: 0 in the operation, impact and
    // overload stages.
    unsigned PathStage() const {
        return m_eType == Vn::STAGE_CONSTRUCTION || m_eType == Vn::STAGE_EARTHQUAKE ? static_cast<unsigned>(m_nStage)
                                                                                      : 0u;
    }
    FemModelIndex Index() const { return FemModelIndex(m_eType, PathStage(), 0); }

    void ElementPass(const CString& comb, bool force) {
        VnTrace("      计算%s组合", force ? "内力" : "位移");
        const FemModelIndex index = Index();
        {
            auto block = std::make_unique<VnData::ElementResults>();
            if (m_hub.CalcCombEffect_Struct(index, comb, block.get(), force)) {
                CVnDataIndex path;
                path.SetElementCombEffectPath(m_strStage, comb, force ? 1 : 0, PathStage());
                m_writer.Write(path, std::move(block));
            }
        }
        if (force) {
            auto subSections = std::make_unique<VnData::SubSectionCombForces>();
            if (m_hub.CalcCombEffect_SubSection(index, comb, subSections.get())) {
                CVnDataIndex path;
                path.SetSubSectCombForcePath(m_strStage, comb, PathStage());
                m_writer.Write(path, std::move(subSections));
            }
            auto lattices = std::make_unique<VnData::LatticeSectionCombForces>();
            if (m_hub.CalcCombEffect_Lattice(index, comb, lattices.get())) {
                CVnDataIndex path;
                path.SetLatticeCombForcePath(m_strStage, comb, PathStage());
                m_writer.Write(path, std::move(lattices));
            }
        }
        if (!m_hub.IsHaveStrengthenSection()) return;
        const bool staged = m_eType == Vn::STAGE_CONSTRUCTION || m_eType == Vn::STAGE_EARTHQUAKE;
        if (force) {
            SecondStage(index, comb, true, PathStage());
            // A staged kind files its second-stage displacements with its
            // forces; one stage alone files them under 0.
            if (staged) SecondStage(index, comb, false, m_hub.GetSubStageCount(m_eType) < 2 ? 0u : PathStage());
        } else if (!staged) {
            SecondStage(index, comb, false, 0);
        }
    }

    void SupportPass(const CString& comb) {
        VnTrace("      计算%s组合", "支座力");
        Vn::CombCase combCase;
        combCase.m_eStageType = m_eType;
        combCase.m_nStageNo = static_cast<int>(PathStage());
        combCase.m_strName = comb;
        auto block = std::make_unique<VnData::NodeEffectResults>();
        if (!m_hub.CalcCombEffect_Support(combCase, block.get(), true)) return;
        CVnDataIndex path;
        path.SetSupportCombEffectPath(m_strStage, comb, 1, PathStage());
        m_writer.Write(path, std::move(block));
    }

private:
    void SecondStage(const FemModelIndex& index, const CString& comb, bool force, unsigned pathStage) {
        VnData::ElementResults block;
        const bool done = force ? m_hub.CalcCombEffect_SecondStageForce(index, comb, &block)
                                : m_hub.CalcCombEffect_SecondStageDisplace(index, comb, &block);
        if (!done || !block.IsDataValid()) return;
        CVnDataIndex path;
        path.SetSecondStageCombEffect(m_eType, force ? 1 : 0, comb, pathStage);
        m_writer.Finish();  // stored after the blocks before it
        m_hub.GetResultFile()->WriteObject(path, block);
    }

    CVnResultHub& m_hub;
    Vn::STAGE_TYPE m_eType;
    int m_nStage;
    CString m_strStage;
    OrderedBlockWriter m_writer;
};

}  // namespace

int CVnChecking_Comb::Run(int stageKind, int stageNumber) {
    if (!m_pHub || !m_pHub->GetCodeSetting() || !m_pHub->GetCalcItem()) return false;
    // The check-section item tells both engines the model's cases in the
    // first construction stage; a run that left it out (or checks no
    // construction stage) has them told here, before the first combination.
    if (!m_pHub->FindCombUiProp()) m_pHub->SetCombinationInfo();
    const auto type = static_cast<Vn::STAGE_TYPE>(stageKind);
    if (type == Vn::STAGE_CONSTRUCTION || type == Vn::STAGE_OPERATION) m_pHub->SetCompMat(type, stageNumber);
    CalcStageComb(stageKind, stageNumber);
    return true;
}

bool CVnChecking_Comb::CalcStageComb(int stageKind, int stageNumber) {
    if (!m_pHub || !m_pModel) return false;
    const CCodeSettings* settings = m_pHub->GetCodeSetting();
    const VnData::VnCalcModelItem* plan = m_pHub->GetCalcItem();
    if (!settings || !plan) return false;
    const auto type = static_cast<Vn::STAGE_TYPE>(stageKind);
    const CString stageName = Vn::GetStageName(type);

    std::vector<Vn::VnCombItem> combs;
    std::vector<CString> checkTypes;
    m_pModel->GetCompCheckType(checkTypes);
    for (const CString& checkType : checkTypes) plan->GetCombList(*settings, type, combs, checkType);
    plan->GetCombList(*settings, type, combs, CString());

    std::vector<CString> pushovers;
    if (type == Vn::STAGE_EARTHQUAKE) {
        std::vector<Vn::VnCombItem> kept;
        for (const Vn::VnCombItem& item : combs) {
            if (settings->IsPushOverCombName(item.m_strName)) {
                pushovers.push_back(item.m_strName);
            } else {
                kept.push_back(item);
            }
        }
        combs.swap(kept);
    }

    VnTrace("%s:", stageName.GetString());
    VnTrace("   计算单元效应组合:");
    if (!pushovers.empty()) {
        CalcPushoverComb(pushovers, stageNumber);
        for (const CString& name : pushovers) m_pHub->AddElementCombName(name);
    }
    CombStagePasses passes(*m_pHub, type, stageNumber);
    for (std::size_t position = 0; position < combs.size(); ++position) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        const Vn::VnCombItem& item = combs[position];
        if (!m_pHub->IsNeedCalcElementComb(type, item.m_strName)) continue;
        VnTrace("     [%d]%s", static_cast<int>(position + 1), item.m_strName.GetString());
        if (type == Vn::STAGE_EARTHQUAKE || item.m_nDisplace) passes.ElementPass(item.m_strName, false);
        if (item.m_nForce) passes.ElementPass(item.m_strName, true);
    }

    // The code's other combinations of the stage join with default flags.
    std::vector<CString> others;
    settings->GetOtherCombList(type, static_cast<GuiFanConst::EYansuanType>(18), others, false);
    for (const CString& name : others) {
        if (CombItemHolds(combs, name)) continue;
        Vn::VnCombItem item;
        item.m_strName = name;
        combs.push_back(item);
    }

    VnTrace("   计算支座效应组合:");
    for (std::size_t position = 0; position < combs.size(); ++position) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        const Vn::VnCombItem& item = combs[position];
        if (!item.m_nSupport) continue;
        VnTrace("     [%d]%s", static_cast<int>(position + 1), item.m_strName.GetString());
        passes.SupportPass(item.m_strName);
    }
    passes.Finish();
    return true;
}

void CVnChecking_Comb::CalcPushoverComb(const std::vector<CString>& pushoverCombs, int quakeStage) {
    if (!m_pHub || !m_pModel) return;
    const CCodeSettings* settings = m_pHub->GetCodeSetting();
    if (!settings || quakeStage < 1 || quakeStage > m_pModel->m_EarthQuakeTable.size()) return;
    if (!dynamic_cast<const CVNM_EarthQuakeStage*>(m_pModel->m_EarthQuakeTable[quakeStage - 1])) return;
    std::vector<CString> cases;
    if (!m_pHub->GetPushoverCaseList(quakeStage, cases)) return;
    for (const CString& comb : pushoverCombs) {
        std::vector<CString> loadTypes;
        settings->GetLoadTypeList(comb, loadTypes);
        std::vector<Vn::LoadCase> all;
        std::vector<Vn::LoadCase> quake;
        m_pModel->GetLoadCaseList(FemModelIndex(Vn::STAGE_OPERATION, 0, 0), all);
        m_pModel->GetLoadCaseList(FemModelIndex(Vn::STAGE_EARTHQUAKE, static_cast<unsigned>(quakeStage), 0), quake);
        all.insert(all.end(), quake.begin(), quake.end());
        std::vector<Vn::LoadCase> companions;
        for (const Vn::LoadCase& loadCase : all) {
            if (std::find(loadTypes.begin(), loadTypes.end(), loadCase.m_strLoadType) != loadTypes.end()) {
                companions.push_back(loadCase);
            }
        }
        for (const CString& pushover : cases) {
            const int steps = m_pHub->GetPushStepCount(quakeStage, pushover);
            const CVNF_Model* model = m_pModel->GetFemModel(
                FemModelIndex(Vn::STAGE_EARTHQUAKE, static_cast<unsigned>(quakeStage),
                              m_pHub->GetPushID(quakeStage, pushover)));
            if (!model) continue;
            std::map<unsigned, CVNF_Element*> elements;
            model->GetMapElement(elements);
            VnData::StageEffect block;
            for (const auto& [id, element] : elements) {
                const VnData::ElementEffect* last = m_pHub->DirectGetElementPushForce(id, quakeStage, pushover, steps);
                if (!last) continue;
                auto sum = std::make_unique<VnData::ElementEffect>(*last);
                for (const Vn::LoadCase& loadCase : companions) {
                    VnData::ElementEffect effect;
                    if (m_pHub->GetElementEffect(id, loadCase, effect, true, nullptr)) *sum += effect;
                }
                block.m_Forces.SetEffect(id, sum.release(), CString());
            }
            CVnDataIndex path;
            path.SetPushComb(quakeStage, pushover, comb);
            m_pHub->WriteObject(path, &block);
        }
    }
}
