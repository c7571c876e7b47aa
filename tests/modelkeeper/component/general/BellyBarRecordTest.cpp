#include <memory>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ByteBuilder.h"
#include "support/models/TrussModel.h"
#include "modelkeeper/DesignCodeTestSupport.h"

namespace {

using truss_model::Nodes;
using truss_model::Row;

// A node set as its JSON form keeps it: the expression alone.
CVND_NodeSet Expression(const char* text) {
    CVND_NodeSet set;
    set.m_strExpression = text;
    return set;
}

CVND_Coeff Coeff(double position, double value) {
    CVND_Coeff coeff;
    coeff.m_dPos = position;
    coeff.m_strPos = "L/2";
    coeff.m_dValue = value;
    coeff.m_NodeSet = Expression("上弦@|0@2|0");
    return coeff;
}

// A bar number with a value in every member.
CVND_BellyBarNumber FilledBar() {
    CVND_BellyBarNumber bar;
    bar.m_strNumber = "B1";
    bar.m_nNumberID = 4;
    bar.m_LeftNodeSet = Expression("上弦@|0@1|0");
    bar.m_RightNodeSet = Expression("下弦@|0@2|0");
    bar.m_vecNodeData = {Row("0", "", "A", 1), Row("5", "B", "", 2)};
    bar.m_vecNodeData[0].m_strSectVarName = "x1";
    bar.m_vecNodeData[1].m_strLeftSectPos = "梁1";
    bar.m_dLeftOffset = 100;
    bar.m_dRightOffset = 200;
    bar.m_dSpare1 = 1;
    bar.m_dSpare2 = 2;
    bar.m_dSpare3 = 3;
    bar.m_vecCoeff1 = {Coeff(0, 1)};
    bar.m_vecCoeff4 = {Coeff(1, 2), Coeff(2, 3)};
    bar.m_vecCoeff6 = {Coeff(3, 4)};
    bar.m_dBeta = 15;
    bar.m_strSegmentName = "S";
    bar.m_vecSegmentName = {"S1", ""};
    return bar;
}

void FillBellyBar(CVND_BellyBar& bar) {
    bar.SetName("腹杆");
    bar.m_vecBarNumber = {FilledBar(), FilledBar()};
    bar.m_vecBarNumber[1].m_strNumber = "B2";
    bar.m_strCheckType = "钢构件";
    bar.m_dSelfWeightCoeff = 1.04;
    bar.m_dBeta = 30;
    bar.m_strTemplate = "桁架杆";
}

TEST(BellyBarRecord, ArchivesKeepEveryStoredMember) {
    CVND_BellyBar bar;
    FillBellyBar(bar);
    CVND_BellyBar back;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { bar.Serialize(ar); });
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == bytes) << "stored again";
    stored_forms::ExpectSameJsonForm(bar, back);
    EXPECT_EQ(back.m_vecBarNumber[0].m_vecSegmentName, bar.m_vecBarNumber[0].m_vecSegmentName);
    CVND_Coeff coeff = Coeff(2, 5);
    const CVND_Coeff coeffBack = ArchiveRoundTrip<CVND_Coeff>(coeff, [](CVND_Coeff& c, CArchive& ar) { c.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(coeff);
}

TEST(BellyBarRecord, AVersionTwoBarNumberReadsItsNodeSetsFromTheStoredListsAndWritesVersionSeven) {
    CVND_NodeSet first = Nodes("上弦", "1");
    CVND_NodeSet second = Nodes("上弦", "3");
    CVND_NodeSet right = Nodes("下弦", "2");
    const auto set = [](CVND_NodeSet& s) { return StoreBytes([&](CArchive& ar) { s.Serialize(ar); }); };
    const Bytes stored = ByteBuilder()
                             .Int32(2)
                             .Text("B1")
                             .Int32(2)
                             .Append(set(first))
                             .Append(set(second))
                             .Int32(1)
                             .Append(set(right))
                             .Int32(0)
                             .F64s({100, 200})
                             .Int32(9)
                             .bytes();
    CVND_BellyBarNumber bar;
    bar.m_dBeta = 7;
    EXPECT_EQ(LoadBytes(stored, [&](CArchive& ar) { bar.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(first, bar.m_LeftNodeSet);
    stored_forms::ExpectSameStoredForms(right, bar.m_RightNodeSet);
    EXPECT_EQ(bar.m_nNumberID, 9);
    EXPECT_DOUBLE_EQ(bar.m_dRightOffset, 200);
    EXPECT_DOUBLE_EQ(bar.m_dBeta, 7) << "not stored before version 5";
    const Bytes written = StoreBytes([&](CArchive& ar) { bar.Serialize(ar); });
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), ByteBuilder().Int32(7).bytes());
}

TEST(BellyBarRecord, AVersionOneBellyBarKeepsTheLaterMembers) {
    CVND_Component base;
    const Bytes stored = ByteBuilder()
                             .Append(StoreBytes([&](CArchive& ar) { base.Serialize(ar); }))
                             .Int32(1)
                             .Int32(0)
                             .Text("钢构件")
                             .bytes();
    CVND_BellyBar bar;
    bar.m_dSelfWeightCoeff = 1.5;
    bar.m_strTemplate = "T";
    EXPECT_EQ(LoadBytes(stored, [&](CArchive& ar) { bar.Serialize(ar); }), 0u);
    EXPECT_EQ(bar.m_strCheckType, "钢构件");
    EXPECT_DOUBLE_EQ(bar.m_dSelfWeightCoeff, 1.5);
    EXPECT_EQ(bar.m_strTemplate, "T");
}

TEST(BellyBarRecord, JsonKeepsEveryMemberAndReadsTheFormOfNamesAlone) {
    CVND_BellyBar bar;
    FillBellyBar(bar);
    Json::Value json;
    bar.ToJsonValue(json);
    CVND_BellyBar back;
    back.FromJsonValue(json);
    stored_forms::ExpectSameDocument(json, stored_forms::JsonOf(back));
    EXPECT_EQ(back.m_vecBarNumber[1].m_vecNodeData[0].m_strSectVarName, "x1");
    EXPECT_EQ(back.m_vecBarNumber[1].m_vecNodeData[1].m_strLeftSectPos, "梁1");

    Json::Value names;
    names["m_vecBarNumber"][0]["m_strNumber"] = "B7";
    CVND_BellyBar older;
    older.m_strCheckType = "钢构件";
    older.FromJsonValue(names);
    ASSERT_EQ(older.m_vecBarNumber.size(), 1u);
    EXPECT_EQ(older.m_vecBarNumber[0].m_strNumber, "B7");
    EXPECT_TRUE(older.m_vecBarNumber[0].m_vecNodeData.empty());
    EXPECT_EQ(older.m_strCheckType, "钢构件");
}

TEST(BellyBarRecord, ComparisonSeesEveryMemberWithinItsTolerance) {
    CVND_BellyBar bar;
    FillBellyBar(bar);
    struct Case {
        const char* what;
        void (*edit)(CVND_BellyBar&);
        bool same;
    } const cases[] = {
        {"nothing", [](CVND_BellyBar&) {}, true},
        {"rotation within 1e-6", [](CVND_BellyBar& b) { b.m_dBeta += 1e-7; }, true},
        {"element segment names", [](CVND_BellyBar& b) { b.m_vecBarNumber[0].m_vecSegmentName[1] = "S2"; }, false},
        {"a coefficient", [](CVND_BellyBar& b) { b.m_vecBarNumber[1].m_vecCoeff4[1].m_dValue = 9; }, false},
        {"a spare value", [](CVND_BellyBar& b) { b.m_vecBarNumber[0].m_dSpare3 = 0; }, false},
        {"a row", [](CVND_BellyBar& b) { b.m_vecBarNumber[0].m_vecNodeData[0].m_strRightSection = "C"; }, false},
        {"the template", [](CVND_BellyBar& b) { b.m_strTemplate = ""; }, false},
        {"a bar number less", [](CVND_BellyBar& b) { b.m_vecBarNumber.pop_back(); }, false},
    };
    for (const Case& c : cases) {
        CVND_BellyBar other;
        other.Copy(bar);
        c.edit(other);
        EXPECT_EQ(other.IsDataSame(bar), c.same) << c.what;
    }
}

TEST(BellyBarRecord, CopyFromAnotherKindTakesTheBasePartAlone) {
    CVND_BellyBar bar;
    FillBellyBar(bar);
    CVND_Component plain;
    plain.SetName("其他");
    bar.Copy(plain);
    EXPECT_EQ(bar.GetName(), "其他");
    EXPECT_EQ(bar.m_vecBarNumber.size(), 2u);
    EXPECT_EQ(bar.m_strTemplate, "桁架杆");
}

TEST(BellyBarRecord, TheDesignCodesKindDecidesWhatSteelABarTakes) {
    const std::unique_ptr<CGuiFanP0> code = ParseCode(
        "[规范]\nName=试验规范\nCalType=10\n[构件验算类型]\nName,CompType,StrengthType\n"
        "桁架29,29,\n桁架8,8,\n桁架5,5,\n");
    ASSERT_NE(code, nullptr);
    DesignCodeScope scope(code.get());
    CVNM_SynModel model;
    auto* bar = truss_model::AddComponent<CVND_BellyBar>(model, "腹杆");
    struct Case {
        const char* checkType;
        bool bars, ribs, prestress;
    } const cases[] = {
        {"桁架29", true, true, true}, {"桁架8", true, false, false}, {"桁架5", false, true, true},
        {"", false, false, false},    {"无此类型", false, false, false},
    };
    for (const Case& c : cases) {
        bar->m_strCheckType = c.checkType;
        EXPECT_EQ(bar->CanReinforcingBar(), c.bars) << c.checkType;
        EXPECT_EQ(bar->CanReinforcingRib(), c.ribs) << c.checkType;
        EXPECT_EQ(bar->IsPreSteel() != 0, c.prestress) << c.checkType;
    }
    CVND_BellyBar unbound;
    unbound.m_strCheckType = "桁架29";
    EXPECT_FALSE(unbound.CanReinforcingBar()) << "without a model";
}

}  // namespace
