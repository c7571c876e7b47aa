// The form travellers of the construction stages: the stages' install,
// pour, forward and remove lists replayed from the first stage tell where
// each traveller stands, which travellers pour and with which element
// scales, and the full state of one traveller at a stage.
#include <algorithm>
#include <cstdlib>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/general/CVND_Basket.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/BasketOperInfo.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "platform/hostlink/HostLink.h"

namespace {

// The operation codes of a traveller in a stage.
constexpr int StageBasketsNever = 0;
constexpr int StageBasketsInstall = 1;
constexpr int StageBasketsPresent = 2;
constexpr int StageBasketsPour = 3;
constexpr int StageBasketsKind4 = 4;
constexpr int StageBasketsForward = 5;
constexpr int StageBasketsRemove = 6;
constexpr int StageBasketsRemovedBefore = 7;

// The forward count of a traveller; -1 once removed.
using StageBasketsState = std::map<CString, int>;

bool StageBasketsNames(const std::vector<CString>& list, const CString& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The code of the first list of the stage that names the traveller; 0 when
// none does.
int StageBasketsCode(const CVND_BasketOper& oper, const CString& name) {
    if (StageBasketsNames(oper.m_vecInstall, name)) return StageBasketsInstall;
    if (StageBasketsNames(oper.m_vecPour, name)) return StageBasketsPour;
    if (StageBasketsNames(oper.m_vecKind4, name)) return StageBasketsKind4;
    if (StageBasketsNames(oper.m_vecForward, name)) return StageBasketsForward;
    if (StageBasketsNames(oper.m_vecRemove, name)) return StageBasketsRemove;
    return StageBasketsNever;
}

void StageBasketsReport(const char* format, const CString& stage, const CString& name) {
    vn_print_info(hostlink::kMessageError, format, stage.GetString(), name.GetString());
}

// The design object of the entry of that name; null when either is missing.
CVND_Component* StageBasketsDesign(const CVNM_SynModel& model, const CString& name) {
    const CVNM_Component* entry = model.m_ComponentTable.GetComponent(name, 0);
    return entry ? entry->GetComponent() : nullptr;
}

// One traveller in GetBasketInfo2's replay: a removal keeps the forward
// count and marks the traveller removed, also before its first move.
struct StageBasketsTraveller {
    int m_nForward = 0;
    bool m_bRemoved = false;
    int m_nPours = 0;
    bool m_bHasPours = false;
};

}  // namespace

void CVNM_ConstructStageTable::ReplayBaskets(std::map<CString, int>& state, int number) const {
    state.clear();
    for (int stage = 1; stage <= number && stage <= static_cast<int>(size()); ++stage) {
        const CVNM_ConstructStage* entry = StageOfNumber(stage);
        if (!entry) continue;
        const CVND_BasketOper& oper = entry->GetVNDConstructStage().m_BasketOper;
        for (const CString& name : oper.m_vecInstall) {
            if (!name.IsEmpty()) state[name] = 0;
        }
        for (const CString& name : oper.m_vecRemove) {
            if (!name.IsEmpty()) state[name] = -1;
        }
        for (const CString& name : oper.m_vecForward) {
            if (name.IsEmpty()) continue;
            const auto found = state.find(name);
            if (found == state.end())
                StageBasketsReport("施工分析\"%s\"前移的挂蓝\"%s\"还未安装过。", entry->GetName(), name);
            else if (found->second == -1)
                StageBasketsReport("施工分析\"%s\"前移的挂蓝\"%s\"已被拆除。", entry->GetName(), name);
            else
                ++found->second;
        }
    }
}

int CVNM_ConstructStageTable::PouringBaskets(std::map<CString, std::pair<const CVND_Basket*, int>>& out,
                                             int number) const {
    out.clear();
    const CVNM_SynModel* model = GetModel();
    if (!model) return 0;
    StageBasketsState state;
    ReplayBaskets(state, number);
    const CVNM_ConstructStage* entry = StageOfNumber(number);
    if (!entry) return 0;
    for (const CString& name : entry->GetVNDConstructStage().m_BasketOper.m_vecPour) {
        const auto found = name.IsEmpty() ? state.end() : state.find(name);
        if (found == state.end() || found->second < 0) continue;
        const CVND_Component* design = StageBasketsDesign(*model, name);
        if (!design) {
            StageBasketsReport("施工分析\"%s\"浇注的挂蓝\"%s\"不存在。", entry->GetName(), name);
            continue;
        }
        if (const auto* basket = dynamic_cast<const CVND_Basket*>(design)) out[name] = {basket, found->second};
    }
    return 1;
}

int CVNM_ConstructStageTable::GetBasketElementScale(std::map<CString, std::vector<unsigned>>& ids,
                                                    std::map<CString, std::vector<double>>& scales, int number,
                                                    const CVNF_Model& model) const {
    ids.clear();
    scales.clear();
    std::map<CString, std::pair<const CVND_Basket*, int>> pouring;
    if (!PouringBaskets(pouring, number)) return 0;
    for (const auto& [name, traveller] : pouring) {
        std::vector<unsigned> elementIds;
        std::vector<double> scaleList;
        if (!traveller.first->GetElementScale(elementIds, scaleList, &model, traveller.second)) continue;
        ids[name] = std::move(elementIds);
        scales[name] = std::move(scaleList);
    }
    return 1;
}

int CVNM_ConstructStageTable::GetBasketElementScale(std::map<CString, std::vector<ComponentFemEleScale>>& out,
                                                    int number, const CVNF_Model& model) const {
    out.clear();
    std::map<CString, std::pair<const CVND_Basket*, int>> pouring;
    if (!PouringBaskets(pouring, number)) return 0;
    for (const auto& [name, traveller] : pouring) {
        std::vector<ComponentFemEleScale> scales;
        if (traveller.first->GetElementScale(scales, &model, traveller.second)) out[name] = std::move(scales);
    }
    return 1;
}

int CVNM_ConstructStageTable::GetBasketForwardPoint(std::map<CString, CDblPoint3>& out, int number) const {
    out.clear();
    const CVNM_SynModel* model = GetModel();
    if (!model) return 0;
    StageBasketsState state;
    if (number > 0) ReplayBaskets(state, number);
    const CVNM_ConstructStage* entry = StageOfNumber(number);
    if (!entry) return 0;
    for (const CString& name : entry->GetVNDConstructStage().m_BasketOper.m_vecForward) {
        const auto found = name.IsEmpty() ? state.end() : state.find(name);
        if (found == state.end() || found->second <= 0) continue;
        const CVND_Component* design = StageBasketsDesign(*model, name);
        if (!design) {
            StageBasketsReport("施工分析\"%s\"前移的挂蓝\"%s\"不存在。", entry->GetName(), name);
            continue;
        }
        const auto* basket = dynamic_cast<const CVND_Basket*>(design);
        CDblPoint3 point;
        double station = 0;
        if (basket && basket->GetInsPoint(point, station, found->second)) out[name] = point;
    }
    return 1;
}

int CVNM_ConstructStageTable::GetBasketInsPoint(std::map<CString, CDblPoint3>& out, int number) const {
    out.clear();
    const CVNM_SynModel* model = GetModel();
    const CVNM_ConstructStage* entry = StageOfNumber(number);
    if (!model || !entry) return 0;
    for (const CString& name : entry->GetVNDConstructStage().m_BasketOper.m_vecInstall) {
        if (name.IsEmpty()) continue;
        const CVND_Component* design = StageBasketsDesign(*model, name);
        if (!design) {
            StageBasketsReport("施工分析\"%s\"安装的挂蓝\"%s\"不存在。", entry->GetName(), name);
            continue;
        }
        const auto* basket = dynamic_cast<const CVND_Basket*>(design);
        CDblPoint3 point;
        double station = 0;
        if (basket && basket->GetInsPoint(point, station, 0)) out[name] = point;
    }
    return 1;
}

int CVNM_ConstructStageTable::GetBasketInfo2(BasketOperInfo& info, const CString& name, double& distance,
                                             CDblPoint3& point, int number) const {
    info = BasketOperInfo();
    distance = 0;
    const CVNM_SynModel* model = GetModel();
    const CVNM_ConstructStage* asked = StageOfNumber(number);
    if (!model || !asked) return 0;
    const CVND_Component* design = StageBasketsDesign(*model, name);
    if (!design) {
        StageBasketsReport("施工分析\"%s\"挂蓝\"%s\"不存在。", asked->GetName(), name);
        return 0;
    }
    std::map<CString, StageBasketsTraveller> travellers;
    int lastInstalling = 0;
    for (int stage = 1; stage <= number; ++stage) {
        const CVNM_ConstructStage* entry = StageOfNumber(stage);
        if (!entry) continue;
        const CVND_BasketOper& oper = entry->GetVNDConstructStage().m_BasketOper;
        if (stage < number) {
            if (const int code = StageBasketsCode(oper, name)) info.m_nLastOper = code;
        }
        for (const CString& each : oper.m_vecInstall) {
            if (each.IsEmpty()) continue;
            StageBasketsTraveller& traveller = travellers[each];
            traveller = StageBasketsTraveller();
            traveller.m_bHasPours = true;
            lastInstalling = stage;
        }
        for (const CString& each : oper.m_vecRemove) {
            if (each.IsEmpty()) continue;
            const auto [found, inserted] = travellers.try_emplace(each);
            // A traveller that was never installed stands removed one step
            // out, as the stored operations have always read it.
            if (inserted) found->second.m_nForward = 1;
            found->second.m_bRemoved = true;
        }
        for (const CString& each : oper.m_vecForward) {
            if (each.IsEmpty()) continue;
            const auto found = travellers.find(each);
            if (found == travellers.end())
                StageBasketsReport("施工分析\"%s\"前移的挂蓝\"%s\"还未安装过。", entry->GetName(), each);
            else if (found->second.m_bRemoved)
                StageBasketsReport("施工分析\"%s\"前移的挂蓝\"%s\"已被拆除。", entry->GetName(), each);
            else {
                ++found->second.m_nForward;
                found->second.m_nPours = 0;
                found->second.m_bHasPours = true;
            }
        }
        for (const CString& each : oper.m_vecPour) {
            if (each.IsEmpty()) continue;
            const auto found = travellers.find(each);
            if (found == travellers.end() || !found->second.m_bHasPours)
                StageBasketsReport("施工分析\"%s\"浇注的挂蓝\"%s\"还未安装过。", entry->GetName(), each);
            else if (found->second.m_bRemoved)
                StageBasketsReport("施工分析\"%s\"浇注的挂蓝\"%s\"已被拆除。", entry->GetName(), each);
            else
                ++found->second.m_nPours;
        }
    }
    info.m_bInstalledBefore = lastInstalling > 0 && lastInstalling < number ? 1 : 0;
    int code = StageBasketsNever;
    int position = 0;
    int pours = 0;
    if (const auto found = travellers.find(name); found != travellers.end()) {
        code = StageBasketsCode(asked->GetVNDConstructStage().m_BasketOper, name);
        if (code == StageBasketsNever) code = found->second.m_bRemoved ? StageBasketsRemovedBefore : StageBasketsPresent;
        position = found->second.m_nForward;
        pours = std::abs(found->second.m_nPours);
    }
    const auto* basket = dynamic_cast<const CVND_Basket*>(design);
    if (basket && basket->GetInsPoint(point, distance, position)) {
        info.m_nRestForward = static_cast<int>(basket->m_vecPosition.size()) - position - 1;
        if (!basket->m_vecScaleCoeff.empty() &&
            position < static_cast<int>(basket->m_vecScaleCoeff.front().m_vecRows.size())) {
            const std::vector<double>& row = basket->m_vecScaleCoeff.front().m_vecRows[static_cast<size_t>(position)];
            info.m_nRestPour = static_cast<int>(row.size()) - pours;
            if (pours >= 1 && pours <= static_cast<int>(row.size())) info.m_dPourScale = row[static_cast<size_t>(pours - 1)];
        }
    }
    return code;
}

int CVNM_ConstructStageTable::GetBasketInfo(const CString& name, CDblPoint3& point, int number) const {
    BasketOperInfo info;
    double distance = 0;
    return GetBasketInfo2(info, name, distance, point, number);
}
