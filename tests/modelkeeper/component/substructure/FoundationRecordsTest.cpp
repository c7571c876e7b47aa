// The design records of a foundation: pile layouts of the cap, stored forms
// with their version gates, equality and the JSON form.
#include <gtest/gtest.h>

#include <json/value.h>

#include "modelkeeper/component/substructure/CVND_Fdn_CapStruct.h"
#include "modelkeeper/component/substructure/CVND_Fdn_Check.h"
#include "modelkeeper/component/substructure/CVND_Fdn_Envi.h"
#include "modelkeeper/component/substructure/CVND_Fdn_Location.h"
#include "modelkeeper/component/substructure/CVND_Fdn_RectEx.h"
#include "modelkeeper/component/substructure/CVND_Fdn_UEx.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

using Piles = std::vector<std::pair<double, double>>;

const char* const kRectError = "承台桩基础，矩形布桩，数据输入不合理，请检查。";

CVND_Fdn_CapStruct Cap(double length, double width) {
    CVND_Fdn_CapStruct cap;
    cap.m_dLength = length;
    cap.m_dWidth = width;
    return cap;
}

TEST(FoundationCap, RectangularGridIsCentredWhateverTheCapSize) {
    const FdnPileRows expected = {{{-2, -0.75}, {-2, 0.75}}, {{0, -0.75}, {0, 0.75}}, {{2, -0.75}, {2, 0.75}}};
    for (const auto& [length, width] : {std::pair{10.0, 6.0}, std::pair{3.0, 0.0}, std::pair{0.0, 25.0}}) {
        SCOPED_TRACE(testing::Message() << length << " x " << width);
        CVND_Fdn_CapStruct cap = Cap(length, width);
        cap.SetZZPos_Rect(3, 2.0, 2, 1.5);
        EXPECT_EQ(cap.GetZZPosType(), 0);
        ASSERT_EQ(cap.m_vecZZPos.size(), 3u);
        for (size_t row = 0; row < 3; ++row) {
            for (size_t pile = 0; pile < 2; ++pile) {
                EXPECT_NEAR(cap.m_vecZZPos[row][pile].first, expected[row][pile].first, 1e-12);
                EXPECT_NEAR(cap.m_vecZZPos[row][pile].second, expected[row][pile].second, 1e-12);
            }
        }
    }
    CVND_Fdn_CapStruct single = Cap(10, 6);
    single.SetZZPos_Rect(1, 0, 1, 0);
    EXPECT_EQ(single.m_vecZZPos, (FdnPileRows{{{0, 0}}}));
}

TEST(FoundationCap, UnreasonableGridIsReportedAndLeavesNoRows) {
    struct Case {
        int rows;
        double rowSpacing;
        int piles;
        double pileSpacing;
    };
    for (const Case& test : {Case{0, 1, 1, 1}, Case{1, -0.5, 1, 1}, Case{2, 1, -1, 1}, Case{2, 1, 2, -1}}) {
        SCOPED_TRACE(testing::Message() << test.rows << " " << test.rowSpacing << " " << test.piles);
        CapturingSink sink;
        CVND_Fdn_CapStruct cap = Cap(10, 6);
        cap.SetZZPos_Coord({{1, 1}});
        cap.SetZZPos_Rect(test.rows, test.rowSpacing, test.piles, test.pileSpacing);
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, kRectError));
        EXPECT_EQ(cap.GetZZPosType(), 0);
        EXPECT_TRUE(cap.m_vecZZPos.empty());
    }
}

