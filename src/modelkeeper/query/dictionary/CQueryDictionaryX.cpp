#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"

#include <iterator>

namespace {

struct QueryDictionaryItemRow {
    int value;
    const char* name;
};

// The query items in ascending value order. 155 and 173 share their name;
// the lookup by name gives the later one.
constexpr QueryDictionaryItemRow QueryDictionaryItemTable[] = {
    {1, "结构外形"},
    {2, "有限元模型"},
    {3, "材料用量汇总"},
    {4, "截面有效宽度"},
    {5, "墩台水平力"},
    {20, "单项内力位移反力"},
    {21, "单项上下缘应力"},
    {22, "单项应力明细"},
    {23, "钢筋应力明细"},
    {24, "钢束预应力损失"},
    {25, "钢束单项应力"},
    {26, "钢束应力验算"},
    {27, "结构效应组合"},
    {28, "结构内力组合"},
    {29, "结构位移组合"},
    {30, "结构应力组合"},
    {31, "主应力组合"},
    {32, "结构支座组合"},
    {33, "连接单元内力组合"},
    {34, "连接单元位移组合"},
    {35, "pushover内力组合"},
    {36, "钢束应力验算汇总"},
    {37, "竖向预应力损失"},
    {38, "连接单元内力位移"},
    {39, "截面效应汇总"},
    {40, "截面应力汇总"},
    {41, "活载比对效应汇总"},
    {42, "支座脱空验算"},
    {43, "支反力汇总表"},
    {44, "基础计算结果"},
    {45, "Pushover基础计算结果"},
    {46, "毛截面全截面特性"},
    {47, "毛截面有效截面特性"},
    {48, "换算截面全截面特性"},
    {49, "换算截面有效截面特性"},
    {50, "截面特性"},
    {60, "上下缘正应力验算"},
    {61, "全截面正应力验算"},
    {62, "剪应力验算"},
    {63, "主应力验算"},
    {64, "上下缘钢筋应力验算"},
    {65, "全截面钢筋应力验算"},
    {80, "结构稳定验算"},
    {81, "结构倾覆验算"},
    {120, "钢束引伸量汇总"},
    {121, "上下缘累计最值应力"},
    {122, "上下缘组合最值应力"},
    {123, "截面累计最值应力"},
    {124, "截面组合最值应力"},
    {125, "钢束累计最值应力"},
    {126, "钢束组合最值应力"},
    {127, "钢筋累计最值应力"},
    {128, "钢筋组合最值应力"},
    {129, "荷载类型效应汇总"},
    {130, "荷载类型内力汇总"},
    {131, "荷载类型位移汇总"},
    {132, "荷载类型支反力汇总"},
    {133, "上下缘应力历史"},
    {134, "结构位移历史"},
    {135, "组合子截面内力"},
    {150, "正截面强度验算"},
    {151, "抗剪强度验算"},
    {152, "斜截面抗扭强度验算"},
    {153, "穷举法验算"},
    {154, "裂缝宽度验算"},
    {155, "振型分析结果"},
    {156, "结构刚度验算"},
    {157, "预拱度验算"},
    {158, "正截面抗裂性验算"},
    {159, "并发反力"},
    {170, "塑性铰属性"},
    {171, "水平位移验算"},
    {172, "塑性铰转角验算"},
    {173, "振型分析结果"},
    {174, "Pushover正截面承载力验算"},
    {175, "塑性铰区域抗剪承载力验算"},
    {176, "Pushover抗剪承载力验算"},
    {177, "弯矩曲率分析"},
    {178, "Pushover能力曲线"},
    {179, "Pushover塑性铰状态"},
    {180, "Pushover塑性铰屈服状态汇总"},
    {210, "疲劳应力幅"},
    // The check of fatigue stress ranges; its index text is 210's name, so
    // it takes a name of its own that leaves 210's lookup to 210.
    {211, "疲劳应力幅验算"},
    {212, "整体稳定验算"},
    {213, "腹板稳定验算"},
    {214, "上下缘稳定正应力验算"},
    {215, "全截面稳定正应力验算"},
    {216, "折算应力验算"},
    {217, "加劲肋构造检查"},
    {218, "短暂状况应力验算"},
    {220, "子截面内力"},
    {221, "子截面内力汇总"},
    {222, "单项结合面剪力"},
    {223, "结合面剪力流组合"},
    {224, "连接件抗剪验算"},
    {225, "剪跨区纵向抗剪验算"},
    {226, "结合面滑移验算"},
    {227, "连接件疲劳应力幅验算"},
    {250, "位移影响线面"},
    {251, "内力影响线面"},
    {252, "支反力影响线面"},
    {253, "倾覆弯矩影响线面"},
    {254, "活载布置(内力)"},
    {255, "活载布置(位移)"},
    {256, "活载布置(支座)"},
    {257, "活载布置(倾覆)"},
    {290, "预应力度"},
    {291, "偏心距验算"},
    {292, "钢束疲劳应力幅"},
    {293, "钢筋疲劳应力幅"},
    {294, "箍筋配筋间距检查"},
    {310, "主缆应力验算"},
    {311, "拉索应力验算"},
    {312, "主缆疲劳应力幅"},
    {313, "拉索疲劳应力幅"},
    {314, "主缆阶段成果"},
    {315, "拉索阶段成果"},
};

constexpr const char* QueryDictionaryStageKindNames[] = {
    "总体信息", "施工阶段", "施工汇总", "运营阶段", "影响线面", "地震阶段", "撞击阶段", "超载阶段",
};

// The older name of the single-case forces and displacements.
constexpr const char* QueryDictionarySingleForceAlias = "单项内力位移";

}  // namespace

