// The hub's services for the seismic and plastic-hinge checks, for the
// railway prestress-level check and the check types the construction stages
// install.
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>
#include <set>
#include <utility>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/loads/earthquake/CVND_PlasticHinge.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnSectionRecords.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "resulthub/log/ReportMessages.h"
#include "resulthub/records/seismic/PlasticHingeRecords.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/settings/CVnIniReader.h"
#include "resulthub/checks/sections/CVnCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "resulthub/vnresulthub/ResultHubCacheLocks.h"

thread_local int CVnResultHub::t_nThreadOutputNewText = -1;

// Guards every hub's prestressing-steel cache.
ShardedSharedMutex& resulthub_locks::PreStressSteel() {
    static auto* mutex = new ShardedSharedMutex;
    return *mutex;
}

namespace {

constexpr int kEarthquakeStageType = 4;
constexpr int kPushOverCaseLimit = 100;
constexpr int kPrestressLevelCheck = 26;
constexpr int kMinNormalForce = 2;  // "MIN_N"
// The hinge zone reaches this far (mm) either side of the section.
constexpr double kHingeZoneHalfLength = 1000.0;

const CVND_EarthQuakeStage* QuakeStageAt(const CVNM_SynModel* model, int quakeStage) {
    if (!model || quakeStage < 1 || quakeStage > static_cast<int>(model->m_EarthQuakeTable.size())) return nullptr;
    const auto* entry = dynamic_cast<const CVNM_EarthQuakeStage*>(model->m_EarthQuakeTable[quakeStage - 1]);
    return entry ? &entry->GetEarthquakeStage() : nullptr;
}

}  // namespace

bool CVnResultHub::IsLinkHinge(int element, bool side) const {
    if (!m_pModel) return false;
    const int wanted = element < 0 ? -element : element;
    const int stages = static_cast<int>(m_pModel->m_EarthQuakeTable.size());
    for (int number = 1; number <= stages; ++number) {
        const CVND_EarthQuakeStage* stage = QuakeStageAt(m_pModel, number);
        if (!stage) continue;
        for (int pushOver = 0; pushOver < kPushOverCaseLimit; ++pushOver) {
            const CVNF_Model* fem = m_pModel->GetFemModel(FemModelIndex(kEarthquakeStageType, number, pushOver));
            if (!fem) break;
            for (const CVND_PlasticHinge& hinge : stage->m_ModelModify.m_vecPlasticHinge) {
                const int link = Vn::HingeID::GetHingeLinkElementID(hinge, *fem);
                if (link == 0 || (link < 0 ? -link : link) != wanted) continue;
                if ((link < 0) == side) return true;
            }
        }
    }
    return false;
}

const CVND_PlasticHinge* CVnResultHub::GetHinge(int quakeStage, const CString& name) const {
    const CVND_EarthQuakeStage* stage = QuakeStageAt(m_pModel, quakeStage);
    if (!stage) return nullptr;
    for (const CVND_PlasticHinge& hinge : stage->m_ModelModify.m_vecPlasticHinge) {
        if (hinge.m_name == name) return &hinge;
    }
    return nullptr;
}

bool CVnResultHub::GetHingeGroup(int quakeStage, const CString& name, std::vector<CString>& group,
                                 CString& component) const {
    if (!m_pModel) return false;
    const CVNF_Model* fem = m_pModel->GetFemModel(FemModelIndex(kEarthquakeStageType, quakeStage, 0));
    const CVND_EarthQuakeStage* stage = QuakeStageAt(m_pModel, quakeStage);
    if (!fem || !stage) return false;
    std::map<CString, std::vector<CString>> groups;
    for (const CVND_PlasticHinge& hinge : stage->m_ModelModify.m_vecPlasticHinge) {
        // Looked up directly: a hinge off the model only drops out of the
        // groups, it is no error of this query.
        const CVND_CompElement* compElement = hinge.GetComponentElement(fem);
        const CVNF_Element* element = compElement ? fem->GetFemElement(compElement->GetFemID(*fem)) : nullptr;
        if (element) groups[element->GetComponentName()].push_back(hinge.m_name);
    }
    for (auto& [componentName, names] : groups) {
        if (std::find(names.begin(), names.end(), name) == names.end()) continue;
        component = componentName;
        group = names;
        return true;
    }
    return false;
}

bool CVnResultHub::GetMomentPhaiParams(int seismicKey, const CString& seismicText, unsigned element, bool left,
                                       VnData::MomentPhaiParams& params, const CString& dumpFile) const {
    const CVnCheckSection* section = GetCheckSection(element, left, 0, false);
    if (!section) return false;
    CSectChecker checker(const_cast<CVnResultHub*>(this), nullptr);
    const CVNF_Model* operation = m_pModel ? m_pModel->GetFemModel(FemModelIndex()) : nullptr;
    checker.m_pElement = operation ? operation->GetFemElement(element) : nullptr;
    if (dumpFile.IsEmpty()) return checker.GetMomPhaiParams(seismicKey, seismicText, section, params);

    checker.m_bDetail = true;
    VnMsgFileDirect detail{std::string(dumpFile.GetString())};
    const int xml = CVnIniReader().ReadInt("输出文本格式") == 1 ? 1 : 0;
    // Other threads go on writing their reports in the run's form.
    ThreadReportFormat format(xml);
    if (xml) {
        PrintXmlReportLine("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");
        PrintXmlReportLine("<Root>\n");
    }
    const bool found = checker.GetMomPhaiParams(seismicKey, seismicText, section, params);
    if (xml) PrintXmlReportLine("</Root>\n");
    return found;
}

