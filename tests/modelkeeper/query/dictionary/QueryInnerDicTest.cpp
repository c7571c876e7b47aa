// The inner effect dictionary, its translator between names and codes, the
// physical kinds of queried values, and the lists for the design-code side.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "modelkeeper/query/dictionary/CQueryInnerDic.h"
#include "modelkeeper/query/dictionary/CQueryInnerDicToGuiFan.h"
#include "modelkeeper/query/dictionary/CQueryInnerDicTranslator.h"

namespace {

using QueryInnerDicTexts = std::vector<CString>;
using QueryInnerDicTranslate = CQueryInnerDicTranslator;

Vn::EFFECT_TYPE QueryInnerDicType(int code) { return static_cast<Vn::EFFECT_TYPE>(code); }

}  // namespace

TEST(QueryInnerDic, EffectTypesAreNamedExactly) {
    const std::map<Vn::EFFECT_TYPE, CString> types = CQueryInnerDic::EffectTypeMap();
    EXPECT_EQ(types.size(), 113u);
    EXPECT_EQ(types.begin()->second, "毛截面特性(全截面)");
    EXPECT_EQ(types.rbegin()->second, "活载比对效应汇总");
    EXPECT_EQ(types.at(QueryInnerDicType(403)), "正截面强度（枚举法）");
    EXPECT_EQ(types.at(QueryInnerDicType(53)), "pushover有限元");
    EXPECT_EQ(CQueryInnerDicToGuiFan::GetAllEffectType().size(), 113u);

    EXPECT_EQ(QueryInnerDicTranslate::GetEffectType(CString("内力")), 100);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectType(CString("内力 ")), -1);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectType(CString("正截面强度(枚举法)")), -1);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectType(QueryInnerDicType(405)), "裂缝");
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectType(QueryInnerDicType(999)), "");
}

TEST(QueryInnerDic, IndexNamesHaveGapsAndSizesOfTheirOwn) {
    const std::map<int, CString> forces = CQueryInnerDic::EffectIndexMap(Vn::EFFECT_FORCE);
    ASSERT_EQ(forces.size(), 8u);
    EXPECT_EQ(forces.at(6), "M");
    EXPECT_EQ(forces.at(7), "α");
    const std::map<int, CString> reactions = CQueryInnerDic::EffectIndexMap(Vn::EFFECT_REACTION);
    EXPECT_EQ(reactions.size(), 6u);
    EXPECT_EQ(reactions.at(5), "Mz");
    EXPECT_EQ(CQueryInnerDic::EffectIndexSize(Vn::EFFECT_REACTION), 8u);

    const std::map<int, CString> strength = CQueryInnerDic::EffectIndexMap(QueryInnerDicType(400));
    EXPECT_EQ(strength.size(), 26u);
    EXPECT_EQ(strength.count(13), 0u);
    EXPECT_EQ(CQueryInnerDic::EffectIndexSize(QueryInnerDicType(400)), 27u);
    EXPECT_EQ(CQueryInnerDic::EffectIndexMap(QueryInnerDicType(109)), (std::map<int, CString>{{1, "翘曲位移"}}));
    EXPECT_EQ(CQueryInnerDic::EffectIndexMap(QueryInnerDicType(119)), (std::map<int, CString>{{2, "Dz"}}));
    EXPECT_EQ(CQueryInnerDic::EffectIndexSize(QueryInnerDicType(119)), 0u);
    EXPECT_EQ(CQueryInnerDic::EffectIndexMap(QueryInnerDicType(2)).size(), 9u);
    EXPECT_EQ(CQueryInnerDic::EffectIndexMap(QueryInnerDicType(3)).count(4), 0u);
    // The tendon summary's names that end in a blank keep it.
    const std::map<int, CString> tendons = CQueryInnerDic::EffectIndexMap(QueryInnerDicType(600));
    EXPECT_EQ(tendons.at(2), "张拉控制应力 ");
    EXPECT_EQ(tendons.at(6), "弹性模量 ");
    EXPECT_EQ(tendons.at(11), "张拉阶段号 ");
    EXPECT_EQ(tendons.at(12), "灌浆阶段号");
    for (const int code : {50, 999, 125, 1012}) {
        EXPECT_TRUE(CQueryInnerDic::EffectIndexMap(QueryInnerDicType(code)).empty()) << code;
        EXPECT_FALSE(CQueryInnerDic::NeedCheckContents(QueryInnerDicType(code))) << code;
    }
    EXPECT_EQ(CQueryInnerDic::EffectIndexSize(QueryInnerDicType(999)), 0u);
}

