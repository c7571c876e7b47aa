#include "modelkeeper/query/dictionary/CQueryInnerDic.h"

#include <span>

namespace {

struct InnerDicEntry {
    int key;
    const char* name;
};

using InnerDicEntries = std::span<const InnerDicEntry>;

template <class Key>
std::map<Key, CString> InnerDicMap(InnerDicEntries entries) {
    std::map<Key, CString> map;
    for (const InnerDicEntry& entry : entries) map.emplace(static_cast<Key>(entry.key), entry.name);
    return map;
}

constexpr InnerDicEntry InnerDicEffectTypes[] = {
    {1, "毛截面特性(全截面)"},
    {2, "毛截面特性(有效截面)"},
    {3, "换算截面特性(全截面)"},
    {4, "换算截面特性(有效截面)"},
    {5, "扭转剪应力系数"},
    {50, "结构外形"},
    {51, "有限元模型"},
    {53, "pushover有限元"},
    {100, "内力"},
    {101, "位移"},
    {102, "变形后的结构"},
    {104, "施工位移最值"},
    {105, "缆索倾角"},
    {106, "子截面内力"},
    {108, "翘曲内力"},
    {109, "翘曲位移"},
    {116, "结合面剪力"},
    {117, "单元结合面剪力"},
    {118, "节点结合面剪力"},
    {119, "活载挠度"},
    {120, "活载挠度验算汇总"},
    {121, "预拱度"},
    {124, "支反力"},
    {125, "支反力汇总"},
    {126, "自应力"},
    {127, "扭转剪应力"},
    {128, "并发反力"},
    {300, "主材弹性应力"},
    {301, "主材开裂应力"},
    {302, "组合梁应力"},
    {303, "主材主应力"},
    {304, "钢束弹性应力"},
    {305, "钢束开裂应力"},
    {306, "钢筋弹性应力"},
    {307, "钢筋开裂应力"},
    {308, "中性轴处剪应力"},
    {309, "翘曲应力"},
    {310, "疲劳应力幅"},
    {311, "连接件疲劳应力幅"},
    {312, "预应力度"},
    {313, "折算应力"},
    {314, "稳定正应力"},
    {315, "侧扭稳定承载力"},
    {316, "配筋率(预砼)"},
    {400, "正截面强度"},
    {401, "抗剪强度"},
    {402, "抗剪强度斜裂缝开展图"},
    {403, "正截面强度（枚举法）"},
    {404, "配筋率"},
    {405, "裂缝"},
    {408, "抗剪扭强度"},
    {409, "缆索验算"},
    {410, "腹板稳定验算"},
    {411, "腹板厚度验算"},
    {412, "横肋间距验算"},
    {413, "连接件抗剪强度验算"},
    {414, "结合面滑移验算"},
    {415, "单管正截面强度"},
    {416, "偏心距"},
    {500, "位移影响线(面)"},
    {501, "内力影响线(面)"},
    {502, "支反力影响线(面)"},
    {503, "倾覆弯矩影响线(面)"},
    {505, "位移活载布置"},
    {506, "内力活载布置"},
    {507, "支反力活载布置"},
    {600, "钢束信息汇总"},
    {601, "钢束应力损失"},
    {603, "钢束有效预应力"},
    {604, "钢束SigmaP0"},
    {605, "有效竖向预应力"},
    {606, "钢束组合最值应力"},
    {607, "钢束累计最值应力"},
    {608, "钢筋组合最值应力"},
    {609, "钢筋累计最值应力"},
    {610, "钢束应力验算汇总"},
    {611, "竖向预应力损失"},
    {700, "自振特性"},
    {701, "振型"},
    {702, "时程内力"},
    {703, "时程位移"},
    {704, "时程内力包络"},
    {705, "时程位移包络"},
    {706, "塑性铰转角"},
    {708, "推覆内力"},
    {709, "Pushover组合内力"},
    {710, "推覆位移"},
    {711, "Pushover能力曲线"},
    {712, "Pushover塑性铰状态"},
    {713, "Pushover塑性铰_屈服状态汇总"},
    {714, "Pushover塑性铰_屈服状态"},
    {715, "塑性铰属性"},
    {716, "结构位移验算"},
    {717, "塑性铰抗剪验算"},
    {718, "屈服弯矩"},
    {719, "弯矩曲率分析"},
    {800, "抗倾覆"},
    {801, "支座脱空"},
    {802, "稳定系数"},
    {803, "主缆找形结果汇总"},
    {804, "主缆阶段成果"},
    {805, "拉索阶段成果"},
    {806, "加劲肋构造检查"},
    {1001, "构件信息汇总"},
    {1002, "单元信息汇总"},
    {1003, "材料信息汇总"},
    {1005, "墩台水平力分配汇总"},
    {1006, "截面有效宽度汇总"},
    {1008, "支座信息汇总"},
    {1009, "箍筋配筋间距检查"},
    {1010, "单钢束疲劳应力幅"},
    {1011, "钢筋疲劳应力幅"},
    {1012, "活载比对效应汇总"},
};

// Section properties: the gross whole section names all 12, the gross
// effective section the first 9.
constexpr InnerDicEntry InnerDicSectionProperties[] = {
    {0, "面积(A)"},      {1, "惯性矩(Ix)"},   {2, "惯性矩(Iy)"},   {3, "扭转惯量(J)"},
    {4, "剪切面积(Ax)"}, {5, "剪切面积(Ay)"}, {6, "理论厚度(H)"},  {7, "形心(Ox)"},
    {8, "形心(Oy)"},     {9, "剪心(Sx)"},     {10, "剪心(Sy)"},    {11, "翘曲惯矩(Iww)"},
};
constexpr InnerDicEntry InnerDicTransformedProperties[] = {
    {0, "面积(A)"}, {1, "惯性矩(Ix)"}, {2, "惯性矩(Iy)"}, {3, "扭转惯量(J)"},
    {6, "理论厚度(H)"}, {7, "形心(Ox)"}, {8, "形心(Oy)"},
};
constexpr InnerDicEntry InnerDicTorsionFactor[] = {{0, "扭转剪应力系数"}};
constexpr InnerDicEntry InnerDicPushoverModel[] = {{0, "控制点"}, {1, "验算点"}};
// The forces, then the resultant moment and its direction.
constexpr InnerDicEntry InnerDicForces[] = {{0, "Fx"}, {1, "Fy"}, {2, "Fz"}, {3, "Mx"},
                                            {4, "My"}, {5, "Mz"}, {6, "M"},  {7, "α"}};
constexpr InnerDicEntry InnerDicDisplacements[] = {{0, "Dx"}, {1, "Dy"}, {2, "Dz"}, {3, "Rx"}, {4, "Ry"}, {5, "Rz"}};
constexpr InnerDicEntry InnerDicDeformed[] = {{0, "线位移"}, {1, "角位移"}};
constexpr InnerDicEntry InnerDicCableAngles[] = {{0, "竖向倾角"}, {1, "水平倾角"}};
constexpr InnerDicEntry InnerDicSubsectionForces[] = {{0, "Fx"}, {4, "My"}, {5, "Mz"}};
constexpr InnerDicEntry InnerDicBimoment[] = {{0, "双力矩"}};
constexpr InnerDicEntry InnerDicWarping[] = {{1, "翘曲位移"}};
constexpr InnerDicEntry InnerDicInterfaceShear[] = {{0, "结合面剪力"}, {1, "自应力引起的纵向剪力"}, {2, "塑性纵向剪力"}};
constexpr InnerDicEntry InnerDicInterfaceShearFlow[] = {{0, "结合面剪力"}, {1, "结合面剪力流"}, {2, "截面组合后竖向剪力"}};
constexpr InnerDicEntry InnerDicDeflection[] = {{2, "Dz"}};
constexpr InnerDicEntry InnerDicSelfStress[] = {{0, "自应力"}};
constexpr InnerDicEntry InnerDicTorsionShear[] = {{0, "τxy"}, {1, "τzx"}};
constexpr InnerDicEntry InnerDicElasticStress[] = {{0, "σx"},  {1, "σy"},  {2, "σz"},  {3, "τxy"},
                                                   {4, "τyz"}, {5, "τxz"}, {6, "τcr"}, {7, "安全系数"}};
constexpr InnerDicEntry InnerDicNormalStress[] = {{0, "σx"}};
constexpr InnerDicEntry InnerDicPrincipalStress[] = {{0, "压"},         {1, "拉"},         {2, "主拉应力方向"},
                                                     {3, "最大正应力"}, {4, "最小正应力"}, {5, "最大剪应力"},
                                                     {6, "最小剪应力"}};
constexpr InnerDicEntry InnerDicShearStress[] = {{0, "剪应力"}};
constexpr InnerDicEntry InnerDicFatigue[] = {{0, "σx"}, {1, "τxz"}};
constexpr InnerDicEntry InnerDicPrestressDegree[] = {{0, "预应力度"}};
constexpr InnerDicEntry InnerDicEquivalentStress[] = {{0, "折算应力"}, {1, "折算正应力"}, {2, "折算剪应力"}};
constexpr InnerDicEntry InnerDicLateralTorsion[] = {{0, "侧扭稳定承载力"}};
constexpr InnerDicEntry InnerDicPrestressedRatio[] = {{0, "顶部配筋率"}, {1, "底部配筋率"}, {2, "顶缘应力"}, {3, "底缘应力"}};
// Base index 13 has no name although the size counts it.
constexpr InnerDicEntry InnerDicNormalStrength[] = {
    {0, "N1"},         {1, "MY1"},         {2, "MZ1"},       {3, "MCR1"},         {4, "M1"},
    {5, "α1"},         {6, "N2"},          {7, "MY2"},       {8, "MZ2"},          {9, "MCR2"},
    {10, "M2"},        {11, "α2"},         {12, "x"},        {14, "偏心距(y)"},   {15, "偏心距(z)"},
    {16, "稳定承载力(y)"}, {17, "稳定承载力(Z)"}, {18, "初应力度"}, {19, "正截面承载力(Ny)"}, {20, "正截面承载力(Nz)"},
    {21, "安全系数"},  {22, "N1_90"},       {23, "N2_90"},    {24, "MCR1_90"},     {25, "MCR2_90"},
    {26, "安全系数_90"},
};
constexpr InnerDicEntry InnerDicShearStrength[] = {
    {0, "极限承载力"},       {1, "剪压区最值剪力"},   {2, "斜裂缝范围内最值剪力"}, {3, "抗剪上限"},
    {4, "抗剪下限"},         {5, "名义应力上限"},     {6, "抗剪名义应力"},         {7, "混凝土抗剪强度分量"},
    {8, "普通钢筋强度分量"}, {9, "预应力的强度分量"}, {10, "安全系数"},
};
constexpr InnerDicEntry InnerDicExhaustive[] = {
    {0, "验算汇总表-强度"}, {1, "截面验算-强度"}, {2, "验算汇总表-裂缝"}, {3, "截面验算-裂缝"}};
constexpr InnerDicEntry InnerDicReinforcementRatio[] = {{0, "全部配筋率"}, {1, "顶部配筋率"}, {2, "底部配筋率"},
                                                        {3, "左侧配筋率"}, {4, "右侧配筋率"}, {5, "拉区配筋率"}};
constexpr InnerDicEntry InnerDicCrack[] = {
    {0, "顶部"}, {1, "顶部钢筋应力"}, {2, "顶部换算直径"}, {3, "底部"},  {4, "底部钢筋应力"},
    {5, "底部换算直径"}, {6, "左侧"}, {7, "左侧钢筋应力"}, {8, "左侧换算直径"}, {9, "右侧"},
    {10, "右侧钢筋应力"}, {11, "右侧换算直径"}, {12, "方向角α"},
};
constexpr InnerDicEntry InnerDicShearTorsion[] = {{0, "抗扭承载力"},   {1, "抗剪承载力"},   {2, "名义应力上限"},
                                                  {3, "名义应力下限"}, {4, "剪扭名义应力"}, {5, "配筋强度比例"}};
constexpr InnerDicEntry InnerDicCableCheck[] = {{0, "轴力"}, {1, "应力"}, {2, "验算轴力"}, {3, "验算应力"}, {4, "验算系数"}};
constexpr InnerDicEntry InnerDicWebStability[] = {{0, "验算系数"}, {1, "竖肋间距"}, {2, "对应正应力"}, {3, "对应剪应力"}};
constexpr InnerDicEntry InnerDicWebThickness[] = {{0, "腹板厚度"}};
constexpr InnerDicEntry InnerDicRibSpacing[] = {{0, "横肋间距"}};
constexpr InnerDicEntry InnerDicConnectorShear[] = {
    {0, "结合面剪力"}, {1, "连接件纵向密度"}, {2, "单个连接件抗剪承载力"}, {3, "结合面承载力"}};
constexpr InnerDicEntry InnerDicSlip[] = {{0, "最大滑移值"}};
constexpr InnerDicEntry InnerDicTubeStrength[] = {
    {0, "正截面承载力(Ny)"}, {1, "正截面承载力(Nz)"}, {2, "正截面稳定承载力(Ny)"}, {3, "正截面稳定承载力(Nz)"},
    {4, "偏心距(y)"},        {5, "偏心距(z)"},        {6, "初应力度"},
};
constexpr InnerDicEntry InnerDicEccentricity[] = {{0, "偏心距"}};
constexpr InnerDicEntry InnerDicOverturningInfluence[] = {{4, "My"}};
// Three names end in a blank, as the tendon summary has always named them.
constexpr InnerDicEntry InnerDicTendonSummary[] = {
    {0, "编束根数"},       {1, "束数"},       {2, "张拉控制应力 "}, {3, "左伸长量"},     {4, "右伸长量"},
    {5, "总伸长量"},       {6, "弹性模量 "},  {7, "面积"},          {8, "管道的摩阻系数"}, {9, "局部偏差系数"},
    {10, "总长度"},        {11, "张拉阶段号 "}, {12, "灌浆阶段号"},
};
constexpr InnerDicEntry InnerDicPrestressLoss[] = {
    {0, "1预应力钢筋与管道壁之间的摩擦"}, {1, "2锚具变形、钢筋回缩和接缝压缩"}, {2, "3预应力钢筋与台座之间的温差"},
    {3, "4混凝土的弹性压缩"},             {4, "5预应力钢筋的应力松弛"},         {5, "6混凝土的收缩和徐变"},
    {6, "有效预应力"},
};
constexpr InnerDicEntry InnerDicHingeRotation[] = {{0, "塑性铰Ry"}, {1, "塑性铰Rz"}};
constexpr InnerDicEntry InnerDicYieldState[] = {{0, "屈服状态"}};
constexpr InnerDicEntry InnerDicHingeProperties[] = {{0, "屈服面参数"}, {1, "P-My"}, {2, "P-Mz"}, {3, "My-Mz"}};
constexpr InnerDicEntry InnerDicMomentCurvature[] = {{0, "计算弯矩曲率"}, {1, "等效弯矩曲率"}};
constexpr InnerDicEntry InnerDicSafetyFactor[] = {{0, "安全系数"}};
constexpr InnerDicEntry InnerDicDisengagement[] = {{0, "安全系数"}, {1, "压力值"}, {2, "拉力值"}, {3, "反力值"}};
constexpr InnerDicEntry InnerDicStabilityFactor[] = {{0, "稳定系数"}};
constexpr InnerDicEntry InnerDicMainCableStage[] = {
    {0, "曲线表观长度"}, {1, "无应力长度"}, {2, "缆端力Fx"}, {3, "缆端力Fy"}, {4, "缆端力Fz"},    {5, "x坐标"},
    {6, "y坐标"},        {7, "z坐标"},      {8, "变形后的结构"}, {9, "水平内切角"}, {10, "垂向内切角"},
};
constexpr InnerDicEntry InnerDicStayCableStage[] = {
    {0, "曲线表观长度"}, {1, "无应力长度"}, {2, "索力F"}, {5, "x坐标"}, {6, "y坐标"},
    {7, "z坐标"},        {8, "变形后的结构"}, {9, "修正倾角"}, {11, "中点垂度"},
};
constexpr InnerDicEntry InnerDicStiffener[] = {{0, "纵向加劲肋面积"}, {1, "纵向惯性矩"}, {2, "横向惯性矩"},
                                               {3, "纵向刚度"},       {4, "横向刚度"},   {5, "局部稳定折减系数"}};
constexpr InnerDicEntry InnerDicStirrupSpacing[] = {{0, "间距"}};

InnerDicEntries InnerDicIndexNamesOf(int type) {
    switch (static_cast<int>(type)) {
        case 1: return InnerDicSectionProperties;
        case 2: return InnerDicEntries(InnerDicSectionProperties).first(9);
        case 3:
        case 4: return InnerDicTransformedProperties;
        case 5: return InnerDicTorsionFactor;
        case 53: return InnerDicPushoverModel;
        case 100: return InnerDicForces;
        case 124:
        case 501:
        case 502:
        case 506:
        case 507:
        case 702:
        case 704:
        case 708: return InnerDicEntries(InnerDicForces).first(6);
        case 101:
        case 104:
        case 500:
        case 505:
        case 703:
        case 705:
        case 710: return InnerDicDisplacements;
        case 102: return InnerDicDeformed;
        case 105: return InnerDicCableAngles;
        case 106: return InnerDicSubsectionForces;
        case 108: return InnerDicBimoment;
        case 109: return InnerDicWarping;
        case 116: return InnerDicInterfaceShear;
        case 117:
        case 118: return InnerDicInterfaceShearFlow;
        case 119:
        case 120:
        case 121: return InnerDicDeflection;
        case 126: return InnerDicSelfStress;
        case 127: return InnerDicTorsionShear;
        case 300:
        case 302: return InnerDicElasticStress;
        case 301:
        case 304:
        case 305:
        case 306:
        case 307:
        case 309:
        case 314:
        case 605:
        case 610: return InnerDicNormalStress;
        case 303: return InnerDicPrincipalStress;
        case 308: return InnerDicShearStress;
        case 310:
        case 311:
        case 1010:
        case 1011: return InnerDicFatigue;
        case 312: return InnerDicPrestressDegree;
        case 313: return InnerDicEquivalentStress;
        case 315: return InnerDicLateralTorsion;
        case 316: return InnerDicPrestressedRatio;
        case 400: return InnerDicNormalStrength;
        case 401: return InnerDicShearStrength;
        case 403: return InnerDicExhaustive;
        case 404: return InnerDicReinforcementRatio;
        case 405: return InnerDicCrack;
        case 408: return InnerDicShearTorsion;
        case 409: return InnerDicCableCheck;
        case 410: return InnerDicWebStability;
        case 411: return InnerDicWebThickness;
        case 412: return InnerDicRibSpacing;
        case 413: return InnerDicConnectorShear;
        case 414: return InnerDicSlip;
        case 415: return InnerDicTubeStrength;
        case 416: return InnerDicEccentricity;
        case 503: return InnerDicOverturningInfluence;
        case 600: return InnerDicTendonSummary;
        case 601:
        case 611: return InnerDicPrestressLoss;
        case 706: return InnerDicHingeRotation;
        case 713:
        case 714: return InnerDicYieldState;
        case 715: return InnerDicHingeProperties;
        case 719: return InnerDicMomentCurvature;
        case 800: return InnerDicSafetyFactor;
        case 801: return InnerDicDisengagement;
        case 802: return InnerDicStabilityFactor;
        case 804: return InnerDicMainCableStage;
        case 805: return InnerDicStayCableStage;
        case 806: return InnerDicStiffener;
        case 1009: return InnerDicStirrupSpacing;
        default: return {};
    }
}

constexpr InnerDicEntry InnerDicForceSelectors[] = {
    {1, "MaxFx"}, {2, "MinFx"}, {3, "MaxFy"},  {4, "MinFy"},  {5, "MaxFz"},  {6, "MinFz"},  {7, "MaxMx"},
    {8, "MinMx"}, {9, "MaxMy"}, {10, "MinMy"}, {11, "MaxMz"}, {12, "MinMz"}, {13, "Max"},   {14, "Min"},
};
constexpr InnerDicEntry InnerDicDisplacementSelectors[] = {
    {1, "MaxDx"}, {2, "MinDx"}, {3, "MaxDy"},  {4, "MinDy"},  {5, "MaxDz"},  {6, "MinDz"},
    {7, "MaxRx"}, {8, "MinRx"}, {9, "MaxRy"}, {10, "MinRy"}, {11, "MaxRz"}, {12, "MinRz"},
};
constexpr InnerDicEntry InnerDicExtremeSelectors[] = {{1, "Max"}, {2, "Min"}};
constexpr InnerDicEntry InnerDicDeflectionSelectors[] = {{5, "MaxDz"}, {6, "MinDz"}};
constexpr InnerDicEntry InnerDicStressSelectors[] = {
    {1, "Maxσx"},   {2, "Minσx"},   {3, "Maxσy"},   {4, "Minσy"},   {5, "Maxσz"},   {6, "Minσz"},   {7, "Maxτxy"},
    {8, "Minτxy"},  {9, "Maxτyz"},  {10, "Minτyz"}, {11, "Maxτxz"}, {12, "Minτxz"}, {13, "Maxτcr"}, {14, "Minτcr"},
};
constexpr InnerDicEntry InnerDicShearSelectors[] = {{3, "MaxFy"}, {4, "MinFy"}, {5, "MaxFz"}, {6, "MinFz"}};
// The only selector 0: both forces of the combined shear and torsion.
constexpr InnerDicEntry InnerDicShearTorsionSelectors[] = {
    {0, "ALL"}, {5, "MaxFz"}, {6, "MinFz"}, {7, "MaxMx"}, {8, "MinMx"}};
constexpr InnerDicEntry InnerDicConnectorSelectors[] = {{1, "MaxV"}, {2, "MinV"}};

InnerDicEntries InnerDicSelectorsOf(int type) {
    switch (static_cast<int>(type)) {
        case 100:
        case 106:
        case 315:
        case 400:
        case 404:
        case 415:
        case 416:
        case 704: return InnerDicEntries(InnerDicForceSelectors).first(12);
        case 124: return InnerDicForceSelectors;
        case 101:
        case 102:
        case 104:
        case 111:
        case 705: return InnerDicDisplacementSelectors;
        case 117:
        case 118:
        case 314:
        case 410:
        case 505:
        case 506:
        case 507: return InnerDicExtremeSelectors;
        case 119:
        case 120: return InnerDicDeflectionSelectors;
        case 300:
        case 302: return InnerDicStressSelectors;
        case 301:
        case 304:
        case 305:
        case 306:
        case 307:
        case 316: return InnerDicEntries(InnerDicStressSelectors).first(2);
        case 308:
        case 401:
        case 402:
        case 407: return InnerDicShearSelectors;
        case 408: return InnerDicShearTorsionSelectors;
        case 409: return InnerDicEntries(InnerDicForceSelectors).first(2);
        case 413:
        case 414: return InnerDicConnectorSelectors;
        default: return {};
    }
}

constexpr InnerDicEntry InnerDicIndexKinds[] = {{0, ""}, {1, "MINAL_"}, {2, "MAXAL_"}, {3, "SCALE_"}, {4, "OK_"}};

constexpr InnerDicEntry InnerDicObjectKinds[] = {
    {1, "结构"}, {2, "构件"}, {3, "单元"}, {4, "支座"}, {5, "钢束"},
    {6, "倾覆体"}, {7, "基础"}, {8, "塑性铰"}, {9, "主从约束"}, {11, "其他"},
};

constexpr InnerDicEntry InnerDicStageKinds[] = {{1, "施工阶段"}, {2, "运营阶段"}, {3, "撞击阶段"},
                                                {4, "地震阶段"}, {5, "超载阶段"}, {100, "建模阶段"}};

}  // namespace