void CVnResultHub::GetPrestressLevelCombList(Vn::STAGE_TYPE type, const CString& checkType,
                                             std::vector<CString>& out) const {
    if (!m_pCodeSetting) return;
    out.clear();
    std::vector<Vn::CheckSetting> settings;
    m_pCodeSetting->FindSetting(type, checkType, settings);
    std::set<CString> names;
    for (const Vn::CheckSetting& setting : settings) {
        if (setting.m_eCalcType == kPrestressLevelCheck && !setting.m_strComb1.IsEmpty()) {
            names.insert(setting.m_strComb1);
        }
    }
    out.assign(names.begin(), names.end());
}

bool CVnResultHub::FindPrestressLevelPoints(unsigned element, bool left, unsigned stage, CString& top,
                                            CString& bottom) const {
    if (!GetCheckSection(element, left, static_cast<int>(stage), true)) return false;
    int topId = 0;
    int bottomId = 0;
    return GetBotAndTopStressPoint(element, left, stage, top, bottom, topId, bottomId, 0);
}

bool CVnResultHub::ReadPrestressLevel(unsigned element, const Vn::CombCase& comb, const CString& point,
                                      double& left, double& right) const {
    // The check's combined stress holds the prestress: the level is the
    // primary prestress over the stress of the loads alone, σ − σp. Over
    // the whole σ a section that stays compressed would get a negative level.
    return GetPreStressLevel(element, comb, 0, point, left, right, true);
}

double CVnResultHub::GetSectionPrestressLevel(const Vn::CombCase& comb, const CString& checkType, int element,
                                              bool left, double moment, CString& governing) const {
    Vn::CombCase minimum = comb;
    minimum.m_nEnvelopeIndex = kMinNormalForce;
    const auto id = static_cast<unsigned>(element);
    CString top;
    CString bottom;
    if (!FindPrestressLevelPoints(id, left, comb.m_nStageNo, top, bottom)) return 0.0;
    // A sagging moment stretches the bottom edge; no moment, or a hogging
    // one, the top.
    const CString& point = moment > 0.0 ? bottom : top;
    std::vector<CString> combs;
    GetPrestressLevelCombList(comb.m_eStageType, checkType, combs);
    std::vector<std::pair<double, CString>> levels;
    for (const CString& name : combs) {
        minimum.m_strName = name;
        double leftLevel = 0.0;
        double rightLevel = 0.0;
        ReadPrestressLevel(id, minimum, point, leftLevel, rightLevel);
        levels.emplace_back(left ? leftLevel : rightLevel, name);
    }
    if (levels.empty()) return 0.0;
    const auto smallest = std::min_element(levels.begin(), levels.end(),
                                           [](const auto& a, const auto& b) { return a.first < b.first; });
    governing = smallest->second;
    return smallest->first;
}

const CCGuiFanMatPreSteel* CVnResultHub::GetPreStressSteel(const CString& name) const {
    {
        std::shared_lock reading(resulthub_locks::PreStressSteel());
        const auto found = m_mapPreStressSteel.find(name);
        if (found != m_mapPreStressSteel.end()) return found->second;
    }
    std::unique_lock lock(resulthub_locks::PreStressSteel());
    const auto found = m_mapPreStressSteel.find(name);
    if (found != m_mapPreStressSteel.end()) return found->second;
    const CCGuiFanMatPreSteel* steel = CSectCheckerBase::GetPreStressSteel(m_pGuiFan, name);
    if (steel) m_mapPreStressSteel[name] = steel;
    return steel;
}

bool CVnResultHub::GetHingeHoop(const CVnCheckSection* section, Vn::VnVerSteel& hoop) const {
    if (!section) return false;
    _FemModel operation;
    if (!VnGetFemModel(Vn::STAGE_OPERATION, 0, operation, true, true)) return false;
    const auto found = operation.m_mapElement.find(static_cast<unsigned>(std::abs(section->m_nElementID)));
    const CVNF_Element* element = found == operation.m_mapElement.end() ? nullptr : found->second;
    const auto* component =
        element ? dynamic_cast<const CVND_CurveComponent*>(element->GetComponent()) : nullptr;
    if (!component) return false;
    const double position = GetElementPosition(element, section->IsLeftSide());
    // An end without a place on its component has no zone to take hoops from.
    if (position < 0) return false;
    CVnCheckSection zone(*section);
    zone.FillVerSteel(position - kHingeZoneHalfLength, position + kHingeZoneHalfLength, component);
    for (const std::vector<Vn::VnVerSteel>& hoops : zone.m_vecHoopSteel) {
        if (hoops.empty()) continue;
        hoop = hoops.front();
        return true;
    }
    return false;
}

void CVnResultHub::GetSubSectionCheckTypeList(int stage, std::vector<CString>& out) const {
    if (!m_pModel) return;
    const CVNM_ConstructStageTable& stages = m_pModel->m_ConsStageTable;
    if (stage != 0) {
        stages.GetInstalledCheckType(stage, out);
        return;
    }
    std::vector<CString> installed;
    for (int number = 1; number <= stages.size(); ++number) {
        stages.GetInstalledCheckType(number, installed);
        for (const CString& type : installed) {
            if (std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
        }
    }
}