TEST(QueryInnerDic, CheckContentsSkipTheirNeighbours) {
    for (const int code : {120, 300, 308, 310, 316, 400, 402, 404, 416, 610, 801, 806, 1009, 1011})
        EXPECT_TRUE(CQueryInnerDic::NeedCheckContents(QueryInnerDicType(code))) << code;
    for (const int code : {100, 309, 403, 406, 407, 409, 415, 611, 1008})
        EXPECT_FALSE(CQueryInnerDic::NeedCheckContents(QueryInnerDicType(code))) << code;
}

TEST(QueryInnerDic, KindSelectorObjectAndStageTables) {
    EXPECT_EQ(CQueryInnerDic::EffectIndexTypeMap(),
              (std::map<Vn::EffectIndexType, CString>{{Vn::EFFECT_INDEX_PLAIN, ""},
                                                      {Vn::EFFECT_INDEX_MINAL, "MINAL_"},
                                                      {Vn::EFFECT_INDEX_MAXAL, "MAXAL_"},
                                                      {Vn::EFFECT_INDEX_SCALE, "SCALE_"},
                                                      {Vn::EFFECT_INDEX_OK, "OK_"}}));
    const std::map<int, CString> shearTorsion = CQueryInnerDic::EffectMaxIndexMap(QueryInnerDicType(408));
    EXPECT_EQ(shearTorsion.begin()->first, 0);
    EXPECT_EQ(shearTorsion.begin()->second, "ALL");
    EXPECT_EQ(CQueryInnerDic::EffectMaxIndexMap(Vn::EFFECT_REACTION).size(), 14u);
    EXPECT_EQ(CQueryInnerDic::EffectMaxIndexMap(Vn::EFFECT_FORCE).size(), 12u);
    EXPECT_EQ(CQueryInnerDic::EffectMaxIndexMap(QueryInnerDicType(300)).at(14), "Minτcr");
    EXPECT_TRUE(CQueryInnerDic::EffectMaxIndexMap(QueryInnerDicType(405)).empty());

    const std::map<Vn::OBJECT_TYPE, CString> objects = CQueryInnerDic::ObjectTypeMap();
    EXPECT_EQ(objects.size(), 10u);
    EXPECT_EQ(objects.count(static_cast<Vn::OBJECT_TYPE>(10)), 0u);
    EXPECT_EQ(objects.rbegin()->second, "其他");
    EXPECT_EQ(CQueryInnerDic::StageTypeMap().rbegin()->second, "建模阶段");
    EXPECT_EQ(CQueryInnerDicToGuiFan::GetAllStageType(),
              (QueryInnerDicTexts{"施工阶段", "运营阶段", "撞击阶段", "地震阶段", "超载阶段", "建模阶段"}));

    EXPECT_EQ(QueryInnerDicTranslate::GetObjType(CString("其他")), Vn::OBJECT_OTHER);
    EXPECT_EQ(QueryInnerDicTranslate::GetObjType(CString("桥墩")), 0);
    EXPECT_EQ(QueryInnerDicTranslate::GetObjType(Vn::OBJECT_MASTER_SLAVE), "主从约束");
    EXPECT_EQ(QueryInnerDicTranslate::GetStageType(CString("建模阶段")), Vn::STAGE_MODEL);
    EXPECT_EQ(QueryInnerDicTranslate::GetStageType(CString("总体信息")), 0);
    EXPECT_EQ(QueryInnerDicTranslate::GetStageType(Vn::STAGE_EARTHQUAKE), "地震阶段");
}

TEST(QueryInnerDic, EffectIndexesCarryTheirKindForTypesWithCheckContents) {
    const Vn::EFFECT_TYPE stress = Vn::EFFECT_ELASTIC_STRESS;  // size 8
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndex(stress, "MAXAL_τxz"), 2 * 8 + 5);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndexType(stress, 21), Vn::EFFECT_INDEX_MAXAL);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectBaseIndex(stress, 21), 5);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectName({stress, 21}), "MAXAL_τxz");
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndex(CString("主材弹性应力"), CString("σx")), 0);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndex(stress, "OK_安全系数"), 4 * 8 + 7);
    // Every occurrence of the first prefix found goes.
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndex(stress, "SCALE_SCALE_σz"), 3 * 8 + 2);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndexType(stress, 40), Vn::EFFECT_INDEX_PLAIN);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndexType(stress, -1), Vn::EFFECT_INDEX_PLAIN);
    // The remainder is taken on the index as an unsigned 32-bit number.
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectBaseIndex(stress, -1), 7);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectBaseIndex(QueryInnerDicType(400), 38), 11);

    // Without check contents the index is the base index, while the name
    // splits by the size alone.
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndexType(Vn::EFFECT_FORCE, 9), Vn::EFFECT_INDEX_PLAIN);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectBaseIndex(Vn::EFFECT_FORCE, 9), 9);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectName({Vn::EFFECT_FORCE, 9}), "MINAL_Fy");
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndex(Vn::EFFECT_FORCE, "Mz"), 5);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndex(Vn::EFFECT_FORCE, "MAXAL_Mz"), -1);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectName({QueryInnerDicType(119), 2}), "Dz");
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectName({QueryInnerDicType(400), 13}), "");
}

