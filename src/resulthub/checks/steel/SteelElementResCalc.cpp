// The steel results of the elements of the steel and composite components
// for one combination and envelope index: a pure steel end through the
// folded-plate stress check of its check section, a composite end stress
// group by stress group through the section checker, whose web values the
// plate group table gathers.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnSectionRecords.h"
#include "platform/common/FileNameTools.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/log/ReportMessages.h"
#include "resulthub/records/steel/SteelStageRes.h"
#include "resulthub/records/strengths/CompositeCheckOptions.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/checks/steel/PlateGroupCheckTable.h"
#include "resulthub/checks/steel/SectPointStressCombFactors.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/checks/sections/CVnCheckSection.h"
#include "resulthub/checks/sections/CVnFoldedPlateCheckSection.h"
#include "resulthub/checks/sections/SteelComponentInfo.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

// The component type whose sections act with their concrete deck.
constexpr int kCompositeComponentType = 4;
// A shear flag of the composite table stored as a web value.
constexpr double kShearCounts = 1.0;
constexpr double kShearIgnored = 0.0;

// The steel code selector and the four steel-check values (two tolerances,
// two iteration counts) that the composite and steel engines take from the
// design code. The code data we carry hold none of them: every member gets
// 0, which the engines read as their own defaults, and a composite check
// without a code selector computes nothing.
struct SteelCheckCodeValues {
    int selector = 0;
    double tolerance1 = 0.0;
    double tolerance2 = 0.0;
    int iterations1 = 0;
    int iterations2 = 0;
};

SteelCheckCodeValues SteelCheckValuesOf(const CGuiFanP0& code, bool composite) {
    (void)code;
    (void)composite;
    return {};
}

void CopySteelCheckValues(const SteelCheckCodeValues& values, Vn::SteelComponentInfo& info) {
    info.m_dCodeOpt1 = values.tolerance1;
    info.m_dCodeOpt2 = values.tolerance2;
    info.m_nCodeOpt1 = values.iterations1;
    info.m_nCodeOpt2 = values.iterations2;
}

// The stress points are placed about the full section's centroid when the
// code says so, and always without a code.
void SetPointOrigin(const CVnResultHub& hub, const CVnCheckSection& section, Vn::SteelComponentInfo& info) {
    const CGuiFanP0* code = hub.GetGuiFan();
    section.GetStressPointOrg(!code || code->m_SectCheck.m_nPointOrigin == 1, info.m_dPointOrgY, info.m_dPointOrgZ);
}

// The stability parameters of this end of the element, when the component
// gives any: the member's two stability factors at once, the equivalent
// moment factors and the stability forces held for the end.
struct EndStability {
    bool found = false;
    double momentY = 0.0;
    double momentZ = 0.0;
    double force1 = 0.0;
    double force2 = 0.0;
};

EndStability TakeStability(const std::vector<Vn::StabilityParam>& params, unsigned element, bool left,
                           Vn::SteelComponentInfo& info) {
    EndStability end;
    for (const Vn::StabilityParam& param : params) {
        if (param.m_nElementID != static_cast<int>(element) || param.m_bEndElement != left) continue;
        end.found = true;
        info.m_dStab1 = param.m_dValue[0];
        info.m_dStab2 = param.m_dValue[1];
        end.momentY = param.m_dValue[2];
        end.momentZ = param.m_dValue[3];
        end.force1 = param.m_dValue[4];
        end.force2 = param.m_dValue[5];
        break;
    }
    info.m_bHasStability = end.found;
    return end;
}

CString EndSuffix(bool left, int envelopeIndex) {
    CString force;
    Vn::GetForceTypeString(envelopeIndex, force);
    CString suffix;
    suffix.Format("_%s_[%s]", left ? "L" : "R", force.GetString());
    return suffix;
}

CString Rule() { return CString('-', 61); }

void PrintGroupPointsXml(const std::vector<Vn::VnStressPoint>& points) {
    PrintXmlReportLine("<计算点>\n");
    for (const Vn::VnStressPoint& point : points) {
        PrintXmlReportLine("<Point ID=\"%d\" 名称=\"%s\"/>", point.m_nID, point.m_strName.GetString());
    }
    PrintXmlReportLine("</计算点>\n");
}

