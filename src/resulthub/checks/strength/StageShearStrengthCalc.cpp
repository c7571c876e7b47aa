// The shear strength of a stage's curve components for one combination:
// element end by element end in parallel groups, or the check-point
// positions with the components' supports and span lines; and the driver
// of a stage's or every stage's combinations.
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/loads/earthquake/CVND_PushOver.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/numerics/NumericsCount.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/checks/items/_FemModelFilter.h"
#include "resulthub/records/strengths/StrengthCalcOptions.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/settings/CVnIniReader.h"
#include "resulthub/checks/strength/CheckPointContext.h"
#include "resulthub/checks/strength/NormalStrengthCalc.h"
#include "resulthub/checks/strength/ShearStrengthCalc.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "resulthub/checks/strength/StrengthCheckCodes.h"

namespace VnData {

namespace {

// The check kind under which a combination checks shear strength.
constexpr auto kShearCheckKind = static_cast<GuiFanConst::EYansuanType>(2);
constexpr int kShearRelateKind = 0;
constexpr double kCheckPointStep = 500.0;  // mm

// The planes a curve component's shear is checked in, from its setting: 0
// the vertical plane XOZ, 1 the horizontal plane XOY, 2 and above both.
struct ShearPlanes {
    bool xoz = true;
    bool xoy = false;
};

ShearPlanes PlanesOf(const CVND_CurveComponent& curve) {
    const int setting = curve.m_General.m_CheckMethod;
    return {setting != 1, setting >= 1};
}

// The tube check of every checking section of a lattice member; true when
// one of them holds a resistance. A section without its check section or
// whose check fails stays out.
bool CalcLatticeShear(CVnResultHub& hub, const CVND_CFTComponent& lattice, Vn::STAGE_TYPE stageType,
                      const CString& comb, unsigned stage, LatticeShearStrength& out) {
    const CGuiFanP0* code = hub.GetGuiFan();
    const CVNM_SynModel* model = hub.GetModel();
    std::vector<int> numbers;
    lattice.GetCheckSectionList(numbers);
    bool stored = false;
    for (const int number : numbers) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        const CVnCheckSection* section =
            hub.GetLatticeSteelTubeSection(lattice.GetName(), number, static_cast<int>(stage));
        if (!section) continue;
        SectShearCalcOption option;
        option.m_nCodeID = code ? code->m_nSecondCodeKind : 0;
        option.m_dSpan = 1.0;
        option.m_CombCase.m_eStageType = stageType;
        option.m_CombCase.m_nStageNo = static_cast<int>(stage);
        option.m_CombCase.m_strName = comb;
        CSectChecker checker(&hub, nullptr);
        if (model) checker.SetExternalMat(&model->m_Material);
        SectShearStrength strength;
        if (!checker.GetSectShear_Tube(section, option, strength.m_dUltimate)) continue;
        strength.m_bValid = true;
        out.m_mapStrength[number] = strength;
        stored = true;
    }
    return stored;
}

PrestressDegreeItem DegreeOf(const CR93002018_Section& section) {
    return {static_cast<unsigned>(section.m_nElement), section.m_bLeft, section.m_dPrestressLevel, section.m_dMoment,
            section.m_strComb};
}

// The railway code of 2018 reads the prestress level of the component's
// largest and smallest moments, by plane × 2 + envelope (plane 0 XOY, 1
// XOZ; envelope 0 minimum, 1 maximum).
struct PrestressLevels {
    PrestressDegreeItem m_MaxMoment[4];
    PrestressDegreeItem m_MinMoment[4];
};

PrestressLevels ReadPrestressLevels(const CVnResultHub& hub, const _CompFemModel& component, ShearPlanes planes,
                                    Vn::STAGE_TYPE stageType, const CString& comb, unsigned stage) {
    PrestressLevels levels;
    std::vector<int> elements;
    for (const CVNF_Element* element : component.m_vecElement) {
        if (element) elements.push_back(static_cast<int>(element->GetFemID()));
    }
    for (int plane = 0; plane < 2; ++plane) {
        if (!(plane == 1 ? planes.xoz : planes.xoy)) continue;
        for (int envelope = 0; envelope < 2; ++envelope) {
            Vn::CombCase combCase;
            combCase.m_eStageType = stageType;
            combCase.m_strName = comb;
            combCase.m_nStageNo = static_cast<int>(stage);
            combCase.m_nEnvelopeIndex = plane == 1 ? (envelope == 1 ? 5 : 6) : (envelope == 1 ? 3 : 4);
            CR93002018_Section largest;
            CR93002018_Section smallest;
            if (!hub.GetRangePrestressLevel(component.m_pFemModel, combCase, elements, plane == 1, largest, smallest)) {
                continue;
            }
            levels.m_MaxMoment[plane * 2 + envelope] = DegreeOf(largest);
            levels.m_MinMoment[plane * 2 + envelope] = DegreeOf(smallest);
        }
    }
    return levels;
}

struct ComponentRun {
    CVnResultHub* hub = nullptr;
    const ShearRun* run = nullptr;
    const _CompFemModel* component = nullptr;
    Vn::STAGE_TYPE stageType = Vn::STAGE_NONE;
    CString comb;
    unsigned stage = 0;
    bool useStandard = false;
    PrestressLevels levels;
};

ElementShearStrength ElementOf(const ComponentRun& job, const CVNF_Element& element, bool xoz, bool maximum) {
    ElementShearStrength result;
    const int index = (xoz ? 2 : 0) + (maximum ? 1 : 0);
    for (SectShearStrength* section : {&result.m_Left, &result.m_Right}) {
        section->m_bStandardValue = job.useStandard ? 1 : 0;
        section->m_DegreeAtMaxMoment = job.levels.m_MaxMoment[index];
        section->m_DegreeAtMinMoment = job.levels.m_MinMoment[index];
        section->m_pCompModel = job.component;
    }
    CalcElementShear(*job.hub, *job.run, element, *job.component->m_pFemModel, job.stageType, job.comb, maximum, xoz,
                     job.stage, result);
    return result;
}

// The supports and span lines at the ends of the component's elements: a
// span line before a support, one per element end.
void CollectPositions(const CVnResultHub& hub, const CVND_CurveComponent& curve, const _CompFemModel& component,
                      CheckPointShearStrengths& out) {
    for (const CVNF_Element* element : component.m_vecElement) {
        if (!element || !element->GetCompElement()) continue;
        for (bool left : {true, false}) {
            const CVND_CompNode* node = curve.GetCompNode(element->GetCompNodeId(left ? 1 : 0));
            if (!node) continue;
            if (node->IsZZ() == 1) {
                out.m_vecSpanLine.push_back(hub.GetElementPosition(element, left));
                break;
            }
            if (IsActiveSupportNode(node)) {
                out.m_vecSupport.push_back(hub.GetElementPosition(element, left));
                break;
            }
        }
    }
}

// One check point's inclined sections under the maximum and the minimum
// shear, each with its left and right section.
struct CheckPointPair {
    bool done = false;
    CheckPointShearStrength maximum;
    CheckPointShearStrength minimum;
};

void CalcCheckPointPair(const ComponentRun& job, CheckPointContext& context, double x, CheckPointPair& out) {
    for (bool maximum : {true, false}) {
        CheckPointShearStrength& result = maximum ? out.maximum : out.minimum;
        result = CheckPointShearStrength(x);
        for (CheckSectShearStrength* section : {&result.m_Left, &result.m_Right}) {
            section->m_bStandardValue = job.useStandard ? 1 : 0;
            context.SetPoint(x, section == &result.m_Left ? 1 : 0, maximum);
            context.CalcSection(*job.run, *section);
        }
    }
    out.done = true;
}

// The check points every 500 mm from the start, none at the far end, and
// the component's supports and span lines; with the vertical plane on, each
// point's inclined section under the maximum and the minimum shear, the
// points in parallel groups, each group with a search of its own, and
// gathered in the order of x (a stopped run keeps the points before the
// first one not reached). True when a check point was computed.
bool CalcCheckPoints(const ComponentRun& job, const CVND_CurveComponent& curve, bool xoz, int groupCount,
                     CheckPointShearStrengths& points) {
    // A length meant to hold whole steps may be computed a hair short of
    // them (29,999.9999 for 30 m): the count forgives that.
    const int count = TruncatedCount(curve.GetLength(COMP_LENGTH_CONTROL_LINE) / kCheckPointStep);
    std::vector<CheckPointPair> pairs(static_cast<std::size_t>(std::max(count, 0)));
    if (xoz) {
        RunPositionGroupsWith(
            *job.hub, count, groupCount,
            [&](int group) {
                CString title;
                title.Format("抗剪承载力[%s],%s,验算点,第%d分组", curve.GetName().GetString(), job.comb.GetString(),
                             group);
                return title;
            },
            [&](int) {
                auto context = std::make_shared<CheckPointContext>(job.hub, job.component, job.component->m_pFemModel,
                                                                   job.stageType, job.stage, job.comb);
                return [&job, &pairs, context](int point) {
                    CalcCheckPointPair(job, *context, point * kCheckPointStep, pairs[static_cast<std::size_t>(point)]);
                };
            });
    }
    bool stored = false;
    for (int point = 0; point < count; ++point) {
        CheckPointPair& pair = pairs[static_cast<std::size_t>(point)];
        if (!CVnResultHub::IsCaculationContinue() && !pair.done) break;
        const double x = point * kCheckPointStep;
        points.m_vecSectPos.push_back(x);
        if (!xoz) continue;
        if (!pair.done) break;
        VnPrintTrace("XOZ_MAX: %12.3E  --> %12.3E\n", x, pair.maximum.m_Right.m_dCompXi);
        points.m_vecXOZ[0].push_back(std::move(pair.maximum));
        points.m_vecXOZ[1].push_back(std::move(pair.minimum));
        stored = true;
    }
    CollectPositions(*job.hub, curve, *job.component, points);
    return stored;
}

}  // namespace

