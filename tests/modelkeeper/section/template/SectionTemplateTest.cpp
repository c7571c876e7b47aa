#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ByteBuilder.h"
#include "support/CapturingSink.h"

namespace {

std::unique_ptr<CVND_SubSection> Part(const char* name) {
    auto part = std::make_unique<CVND_SubSection>();
    part->m_strName = name;
    part->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    return part;
}

// A template holding something in every stored list and map.
void Fill(CVND_Section& section) {
    section.m_VarList.resize(1);
    section.m_VarList[0].m_strName = "B";
    section.m_VarList[0].m_strDefault = 400;
    section.m_PosVarList = {CVND_SectPosVariable("L1", 12.5)};
    section.m_vecSubSection.push_back(Part("顶板"));
    section.m_vecSubSection.push_back(Part("腹板"));
    section.m_vecSubSection[1]->m_fArea = 3;
    section.m_Basic.SetName("箱梁");
    section.m_Basic.m_X.SetValue(CString("居中"));
    section.m_vecSeat.resize(1);
    section.m_vecSeat[0].m_Name = "S1";
    section.m_vecSeat[0].set_id(5);
    section.m_vecAnchorPoint.resize(1);
    section.m_vecAnchorPoint[0].m_Identi = "M1";
    section.m_vecSteelReferPoint.resize(1);
    section.m_vecSteelReferPoint[0].m_Name = "R1";
    section.m_vecStressPoint.resize(1);
    section.m_vecStressPoint[0].m_strName = "P1";
    section.m_vecValidWidth.resize(1);
    section.m_vecValidWidth[0].m_strName = "W1";
    section.m_vecSubSectionInstall = {CVND_SubSectionInstall("顶板", 2, 1)};
    section.m_Script.m_vecScript = {"line"};
    section.m_vecRib.push_back(std::make_unique<CVND_PlateRib>());
    section.m_Torsion.m_nType = 1;
    section.m_vecObliqueSteelPlate.resize(1);
    section.m_vecFiberCloth.resize(1);
    section.m_vecPastedSection.resize(1);
    section.m_vecIsotherm.resize(1);
    section.m_vecIsotherm[0].m_strHeatName = "升温1";
    section.m_vecCorrugatedSteelWeb.resize(1);
    section.m_bCorrugatedWebSection = true;
    section.m_vecConsPoint.resize(1);
    section.m_vecConsPoint[0].m_strName = "J1";
    section.m_mapProperty = {{"面积A", "12.5"}};
    section.m_mapIdTexts[3] = {{"a", "b"}};
    section.m_mapNameTexts["n"] = {{"c", "d"}};
    section.m_nSectionKind = -999;
    section.set_id(42);
}

Bytes Stored(CVND_Section& section) {
    return StoreBytes([&](CArchive& ar) { section.Serialize(ar); });
}

void ExpectSameSubSections(const CVND_Section& expected, const CVND_Section& actual) {
    ASSERT_EQ(actual.m_vecSubSection.size(), expected.m_vecSubSection.size());
    for (size_t i = 0; i < expected.m_vecSubSection.size(); ++i) {
        SCOPED_TRACE(i);
        stored_forms::ExpectSameStoredForms(*expected.m_vecSubSection[i], *actual.m_vecSubSection[i]);
    }
}

TEST(SectionTemplate, ArchiveRoundTripKeepsEveryList) {
    CVND_Section section;
    Fill(section);
    const CVND_Section back = stored_forms::ExpectStoredFormsKept(section);
    ExpectSameSubSections(section, back);
    EXPECT_DOUBLE_EQ(back.m_vecSubSection[1]->m_fArea, 3);
    ASSERT_EQ(back.m_vecRib.size(), 1u);
    EXPECT_NE(dynamic_cast<CVND_PlateRib*>(back.m_vecRib[0].get()), nullptr);
    EXPECT_EQ(back.m_Script.m_vecScript, section.m_Script.m_vecScript);
    EXPECT_EQ(back.m_mapProperty, section.m_mapProperty);
    EXPECT_EQ(back.m_mapIdTexts, section.m_mapIdTexts);
    EXPECT_EQ(back.m_mapNameTexts, section.m_mapNameTexts);
    EXPECT_EQ(back.id(), 42u);
    EXPECT_EQ(back.m_vecSubSectionInstall[0].m_nInstallIndex, 2);
}

TEST(SectionTemplate, OlderVersionsReadDefaultsAndNumericProperties) {
    // A template whose later lists are empty: seven entries of 25 bytes.
    CVND_Section plain;
    Bytes version1 = Stored(plain);
    version1.resize(version1.size() - 25);
    version1.replace(0, 4, ByteBuilder().Int32(1).bytes());
    const size_t mapAt = version1.size() - 4 - 4;
    version1 = version1.substr(0, mapAt) + ByteBuilder().Int32(2).Text("面积A").F64(12.5).Text("形心Ox").F64(0.1).bytes() +
               version1.substr(mapAt + 4);
    CVND_Section back;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_mapProperty.at("面积A"), "12.5");
    EXPECT_EQ(back.m_mapProperty.at("形心Ox"), "0.1");
    EXPECT_FALSE(back.m_bCorrugatedWebSection);
    EXPECT_TRUE(back.m_mapIdTexts.empty());

