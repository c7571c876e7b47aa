#include <gtest/gtest.h>
#include <json/value.h>

#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ByteBuilder.h"
#include "modelkeeper/section/template/CVND_CorrugatedSteelWeb.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/CVND_SectionBasic.h"
#include "modelkeeper/section/template/CVND_SectionScript.h"
#include "modelkeeper/section/template/CVND_SectionStrengthening.h"

namespace {

CVND_SectionBasic_subsection Override(const char* name, const char* mode) {
    CVND_SectionBasic_subsection override;
    override.m_strName = name;
    override.m_ValidWidthMode = mode;
    return override;
}

TEST(SectionBasic, EffectiveWidthModeOfEachSubSection) {
    struct Case {
        const char* mode2;
        const char* mode2SubSections;
        const char* subSection;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "A", "规范"},
        {"不计算", "A", "A", "规范"},
        {"钢梁", "", "A", "钢梁"},
        {"钢梁", "", "C", "钢梁"},
        {"钢梁", "A, B", "A", "钢梁"},
        {"钢梁", "A, B", "B", "钢梁"},
        {"钢梁", "A, B", "C", "规范"},
        {"钢梁", "A, B", "", "规范"},
        {"钢梁", "A, B", "A,", "规范"},
        {"钢梁", ";A;;B ", "B", "钢梁"},
        {"钢梁", "A", "全部", "不计算"},
        {"钢梁", "A", "顶板", "组合梁"},
        {"钢梁", "", "空", ""},
    };
    for (const Case& row : cases) {
        CVND_SectionBasic basic;
        basic.m_ValidWidthMode = "规范";
        basic.m_ValidWidthMode2 = row.mode2;
        basic.m_strMode2SubSect = row.mode2SubSections;
        basic.m_vecSubSectBasic = {Override("全部", "全部有效"), Override("顶板", "组合梁"), Override("空", "")};
        EXPECT_EQ(basic.GetValidWidthMode(row.subSection), CString(row.expected))
            << row.mode2 << " | " << row.mode2SubSections << " | " << row.subSection;
    }
    CVND_SectionBasic all;
    all.m_vecSubSectBasic = {Override("全部", "全部有效")};
    EXPECT_EQ(all.GetValidWidthMode("全部"), CString("不计算"));
    EXPECT_EQ(all.GetValidWidthMode("其他"), CString(""));
}

TEST(SectionBasic, OverridesLookupAndClear) {
    CVND_SectionBasic basic;
    basic.SetName("主梁");
    basic.m_ValidWidthMode = "规范";
    basic.m_vecSubSectBasic = {Override("A", "x"), Override("A", "y")};
    basic.m_vecParam = {CVND_SectPosVariable("T1", 25)};
    CVND_SectionBasic_subsection found = Override("keep", "keep");
    EXPECT_EQ(basic.getSectionBasic_subsection("B", found), 0);
    EXPECT_EQ(found.m_strName, CString("keep"));
    EXPECT_EQ(basic.getSectionBasic_subsection("A", found), 1);
    EXPECT_EQ(found.m_ValidWidthMode, CString("x"));
    basic.m_nSectType = 2;
    EXPECT_TRUE(basic.IsGGGType());
    basic.Clear();
    EXPECT_TRUE(basic.m_vecSubSectBasic.empty());
    EXPECT_TRUE(basic.m_vecParam.empty());
    EXPECT_EQ(basic.GetName(), CString("主梁"));
    EXPECT_EQ(basic.m_ValidWidthMode, CString("规范"));
}

TEST(SectionBasic, ArchiveRoundTripOlderVersionAndJson) {
    CVND_SectionBasic basic;
    basic.SetName("主梁");
    basic.m_beamLineX = "中线";
    basic.m_roofThickness = 100;
    basic.m_vecParam = {CVND_SectPosVariable("T1", 25)};
    basic.m_X.SetValue(CString("B/2"));
    basic.m_Y.SetValue(-3.0);
    basic.m_vecSubSectBasic = {Override("A", "全部有效")};
    basic.m_vecSubSectBasic[0].m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    basic.m_nSortType = 0;
    basic.m_bSplit = 1;
    basic.m_bAutoSplit = 1;
    basic.m_nSplitOption = 3;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { basic.Serialize(ar); });
    CVND_SectionBasic back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == bytes) << "stored again";
    stored_forms::ExpectSameJsonForm(basic, back);
    EXPECT_EQ(back.m_nSplitOption, 3);
    EXPECT_EQ(back.GetName(), CString("主梁"));

    // Version 1 ends with the sort type.
    Bytes version1 = bytes.substr(0, bytes.size() - 12);
    version1[0] = 1;
    CVND_SectionBasic old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_nSortType, 0);
    EXPECT_EQ(old.m_bSplit, 0);
    EXPECT_EQ(old.m_bAutoSplit, 0);
    EXPECT_EQ(old.m_nSplitOption, 0);

    Json::Value json;
    basic.ToJsonValue(json);
    EXPECT_FALSE(json.isMember("m_vecParam"));
    CVND_SectionBasic fromJson;
    fromJson.FromJsonValue(json);
    EXPECT_EQ(fromJson.m_beamLineX, CString("中线"));
    EXPECT_TRUE(fromJson.m_X == basic.m_X);
    EXPECT_TRUE(fromJson.m_Y == basic.m_Y);
    EXPECT_EQ(fromJson.GetName(), CString("主梁"));
}