TEST(FoundationCap, CoordinatesReplaceAGridByOneRow) {
    CVND_Fdn_CapStruct cap = Cap(10, 6);
    cap.SetZZPos_Rect(3, 2, 2, 1);
    const Piles given = {{1, 2}, {3, 4}, {-1, 0}};
    cap.SetZZPos_Coord(given);
    EXPECT_EQ(cap.GetZZPosType(), 1);
    EXPECT_EQ(cap.m_vecZZPos, FdnPileRows{given});

    cap.m_vecZZPos = {{{1, 1}, {2, 2}}, {{3, 3}, {4, 4}, {5, 5}}};
    Piles piles = {{9, 9}};
    cap.GetZZPos(piles);
    EXPECT_EQ(piles, (Piles{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    Piles near;
    cap.GetZZPos(7.0, -3.0, near);
    EXPECT_EQ(near, piles);
    FdnPileRows rows;
    cap.GetZZPos(rows);
    EXPECT_EQ(rows, cap.m_vecZZPos);
    cap.GetZZPos(cap.m_vecZZPos);
    EXPECT_EQ(rows, cap.m_vecZZPos);
}

TEST(FoundationRecords, EnviStoresTheThirdTextLast) {
    CVND_Fdn_Envi envi;
    envi.m_strText1 = "一";
    envi.m_strText2 = "二";
    envi.m_strText3 = "三";
    envi.m_strText4 = "四";
    envi.m_strText5 = "五";
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { envi.Serialize(ar); }),
              ByteBuilder().Int32(2).Text("一").Text("二").Text("四").Text("五").Text("三").bytes());

    // The first version has no third text: the one in memory stays.
    CVND_Fdn_Envi read;
    read.m_strText3 = "旧";
    const Bytes first = ByteBuilder().Int32(1).Text("a").Text("b").Text("d").Text("e");
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_strText1, CString("a"));
    EXPECT_EQ(read.m_strText2, CString("b"));
    EXPECT_EQ(read.m_strText3, CString("旧"));
    EXPECT_EQ(read.m_strText4, CString("d"));
    EXPECT_EQ(read.m_strText5, CString("e"));
}

TEST(FoundationRecords, PileSteelOfVersionTwoKeepsItsSecondGroup) {
    CVND_Fdn_PileSteel steel;
    steel.m_strMatName2 = "HRB400";
    steel.m_dValue3 = 2.5;
    steel.m_vecValue2 = {1, 2};
    steel.m_vecInt2 = {3};
    steel.m_nMatType2 = 3;
    const CVND_Fdn_PileSteel before = steel;
    const Bytes second = ByteBuilder()
                             .Int32(2).Text("HPB300").Double(1).Double(2)
                             .Int32(1).Double(0.5).Int32(2).Int32(7).Int32(8).Int32(3);
    EXPECT_EQ(LoadBytes(second, [&](CArchive& ar) { steel.Serialize(ar); }), 0u);
    EXPECT_EQ(steel.m_strMatName1, CString("HPB300"));
    EXPECT_EQ(steel.m_vecValue1, std::vector<double>{0.5});
    EXPECT_EQ(steel.m_vecInt1, (std::vector<int>{7, 8}));
    EXPECT_EQ(steel.m_nMatType1, 3);
    EXPECT_EQ(steel.m_strMatName2, before.m_strMatName2);
    EXPECT_EQ(steel.m_vecValue2, before.m_vecValue2);
    EXPECT_EQ(steel.m_nMatType2, 3);
    // The first version stops before the material type.
    CVND_Fdn_PileSteel oldest;
    oldest.m_nMatType1 = 5;
    const Bytes first = ByteBuilder().Int32(1).Text("").Double(0).Double(0).Int32(0).Int32(0);
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { oldest.Serialize(ar); }), 0u);
    EXPECT_EQ(oldest.m_nMatType1, 5);
}