int CQueryDictionaryX::system_ostcalcmode = 0;
int CQueryDictionaryX::system_stopQuery = 0;

const std::map<QD::QD_QUERYITEM, CString> CQueryDictionaryX::system_QueryItemMap =
    CQueryDictionaryX::Initialsystem_QueryItemMap();

std::map<QD::QD_QUERYITEM, CString> CQueryDictionaryX::Initialsystem_QueryItemMap() {
    std::map<QD::QD_QUERYITEM, CString> table;
    for (const QueryDictionaryItemRow& row : QueryDictionaryItemTable)
        table.emplace(static_cast<QD::QD_QUERYITEM>(row.value), row.name);
    return table;
}

std::map<QD::QD_QUERYITEM, CString> CQueryDictionaryX::GetQueryItemMap() { return system_QueryItemMap; }

CString CQueryDictionaryX::GetQueryItemStr(const QD::QD_QUERYITEM& item) {
    const auto found = system_QueryItemMap.find(item);
    return found == system_QueryItemMap.end() ? CString() : found->second;
}

QD::QD_QUERYITEM CQueryDictionaryX::GetQueryItemStr(const CString& name) {
    const std::map<QD::QD_QUERYITEM, CString> table = GetQueryItemMap();
    if (table.empty()) return QD::QUERY_NONE;
    // Walking in ascending value order, a shared name ends at its greatest
    // value.
    std::map<CString, QD::QD_QUERYITEM> inverse;
    for (const auto& [item, itemName] : table) inverse[itemName] = item;
    const auto found = inverse.find(name);
    if (found != inverse.end()) return found->second;
    return name == QueryDictionarySingleForceAlias ? QD::QUERY_SINGLE_FORCE_DISPLACEMENT : QD::QUERY_NONE;
}

std::map<QD::QD_STAGETYPE, CString> CQueryDictionaryX::GetStageTypeMap() {
    std::map<QD::QD_STAGETYPE, CString> table;
    int value = QD::QD_STAGE_GENERAL;
    for (const char* name : QueryDictionaryStageKindNames) table.emplace(static_cast<QD::QD_STAGETYPE>(value++), name);
    return table;
}

CString CQueryDictionaryX::GetStageTypeStr(const QD::QD_STAGETYPE& kind) {
    const std::map<QD::QD_STAGETYPE, CString> table = GetStageTypeMap();
    const auto found = table.find(kind);
    return found == table.end() ? CString() : found->second;
}

QD::QD_STAGETYPE CQueryDictionaryX::GetStageTypeEnum(const CString& name) {
    std::map<CString, QD::QD_STAGETYPE> inverse;
    for (const auto& [kind, kindName] : GetStageTypeMap()) inverse[kindName] = kind;
    const auto found = inverse.find(name);
    return found == inverse.end() ? QD::QD_STAGE_NONE : found->second;
}

std::vector<CString> CQueryDictionaryX::GetAllStageTypeStr() {
    return std::vector<CString>(std::begin(QueryDictionaryStageKindNames), std::end(QueryDictionaryStageKindNames));
}
