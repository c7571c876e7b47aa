#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resulthub/results/file/CVnDataIndex.h"

namespace {

using Fields = std::vector<std::string>;

Fields FieldsOf(const CPathString& path) {
    Fields fields;
    for (const CString& field : path.GetFields()) fields.push_back(field.str());
    return fields;
}

Vn::LoadCase LoadCaseOf(int typeCode, int incremental, const char* name, const char* secondName, unsigned stage) {
    Vn::LoadCase loadCase;
    loadCase.m_eLoadProp = static_cast<Vn::VN_LOAD_PROP>(typeCode);
    loadCase.m_nSubIndex = incremental;
    loadCase.m_strName = name;
    loadCase.m_strSubName = secondName;
    loadCase.m_nStageNo = stage;
    loadCase.m_eStageType = stage ? Vn::STAGE_CONSTRUCTION : Vn::STAGE_OPERATION;
    return loadCase;
}

struct Case {
    const char* what;
    std::function<void(CVnDataIndex&)> build;
    Fields fields;  // after the root field
};

// The fields that the path builder and the setters append, literally, for
// the edge cases of the result format.
const Case kCases[] = {
    // The path builder.
    {"1000 from the table", [](CVnDataIndex& p) { p.AddField(1000); }, {"1000"}},
    {"1001 formatted", [](CVnDataIndex& p) { p.AddField(1001); }, {"1001"}},
    {"-1 formatted", [](CVnDataIndex& p) { p.AddField(-1); }, {"-1"}},
    {"unsigned id above INT_MAX", [](CVnDataIndex& p) { p.AddField(static_cast<int>(3000000000u)); }, {"-1294967296"}},
    {"empty text kept", [](CVnDataIndex& p) { p.AddCString(""); }, {""}},
    {"inc code 8", [](CVnDataIndex& p) { p.AddIncField(8); }, {}},
    {"inc code -1", [](CVnDataIndex& p) { p.AddIncField(-1); }, {}},
    {"inc code 7", [](CVnDataIndex& p) { p.AddIncField(7); }, {"施工预拱度", "全量"}},
    {"stage type 0", [](CVnDataIndex& p) { p.AddStageType(Vn::STAGE_NONE); }, {}},
    {"stage type 6", [](CVnDataIndex& p) { p.AddStageType(static_cast<Vn::STAGE_TYPE>(6)); }, {}},
    {"stage type 5", [](CVnDataIndex& p) { p.AddStageType(Vn::STAGE_OVERLOAD); }, {"超载"}},
    {"stage id 0", [](CVnDataIndex& p) { p.AddStageID(0); }, {"运营", "0"}},
    {"stage id 3", [](CVnDataIndex& p) { p.AddStageID(3); }, {"施工", "3"}},
    {"stage 3 of 0", [](CVnDataIndex& p) { p.AddStage(3, 0); }, {"施工", "3"}},
    {"stage 5 of 5", [](CVnDataIndex& p) { p.AddStage(5, 5); }, {"运营", "0"}},
    {"stage 0 of 5", [](CVnDataIndex& p) { p.AddStage(0, 5); }, {"施工", "0"}},
    {"stage 5 of 2^32 + 5", [](CVnDataIndex& p) { p.AddStage(5, 0x100000005ull); }, {"运营", "0"}},
    {"simple inc 2", [](CVnDataIndex& p) { p.AddSimpleIncField(2); }, {"增量"}},
    {"simple inc 0", [](CVnDataIndex& p) { p.AddSimpleIncField(0); }, {"全量"}},
    // Model data and single load cases.
    {"calc item", [](CVnDataIndex& p) { p.SetCalcItem(); }, {"模型", "验算项"}},
    {"self weight", [](CVnDataIndex& p) { p.SetSelfWeightPath(1, 0, "", 0); },
     {"运营", "0", "效应", "单项", "结构重力", "单元", "增量"}},
    {"shrink at the count", [](CVnDataIndex& p) { p.SetShrinkPath(0, 5, "", 5); },
     {"运营", "0", "效应", "单项", "收缩_运营阶段", "单元", "全量"}},
    {"shrink before the count", [](CVnDataIndex& p) { p.SetShrinkPath(0, 3, "", 5); },
     {"施工", "3", "效应", "单项", "收缩_施工阶段", "单元", "全量"}},
    {"creep, operation without count", [](CVnDataIndex& p) { p.SetCreepPath(9, 0, "", 0); },
     {"运营", "0", "效应", "单项", "徐变_运营阶段"}},
    {"prestress secondary, named", [](CVnDataIndex& p) { p.SetPreStressPSPath(0, 1, 2, "N1", 0); },
     {"施工", "2", "效应", "单项", "N1", "单元", "增量"}},
    {"prestress primary", [](CVnDataIndex& p) { p.SetPreStressPSPath(1, 0, 2, "", 0); },
     {"施工", "2", "效应", "单项", "预应力", "预应力主效应_施工阶段", "单元", "全量"}},
    {"user load with group", [](CVnDataIndex& p) { p.SetUserDefinePath("风", 2, Vn::STAGE_OPERATION, 0, "G"); },
     {"运营", "0", "效应", "单项", "G", "风", "格构", "全量"}},
    {"even temperature word", [](CVnDataIndex& p) { p.SetEvenTemperaturePath(0, "升温", 0, 1, 0); },
     {"运营", "0", "效应", "单项", "整体温度", "升温", "单元", "全量"}},
    {"fem structure, stage model folded", [](CVnDataIndex& p) { p.SetFemStructurePath(Vn::STAGE_CONSTRUCTION, 7, 0); },
     {"运营", "0", "模型", "有限元"}},
    {"fem structure, pushover", [](CVnDataIndex& p) { p.SetFemStructurePath(Vn::STAGE_EARTHQUAKE, 2, 3); },
     {"地震", "2", "模型", "有限元", "Push", "3"}},
    {"second-stage effect", [](CVnDataIndex& p) { p.SetSecondStageEffect(LoadCaseOf(19, 0, "二期", "", 4), 0); },
     {"施工", "4", "截面组合后的效应", "单项", "位移", "二期"}},
    // Live loads.
    {"live load same name 2", [](CVnDataIndex& p) { p.SetLiveLoadPath(Vn::STAGE_OPERATION, 0, "汽车", "B", 2); },
     {"运营", "0", "活载效应", "汽车", "单元截面", "B", "同名", "第2个"}},
    {"live load summary", [](CVnDataIndex& p) { p.SetLiveLoadPath(Vn::STAGE_OPERATION, 0, "汽车", "B", 0); },
     {"运营", "0", "活载效应", "汽车", "单元截面", "B", "汇总"}},
    {"live load bare", [](CVnDataIndex& p) { p.SetLiveLoadPath(Vn::STAGE_OPERATION, 0, "汽车", "B", -1); },
     {"运营", "0", "活载效应", "汽车", "单元截面", "B"}},
    {"same name, negative", [](CVnDataIndex& p) { p.SetSameNameLiveLoadPath(Vn::STAGE_OPERATION, 0, "a", "b", -3); },
     {"运营", "0", "活载效应", "a", "单元截面", "b", "同名", "第-3个"}},
    {"distribution, component 6", [](CVnDataIndex& p) {
         p.SetLiveLoadDistrubute(Vn::STAGE_OPERATION, 0, 0, true, 6, false, "a", "b");
     },
     {"运营", "0", "活载对应布置", "a", "b", "单元内力", "MAX", "R", "Unkown"}},
    {"distribution, kind 3", [](CVnDataIndex& p) {
         p.SetLiveLoadDistrubute(Vn::STAGE_OPERATION, 3, 0, false, 5, true, "a", "b");
     },
     {"运营", "0", "活载对应布置", "a", "b", "MIN", "L", "MZ"}},
    {"live-load line, construction", [](CVnDataIndex& p) { p.SetLiveLoadLine(Vn::STAGE_CONSTRUCTION); },
     {"施工", "活载加载线"}},
    {"live-load line, operation", [](CVnDataIndex& p) { p.SetLiveLoadLine(Vn::STAGE_OPERATION); },
     {"运营", "0", "活载加载线"}},
    {"influence node, id above INT_MAX", [](CVnDataIndex& p) {
         p.SetInfluenceNodeDataPath(Vn::STAGE_OPERATION, 0, "I", 2, 3000000000u, 7);
     },
     {"运营", "0", "影响面", "I", "支座反力", "-1294967296", "7"}},
    {"influence moment, no name", [](CVnDataIndex& p) { p.SetInfluenceMomentDataPath(Vn::STAGE_OPERATION, 0, "I", ""); },
     {"运营", "0", "影响面", "I", "倾覆弯矩"}},
    // Combinations, stresses, strengths.
    {"element combination", [](CVnDataIndex& p) { p.SetElementCombEffectPath("运营", "C1", 1, 0); },
     {"运营", "0", "单元效应", "组合", "C1", "内力"}},
    {"single stress, live load", [](CVnDataIndex& p) { p.SetSingleStress(13, 1, "L", 0); },
     {"运营", "0", "截面应力", "单项", "L", "全量"}},
    {"single stress, other", [](CVnDataIndex& p) { p.SetSingleStress(3, 1, "L", 0); },
     {"运营", "0", "截面应力", "单项", "L", "增量"}},
    {"single stress, impact case", [](CVnDataIndex& p) { p.SetSingleStress(LoadCaseOf(14, 1, "冲击", "汽车", 2)); },
     {"施工", "2", "截面应力", "单项", "汽车", "全量"}},
    {"torsion stress", [](CVnDataIndex& p) { p.SetElementTorsionStress(LoadCaseOf(19, 1, "自重", "", 0)); },
     {"运营", "0", "辅助应力", "扭转剪应力", "单项", "自重", "增量"}},
    {"envelope 302", [](CVnDataIndex& p) { p.SetStageEnvelopStressPath(302, 1); }, {"汇总", "应力", "组合应力"}},
    {"envelope elastic", [](CVnDataIndex& p) { p.SetStageEnvelopStressPath(300, 0); },
     {"汇总", "应力", "弹性", "累计应力"}},
    {"check section 0", [](CVnDataIndex& p) { p.SetCheckSectionPath(0); }, {"运营", "0", "验算截面", "截面特性"}},
    {"check section 4", [](CVnDataIndex& p) { p.SetCheckSectionPath(4); }, {"施工", "4", "验算截面", "截面特性"}},
    {"crack stress, stage type 9", [](CVnDataIndex& p) { p.SetElementCrackStress(static_cast<Vn::STAGE_TYPE>(9), "C", 1); },
     {"", "1", "单元应力", "组合", "开裂", "C"}},
    {"tendon crack stress", [](CVnDataIndex& p) { p.SetTendonCrackStress("C", 0); },
     {"运营", "0", "钢束应力", "组合", "C", "开裂"}},
    // Other checks.
    {"steel rate, operation", [](CVnDataIndex& p) { p.SetSteelRatePath(Vn::STAGE_OPERATION, 7); },
     {"运营", "0", "截面配筋率"}},
    {"steel rate, construction", [](CVnDataIndex& p) { p.SetSteelRatePath(Vn::STAGE_CONSTRUCTION, 7); },
     {"施工", "7", "截面配筋率"}},
    {"connector kind 5", [](CVnDataIndex& p) { p.SetConnector(Vn::STAGE_OPERATION, 0, 5, "C"); },
     {"运营", "0", "连接件", "C"}},
    {"exhaustive crack", [](CVnDataIndex& p) { p.SetEnumResult(12, false, "C", true); },
     {"运营", "0", "穷举验算", "裂缝宽度", "12", "R", "C"}},
    {"shear zone 2", [](CVnDataIndex& p) { p.SetLengthWayShearZone(2); }, {"运营", "0", "层间剪力", "剪跨区"}},
    {"shear zone -1", [](CVnDataIndex& p) { p.SetLengthWayShearZone(-1); },
     {"运营", "0", "层间剪力", "剪跨区", "最小弯矩"}},
    {"vertical tendon", [](CVnDataIndex& p) { p.SetVerticalTendon(0, 1); }, {"运营", "0", "竖向预应力", "单元", "增量"}},
    {"concurrency force", [](CVnDataIndex& p) { p.SetConcurrencyForce(Vn::STAGE_OPERATION, 3); }, {}},
    // Seismic, buckling, pushover.
    {"modal, operation", [](CVnDataIndex& p) { p.SetModalPath(3, 0); }, {"运营", "0", "模态效应", "3"}},
    {"modal, earthquake", [](CVnDataIndex& p) { p.SetModalPath(3, 2); }, {"地震", "2", "模态效应", "3"}},
    {"spectrum item 2", [](CVnDataIndex& p) { p.SetSpectrumPath(2, 4, 1); }, {"地震", "1", "反应谱", "2"}},
    {"spectrum item 1", [](CVnDataIndex& p) { p.SetSpectrumPath(1, 4, 1); }, {"地震", "1", "反应谱", "1", "4"}},
    {"time envelope ALL", [](CVnDataIndex& p) { p.SetTimeEnvelopPath(1, "G", 0, 1, 1); },
     {"地震", "1", "时程效应", "分组工况", "G", "包络", "单元", "ALL", "内力"}},
    {"time envelope -2", [](CVnDataIndex& p) { p.SetTimeEnvelopPath(0, "G", -2, 1, 0); },
     {"地震", "1", "时程效应", "分组工况", "G", "包络", "支座", "MIN_QY", "位移"}},
    {"time envelope 8: no selector text", [](CVnDataIndex& p) { p.SetTimeEnvelopPath(1, "G", 8, 1, 1); },
     {"地震", "1", "时程效应", "分组工况", "G", "包络", "单元", "", "内力"}},
    {"summary 6, minimum", [](CVnDataIndex& p) { p.SetEarthQuakeSummaryPath(6, false, true, true, 1); },
     {"地震", "1", "单元效应", "单项", "地震总作用", "地震总作用MIN_MZ", "内力"}},
    {"summary -9: prefix only", [](CVnDataIndex& p) { p.SetEarthQuakeSummaryPath(-9, true, false, false, 1); },
     {"地震", "1", "支座效应", "单项", "地震总作用", "地震总作用", "位移"}},
    {"angle envelope step 0", [](CVnDataIndex& p) { p.SetTimeAngleEnvelopPath(1, "A", 0, true, false); },
     {"地震", "1", "时程效应", "包络工况", "角度包络", "A", "包络", "单元", "内力"}},
    {"angle envelope step 4", [](CVnDataIndex& p) { p.SetTimeAngleEnvelopPath(1, "A", 4, false, true); },
     {"地震", "1", "时程效应", "包络工况", "角度包络", "A", "时刻", "4", "支座", "位移"}},
    {"pushover step", [](CVnDataIndex& p) { p.SetPushOverStep("P", 1); }, {"地震", "1", "Pushover", "P", "0"}},
    {"push hinge 1", [](CVnDataIndex& p) { p.SetPushHinge(1, 1); }, {"地震", "1", "塑性铰", "状态验算"}},
    {"push hinge 5", [](CVnDataIndex& p) { p.SetPushHinge(1, 5); }, {"地震", "1", "塑性铰", "状态验算"}},
    {"push hinge 2", [](CVnDataIndex& p) { p.SetPushHinge(1, 2); }, {"地震", "1", "塑性铰", "抗剪验算"}},
    {"push shear strength", [](CVnDataIndex& p) { p.SetPushShearStrength("x", "P", "C", 1); },
     {"地震", "1", "Pushover强度", "斜截面", "C", "P"}},
    {"push combination", [](CVnDataIndex& p) { p.SetPushComb(1, "P", "C"); },
     {"地震", "1", "Pushover累计效应", "P", "C"}},
};

TEST(PathIndex, SettersAppendTheLiteralFields) {
    for (const Case& row : kCases) {
        CVnDataIndex path;
        row.build(path);
        Fields expected = {"\\"};
        expected.insert(expected.end(), row.fields.begin(), row.fields.end());
        EXPECT_EQ(FieldsOf(path), expected) << row.what;
    }
}

TEST(PathIndex, SettersConcatenateUntilClear) {
    CVnDataIndex path;
    path.SetCalcItem();
    path.SetTendonInfo();
    EXPECT_EQ(FieldsOf(path), (Fields{"\\", "模型", "验算项", "模型", "钢束名称和长度"}));
    path.Clear();
    EXPECT_EQ(FieldsOf(path), (Fields{"\\"}));
}

TEST(PathIndex, CopiesGrowIndependently) {
    CVnDataIndex path;
    path.AddField(1);
    CVnDataIndex copy = path;
    copy.AddField(2);
    path.AddField(3);
    EXPECT_EQ(FieldsOf(path), (Fields{"\\", "1", "3"}));
    EXPECT_EQ(FieldsOf(copy), (Fields{"\\", "1", "2"}));
}

TEST(PathIndex, FullTextsAndFileProperties) {
    CVnDataIndex path;
    path.SetFemStructurePath();
    EXPECT_EQ(path.GetPathString(), "\\运营\\0\\模型\\有限元");
    std::string text;
    path.GetPathString(text);
    EXPECT_EQ(text, path.GetPathString().str());
    EXPECT_EQ(CVnDataIndex(path.GetPathString()), path);  // no second root
    EXPECT_TRUE(CVnDataIndex::IsFilePropertyPath("文件属性\\版本"));
    EXPECT_FALSE(CVnDataIndex::IsFilePropertyPath("\\文件属性"));
    EXPECT_FALSE(CVnDataIndex::IsFilePropertyPath(""));
}

TEST(PathIndex, IntegerTextsAreFilledAtLoad) {
    const auto& texts = CDataIndex::IntegerTexts();
    EXPECT_EQ(texts[0], "0");
    EXPECT_EQ(texts[1000], "1000");
    EXPECT_EQ(texts[407], "407");
}

}  // namespace