std::map<Vn::EFFECT_TYPE, CString> CQueryInnerDic::EffectTypeMap() {
    return InnerDicMap<Vn::EFFECT_TYPE>(InnerDicEffectTypes);
}

std::map<int, CString> CQueryInnerDic::EffectIndexMap(Vn::EFFECT_TYPE type) {
    return InnerDicMap<int>(InnerDicIndexNamesOf(type));
}

unsigned CQueryInnerDic::EffectIndexSize(Vn::EFFECT_TYPE type) {
    switch (static_cast<int>(type)) {
        case 5: case 304: case 305: case 308: case 312: case 314: case 315: case 411: case 412: case 414:
        case 416: case 605: case 610: case 800: case 802: case 1009:
            return 1;
        case 53: case 102: case 105: case 108: case 109: case 127: case 301: case 310: case 311: case 706:
        case 711: case 719: case 1010: case 1011:
            return 2;
        case 116: case 117: case 118: case 126: case 306: case 307: case 309: case 313:
            return 3;
        case 316: case 410: case 413: case 715: case 801:
            return 4;
        case 409:
            return 5;
        case 120: case 408: case 806:
            return 6;
        case 101: case 104: case 121: case 303: case 404: case 415: case 500: case 505: case 601: case 611:
        case 703: case 705:
            return 7;
        case 100: case 106: case 124: case 300: case 302: case 501: case 502: case 503: case 506: case 507:
        case 702: case 704:
            return 8;
        case 401: case 402:
            return 11;
        case 1: case 2: case 3: case 4: case 804:
            return 12;
        case 405: case 600:
            return 13;
        case 400:
            return 27;
        default:
            return 0;
    }
}