// Gates of the other records: what an older version lacks keeps its value.
TEST(FoundationRecords, OlderVersionsKeepTheirLaterFields) {
    CVND_Fdn_PileCalc calc;
    calc.m_dValue8 = 4;
    const Bytes calcBytes = ByteBuilder().Int32(1).F64s({1, 2, 3, 4, 5}).Int32(0).Int32(1).Int32(2).Double(6).Double(7);
    EXPECT_EQ(LoadBytes(calcBytes, [&](CArchive& ar) { calc.Serialize(ar); }), 0u);
    EXPECT_EQ(calc.m_nValue2, 2);
    EXPECT_EQ(calc.m_dValue7, 7);
    EXPECT_EQ(calc.m_dValue8, 4);

    CVND_Fdn_RectEx rect;
    rect.m_nMatType = 1;
    const Bytes material = StoreBytes([](CArchive& ar) { VND_MatInfo("C30", VND_MAT_CONCRETE).Serialize(ar); });
    const Bytes rectBytes = ByteBuilder().Int32(1).Double(1).Double(2).Int32(0).Append(material).Text("t");
    EXPECT_EQ(LoadBytes(rectBytes, [&](CArchive& ar) { rect.Serialize(ar); }), 0u);
    EXPECT_EQ(rect.m_Material.m_strName, CString("C30"));
    EXPECT_EQ(rect.m_strText, CString("t"));
    EXPECT_EQ(rect.m_nMatType, 1);
}

// A count beyond any real list means a corrupted file, also in the pile
// rows, which the first layout took as stored.
TEST(FoundationRecords, RefuseCountsBeyondAMillion) {
    CVND_Fdn_CapSteel steel;
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(2).Text("").Int32(1000001),
                                   [&](CArchive& ar) { steel.Serialize(ar); }));
    const Bytes head = ByteBuilder().Int32(2).Int32(0).Text("").Double(0).Double(0).Double(0).Int32(0);
    CVND_Fdn_CapStruct cap;
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Append(head).Int32(1000001), [&](CArchive& ar) { cap.Serialize(ar); }));
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Append(head).Int32(1).Int32(-1), [&](CArchive& ar) { cap.Serialize(ar); }));
}

CVND_Fdn_CapStruct FilledCap() {
    CVND_Fdn_CapStruct cap = Cap(8, 5);
    cap.m_nCapValue = 2;
    cap.m_strMatName = "C35";
    cap.m_dThickness = 2.5;
    cap.m_nMatType = 1;
    cap.SetZZPos_Rect(2, 3, 2, 2);
    cap.m_CapSteel.m_strMatName = "HRB400";
    cap.m_CapSteel.m_vecA1 = {0.1, 0.2};
    cap.m_CapSteel.m_vecB3 = {4, 5};
    cap.m_CapSteel.m_nMatType = 3;
    CVND_Fdn_PileStruct& piles = cap.m_PileStruct;
    piles.m_strMatName = "C30";
    piles.m_dValue3 = 1.2;
    piles.m_nMatType = 1;
    piles.m_PileSteel.m_strMatName1 = "HRB335";
    piles.m_PileSteel.m_vecInt1 = {12};
    piles.m_PileSteel.m_strMatName2 = "HRB500";
    piles.m_PileSteel.m_vecValue2 = {3.5};
    piles.m_PileSteel.m_nMatType2 = 3;
    piles.m_PileCalc.m_vecValue = {1, 2, 3};
    piles.m_PileCalc.m_dValue8 = 0.25;
    return cap;
}