    Bytes later = Stored(plain);
    later.replace(0, 4, ByteBuilder().Int32(10).bytes());
    EXPECT_TRUE(RaisesArchiveError(later, [&](CArchive& ar) { back.Serialize(ar); }));
}

TEST(SectionTemplate, AbsentSubSectionEntriesAreDropped) {
    CVND_Section section;
    section.m_vecSubSection.push_back(Part("A"));
    section.m_vecSubSection.push_back(nullptr);
    section.m_vecSubSection.push_back(Part("B"));
    CVND_Section back;
    LoadBytes(Stored(section), [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.m_vecSubSection.size(), 2u);
    EXPECT_EQ(back.m_vecSubSection[1]->m_strName, "B");
}

// Every stored field takes part in the comparison, in both directions, but
// the id, which names the template rather than what it holds, and the
// position label, which is never stored.
TEST(SectionTemplate, ComparisonTellsEveryStoredFieldApart) {
    CVND_Section first;
    Fill(first);
    const auto plateRib = [](CVND_Section& s) -> CVND_PlateRib& { return static_cast<CVND_PlateRib&>(*s.m_vecRib[0]); };
    struct Case {
        const char* what;
        std::function<void(CVND_Section&)> change;
    };
    const Case cases[] = {
        {"a sub-section's name", [](CVND_Section& s) { s.m_vecSubSection[0]->m_strName = "别的"; }},
        {"a sub-section of another kind",
         [](CVND_Section& s) {
             auto rect = std::make_unique<CVND_SubSection_Rect>();
             rect->m_strName = s.m_vecSubSection[0]->m_strName;
             rect->m_MatInfo = s.m_vecSubSection[0]->m_MatInfo;
             s.m_vecSubSection[0] = std::move(rect);
         }},
        {"one sub-section more", [](CVND_Section& s) { s.m_vecSubSection.push_back(Part("底板")); }},
        {"the script's lines", [](CVND_Section& s) { s.m_Script.m_vecScript = {"other"}; }},
        {"the script's values", [](CVND_Section& s) { s.m_Script.m_mapValue["k"] = 1; }},
        {"a rib's dimension", [&](CVND_Section& s) { plateRib(s).m_hs.SetValue(99.0); }},
        {"a rib of another kind", [](CVND_Section& s) { s.m_vecRib[0] = std::make_unique<CVND_LShapeRib>(); }},
        {"a user-given property", [](CVND_Section& s) { s.m_mapProperty["面积A"] = "13"; }},
        {"the texts by id", [](CVND_Section& s) { s.m_mapIdTexts[3]["a"] = "x"; }},
        {"the texts by name", [](CVND_Section& s) { s.m_mapNameTexts.clear(); }},
        {"the kind", [](CVND_Section& s) { s.m_nSectionKind = 7; }},
    };
    for (const Case& row : cases) {
        CVND_Section second(first);
        row.change(second);
        EXPECT_FALSE(second.IsDataSame(first)) << row.what;
        EXPECT_FALSE(first.IsDataSame(second)) << row.what;
    }
    CVND_Section second(first);
    second.set_id(1);
    second.m_strPosLabel = "x=1";
    EXPECT_TRUE(second.IsDataSame(first));
}

TEST(SectionTemplate, CopyClonesOwnedObjectsAndKeepsItsOwnEvaluation) {
    CVND_Section section;
    Fill(section);
    section.InitVarList();
    EXPECT_DOUBLE_EQ(section.DoEval("B", ""), 400);
    std::unique_ptr<CVND_Section> clone(section.Clone());
    EXPECT_NE(clone->m_vecSubSection[0].get(), section.m_vecSubSection[0].get());
    EXPECT_NE(clone->m_vecRib[0].get(), section.m_vecRib[0].get());
    EXPECT_TRUE(clone->m_mapVarValue.empty());
    CapturingSink sink;
    EXPECT_DOUBLE_EQ(clone->DoEval("B", ""), 0);

    clone->Clear();
    EXPECT_TRUE(clone->m_vecSubSection.empty());
    EXPECT_TRUE(clone->m_mapNameTexts.empty());
    EXPECT_EQ(clone->m_nSectionKind, -999);
    EXPECT_EQ(clone->id(), 42u);
    EXPECT_TRUE(clone->m_bCorrugatedWebSection);
}

TEST(SectionTemplate, LookUpsByIdNeverMatchTheNoIds) {
    CVND_Section section;
    section.m_vecSeat.resize(3);
    section.m_vecSeat[1].set_id(7);
    section.m_vecSeat[2].set_id(0xFFFFFFFFu);
    EXPECT_EQ(section.GetSeatById(0), nullptr);
    EXPECT_EQ(section.GetSeatById(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(section.GetSeatById(7), &section.m_vecSeat[1]);
    EXPECT_EQ(section.GetSeatById(8), nullptr);
    section.m_vecValidWidth.resize(1);
    section.m_vecValidWidth[0].set_id(2);
    EXPECT_EQ(section.GetValidWidthById(2), &section.m_vecValidWidth[0]);
}

TEST(SectionTemplate, CheckReportsJointsStrengtheningAndIsotherms) {
    struct Case {
        const char* what;
        void (*prepare)(CVND_Section&);
        int level;
        const char* message;
    };
    const Case cases[] = {
        {"joints",
         [](CVND_Section& s) {
             s.m_vecConsPoint.resize(3);
             s.m_vecConsPoint[0].m_strName = "J2";
             s.m_vecConsPoint[1].m_strName = "J1";
             s.m_vecConsPoint[2].m_strName = "J2";
         },
         0, "截面[S1]中存在重名的施工缝[J2], 请在结构建模-截面编辑器中修正"},
        {"asymmetric",
         [](CVND_Section& s) {
             s.m_vecSubSection.push_back(Part("A"));
             s.m_vecSubSection[0]->m_bMainSection = 1;
             s.m_vecSubSection[0]->m_nStrengthenType = 1;
         },
         0, "截面[S1]的主截面不能设为不对称加固截面, 请在结构建模-截面编辑器中修正为不加固"},
        {"symmetric",
         [](CVND_Section& s) {
             s.m_vecSubSection.push_back(Part("A"));
             s.m_vecSubSection[0]->m_bMainSection = 1;
             s.m_vecSubSection[0]->m_nStrengthenType = 2;
         },
         0, "截面[S1]的主截面不能设为对称加固截面, 请在结构建模-截面编辑器中修正为不加固"},
        {"heating",
         [](CVND_Section& s) {
             s.m_vecIsotherm.resize(3);
             s.m_vecIsotherm[0].m_strHeatName = "H1";
             s.m_vecIsotherm[1].m_strHeatName = "H2";
         },
         1, "截面[S1]的等温线中升温模式多于1个, 请在结构建模-截面编辑器中修正"},
        {"cooling",
         [](CVND_Section& s) {
             s.m_vecIsotherm.resize(2);
             s.m_vecIsotherm[0].m_strCoolName = "C1";
             s.m_vecIsotherm[1].m_strCoolName = "C2";
         },
         1, "截面[S1]的等温线中降温模式多于1个, 请在结构建模-截面编辑器中修正"},
    };
    for (const Case& row : cases) {
        CVNM_SynModel model;
        auto* entry = new CVNM_Section;
        entry->SetName("S1");
        model.m_SectionTable.push_back(entry);
        CVND_Section& section = *entry->GetSectionData();
        row.prepare(section);
        CapturingSink sink;
        section.Check();
        ASSERT_EQ(sink.Messages().size(), 1u) << row.what;
        EXPECT_TRUE(sink.Contains(row.level, row.message)) << row.what;
    }

    // Same names, empty names, an unmain sub-section: nothing.
    CVNM_SynModel model;
    auto* entry = new CVNM_Section;
    model.m_SectionTable.push_back(entry);
    CVND_Section& quiet = *entry->GetSectionData();
    quiet.m_vecIsotherm.resize(3);
    quiet.m_vecIsotherm[0].m_strHeatName = "H1";
    quiet.m_vecIsotherm[1].m_strHeatName = "H1";
    quiet.m_vecSubSection.push_back(Part("A"));
    quiet.m_vecSubSection[0]->m_nStrengthenType = 1;
    CapturingSink sink;
    quiet.Check();
    EXPECT_TRUE(sink.Messages().empty());

    // Without an owner, or with an owner outside a model, nothing is checked.
    CVND_Section alone;
    alone.m_vecConsPoint.resize(2);
    alone.Check();
    CVNM_Section loose;
    loose.GetSectionData()->m_vecConsPoint.resize(2);
    loose.GetSectionData()->Check();
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(SectionTemplate, JsonRoundTripNamesSubSectionClassesAndSkipsUnknownOnes) {
    CVND_Section section;
    Fill(section);
    Json::Value value;
    section.ToJsonValue(value);
    EXPECT_EQ(value["m_vecSubSection"][0]["classname"].asString(), "CVND_SubSection");
    EXPECT_EQ(value["m_vecSubSection"][0]["m_strName"].asString(), std::string("顶板"));
    CVND_Section empty;
    Json::Value nothing;
    empty.ToJsonValue(nothing);
    EXPECT_TRUE(nothing["m_vecSeat"].isNull());
    EXPECT_TRUE(nothing["m_vecSubSection"].isNull());

    value["m_vecSubSection"][1]["classname"] = "CVND_NoSuchSubSection";
    value["m_vecSubSection"][2]["classname"] = "CVND_PlateRib";
    CVND_Section back;
    back.m_nSectionKind = 3;
    back.FromJsonValue(value);
    ASSERT_EQ(back.m_vecSubSection.size(), 1u);
    EXPECT_EQ(back.m_vecSubSection[0]->m_strName, "顶板");
    EXPECT_EQ(back.m_vecSeat.size(), 1u);
    EXPECT_EQ(back.m_vecStressPoint[0].m_strName, "P1");
    ASSERT_EQ(back.m_vecValidWidth.size(), 1u);
    EXPECT_EQ(back.m_vecValidWidth[0].m_strName, "W1");
    EXPECT_EQ(back.m_Basic.GetName(), "箱梁");
    EXPECT_EQ(back.m_nSectionKind, 3);
}

// What the user gives beside the sub-sections: position variables, the
// sub-sections' installation, construction joints, isotherms, corrugated
// webs with the flag that takes them and the strengthening records. The JSON form once left them out, so that a template written
// to JSON and read back (a section exported and added again) lost them.
void FillGivenLists(CVND_Section& section) {
    section.m_PosVarList = {CVND_SectPosVariable("L1", 12.5), CVND_SectPosVariable("L2", -3.25)};
    section.m_vecConsPoint.resize(1);
    section.m_vecConsPoint[0].m_strName = "J1";
    section.m_vecConsPoint[0].m_Pos.SetValue(CString("B/2"));
    section.m_vecConsPoint[0].m_nSide = 1;
    section.m_vecConsPoint[0].m_Material = VND_MatInfo("C50", VND_MAT_CONCRETE);
    section.m_vecIsotherm.resize(1);
    section.m_vecIsotherm[0].m_strName = "等温线";
    section.m_vecIsotherm[0].m_strHeatName = "升温1";
    section.m_vecIsotherm[0].m_dHeatTemp = 25;
    section.m_vecIsotherm[0].m_strCoolName = "降温1";
    section.m_vecIsotherm[0].m_dCoolTemp = -12.5;
    section.m_vecIsotherm[0].m_vecPointText = {{"0", "H"}, {"B/2", "H-100"}};
    section.m_vecCorrugatedSteelWeb.resize(1);
    section.m_vecCorrugatedSteelWeb[0].m_strName = "波形腹板";
    section.m_vecCorrugatedSteelWeb[0].m_h0.SetValue(CString("H-250"));
    section.m_vecCorrugatedSteelWeb[0].m_dw.SetValue(200.0);
    section.m_vecCorrugatedSteelWeb[0].m_Material = VND_MatInfo("Q345", VND_MAT_STEEL);
    section.m_bCorrugatedWebSection = true;
    section.m_vecSubSectionInstall = {CVND_SubSectionInstall("顶板", 2, 1)};
    section.m_vecFiberCloth.resize(1);
    section.m_vecFiberCloth[0].m_strName = "碳纤维布";
    section.m_vecFiberCloth[0].m_LowerStripWidth.SetValue(CString("W2"));
    section.m_vecPastedSection.resize(1);
    section.m_vecPastedSection[0].m_VerticalPos.SetValue(-350.0);
    section.m_vecObliqueSteelPlate.resize(1);
    section.m_vecObliqueSteelPlate[0].m_Material = VND_MatInfo("Q235", VND_MAT_STEEL);
}

TEST(SectionTemplate, JsonKeepsWhatTheUserGivesBesideTheSubSections) {
    CVND_Section section;
    FillGivenLists(section);
    Json::Value value;
    section.ToJsonValue(value);
    CVND_Section back;
    back.FromJsonValue(value);
    EXPECT_TRUE(Stored(back) == Stored(section)) << "the template read back stores another template";
    ASSERT_EQ(back.m_vecIsotherm.size(), 1u);
    EXPECT_EQ(back.m_vecIsotherm[0].m_vecPointText[1].second, "H-100");

    // A document written before holds none of them: a template read from it
    // keeps what it holds, and a fresh one holds none.
    for (const char* key :
         {"m_PosVarList", "m_vecConsPoint", "m_vecIsotherm", "m_vecCorrugatedSteelWeb", "m_bCorrugatedWebSection",
          "m_vecSubSectionInstall", "m_vecFiberCloth", "m_vecPastedSection", "m_vecObliqueSteelPlate"})
        value.removeMember(key);
    CVND_Section holding;
    FillGivenLists(holding);
    holding.FromJsonValue(value);
    EXPECT_TRUE(Stored(holding) == Stored(section));
    CVND_Section fresh;
    fresh.FromJsonValue(value);
    CVND_Section none;
    EXPECT_TRUE(Stored(fresh) == Stored(none));
}

}  // namespace