bool StageShearStrength::Calc(Vn::STAGE_TYPE stageType, CVnResultHub* hub, const CString& comb, unsigned stage) {
    const CCodeSettings* settings = hub ? hub->GetCodeSetting() : nullptr;
    const CGuiFanP0* code = hub ? hub->GetGuiFan() : nullptr;
    if (!hub || !hub->GetModel() || !settings || !code) return false;
    const bool byElementEnds = CVnIniReader().ReadBool("按单元截面位置验算抗剪") != 0;
    const ShearRun run = ShearRun::From(*hub);
    _FemModelFilter filter;
    filter.m_nStageType = stageType;
    filter.m_nStage = static_cast<int>(stage);
    filter.m_strComb = comb;
    std::map<CString, _CompFemModel> components;
    hub->FilterGetFemModel(filter, components, false);
    const CVND_EarthQuakeStage* quake =
        stageType == Vn::STAGE_EARTHQUAKE ? FindQuakeStage(hub->GetModel(), static_cast<int>(stage)) : nullptr;
    const int groupCount = hub->GetTestConfigure().GetParallelNum();
    std::mutex lock;
    bool stored = false;
    for (const auto& [name, component] : components) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        if (!IsCheckedInQuake(quake, name)) continue;
        if (const auto* lattice = dynamic_cast<const CVND_CFTComponent*>(component.m_pComponent)) {
            LatticeShearStrength strengths;
            if (CalcLatticeShear(*hub, *lattice, stageType, comb, stage, strengths)) {
                m_mapLattice[0][name] = std::move(strengths);
                stored = true;
            }
            continue;
        }
        const auto* curve = dynamic_cast<const CVND_CurveComponent*>(component.m_pComponent);
        if (!curve || !component.m_pFemModel) continue;
        ComponentRun job;
        job.hub = hub;
        job.run = &run;
        job.component = &component;
        job.stageType = stageType;
        job.comb = comb;
        job.stage = stage;
        job.useStandard = m_bUseStandard;
        const ShearPlanes planes = PlanesOf(*curve);
        if (run.m_nCalcType == kCalcTypeRailway2018) {
            job.levels = ReadPrestressLevels(*hub, component, planes, stageType, comb, stage);
        }
        // The check points follow the vertical plane only; the horizontal
        // plane is then checked at the element ends, so that a setting that
        // asks for it never goes unchecked.
        const bool byPoints = !byElementEnds && planes.xoz;
        if (!byElementEnds) {
            if (CalcCheckPoints(job, *curve, byPoints, groupCount, m_mapCheckPoint[name])) stored = true;
            if (planes.xoy) {
                VnTrace("构件[%s]的XOY平面抗剪按单元截面位置验算", name.GetString());
            }
        }
        const bool endsXoz = byElementEnds && planes.xoz;
        if (!endsXoz && !planes.xoy) continue;
        RunElementGroups(
            *hub, component.m_vecElement, groupCount,
            [&](int group) {
                CString title;
                title.Format("抗剪承载力[%s],%s,第%d分组", name.GetString(), comb.GetString(), group);
                return title;
            },
            [&](const CVNF_Element* element) {
                if (!element) return;
                if (!settings->IsCombRelateTo(stageType, element, comb, kShearCheckKind, kShearRelateKind)) return;
                const unsigned id = element->GetFemID();
                for (const bool xoz : {true, false}) {
                    if (xoz ? !endsXoz : !planes.xoy) continue;
                    ElementShearStrength maximum = ElementOf(job, *element, xoz, true);
                    ElementShearStrength minimum = ElementOf(job, *element, xoz, false);
                    const std::lock_guard<std::mutex> guard(lock);
                    std::map<unsigned, ElementShearStrength>* maps = xoz ? m_mapXOZ : m_mapXOY;
                    maps[0][id] = std::move(maximum);
                    maps[1][id] = std::move(minimum);
                    stored = true;
                }
            });
    }
    return stored;
}