bool CQueryInnerDic::NeedCheckContents(Vn::EFFECT_TYPE type) {
    switch (static_cast<int>(type)) {
        case 120:
        case 300: case 301: case 302: case 303: case 304: case 305: case 306: case 307: case 308:
        case 310: case 311: case 312: case 313: case 314: case 315: case 316:
        case 400: case 401: case 402: case 404: case 405: case 408: case 410: case 411: case 412: case 413:
        case 414: case 416:
        case 610: case 801: case 806: case 1009: case 1010: case 1011:
            return true;
        default:
            return false;
    }
}

std::map<Vn::EffectIndexType, CString> CQueryInnerDic::EffectIndexTypeMap() {
    return InnerDicMap<Vn::EffectIndexType>(InnerDicIndexKinds);
}

std::map<int, CString> CQueryInnerDic::EffectMaxIndexMap(Vn::EFFECT_TYPE type) {
    return InnerDicMap<int>(InnerDicSelectorsOf(type));
}

std::map<Vn::OBJECT_TYPE, CString> CQueryInnerDic::ObjectTypeMap() {
    return InnerDicMap<Vn::OBJECT_TYPE>(InnerDicObjectKinds);
}

std::map<Vn::STAGE_TYPE, CString> CQueryInnerDic::StageTypeMap() { return InnerDicMap<Vn::STAGE_TYPE>(InnerDicStageKinds); }
