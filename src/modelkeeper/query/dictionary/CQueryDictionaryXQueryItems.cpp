// The query items the host offers for a stage: each stage kind's own items
// that the model can have results for, then the check items that apply,
// then the summary items.
#include <algorithm>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "modelkeeper/query/lookups/QueryPushover.h"

namespace {

constexpr const char* QueryItemsTendonCheck = "钢束应力验算";
constexpr const char* QueryItemsTendonCheckSummary = "钢束应力验算汇总";

GuiFanConst::EComponentType QueryItemsType(int type) { return static_cast<GuiFanConst::EComponentType>(type); }

void QueryItemsRemove(std::vector<CString>& items, const char* name) {
    items.erase(std::remove(items.begin(), items.end(), CString(name)), items.end());
}

bool QueryItemsHas(const std::vector<CString>& items, const char* name) {
    return std::find(items.begin(), items.end(), CString(name)) != items.end();
}

// What every test of one call reads: the model, the stage as texts and as
// kind and number, and the check list.
struct QueryItemsContext {
    const CVNM_SynModel* model = nullptr;
    QD::QD_STAGETYPE kind = QD::QD_STAGE_NONE;
    unsigned stage = 0;
    CString kindName;
    CString stageName;
    bool checking = false;
    bool tendonCheck = false;
    std::vector<CString>* items = nullptr;