void PrintGroupPointsText(const std::vector<Vn::VnStressPoint>& points) {
    VnPrint("%s\n", Rule().GetString());
    CString line = "计算点:";
    int position = 0;
    for (const Vn::VnStressPoint& point : points) {
        CString entry;
        entry.Format(" [%d]\"%s\"(ID=%d)", ++position, point.m_strName.GetString(), point.m_nID);
        line += entry;
    }
    VnPrint("%s", line.GetString());
    VnPrint("\n%s\n", Rule().GetString());
}

}  // namespace

bool SteelElementRes::IsCompositeStage(int start, unsigned stage) {
    const int secondStage = start - 1;
    return secondStage != -1 && (stage == 0 || stage > static_cast<unsigned>(secondStage));
}

bool SteelElementRes::CalcData_Comb(CVnResultHub* hub, unsigned stage, CVNF_Element* element,
                                    const CString& checkType, const CString& combination, Vn::STAGE_TYPE stageType,
                                    const Vn::SteelComponentInfo& info, int envelopeIndex, bool composite) {
    (void)checkType;
    if (!hub || !element) return false;
    const unsigned id = element->GetFemID();
    const int start = hub->GetSecondStageStartID(id, true, CString());
    const bool compositeStage = composite && IsCompositeStage(start, stage);
    const CGuiFanP0* code = hub->GetGuiFan();
    if (!code) return false;

    Vn::SteelComponentInfo component = info;
    component.m_nCompMatOption = SteelCheckValuesOf(*code, compositeStage).selector;
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(element->GetComponent());
    std::vector<Vn::StabilityParam> stability;
    if (curve) curve->GetStabilityParams(stability);
    const CString baseName = component.m_strTracePath;

    for (const bool left : {true, false}) {
        const EndStability held = TakeStability(stability, id, left, component);
        component.m_combCase.m_eStageType = stageType;
        component.m_combCase.m_strName = combination;
        component.m_combCase.m_nEnvelopeIndex = envelopeIndex;
        component.m_combCase.m_nStageNo = static_cast<int>(stage);
        component.m_nElementID = id;
        if (hub->GetTestConfigure().IsEnabled("输出验算位置", 0) != 0) {
            VnWarn("Element=%d maxIndex=%d Side=%s", static_cast<int>(id), envelopeIndex, left ? "L" : "R");
        }
        const CVnCheckSection* section = hub->GetCheckSection(id, left, static_cast<int>(stage), true);
        if (!section) continue;
        component.m_bLeft = left;
        component.m_dEqvMomentY = held.momentY;
        component.m_dEqvMomentZ = held.momentZ;
        component.m_dStabForce1 = held.force1;
        component.m_dStabForce2 = held.force2;
        component.m_strTracePath = baseName;
        if (!baseName.IsEmpty()) component.m_strTracePath += EndSuffix(left, envelopeIndex);
        SteelSectRes& result = left ? m_resLeft : m_resRight;
        if (compositeStage) {
            VnCompositeStressOption option;
            option.m_SteelInfo = component;
            option.m_nIndex = start - 1;
            CalcCompSteelStress(hub, element, section, option, result);
        } else {
            CalcSteelStress(hub, section, component, result, static_cast<int>(stage), left);
        }
    }
    return IsValid();
}

bool SteelElementRes::CalcSteelStress(CVnResultHub* hub, const CVnCheckSection* section, Vn::SteelComponentInfo& info,
                                      SteelSectRes& result, int stage, bool left) {
    if (!section || !hub) return false;
    const CVnFoldedPlateCheckSection* plates = section->GetPlateCheckSection();
    if (!plates) return true;
    const CVnStressPointSection* points =
        hub->GetStressPointSection(static_cast<unsigned>(section->GetElementID()), left, false, stage);
    section->GetPlateSectionStressPointEx(info.m_vecPoints, info.m_vecAllPoints, points);
    SetPointOrigin(*hub, *section, info);
    if (info.m_strTracePath.IsEmpty()) {
        plates->CheckStress(hub, info, result);
        return true;
    }
    CString path;
    path.Format("%s_%s.%s", info.m_strTracePath.GetString(), "钢板应力", GetReportFileExtension());
    const VnMsgFileDirect direct(path.GetString());
    const bool xml = CVnResultHub::IsXmlFormat() != 0;
    if (xml) {
        VnPrint("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");
        VnPrint("<Root>\n");
    }
    plates->CheckStress(hub, info, result);
    if (xml) VnPrint("</Root>\n");
    return true;
}