TEST(CorrugatedSteelWeb, EvaluatesOnlyItsInputsAndReadsVersionOne) {
    CVND_Section section;
    section.m_VarList = {CVND_SectVariable("H", 3000)};
    section.InitVarList();
    CVND_CorrugatedSteelWeb web;
    web.m_strName = "W";
    web.m_h0.SetValue(CString("H-250"));
    web.m_dw.SetValue(CString("200"));
    web.m_b0.SetValue(CString("H"));
    web.m_tw.SetValue(12.0);
    web.DoEval(&section);
    EXPECT_DOUBLE_EQ(web.m_h0.m_dValue, 2750);
    EXPECT_DOUBLE_EQ(web.m_dw.m_dValue, 200);
    EXPECT_EQ(web.m_b0.m_bFlag, 0);
    EXPECT_EQ(web.m_b0.m_strValue, CString("H"));

    web.m_vecWebPlate = {CDblPoint(2500, 12), CDblPoint(2400, 14)};
    web.m_TopWebDist.SetValue(5000.0);
    web.set_id(3);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { web.Serialize(ar); });
    CVND_CorrugatedSteelWeb back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == bytes) << "stored again";
    stored_forms::ExpectSameJsonForm(web, back);
    CVND_CorrugatedSteelWeb nudged = web;
    nudged.m_vecWebPlate[1].y += 1e-9;
    EXPECT_FALSE(nudged.IsDataSame(web));

    // Six values of 17 bytes each and the plate list follow the identity.
    Bytes version1 = bytes.substr(0, bytes.size() - (6 * 17 + 4 + 2 * 16));
    version1[0] = 1;
    CVND_CorrugatedSteelWeb old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.id(), 3u);
    EXPECT_TRUE(old.m_TopWebDist == SectionCoorValue());
    EXPECT_TRUE(old.m_vecWebPlate.empty());

    Bytes damaged = bytes.substr(0, bytes.size() - (4 + 2 * 16));
    damaged += Bytes(ByteBuilder().Int32(-2));
    EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { old.Serialize(ar); }));
}

TEST(SectionStrengthening, EvaluatesWithLabelsAndArchives) {
    CVND_Section section;
    section.m_Basic.SetName("加固");
    section.InitVarList();
    CVND_BondingFiberClothStrengthen cloth;
    cloth.m_strName = "布";
    cloth.m_Thickness.SetValue(CString("0.167*2"));
    cloth.m_LowerStripWidth.SetValue(CString("50"));
    cloth.m_Material = VND_MatInfo("CFRP", VND_MAT_FIBRE);
    cloth.DoEval(&section);
    EXPECT_DOUBLE_EQ(cloth.m_Thickness.m_dValue, 0.334);
    EXPECT_DOUBLE_EQ(cloth.m_LowerStripWidth.m_dValue, 50);
    CVND_BondingFiberClothStrengthen clothBack = ArchiveRoundTrip<CVND_BondingFiberClothStrengthen>(
        cloth, [](CVND_BondingFiberClothStrengthen& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(cloth);

    CVND_PastedSection plate;
    plate.m_VerticalPos.SetValue(CString("-100"));
    plate.DoEval(nullptr);
    EXPECT_EQ(plate.m_VerticalPos.m_bFlag, 0);
    CVND_ObliqueSectionSteelPlate oblique;
    oblique.m_Angle.SetValue(CString("45"));
    oblique.m_End.SetValue(3.0);
    CVND_ObliqueSectionSteelPlate obliqueBack = ArchiveRoundTrip<CVND_ObliqueSectionSteelPlate>(
        oblique, [](CVND_ObliqueSectionSteelPlate& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(oblique);
    EXPECT_FALSE(obliqueBack.IsDataSame(CVND_ObliqueSectionSteelPlate()));
}

TEST(SectionScript, ArchivesLinesAndMapsAndRefusesDamagedCounts) {
    CVND_SectionScript script;
    script.m_vecScript = {"set a 1", "run"};
    script.m_mapValue = {{"a", 1.5}, {"宽", 3}};
    script.m_mapText = {{"t", "文字"}};
    script.m_mapGroup = {{"g", {{"k", "v"}, {"k2", "v2"}}}};
    CVND_SectionScript back = ArchiveRoundTrip<CVND_SectionScript>(
        script, [](CVND_SectionScript& record, CArchive& ar) { record.Serialize(ar); });
    EXPECT_EQ(back.m_vecScript, script.m_vecScript);
    EXPECT_EQ(back.m_mapValue, script.m_mapValue);
    EXPECT_EQ(back.m_mapText, script.m_mapText);
    EXPECT_EQ(back.m_mapGroup, script.m_mapGroup);

    const Bytes damaged = ByteBuilder().Int32(1).Int32(0).Int32(0x7FFFFFFF);
    EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_EQ(back.m_mapValue, script.m_mapValue);
}

}  // namespace