    void Add(const char* name, bool condition = true) const {
        if (condition) items->push_back(name);
    }
    bool SteelConcreteOnly() const {
        return CQueryDictionaryX::HasSteelConcretOnly(model, kindName, stageName, CString(), true);
    }
    bool SomeType(int type) const {
        return CQueryDictionaryX::HasSomeTypeObj(model, kindName, stageName, QueryItemsType(type), CString());
    }
    bool Tendons() const { return CQueryDictionaryX::HasValidTendon(model, kind, stage); }
    bool JiChu() const { return CQueryDictionaryX::HasJiChu(model, kindName, stageName); }
    bool SteelPoints() const { return CQueryDictionaryX::HasValidSteelPts(model); }
};

// The connection, sub-section, interface-shear, stress and bar items that
// the construction, operation and impact stages share.
void QueryItemsSectionContent(const QueryItemsContext& context, bool withShearAndBars) {
    auto* model = const_cast<CVNM_SynModel*>(context.model);
    context.Add("连接单元内力位移",
                CQueryDictionaryX::HasConnectEle(context.model, context.kindName, context.stageName, true));
    context.Add("子截面内力", CQueryDictionaryX::GetValidSubSection(model, context.kindName, context.stageName,
                                                                   CString(), true, true)
                                      .size() >= 2);
    if (withShearAndBars) context.Add("单项结合面剪力", context.SomeType(4));
    const bool stresses =
        !context.SteelConcreteOnly() ||
        CQueryDictionaryX::HasCalculStressNoYanSuan(model, context.kindName, context.stageName, CString()) != 0;
    context.Add("单项上下缘应力", stresses);
    context.Add("单项应力明细", stresses);
    if (withShearAndBars) context.Add("钢筋应力明细", context.SteelPoints() && !context.SteelConcreteOnly());
}

void QueryItemsConstruction(const QueryItemsContext& context) {
    for (const char* name : {"结构外形", "有限元模型", "截面特性", "单项内力位移反力"}) context.Add(name);
    QueryItemsSectionContent(context, true);
    if (!CQueryDictionaryX::HasSteelStructOnly(context.model, context.kindName, context.stageName, CString())) {
        const bool tendons = context.Tendons();
        context.Add("钢束预应力损失", tendons);
        context.Add("竖向预应力损失", CQueryDictionaryX::HasValidVerTendon(context.model, context.kind, context.stage));
        context.Add("钢束单项应力", tendons);
        context.Add(QueryItemsTendonCheck, tendons && context.tendonCheck);
        context.Add(QueryItemsTendonCheckSummary, tendons && context.tendonCheck);
    }
    context.Add("主缆阶段成果", context.SomeType(10));
    context.Add("拉索阶段成果", context.SomeType(9));
    context.Add("结构稳定验算", CQueryDictionaryX::NeedBulkingModal(context.model, context.kindName, context.stageName));
    context.Add("结构效应组合", context.checking);
    context.Add("基础计算结果", context.JiChu());
}

void QueryItemsConstructionSummary(const QueryItemsContext& context) {
    const bool tendons = CQueryDictionaryX::HasValidTendon(context.model, QD::QD_STAGE_CONSTRUCTION_ALL, 0u);
    const bool stresses = !context.SteelConcreteOnly();
    const bool bars = context.SteelPoints() &&
                      !CQueryDictionaryX::HasSectionCrack(context.model, context.kindName, context.stageName, CString());
    context.Add("钢束引伸量汇总", tendons);
    context.Add("上下缘累计最值应力", stresses);
    context.Add("上下缘组合最值应力", context.checking);
    context.Add("截面累计最值应力", stresses);
    context.Add("截面组合最值应力", context.checking);
    context.Add("钢束累计最值应力", tendons);
    context.Add("钢束组合最值应力", tendons && context.checking);
    context.Add("钢筋累计最值应力", bars);
    context.Add("钢筋组合最值应力", bars && context.checking);
    context.Add("上下缘应力历史", stresses);
    context.Add("结构位移历史");
}

void QueryItemsOperation(const QueryItemsContext& context) {
    for (const char* name : {"结构外形", "有限元模型", "截面特性", "单项内力位移反力"}) context.Add(name);
    QueryItemsSectionContent(context, true);
    const bool tendons = context.Tendons();
    context.Add("钢束预应力损失", tendons);
    context.Add("钢束单项应力", tendons);
    context.Add(QueryItemsTendonCheck, tendons && context.tendonCheck);
    context.Add(QueryItemsTendonCheckSummary, tendons && context.tendonCheck);
    context.Add("结构稳定验算", CQueryDictionaryX::NeedBulkingModal(context.model, context.kindName, context.stageName));
    context.Add("振型分析结果", CQueryDictionaryX::NeedVibrateModal(context.model, context.kindName, context.stageName));
    context.Add("结构效应组合", context.checking);
    context.Add("竖向预应力损失", CQueryDictionaryX::HasValidVerTendon(context.model, context.kind, context.stage));
    context.Add("基础计算结果", context.JiChu());
}

void QueryItemsInfluence(const QueryItemsContext& context) {
    const bool overturning = CQueryDictionaryX::NeedCheckOverturn(context.model, "运营阶段", CString()) &&
                             CQueryDictionaryX::GetOverTurnMethordId(context.model, "运营阶段", CString()) == 0;
    const bool arrangement = context.model->m_SynModelGeneral.m_General.m_nCalcSwitch != 0;
    for (const char* name : {"内力影响线面", "位移影响线面", "支反力影响线面"}) context.Add(name);
    context.Add("倾覆弯矩影响线面", overturning);
    for (const char* name : {"活载布置(内力)", "活载布置(位移)", "活载布置(支座)"}) context.Add(name, arrangement);
    context.Add("活载布置(倾覆)", overturning);
}

void QueryItemsEarthquake(const QueryItemsContext& context) {
    const CVNM_SynModel* model = context.model;
    const CString& kindName = context.kindName;
    const CString& stageName = context.stageName;
    context.Add("有限元模型");
    context.Add("塑性铰属性", CQueryDictionaryX::HasHinge(model, kindName, stageName, false));
    context.Add("振型分析结果");
    context.Add("单项内力位移反力");
    context.Add("连接单元内力位移", CQueryDictionaryX::HasConnectEle(model, kindName, stageName, true));
    context.Add("结构效应组合", context.checking);
    context.Add("弯矩曲率分析", CQueryDictionaryX::NeedMomentCurvature(model, kindName, stageName) != 0);
    context.Add("基础计算结果", context.JiChu());
    if (CQueryDictionaryX::GetValidPushOverLoadName(model, kindName, stageName, true, 0).empty()) return;
    context.Add("Pushover基础计算结果", !GetPushoverInstallCompNames(model, {context.stage}, true, 0).empty());
    context.Add("Pushover能力曲线",
                CQueryDictionaryX::HasVaildPushoverMonitorNodes(model, kindName, stageName, CString()));
    const bool hinges = CQueryDictionaryX::HasHinge(model, kindName, stageName, true);
    context.Add("Pushover塑性铰状态", hinges);
    context.Add("Pushover塑性铰屈服状态汇总", hinges);
}

void QueryItemsImpact(const QueryItemsContext& context) {
    context.Add("单项内力位移反力");
    context.Add("结构效应组合", context.checking);
    QueryItemsSectionContent(context, false);
    context.Add("基础计算结果", context.JiChu());
}

void QueryItemsSummary(const QueryItemsContext& context) {
    const QD::QD_STAGETYPE kind = context.kind;
    context.Add("截面效应汇总");
    context.Add("活载比对效应汇总", CQueryDictionaryX::NeedLiveLoadComparision(const_cast<CVNM_SynModel*>(context.model),
                                                                              context.kindName, context.stageName));
    context.Add("子截面内力汇总", context.SomeType(4) || context.SomeType(6));
    const bool earthquakeOrImpact = kind == QD::QD_STAGE_EARTHQUAKE || kind == QD::QD_STAGE_IMPACT;
    context.Add("截面应力汇总", !earthquakeOrImpact || !context.SteelConcreteOnly());
    context.Add("支反力汇总表");
    context.Add("并发反力", kind == QD::QD_STAGE_OPERATION && CQueryDictionaryX::HasSimuSupportGroup(context.model));
}

// Step 2: the tendon checks move among the stage items; overturning and
// stability checks need their definitions; the exhaustive strength check
// follows the normal-section one.
void QueryItemsPrepareChecks(const QueryItemsContext& context, std::vector<CString>& checks) {
    if (context.tendonCheck) {
        QueryItemsRemove(checks, QueryItemsTendonCheck);
        QueryItemsRemove(checks, QueryItemsTendonCheckSummary);
    }
    if (QueryItemsHas(checks, "结构倾覆验算") &&
        !CQueryDictionaryX::NeedCheckOverturn(context.model, context.kindName, context.stageName))
        QueryItemsRemove(checks, "结构倾覆验算");
    if (QueryItemsHas(checks, "整体稳定验算") &&
        !CQueryDictionaryX::HasStablityDifine(context.model, context.kindName, context.stageName))
        QueryItemsRemove(checks, "整体稳定验算");
    if (QueryItemsHas(checks, "正截面强度验算")) checks.push_back("穷举法验算");
}

}  // namespace