TEST(QueryInnerDic, NamesNotFoundGiveMinusOne) {
    // Not the first base index, nor the last one of the kind below.
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndex(Vn::EFFECT_FORCE, "Fq"), -1);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndex(Vn::EFFECT_ELASTIC_STRESS, "MINAL_σq"), -1);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndex(CString("不存在"), CString("Fx")), -1);
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndex(QueryInnerDicType(100), "FM"), -1);

    EXPECT_EQ(QueryInnerDicTranslate::GetMaxIndex(QueryInnerDicType(408), "ALL"), 0);
    EXPECT_EQ(QueryInnerDicTranslate::GetMaxIndex(Vn::EFFECT_FORCE, "ALL"), -1);
    EXPECT_EQ(QueryInnerDicTranslate::GetMaxIndex(Vn::EFFECT_FORCE, "MinMz"), 12);
    EXPECT_EQ(QueryInnerDicTranslate::GetMaxIndex(CString("支反力"), CString("Min")), 14);
    EXPECT_EQ(QueryInnerDicTranslate::GetMaxIndex(QueryInnerDicType(400), "MaxM"), -1);
    EXPECT_EQ(QueryInnerDicTranslate::GetMaxIndexName(QueryInnerDicType(413), 2), "MinV");
    EXPECT_EQ(QueryInnerDicTranslate::GetMaxIndexName(QueryInnerDicType(413), 3), "");
}

TEST(QueryInnerDic, PhysicalKindsOfValues) {
    const struct {
        int type;
        int index;
        const char* kind;
    } rows[] = {
        {400, 27 * 3 + 21, "系数"},  // the reserve ratio of any value
        {400, 27 * 1 + 11, "角位移"},
        {400, 12, "长度"},
        {400, 14, ""},
        {400, 24, "力矩"},
        {405, 12, "角度"},
        {405, 13 + 12, "角度"},
        {405, 13 + 4, "应力"},
        // Beyond the five kinds the index counts as plain, its base index
        // still the remainder: 99 = 7 * 13 + 8.
        {405, 99, "换算直径"},
        {102, 6, ""},
        {100, 6, "力矩"},
        {100, 9, ""},
        {101, 6, "单位距离角位移"},
        {300, 7, "系数"},
        {300, 2 * 8 + 7, "系数"},
        {304, 1, "应力"},
        {600, 4, "换算直径"},
        {600, 10, "长度"},
        {806, 0, "面积"},
        {-1, 2, "重量"},
        {999, 0, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CQueryInnerDic::GetEffectIndexPhysicalTypeName(QueryInnerDicType(row.type), row.index), row.kind)
            << row.type << " " << row.index;
    }
    EXPECT_EQ(QueryInnerDicTranslate::GetEffectIndexPhysicalTypeName(QueryInnerDicType(400), 38), "角位移");
}

TEST(QueryInnerDic, DesignCodeListsAddTheirNames) {
    const QueryInnerDicTexts forces = CQueryInnerDicToGuiFan::GetAllEffectIndexType("内力");
    ASSERT_EQ(forces.size(), 10u);
    EXPECT_EQ(QueryInnerDicTexts(forces.end() - 4, forces.end()), (QueryInnerDicTexts{"M", "α", "FM", "FMz"}));
    const QueryInnerDicTexts strength = CQueryInnerDicToGuiFan::GetAllEffectIndexType("正截面强度");
    ASSERT_EQ(strength.size(), 32u);
    EXPECT_EQ(QueryInnerDicTexts(strength.end() - 6, strength.end()),
              (QueryInnerDicTexts{"R1", "R2", "R1z", "R2z", "SFy", "SFz"}));
    const QueryInnerDicTexts selectors = CQueryInnerDicToGuiFan::GetAllMaxIndexType("正截面强度");
    ASSERT_EQ(selectors.size(), 16u);
    EXPECT_EQ(QueryInnerDicTexts(selectors.end() - 4, selectors.end()),
              (QueryInnerDicTexts{"MaxM", "MinM", "MaxM_α", "MinM_α"}));
    EXPECT_EQ(CQueryInnerDicToGuiFan::GetAllMaxIndexType("位移").front(), "MaxDx");
    EXPECT_TRUE(CQueryInnerDicToGuiFan::GetAllEffectIndexType("不存在").empty());
    EXPECT_TRUE(CQueryInnerDicToGuiFan::GetAllMaxIndexType("不存在").empty());
}
