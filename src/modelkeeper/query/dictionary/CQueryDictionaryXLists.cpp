// The fixed lists of the query panes: the query items and check items of
// each stage kind, and the index texts of each query item.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>

#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"

namespace {

// Item values by stage kind 1 to 8, in list order. The operation stage holds
// 173 and 155, so its list names "振型分析结果" twice.
std::span<const int> QueryListItemsOf(int kind) {
    static constexpr int general[] = {1, 2, 3, 4, 5};
    static constexpr int construction[] = {
        1,   2,   50,  46,  47,  48,  49,  20,  21,  22,  23,  24,  37,  25,  26,  36,  27,  28,  29,
        30,  31,  223, 32,  33,  34,  60,  61,  62,  63,  158, 290, 64,  65,  310, 311, 314, 315, 80,
        81,  42,  39,  221, 40,  43,  210, 312, 313, 227, 220, 222, 291, 212, 213, 218, 38};
    static constexpr int constructionAll[] = {120, 121, 122, 123, 124, 125, 126, 127, 128,
                                              129, 133, 134, 314, 315, 39,  221, 40,  43};
    static constexpr int operation[] = {
        1,   2,   50,  46,  47,  48,  49,  20,  21,  22,  222, 23,  24,  25,  26,  36,  27,  28,
        29,  30,  31,  223, 32,  33,  34,  150, 151, 152, 153, 291, 154, 60,  61,  62,  63,  64,
        65,  294, 310, 311, 214, 216, 211, 80,  173, 155, 81,  42,  39,  41,  221, 40,  43,  156,
        157, 158, 44,  210, 312, 313, 292, 293, 227, 220, 212, 213, 217, 224, 225, 226, 38,  159};
    static constexpr int influence[] = {250, 251, 252, 253, 254, 255, 256, 257};
    static constexpr int earthquake[] = {2,   170, 20,  173, 27,  28,  29,  30,  31,  32,  33,  34,
                                         35,  150, 153, 151, 171, 172, 174, 176, 177, 178, 179, 180,
                                         39,  221, 40,  43,  38,  44,  45,  21,  22,  222, 223};
    static constexpr int impact[] = {20, 38, 27, 28, 29, 30, 31, 33, 34, 32, 44, 220, 22, 21, 39, 221, 40, 43, 222, 223};
    static constexpr int overload[] = {20,  38,  27,  28,  29, 30, 31, 33, 34,  32, 220, 21,
                                       22,  150, 153, 151, 152, 81, 42, 39, 221, 40, 43};
    switch (kind) {
        case QD::QD_STAGE_GENERAL: return general;
        case QD::QD_STAGE_CONSTRUCTION: return construction;
        case QD::QD_STAGE_CONSTRUCTION_ALL: return constructionAll;
        case QD::QD_STAGE_OPERATION: return operation;
        case QD::QD_STAGE_INFLUENCE: return influence;
        case QD::QD_STAGE_EARTHQUAKE: return earthquake;
        case QD::QD_STAGE_IMPACT: return impact;
        case QD::QD_STAGE_OVERLOAD: return overload;
        default: return {};
    }
}

// Check item values by stage kind; the whole-model, all-construction and
// influence kinds have none.
std::span<const int> QueryListChecksOf(int kind) {
    static constexpr int construction[] = {26, 60, 150, 153, 151, 152, 291, 61, 62,  63,  158, 290,
                                           64, 65, 310, 311, 312, 313, 80,  81, 42, 216, 218};
    static constexpr int operation[] = {26,  150, 153, 151, 294, 152, 291, 154, 60,  61,  62,  63,  64,
                                        65,  310, 311, 214, 215, 216, 210, 292, 293, 312, 313, 80,  155,
                                        81,  42,  156, 157, 158, 290, 212, 213, 217, 224, 227, 225, 226};
    static constexpr int earthquake[] = {150, 153, 151, 171, 174, 176, 152, 60, 61, 172};
    static constexpr int impact[] = {150, 153, 151, 152};
    static constexpr int overload[] = {150, 153, 151, 152, 81, 42};
    switch (kind) {
        case QD::QD_STAGE_CONSTRUCTION: return construction;
        case QD::QD_STAGE_OPERATION: return operation;
        case QD::QD_STAGE_EARTHQUAKE: return earthquake;
        case QD::QD_STAGE_IMPACT: return impact;
        case QD::QD_STAGE_OVERLOAD: return overload;
        default: return {};
    }
}

std::vector<CString> QueryListNames(std::span<const int> items) {
    const std::map<QD::QD_QUERYITEM, CString> table = CQueryDictionaryX::GetQueryItemMap();
    std::vector<CString> names;
    names.reserve(items.size());
    for (const int item : items) {
        const auto found = table.find(static_cast<QD::QD_QUERYITEM>(item));
        names.push_back(found == table.end() ? CString() : found->second);
    }
    return names;
}

// The items whose index text is their own name.
constexpr int QueryListSelfIndexed[] = {
    1,   2,   3,   4,   5,   25,  26,  36,  40,  42,  43,  44,  45,  60,  61,  62,  63,  64,  65,  80,  81,
    120, 121, 122, 123, 124, 125, 126, 127, 128, 133, 150, 151, 152, 154, 155, 157, 158, 159, 170, 171, 172,
    175, 176, 177, 178, 180, 210, 212, 213, 214, 215, 216, 224, 225, 290, 291, 294, 310, 311, 312, 313};

using QueryIndexTexts = std::initializer_list<const char*>;

constexpr const char* QueryIndexForces[] = {"轴力N", "横剪力Qy", "竖剪力Qz", "扭矩Mx", "竖弯矩My", "横弯矩Mz", "双力矩Mo"};

// The fixed index texts of the items that have their own; empty otherwise.
std::vector<CString> QueryIndexTextsOf(int item) {
    auto texts = [](QueryIndexTexts list) { return std::vector<CString>(list.begin(), list.end()); };
    switch (item) {
        case 20:
        case 129: {
            std::vector<CString> list(std::begin(QueryIndexForces), std::end(QueryIndexForces));
            for (const char* text : {"形心处线位移D", "节点处线位移D", "角位移R", "翘曲位移Ro", "支反力"})
                list.emplace_back(text);
            return list;
        }
        case 21: return texts({"顶底缘应力", "拉索应力", "最值剪应力"});
        case 22:
            return texts({"法向正应力σx", "竖向正应力σz", "竖向剪应力τxz", "横向剪应力τxy", "主压应力σcp",
                          "主拉应力σtp", "翘曲正应力", "扭转剪应力", "自应力"});
        case 23: return texts({"钢筋应力"});
        case 24: return texts({"S1", "S2", "S3", "S4", "S5", "S6", "有效预应力", "sigmaP0"});
        case 28:
        case 35: return std::vector<CString>(std::begin(QueryIndexForces), std::end(QueryIndexForces));
        case 29:
        case 34:
            return texts({"形心处Dx", "形心处Dy", "形心处Dz", "节点处Dx", "节点处Dy", "节点处Dz", "Rx", "Ry", "Rz",
                          "R0"});
        case 30: return texts({"正应力", "剪应力"});
        case 31: return texts({"主应力"});
        case 32: return texts({"最大支反力", "最小支反力"});
        case 33:
        case 252: return texts({"Fx", "Fy", "Fz", "Mx", "My", "Mz"});
        case 37: return texts({"S1", "S2", "S3", "S4", "S5", "S6", "有效预应力"});
        case 38: return texts({"Fx", "Fy", "Fz", "Mx", "My", "Mz", "线位移D", "角位移R"});
        case 39: return texts({"内力", "位移"});
        case 41: return texts({"活载比对效应汇总表"});
        case 46:
            return texts({"面积(A)", "惯性矩(Ix)", "惯性矩(Iy)", "扭转惯量(J)", "剪切面积(Ax)", "剪切面积(Ay)",
                          "理论厚度(H)", "形心(Ox)", "形心(Oy)", "剪心(Sx)", "剪心(Sy)", "翘曲惯矩(Iww)"});
        case 47:
            return texts({"面积(A)", "惯性矩(Ix)", "惯性矩(Iy)", "扭转惯量(J)", "剪切面积(Ax)", "剪切面积(Ay)",
                          "理论厚度(H)", "形心(Ox)", "形心(Oy)"});
        case 48:
        case 49: return texts({"面积(A)", "惯性矩(Ix)", "惯性矩(Iy)", "形心(Ox)", "形心(Oy)"});
        case 134: return texts({"形心处线位移", "节点处线位移"});
        case 173: return texts({"振动模态"});
        case 179:
            return texts({"Fx", "Fy", "Fz", "Mx", "My", "Mz", "Dx", "Dy", "Dz", "Rx", "Ry", "Rz", "屈服状态"});
        case 211:
        case 227:
        case 292:
        case 293: return texts({"疲劳应力幅"});
        case 218: return texts({"短暂状况应力验算"});
        case 220: return texts({"轴力N", "竖弯矩My", "横弯矩Mz"});
        case 221: return texts({"内力"});
        case 222:
            return texts({"结合面剪力流汇总", "节点结合面剪力", "节点结合面剪力流", "单元结合面剪力",
                          "截面组合后竖向剪力", "单元结合面剪力流"});
        case 223: return texts({"单元结合面剪力流"});
        case 226: return texts({"剪力件纵向滑移值验算"});
        case 250: return texts({"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"});
        case 251: return texts({"轴力N", "横剪力Qy", "竖剪力Qz", "扭矩T", "竖弯矩My", "横弯矩Mz"});
        case 253: return texts({"左倾", "右倾"});
        case 254:
            return texts({"最大轴力N", "最大横剪力Qy", "最大竖剪力Qz", "最大扭矩T", "最大竖弯矩My", "最大横弯矩Mz",
                          "最小轴力N", "最小横剪力Qy", "最小竖剪力Qz", "最小扭矩T", "最小竖弯矩My", "最小横弯矩Mz"});
        case 255:
            return texts({"最大Dx", "最大Dy", "最大Dz", "最大Rx", "最大Ry", "最大Rz", "最小Dx", "最小Dy", "最小Dz",
                          "最小Rx", "最小Ry", "最小Rz"});
        case 256:
            return texts({"最大Fx", "最大Fy", "最大Fz", "最大Mx", "最大My", "最大Mz", "最小Fx", "最小Fy", "最小Fz",
                          "最小Mx", "最小My", "最小Mz"});
        case 257: return texts({"最大弯矩", "最小弯矩"});
        case 314:
            return texts({"曲线表观长度", "无应力长度", "缆端力FX", "缆端力FY", "缆端力FZ", "垂向内切角", "水平内切角",
                          "变形后坐标"});
        case 315: return texts({"索力F", "变形后坐标", "修正倾角", "曲线表观长度", "无应力长度", "中点垂度"});
        default: return {};
    }
}

}  // namespace

std::vector<CString> CQueryDictionaryX::GetAllQueryItemStr(const QD::QD_STAGETYPE& kind) {
    return QueryListNames(QueryListItemsOf(kind));
}

std::vector<CString> CQueryDictionaryX::GetAllQueryItemStr(const CString& kindName) {
    return GetAllQueryItemStr(GetStageTypeEnum(kindName));
}

std::vector<CString> CQueryDictionaryX::GetAllCheckItemStr(const CString& kindName) {
    return QueryListNames(QueryListChecksOf(GetStageTypeEnum(kindName)));
}

std::vector<CString> CQueryDictionaryX::GetAllQueryIndexStr(const QD::QD_QUERYITEM& item) {
    // The item table is fixed once loaded, so an item's own name is as fixed
    // a text as the others.
    if (std::ranges::find(QueryListSelfIndexed, static_cast<int>(item)) != std::end(QueryListSelfIndexed))
        return {GetQueryItemStr(item)};
    return QueryIndexTextsOf(item);
}

std::vector<CString> CQueryDictionaryX::GetAllQueryIndexStr(const CString& itemName) {
    return GetAllQueryIndexStr(GetQueryItemStr(itemName));
}