std::vector<CString> CQueryDictionaryX::GetValidQueryItemStr(const CVNM_SynModel* model, const QD::QD_STAGETYPE& kind,
                                                             unsigned stage) {
    if (!model) return {};
    std::vector<CString> items;
    QueryItemsContext context;
    context.model = model;
    context.kind = kind;
    context.stage = stage;
    context.kindName = GetStageTypeStr(kind);
    context.stageName = StageID2Name(model, context.kindName, stage);
    context.checking = model->m_SynModelGeneral.m_General.m_bCheck == 1;
    context.items = &items;
    std::vector<CString> checks =
        context.checking ? GetAllValidCheckItem(model, context.kindName, context.stageName) : std::vector<CString>();
    const bool hasChecks = !checks.empty();
    context.tendonCheck = QueryItemsHas(checks, QueryItemsTendonCheck);
    if (hasChecks) QueryItemsPrepareChecks(context, checks);

    switch (kind) {
        case QD::QD_STAGE_GENERAL:
            for (const char* name : {"结构外形", "有限元模型", "材料用量汇总", "截面有效宽度"}) context.Add(name);
            context.Add("墩台水平力", NeedPierForce(model));
            break;
        case QD::QD_STAGE_CONSTRUCTION: QueryItemsConstruction(context); break;
        case QD::QD_STAGE_CONSTRUCTION_ALL: QueryItemsConstructionSummary(context); break;
        case QD::QD_STAGE_OPERATION: QueryItemsOperation(context); break;
        case QD::QD_STAGE_INFLUENCE: QueryItemsInfluence(context); return items;
        case QD::QD_STAGE_EARTHQUAKE: QueryItemsEarthquake(context); break;
        case QD::QD_STAGE_IMPACT: QueryItemsImpact(context); break;
        case QD::QD_STAGE_OVERLOAD:
            context.Add("单项内力位移反力");
            context.Add("结构效应组合", context.checking);
            break;
        default: break;
    }
    if (hasChecks) items.insert(items.end(), checks.begin(), checks.end());
    switch (kind) {
        case QD::QD_STAGE_CONSTRUCTION:
        case QD::QD_STAGE_OPERATION:
        case QD::QD_STAGE_EARTHQUAKE:
        case QD::QD_STAGE_IMPACT:
        case QD::QD_STAGE_OVERLOAD: QueryItemsSummary(context); break;
        default: break;
    }
    return items;
}

std::vector<CString> CQueryDictionaryX::GetValidQueryItemStr(const CVNM_SynModel* model, const CString& kindName,
                                                             unsigned stage) {
    return GetValidQueryItemStr(model, GetStageTypeEnum(kindName), stage);
}