TEST(FoundationRecords, EveryRecordRoundTripsEqual) {
    const CVND_Fdn_CapStruct cap = FilledCap();
    CVND_Fdn_CapStruct copy = cap;
    const CVND_Fdn_CapStruct capBack = stored_forms::ExpectStoredFormsKept(copy);
    stored_forms::ExpectSameStoredForms(cap, capBack);

    CVND_Fdn_Location location;
    location.m_ptPoint = CDblPoint3(1.5, 2, -3);
    location.m_vDirection = CQVMathLib2::Vector3d(0.6, 0.8, 0);
    location.m_NodeData.m_sFeatureName = "基础";
    const CVND_Fdn_Location back = ArchiveRoundTrip<CVND_Fdn_Location>(
        location, [](CVND_Fdn_Location& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(location);
    EXPECT_EQ(back.m_vDirection.y, 0.8);

    CVND_Fdn_UEx u;
    u.m_nValue = 3;
    u.m_dValue6 = 6;
    u.m_vecStep.resize(2);
    u.m_vecStep[1].m_dValue4 = 4;
    u.m_Material = VND_MatInfo("M10", VND_MAT_MASONRY);
    u.m_nMatType = 4;
    stored_forms::ExpectStoredFormsKept(u);

    CVND_Fdn_RectEx rect;
    rect.m_vecStep.resize(1);
    rect.m_vecStep[0].m_dValue5 = 5;
    rect.m_strText = "矩形";
    stored_forms::ExpectStoredFormsKept(rect);

    CVND_Fdn_Check check;
    check.m_strText4 = "验算";
    stored_forms::ExpectStoredFormsKept(check);
}

// Numbers compare within 1e-6, lists of numbers exactly; the layout, the
// eighth calculation number and the second reinforcement group are design
// data and take part.
TEST(FoundationRecords, EqualityTakesInEveryField) {
    const CVND_Fdn_CapStruct cap = FilledCap();
    CVND_Fdn_CapStruct near = cap;
    near.m_dThickness = 1.0;
    CVND_Fdn_CapStruct nearer = near;
    nearer.m_dThickness += 1e-6;
    EXPECT_TRUE(nearer.IsDataSame(near));
    near = cap;
    near.m_dThickness += 0.9e-6;
    EXPECT_TRUE(near.IsDataSame(cap));
    struct Case {
        const char* name;
        void (*change)(CVND_Fdn_CapStruct&);
    };
    const Case cases[] = {
        {"list element by 1e-9", [](CVND_Fdn_CapStruct& c) { c.m_CapSteel.m_vecA1[1] += 1e-9; }},
        {"thickness by 2e-6", [](CVND_Fdn_CapStruct& c) { c.m_dThickness += 2e-6; }},
        {"layout kind", [](CVND_Fdn_CapStruct& c) { c.m_nZZPosType = 1; }},
        {"pile rows", [](CVND_Fdn_CapStruct& c) { c.m_vecZZPos.pop_back(); }},
        {"number 8", [](CVND_Fdn_CapStruct& c) { c.m_PileStruct.m_PileCalc.m_dValue8 = 0; }},
        {"second group name", [](CVND_Fdn_CapStruct& c) { c.m_PileStruct.m_PileSteel.m_strMatName2 = "x"; }},
        {"second group list", [](CVND_Fdn_CapStruct& c) { c.m_PileStruct.m_PileSteel.m_vecValue2.clear(); }},
        {"material name case", [](CVND_Fdn_CapStruct& c) { c.m_strMatName = "c35"; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CVND_Fdn_CapStruct changed = cap;
        test.change(changed);
        EXPECT_FALSE(changed.IsDataSame(cap));
    }
    CVND_Fdn_Location nan;
    nan.m_vDirection.x = std::nan("");
    CVND_Fdn_Location zero;
    EXPECT_FALSE(nan.IsDataSame(zero));
}

TEST(FoundationRecords, JsonKeepsEveryFieldUnderItsMemberName) {
    const CVND_Fdn_CapStruct cap = FilledCap();
    Json::Value value;
    cap.ToJsonValue(value);
    EXPECT_EQ(value["m_strMatName"].asString(), std::string(CString("C35").GetString()));
    EXPECT_EQ(value["m_vecZZPos"].size(), 2u);
    EXPECT_EQ(value["m_PileStruct"]["m_PileSteel"]["m_strMatName2"].asString(), "HRB500");
    CVND_Fdn_CapStruct back;
    back.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(back));
    // Names that are missing leave their fields alone.
    Json::Value partial;
    partial["m_dThickness"] = 9.0;
    CVND_Fdn_CapStruct kept = cap;
    kept.FromJsonValue(partial);
    EXPECT_EQ(kept.m_dThickness, 9.0);
    EXPECT_EQ(kept.m_vecZZPos, cap.m_vecZZPos);
    stored_forms::ExpectSameStoredForms(cap.m_PileStruct, kept.m_PileStruct);
}

}  // namespace