bool SteelElementRes::CalcCompSteelStress(CVnResultHub* hub, CVNF_Element* element, const CVnCheckSection* section,
                                          const VnCompositeStressOption& given, SteelSectRes& result) {
    if (!hub || !section || !hub->GetGuiFan()) return false;
    const CGuiFanP0& code = *hub->GetGuiFan();
    VnCompositeStressOption option = given;
    Vn::SteelComponentInfo& info = option.m_SteelInfo;
    const SteelCheckCodeValues values = SteelCheckValuesOf(code, true);
    CopySteelCheckValues(values, info);
    option.m_nCalType = values.selector;
    SetPointOrigin(*hub, *section, info);
    const CVnFoldedPlateCheckSection* plates = section->GetPlateCheckSection();
    const CVnStressPointSection* points = hub->GetStressPointSection(
        static_cast<unsigned>(section->GetElementID()), info.m_bLeft, false, info.m_combCase.m_nStageNo);
    section->GetPlateSectionStressPointEx(info.m_vecPoints, info.m_vecAllPoints, points);
    info.m_vecPoints = info.m_vecAllPoints;
    if (!plates) return false;

    SectPointStressCombFactors groups;
    plates->UpdateStressFactor(hub, info, groups, info.m_pCombStress);
    PlateGroupCheckTable table;
    table.m_bMinMode = true;
    table.m_nGroupCount = static_cast<int>(groups.size());
    option.m_pPlateGroupTable = &table;

    const CString& base = info.m_strTracePath;
    const bool detail = !base.IsEmpty();
    const bool xml = CVnResultHub::IsXmlFormat() != 0;
    std::unique_ptr<VnMsgFileDirect> xmlFile;
    if (detail && xml) {
        CString path;
        path.Format("%s_组合结构钢板应力.%s", base.GetString(), GetReportFileExtension());
        xmlFile = std::make_unique<VnMsgFileDirect>(std::string(path.GetString()));
        PrintXmlReportLine("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");
        PrintXmlReportLine("<Root>\n");
    }
    const int count = static_cast<int>(groups.size());
    const int secondStage = option.m_nIndex;
    bool outcome = false;
    int group = 0;
    for (const auto& [key, factors] : groups.m_mapGroupFactors) {
        ++group;
        std::vector<Vn::VnStressPoint> members;
        GetGroupPoints(groups, key, members);
        std::unique_ptr<VnMsgFileDirect> textFile;
        if (detail && xml) {
            PrintXmlReportLine("<分组 ID=\"%d\">\n", group);
            PrintGroupPointsXml(members);
        } else if (detail) {
            CString path;
            path.Format("%s_G[%d]_组合结构钢板应力.%s", base.GetString(), group, GetReportFileExtension());
            textFile = std::make_unique<VnMsgFileDirect>(std::string(path.GetString()));
            VnPrint("\n应力分组: -----------第%d组/共%d组-----------\n", group, count);
            PrintGroupPointsText(members);
        }
        CSectChecker checker(hub, nullptr);
        const bool hasFactors = PrintCombForceFactors(groups, detail, key, hub, info, secondStage);
        if (hasFactors) {
            if (detail && !xml) PrintGroupPointsText(members);
            info.From(element, hub->GetModel());
            option.m_nIndex = secondStage;
            option.m_Force1 = info.m_forceComb;
            option.m_Force2 = info.m_forceStage1;
            option.m_strDetailPath = detail ? base : CString();
            outcome = checker.CheckCompsiteSteelStress(code, section, option, result, group);
        } else {
            outcome = false;
            if (detail && !xml) VnPrint("\n此组计算忽略\n");
        }
        if (detail && xml) PrintXmlReportLine("</分组>\n");
    }
    if (xmlFile) PrintXmlReportLine("</Root>");

    table.SortEntries();
    for (const auto& [plate, row] : table.m_mapRows) {
        if (row.empty()) continue;
        const PlateGroupCheckEntry& smallest = row.back();
        result.AddWebCheckData(plate, smallest.m_dSlot0, STEEL_WEB_STABILITY);
        result.AddWebCheckData(plate, smallest.m_dSlot5, STEEL_WEB_NORMAL);
        result.AddWebCheckData(plate, smallest.m_dSlot2, STEEL_WEB_SHEAR);
        result.AddWebCheckData(plate, smallest.m_bSlot3 ? kShearCounts : kShearIgnored, STEEL_WEB_SHEAR_EFFECTIVE);
    }
    return outcome;
}