bool StageShearStrength::CalcPush(Vn::STAGE_TYPE stageType, CVnResultHub* hub, const CVND_PushOver& pushover,
                                  unsigned stage) {
    const CVNM_SynModel* model = hub ? hub->GetModel() : nullptr;
    const CVNF_Model* fem = model ? model->GetFemModel(FemModelIndex(Vn::STAGE_EARTHQUAKE, stage, 0)) : nullptr;
    if (!fem) return false;
    const CCodeSettings* settings = hub->GetCodeSetting();
    const CString stageName = Vn::GetStageName(Vn::STAGE_EARTHQUAKE);
    ShearRun run = ShearRun::From(*hub);
    run.m_strPushover = pushover.m_sLoadCase;
    std::vector<CString> combs;
    hub->GetPushCombList(combs);
    for (const CString& comb : combs) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        Clear();
        for (const CVND_ConstructSet& set : pushover.m_vecInstalledComp) {
            std::vector<unsigned> ids;
            set.GetFemElementIdList(ids, &model->m_ComponentTable, *fem, CString());
            for (const unsigned id : ids) {
                const CVNF_Element* element = fem->GetFemElement(id);
                const auto* curve = element ? dynamic_cast<const CVND_CurveComponent*>(element->GetComponent()) : nullptr;
                if (!curve) continue;
                if (settings &&
                    !settings->IsCombRelateTo(stageType, curve->check_type(), comb, kShearCheckKind, kShearRelateKind)) {
                    continue;
                }
                ForcePair forces;
                hub->GetElementPushCombForce(id, true, static_cast<int>(stage), pushover.m_sLoadCase, comb,
                                             forces.first);
                hub->GetElementPushCombForce(id, false, static_cast<int>(stage), pushover.m_sLoadCase, comb,
                                             forces.second);
                const ShearPlanes planes = PlanesOf(*curve);
                for (const bool xoz : {true, false}) {
                    if (!(xoz ? planes.xoz : planes.xoy)) continue;
                    std::map<unsigned, ElementShearStrength>* maps = xoz ? m_mapXOZ : m_mapXOY;
                    for (int extreme : {0, 1}) {
                        CalcPushElementShear(*hub, run, *element, *fem, stageType, comb, extreme == 0, xoz, stage,
                                             forces, maps[extreme][id]);
                    }
                }
            }
        }
        SavePush(hub, stageName, pushover.m_sLoadCase, comb, static_cast<int>(stage));
    }
    return true;
}

void StageShearStrength::CalcStage(CVnResultHub* hub, Vn::STAGE_TYPE stageType, int stage,
                                   const std::vector<CString>& combs, bool useStandard) {
    if (!hub) return;
    std::map<CString, StageShearStrength> kept;
    for (const CString& comb : combs) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        StageShearStrength block;
        block.m_bUseStandard = useStandard;
        if (!block.Calc(stageType, hub, comb, static_cast<unsigned>(stage))) continue;
        VnTrace("    组合: %s", comb.GetString());
        kept[comb] = std::move(block);
    }
    const CString stageName = Vn::GetStageName(stageType);
    for (const auto& [comb, block] : kept) block.Save(hub, stageName, comb, stage);
    if (stageType != Vn::STAGE_EARTHQUAKE) return;
    const CVND_EarthQuakeStage* quake = FindQuakeStage(hub->GetModel(), stage);
    if (!quake) return;
    for (const CVND_PushOver& pushover : quake->m_vecPushOver) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        StageShearStrength block;
        block.CalcPush(stageType, hub, pushover, static_cast<unsigned>(stage));
    }
}

void StageShearStrength::CalcAntiShear_Stage(CVnResultHub* hub, Vn::STAGE_TYPE stageType) {
    if (!hub || !hub->GetModel()) return;
    const int stages = hub->GetModel()->m_ConsStageTable.size();
    for (int i = 0; i <= stages; ++i) {
        const Vn::STAGE_TYPE type =
            stageType != Vn::STAGE_NONE ? stageType : (i == 0 ? Vn::STAGE_OPERATION : Vn::STAGE_CONSTRUCTION);
        std::vector<CString> combs;
        hub->GetCombList(type, combs);
        CalcStage(hub, type, i, combs, false);
        if (stageType != Vn::STAGE_NONE) break;
    }
}

}  // namespace VnData