bool SteelStructRes::CalcStructComb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, const CString& combination,
                                    Vn::STAGE_TYPE stageType, int envelopeIndex,
                                    const std::map<CString, _CompFemModel>& components,
                                    const VnStructElasticCombStress* combStress) {
    (void)combStress;
    if (!model || !hub || !hub->GetCodeSetting()) return false;
    const VnStructElasticCombStress* stresses = hub->GetCombStress(static_cast<int>(stage), combination);
    const CGuiFanP0* code = hub->GetGuiFan();
    std::mutex elementLock;

    const auto elementStep = [&](CVNF_Element* element, const _CompFemModel& component, bool composite) {
        if (!element) return;
        Vn::SteelComponentInfo info;
        info.m_pCombStress = stresses;
        if (code) CopySteelCheckValues(SteelCheckValuesOf(*code, composite), info);
        if (!info.From(element, model)) return;
        const unsigned id = element->GetFemID();
        SteelElementRes* entry = nullptr;
        {
            const std::lock_guard<std::mutex> lock(elementLock);
            entry = &(m_mapElement[id] = SteelElementRes());
        }
        CString folder;
        hub->GetModelFolder(folder);
        // Detail files go into the model folder only, never beside the
        // working folder of the run.
        if (!folder.IsEmpty() && hub->GetTestConfigure().IsEnabled("钢结构截面验算", 0) != 0 &&
            hub->IsTargetElement(stageType, static_cast<int>(stage), static_cast<int>(id))) {
            info.m_strTracePath.Format("%s\\[钢结构截面验算]单元[%d]组合[%s]阶段[%s]_%d", folder.GetString(),
                                       static_cast<int>(id), SanitizeFileName(combination).GetString(),
                                       Vn::GetStageName(stageType).GetString(), static_cast<int>(stage));
        }
        if (!entry->CalcData_Comb(hub, stage, element, component.m_strCheckType, combination, stageType, info,
                                  envelopeIndex, composite)) {
            VnTrace("[钢结构截面验算]%s[%d]单元[%d]组合[%s]类型,计算出错。", Vn::GetStageName(stageType).GetString(),
                    static_cast<int>(stage), static_cast<int>(id), combination.GetString());
        }
    };

    const int parallel = hub->GetTestConfigure().GetParallelNum();
    for (const auto& [name, component] : components) {
        if (!CVnResultHub::IsCaculationContinue()) break;
        const auto type = static_cast<GuiFanConst::EComponentType>(component.m_nGJType);
        if (CCodeSettings::IsCrackStressMethod(type) || component.m_vecElement.empty()) continue;
        const bool composite = component.m_nGJType == kCompositeComponentType;
        if (parallel <= 1) {
            const ElementGroupLoopScope timed;
            for (CVNF_Element* element : component.m_vecElement) {
                if (!CVnResultHub::IsCaculationContinue()) break;
                elementStep(element, component, composite);
            }
            continue;
        }
        RunElementGroups(
            *hub, component.m_vecElement, parallel,
            [&](int group) {
                CString title;
                title.Format("钢结构验算[%s],第%d组", combination.GetString(), group);
                return title;
            },
            [&](CVNF_Element* element) { elementStep(element, component, composite); });
    }
    return !m_mapElement.empty();
}

}  // namespace VnData
