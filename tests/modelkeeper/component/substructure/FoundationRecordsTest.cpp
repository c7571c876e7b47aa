// The design records of a foundation: pile layouts of the cap, stored forms
// with their version gates, equality and the JSON form; and their stored
// forms against golden files.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/substructure/CVND_Fdn_CapPileFdn.h"
#include "modelkeeper/component/substructure/CVND_Fdn_CapStruct.h"
#include "modelkeeper/component/substructure/CVND_Fdn_Check.h"
#include "modelkeeper/component/substructure/CVND_Fdn_Envi.h"
#include "modelkeeper/component/substructure/CVND_Fdn_Location.h"
#include "modelkeeper/component/substructure/CVND_Fdn_RectEx.h"
#include "modelkeeper/component/substructure/CVND_Fdn_UEx.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/GoldenFiles.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

using Piles = std::vector<std::pair<double, double>>;

// The text SetZZPos_Rect is expected to send as an error: it names the rectangular layout of the
// cap pile foundation, calls the input unreasonable and asks for a check.
const char* const kRectError = "承台桩基础，矩形布桩，数据输入不合理，请检查。";

CVND_Fdn_CapStruct Cap(double length, double width) {
    CVND_Fdn_CapStruct cap;
    cap.m_dLength = length;
    cap.m_dWidth = width;
    return cap;
}

TEST(FoundationCap, RectangularGridIsCentredWhateverTheCapSize) {
    // The first number of a pair is the row's offset, the second the pile's offset within its row.
    // Three rows 2.0 apart span 4, so they start at -2; two piles 1.5 apart lie at -0.75 and 0.75.
    const FdnPileRows expected = {{{-2, -0.75}, {-2, 0.75}}, {{0, -0.75}, {0, 0.75}}, {{2, -0.75}, {2, 0.75}}};
    // Two of the three caps have a zero side, and the first size is the one a real cap could have.
    // The expected positions are the same for all, so the grid depends on counts and spacings
    // alone.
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
    // One pile with both spacings zero is valid input and lands on the origin. Zero spacing is
    // therefore accepted where a negative one is refused.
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
    // Each case carries one bad value: no rows, a negative row spacing, a negative pile count, a
    // negative pile spacing. The second case has a single row, so the spacing is judged even when
    // there is no second row to place.
    for (const Case& test : {Case{0, 1, 1, 1}, Case{1, -0.5, 1, 1}, Case{2, 1, -1, 1}, Case{2, 1, 2, -1}}) {
        SCOPED_TRACE(testing::Message() << test.rows << " " << test.rowSpacing << " " << test.piles);
        CapturingSink sink;
        CVND_Fdn_CapStruct cap = Cap(10, 6);
        // Starting from a coordinate layout makes the later checks meaningful: the refused grid
        // must still switch the kind from 1 back to 0 and drop the row that was there.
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
    // The whole list becomes a single row in the order given, and the three rows of the earlier
    // grid are gone.
    EXPECT_EQ(cap.m_vecZZPos, FdnPileRows{given});

    // Rows set directly, with two and three piles, show that the flat form joins rows of uneven
    // length one after another.
    cap.m_vecZZPos = {{{1, 1}, {2, 2}}, {{3, 3}, {4, 4}, {5, 5}}};
    // The entry already in the list must disappear: GetZZPos replaces what its output holds and
    // does not append to it.
    Piles piles = {{9, 9}};
    cap.GetZZPos(piles);
    EXPECT_EQ(piles, (Piles{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    Piles near;
    // The overload with two leading numbers gives the same piles here as the one without them; 7.0
    // and -3.0 shift nothing.
    cap.GetZZPos(7.0, -3.0, near);
    EXPECT_EQ(near, piles);
    FdnPileRows rows;
    cap.GetZZPos(rows);
    EXPECT_EQ(rows, cap.m_vecZZPos);
    // The cap's own rows are passed as the output. An implementation that clears its output before
    // copying would empty the source, so the rows are compared with the copy taken just before.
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
    // The leading 2 is the version. The third text follows the fifth because it was added at the
    // end, which leaves the order of the four texts the same as in version 1. Moving it to its
    // natural place would make stored version 2 files unreadable.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { envi.Serialize(ar); }),
              ByteBuilder().Int32(2).Text("一").Text("二").Text("四").Text("五").Text("三").bytes());

    // The first version has no third text: the one in memory stays.
    CVND_Fdn_Envi read;
    read.m_strText3 = "旧";
    const Bytes first = ByteBuilder().Int32(1).Text("a").Text("b").Text("d").Text("e");
    // The 0 is the number of bytes left unread, so the gate must consume exactly the four texts
    // and not stop short of them.
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_strText1, CString("a"));
    EXPECT_EQ(read.m_strText2, CString("b"));
    EXPECT_EQ(read.m_strText3, CString("旧"));
    EXPECT_EQ(read.m_strText4, CString("d"));
    EXPECT_EQ(read.m_strText5, CString("e"));
}

TEST(FoundationRecords, PileSteelOfVersionTwoKeepsItsSecondGroup) {
    CVND_Fdn_PileSteel steel;
    // The second group is filled before loading, since a version 2 file carries nothing for it and
    // the values in memory have to survive.
    steel.m_strMatName2 = "HRB400";
    steel.m_dValue3 = 2.5;
    steel.m_vecValue2 = {1, 2};
    steel.m_vecInt2 = {3};
    steel.m_nMatType2 = 3;
    const CVND_Fdn_PileSteel before = steel;
    // The bytes in order: version 2, name, two numbers, a list as count 1 and its entry 0.5, a
    // list as count 2 and its entries 7 and 8, and finally the first group's material type 3.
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
    // The value is set up front so that the load can be seen to leave it alone; the stream ends
    // after two empty lists.
    oldest.m_nMatType1 = 5;
    const Bytes first = ByteBuilder().Int32(1).Text("").Double(0).Double(0).Int32(0).Int32(0);
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { oldest.Serialize(ar); }), 0u);
    EXPECT_EQ(oldest.m_nMatType1, 5);
}

// Gates of the other records: what an older version lacks keeps its value.
TEST(FoundationRecords, OlderVersionsKeepTheirLaterFields) {
    CVND_Fdn_PileCalc calc;
    calc.m_dValue8 = 4;
    // Version 1 in order: five numbers, an empty list, the two integers 1 and 2, then numbers six
    // and seven. The stream ends there, so the eighth number set above has to stay 4.
    const Bytes calcBytes = ByteBuilder().Int32(1).F64s({1, 2, 3, 4, 5}).Int32(0).Int32(1).Int32(2).Double(6).Double(7);
    EXPECT_EQ(LoadBytes(calcBytes, [&](CArchive& ar) { calc.Serialize(ar); }), 0u);
    EXPECT_EQ(calc.m_nValue2, 2);
    EXPECT_EQ(calc.m_dValue7, 7);
    EXPECT_EQ(calc.m_dValue8, 4);

    CVND_Fdn_RectEx rect;
    rect.m_nMatType = 1;
    // The material is a record with a stored form of its own, so its bytes are produced by its own
    // Serialize and placed whole inside the rectangle's bytes.
    const Bytes material = StoreBytes([](CArchive& ar) { VND_MatInfo("C30", VND_MAT_CONCRETE).Serialize(ar); });
    // After the version come two numbers, a step count of zero, the material and the text. Version
    // 1 ends at the text, so the material type set in memory remains.
    const Bytes rectBytes = ByteBuilder().Int32(1).Double(1).Double(2).Int32(0).Append(material).Text("t");
    EXPECT_EQ(LoadBytes(rectBytes, [&](CArchive& ar) { rect.Serialize(ar); }), 0u);
    EXPECT_EQ(rect.m_Material.m_strName, CString("C30"));
    EXPECT_EQ(rect.m_strText, CString("t"));
    EXPECT_EQ(rect.m_nMatType, 1);
}

// A count beyond any real list means a corrupted file, also in the pile
// rows, which the first layout took as stored.
TEST(FoundationRecords, RefuseCountsBeyondAMillion) {
    // The stream holds version 2, an empty name and then the count of the first list, which is one
    // more than the million allowed.
    CVND_Fdn_CapSteel steel;
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(2).Text("").Int32(1000001),
                                   [&](CArchive& ar) { steel.Serialize(ar); }));
    // These bytes lead up to the count of pile rows. The first stream then gives a row count of
    // 1000001; the second gives one row whose pile count is -1, so both levels of the nested list
    // are checked, and negative counts as well as huge ones.
    const Bytes head = ByteBuilder().Int32(2).Int32(0).Text("").Double(0).Double(0).Double(0).Int32(0);
    CVND_Fdn_CapStruct cap;
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Append(head).Int32(1000001), [&](CArchive& ar) { cap.Serialize(ar); }));
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Append(head).Int32(1).Int32(-1), [&](CArchive& ar) { cap.Serialize(ar); }));
}

// A cap with data in its nested steel, pile and calculation records, shared by the round trip,
// equality and JSON tests. Several fields keep their defaults. The equality cases rely on details
// here, such as the second entry of m_vecA1, the name C35 and layout kind 0.
CVND_Fdn_CapStruct FilledCap() {
    CVND_Fdn_CapStruct cap = Cap(8, 5);
    cap.m_nCapValue = 2;
    cap.m_strMatName = "C35";
    cap.m_dThickness = 2.5;
    cap.m_nMatType = 1;
    // Leaves layout kind 0 and two rows of two piles, with rows at -1.5 and 1.5 and piles at -1
    // and 1.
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
    // The helper works on a copy, and what it returns is compared with the untouched cap, so a
    // change made to its argument on the way would also show.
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
    // Compared exactly: the archive stores a double's own bits, so 0.8 must return as the same
    // double.
    EXPECT_EQ(back.m_vDirection.y, 0.8);

    CVND_Fdn_UEx u;
    u.m_nValue = 3;
    u.m_dValue6 = 6;
    u.m_vecStep.resize(2);
    // Only the second of the two steps is changed, so a round trip that swaps or merges steps is
    // noticed.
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
    // The thickness is set to 1.0 to sit on the edge of the tolerance. The double nearest to 1.0 +
    // 1e-6 lies about 9.99999999918e-7 above 1.0, just inside 1e-6, and must still count as the
    // same.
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
    // Each entry makes one change to an otherwise equal cap. The list entry moves by a mere 1e-9
    // and must already differ, while the thickness has to move past 1e-6. The layout kind changes
    // with the rows left alone, so the rows cannot stand in for it, and names are compared with
    // case.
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
    // A difference involving NaN is NaN, and NaN > 1e-6 is false. A comparison that looks for a
    // difference that is too large would call these two equal; it has to demand that the
    // difference be small.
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
    // The reread cap is written out again and the two documents are compared, so a field that is
    // written but not read back shows up as a difference.
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(back));
    // Names that are missing leave their fields alone.
    Json::Value partial;
    // A document with a single member acts as a partial update: the thickness is replaced, while
    // the rows and the nested pile record keep what the cap held.
    partial["m_dThickness"] = 9.0;
    CVND_Fdn_CapStruct kept = cap;
    kept.FromJsonValue(partial);
    EXPECT_EQ(kept.m_dThickness, 9.0);
    EXPECT_EQ(kept.m_vecZZPos, cap.m_vecZZPos);
    stored_forms::ExpectSameStoredForms(cap.m_PileStruct, kept.m_PileStruct);
}

// A record held as anything but an object, or a list held as anything but
// an array, is a damaged document: refused, never read as empty or passed
// over. A null list empties its field.
TEST(FoundationRecords, JsonRefusesARecordOrListOfTheWrongKind) {
    const Json::Value document = stored_forms::JsonOf(FilledCap());
    // Each pair is the path to a member and a value of the wrong kind to put there: a number for a
    // record, an object for the rows, and a text and a number for plain lists, the last one three
    // levels down.
    const std::vector<std::pair<std::vector<const char*>, Json::Value>> damaged = {
        {{"m_PileStruct"}, 1},
        {{"m_vecZZPos"}, Json::Value(Json::objectValue)},
        {{"m_CapSteel", "m_vecA1"}, "1.5"},
        {{"m_PileStruct", "m_PileCalc", "m_vecValue"}, 2.5},
    };
    for (const auto& [path, value] : damaged) {
        SCOPED_TRACE(path.back());
        Json::Value changed = document;
        // The walk uses a pointer because assigning to a Json::Value reference would overwrite the
        // member instead of moving on to the next one. After the last key it points into the
        // changed copy, where the damage is then written.
        Json::Value* at = &changed;
        for (const char* key : path) at = &(*at)[key];
        *at = value;
        CVND_Fdn_CapStruct read;
        EXPECT_THROW(read.FromJsonValue(changed), Json::LogicError);
    }
    Json::Value nullList = document;
    nullList["m_vecZZPos"] = Json::Value();
    // The cap starts with two rows, so an empty result proves that null cleared the list and was
    // not treated like a name left out.
    CVND_Fdn_CapStruct read = FilledCap();
    read.FromJsonValue(nullList);
    EXPECT_TRUE(read.m_vecZZPos.empty());
}

}  // namespace

namespace {

// ---- Golden files ------------------------------------------------------------
//
// The stored forms of a foundation and of each of its records, against the
// files written by the code before their fields were tables: the archive of
// today's version and what each older version reads, the JSON document,
// and what the copy and the comparison take.

using golden_files::ExpectGoldenBytes;

// ---- Records with every field away from its default --------------------------
//
// at sets the numbers apart, so that two records of one kind in the
// foundation store different bytes.

CVND_Fdn_PileSteel GoldenPileSteel(double at) {
    CVND_Fdn_PileSteel steel;
    steel.m_strMatName1 = "HRB335";
    steel.m_dValue1 = at + 0.5;
    steel.m_dValue2 = at + 1.5;
    steel.m_vecValue1 = {at + 2.5, at + 3.5};
    // With at = 100 this gives {104, 5}, beside numbers such as 100.5. The texts, the material
    // types and some integers do not follow at.
    steel.m_vecInt1 = {static_cast<int>(at) + 4, 5};
    steel.m_nMatType1 = 3;
    steel.m_strMatName2 = "HRB400钢";
    steel.m_dValue3 = at + 6.5;
    steel.m_vecValue2 = {at + 7.5};
    steel.m_vecInt2 = {8, 9, 10};
    steel.m_nMatType2 = 5;
    return steel;
}

CVND_Fdn_PileCalc GoldenPileCalc(double at) {
    CVND_Fdn_PileCalc calc;
    calc.m_dValue1 = at + 11.5;
    calc.m_dValue2 = at + 12.5;
    calc.m_dValue3 = at + 13.5;
    calc.m_dValue4 = at + 14.5;
    calc.m_dValue5 = at + 15.5;
    calc.m_vecValue = {at + 16.5, at + 17.5, at + 18.5};
    calc.m_nValue1 = 19;
    calc.m_nValue2 = 20;
    calc.m_dValue6 = at + 21.5;
    calc.m_dValue7 = at + 22.5;
    calc.m_dValue8 = at + 23.5;
    return calc;
}

// The nested records get offsets of their own: with at = 300 the steel counts from 400 and the
// calculation from 500, so their numbers do not collide with those of the pile record itself.
CVND_Fdn_PileStruct GoldenPileStruct(double at) {
    CVND_Fdn_PileStruct piles;
    piles.m_nPileValue = 24;
    piles.m_strMatName = "C30桩";
    piles.m_dValue1 = at + 25.5;
    piles.m_dValue2 = at + 26.5;
    piles.m_dValue3 = at + 27.5;
    piles.m_nMatType = 1;
    piles.m_PileSteel = GoldenPileSteel(at + 100);
    piles.m_PileCalc = GoldenPileCalc(at + 200);
    return piles;
}

// The quarter fractions keep these numbers apart from the halves of the pile steel, which uses the
// same offset of 400 within a cap. Neighbouring lists differ in content, so two lists stored in
// the wrong order change the bytes.
CVND_Fdn_CapSteel GoldenCapSteel(double at) {
    CVND_Fdn_CapSteel steel;
    steel.m_strMatName = "HRB500";
    steel.m_vecA1 = {at + 0.25, at + 1.25};
    steel.m_vecA2 = {at + 2.25};
    steel.m_vecA3 = {3, 4};
    steel.m_vecB1 = {at + 5.25};
    steel.m_vecB2 = {at + 6.25, at + 7.25, at + 8.25};
    steel.m_vecB3 = {9};
    steel.m_nMatType = 3;
    return steel;
}

CVND_Fdn_CapStruct GoldenCapStruct(double at) {
    CVND_Fdn_CapStruct cap;
    cap.m_nCapValue = 30;
    cap.m_strMatName = "C35承台";
    cap.m_dThickness = at + 31.5;
    cap.m_dLength = at + 32.5;
    cap.m_dWidth = at + 33.5;
    cap.m_nMatType = 1;
    cap.m_PileStruct = GoldenPileStruct(at + 300);
    cap.m_CapSteel = GoldenCapSteel(at + 400);
    // Kind and rows are set directly, since SetZZPos_Coord would leave a single row. Kind 1 with
    // rows of two piles and one pile tests that both are stored as they stand.
    cap.m_nZZPosType = 1;
    cap.m_vecZZPos = {{{at + 34.5, -35.5}, {at + 36.5, 37.5}}, {{-38.5, at + 39.5}}};
    return cap;
}

CVND_Fdn_Location GoldenLocation() {
    CVND_Fdn_Location location;
    location.m_ptPoint = CDblPoint3(40.5, -41.5, 42.5);
    // This direction is not of unit length: its squares add up to 1.015625. Normalising it on the
    // way to or from a file would therefore change the stored values.
    location.m_vDirection = CQVMathLib2::Vector3d(0.6, 0.8, 0.125);
    location.m_NodeData.m_strPos = "L/2";
    location.m_NodeData.m_sFeatureName = "基础顶";
    location.m_NodeData.m_dSuppordWidth = 43.5;
    return location;
}

CVND_Fdn_Envi GoldenEnvi() {
    CVND_Fdn_Envi envi;
    envi.m_strText1 = "一类";
    envi.m_strText2 = "二";
    envi.m_strText3 = "三b";
    envi.m_strText4 = "四";
    envi.m_strText5 = "五e";
    return envi;
}

CVND_Fdn_Check GoldenCheck() {
    CVND_Fdn_Check check;
    check.m_strText1 = "验算1";
    check.m_strText2 = "b";
    check.m_strText3 = "c3";
    check.m_strText4 = "四d";
    return check;
}

CVND_UExFdn_FootStepItem GoldenUStep(double at) {
    CVND_UExFdn_FootStepItem step;
    step.m_dValue1 = at + 0.75;
    step.m_dValue2 = at + 1.75;
    step.m_dValue3 = at + 2.75;
    step.m_dValue4 = at + 3.75;
    return step;
}

CVND_Fdn_UEx GoldenUEx() {
    CVND_Fdn_UEx u;
    u.m_dValue1 = 44.5;
    u.m_nValue = 45;
    u.m_dValue2 = 46.5;
    u.m_dValue3 = 47.5;
    u.m_dValue4 = 48.5;
    u.m_dValue5 = 49.5;
    u.m_dValue6 = 50.5;
    u.m_vecStep = {GoldenUStep(500), GoldenUStep(600)};
    u.m_Material = VND_MatInfo("M10", VND_MAT_MASONRY);
    u.m_strText = "U形";
    u.m_nMatType = 4;
    return u;
}

CVND_RectExFdn_FootStepItem GoldenRectStep(double at) {
    CVND_RectExFdn_FootStepItem step;
    step.m_dValue1 = at + 0.125;
    step.m_dValue2 = at + 1.125;
    step.m_dValue3 = at + 2.125;
    step.m_dValue4 = at + 3.125;
    step.m_dValue5 = at + 4.125;
    return step;
}

CVND_Fdn_RectEx GoldenRectEx() {
    CVND_Fdn_RectEx rect;
    rect.m_dValue1 = 51.5;
    rect.m_dValue2 = 52.5;
    // Three steps with bases 700, 800 and 900 keep their order visible. The tolerance test changes
    // the last one by index, so the list needs at least three entries.
    rect.m_vecStep = {GoldenRectStep(700), GoldenRectStep(800), GoldenRectStep(900)};
    rect.m_Material = VND_MatInfo("C25", VND_MAT_CONCRETE);
    rect.m_strText = "矩形";
    rect.m_nMatType = 1;
    return rect;
}

void FillFoundation(CVND_Fdn_CapPileFdn& foundation) {
    foundation.m_strName = "基础G";
    foundation.set_check_type("基础");
    foundation.m_nSetting = 53;
    foundation.m_nFdnType = 2;
    foundation.m_Location = GoldenLocation();
    foundation.m_Envi = GoldenEnvi();
    foundation.m_CapStruct = GoldenCapStruct(1000);
    // The foundation holds pile data of its own besides that in its cap. The base of 2000 here
    // against 1300 in the cap makes the two store different numbers. Changing any value in this
    // function changes the golden files.
    foundation.m_PileStruct = GoldenPileStruct(2000);
    foundation.m_Check = GoldenCheck();
    foundation.m_UEx = GoldenUEx();
    foundation.m_RectEx = GoldenRectEx();
    foundation.m_nCalcFlag = 0;
}

template <class Record>
Bytes Store(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

// ---- Today's forms ---------------------------------------------------------

TEST(FoundationRecordsGolden, ArchiveAndDocumentAsWrittenBefore) {
    CVND_Fdn_CapPileFdn foundation;
    FillFoundation(foundation);
    golden_files::ExpectArchiveGolden("foundation/foundation.archive", foundation);
    golden_files::ExpectJsonGolden("foundation/foundation.json", foundation);
}

// The foundation read from the archive kept writes the document kept: the
// archive holds every field the document has.
TEST(FoundationRecordsGolden, ArchiveReadsBackIntoEveryField) {
    // While golden files are being written there may be nothing to read back yet, so this check
    // runs only against files already kept.
    if (golden_files::Writing()) GTEST_SKIP();
    CVND_Fdn_CapPileFdn back;
    EXPECT_EQ(LoadBytes(golden_files::Golden("foundation/foundation.archive"),
                        [&](CArchive& ar) { back.Serialize(ar); }),
              0u);
    EXPECT_EQ(golden_files::DocumentText(stored_forms::JsonOf(back)), golden_files::Golden("foundation/foundation.json"));
}

// ---- Older versions --------------------------------------------------------

// The older file: the newest bytes with the record's version word (at
// versionAt) set to version and the later fields (the last cut bytes) gone.
Bytes OlderArchive(Bytes newest, std::size_t versionAt, int version, std::size_t cut) {
    // The version is overwritten as a plain int at its offset, and the end is then cut off. This
    // gives a true older file only where the fields added later are stored last; nested records
    // keep their newest version and are not touched.
    std::memcpy(newest.data() + versionAt, &version, sizeof version);
    newest.resize(newest.size() - cut);
    return newest;
}

// The older file kept under name, and what reading it into reader (which
// holds other values in the fields the file lacks) stores at today's
// version, kept under name with "-read".
template <class Record>
void ExpectOlderReadAsBefore(const std::string& name, const Bytes& older, Record& reader) {
    SCOPED_TRACE(name);
    ExpectGoldenBytes("foundation/" + name + ".archive", older);
    // The bytes read are those of the kept file rather than the ones just built, so the test reads
    // what is on disk. While writing, the fresh bytes take their place.
    const Bytes kept = golden_files::Writing() ? older : golden_files::Golden("foundation/" + name + ".archive");
    EXPECT_EQ(LoadBytes(kept, [&](CArchive& ar) { reader.Serialize(ar); }), 0u) << "bytes left unread";
    ExpectGoldenBytes("foundation/" + name + "-read.archive", Store(reader));
}

// The bytes the archive's operators give the values, in order.
template <class... Value>
std::size_t StoredSize(Value... values) {
    // The size follows the type of the argument, not its value for numbers: an int takes 4 bytes
    // and a double 8, so StoredSize(3) equals StoredSize(1) while StoredSize(23.5) does not. A
    // text's size depends on its content, so the same text as in the record has to be passed.
    return StoreBytes([&](CArchive& ar) { (ar << ... << values); }).size();
}

// For records whose version word is the very first thing stored. Both records come by value, so
// the caller's stay as they were.
template <class Record>
void ExpectOlderReadAsBefore(const std::string& name, Record newest, int version, std::size_t cut, Record reader) {
    ExpectOlderReadAsBefore(name, OlderArchive(Store(newest), 0, version, cut), reader);
}

// Readers hold values of their own in the fields an older file lacks.
CVND_Fdn_PileSteel OtherPileSteel() {
    CVND_Fdn_PileSteel steel = GoldenPileSteel(90);
    steel.m_nMatType1 = 4;
    steel.m_strMatName2 = "旧组";
    steel.m_vecInt2 = {1};
    steel.m_nMatType2 = 2;
    return steel;
}

TEST(FoundationRecordsGolden, OlderArchivesReadAsBefore) {
    // Each record of two versions lacks its last field in the first.
    CVND_Fdn_CapSteel capSteel = GoldenCapSteel(50);
    // The type 6 is in the reader alone; the file was cut from a record with type 3. If the kept
    // result stored anything but 6, the gate would have failed. The readers below work the same
    // way.
    capSteel.m_nMatType = 6;
    ExpectOlderReadAsBefore("capsteel-v1", GoldenCapSteel(0), 1, StoredSize(3), capSteel);
    ExpectOlderReadAsBefore("uex-v1", GoldenUEx(), 1, StoredSize(4), CVND_Fdn_UEx());
    CVND_Fdn_RectEx rect;
    rect.m_nMatType = 9;
    ExpectOlderReadAsBefore("rectex-v1", GoldenRectEx(), 1, StoredSize(1), rect);
    CVND_Fdn_PileStruct piles = GoldenPileStruct(60);
    piles.m_nMatType = 2;
    ExpectOlderReadAsBefore("pilestruct-v1", GoldenPileStruct(0), 1, StoredSize(1), piles);
    CVND_Fdn_CapStruct cap;
    cap.m_nMatType = 8;
    ExpectOlderReadAsBefore("capstruct-v1", GoldenCapStruct(0), 1, StoredSize(1), cap);
    // The eighth number is a double, hence the 8 bytes cut. The reader's own value, 70 + 23.5 =
    // 93.5, has to come through while the other numbers are replaced.
    ExpectOlderReadAsBefore("pilecalc-v1", GoldenPileCalc(0), 1, StoredSize(23.5), GoldenPileCalc(70));
    CVND_Fdn_Envi envi;
    envi.m_strText3 = "旧";
    // The text cut here is the third one, since the record stores it last. Its content must match
    // GoldenEnvi, or the cut would fall in the wrong place.
    ExpectOlderReadAsBefore("envi-v1", GoldenEnvi(), 1, StoredSize(CString("三b")), envi);

    // The reinforcement's second group came with version 3, its first
    // group's material type with version 2.
    const CVND_Fdn_PileSteel steel = GoldenPileSteel(0);
    // The sizes follow the stored order: name, number, a list as count 1 and its entry, a list as
    // count 3 and 8, 9, 10, then the material type. The bare 1 and 3 are the list counts. A
    // changed list in GoldenPileSteel needs the same change here.
    const std::size_t secondGroup = StoredSize(steel.m_strMatName2, steel.m_dValue3, 1, steel.m_vecValue2[0], 3, 8, 9,
                                               10, steel.m_nMatType2);
    ExpectOlderReadAsBefore("pilesteel-v2", steel, 2, secondGroup, OtherPileSteel());
    // Version 1 also lacks the first group's material type, an int stored right before the second
    // group, so four more bytes go and the reader's 4 stays.
    ExpectOlderReadAsBefore("pilesteel-v1", steel, 1, secondGroup + StoredSize(3), OtherPileSteel());

    // The foundation's version word follows its base's fields; the first
    // version ends before the calculation flag.
    CVND_Fdn_CapPileFdn foundation;
    FillFoundation(foundation);
    // The qualified call stores the base's part alone, and its length is the offset at which the
    // foundation's own version word begins.
    const std::size_t base = StoreBytes([&](CArchive& ar) { foundation.CVND_Component::Serialize(ar); }).size();
    CVND_Fdn_CapPileFdn reader;
    reader.m_nCalcFlag = 7;
    ExpectOlderReadAsBefore("foundation-v1", OlderArchive(Store(foundation), base, 1, StoredSize(0)), reader);
}

// ---- Copy and comparison ---------------------------------------------------

TEST(FoundationRecordsGolden, CopyKeepsEveryStoredField) {
    CVND_Fdn_CapPileFdn foundation;
    FillFoundation(foundation);
    CVND_Fdn_CapPileFdn copy;
    // The target starts with five steps and one foreign pile row. Copy has to replace them with
    // the two steps and two rows of the source; leftovers or appended entries would show in the
    // stored forms.
    copy.m_UEx.m_vecStep.resize(5);
    copy.m_CapStruct.m_vecZZPos = {{{1, 1}}};
    copy.Copy(foundation);
    stored_forms::ExpectSameStoredForms(foundation, copy);
}

// One step from the document's root to a value: a key or an index.
struct Step {
    // An empty key marks the step as an index, so a member with an empty name cannot be addressed.
    std::string key;
    Json::ArrayIndex index = 0;
};
using JsonPath = std::vector<Step>;

// The path must exist in root: on a non-const value, operator[] would create what it does not
// find. The paths used here are collected from the same document that is copied before each
// change.
Json::Value& At(Json::Value& root, const JsonPath& path) {
    Json::Value* value = &root;
    for (const Step& step : path) value = step.key.empty() ? &(*value)[step.index] : &(*value)[step.key];
    return *value;
}

// Gives text such as .m_CapStruct.m_vecZZPos[1][0]. Besides labelling failures it is what
// CollectChanges searches to recognise piles, so the bracket form matters.
std::string PathText(const JsonPath& path) {
    std::string text;
    for (const Step& step : path) text += step.key.empty() ? "[" + std::to_string(step.index) + "]" : "." + step.key;
    return text;
}

// Every change the foundation's comparison must see: each number and text
// of the foundation's own records changed, each list one entry longer (a
// pile's pair aside, which reads its first two numbers only). The node row
// and the materials are records of their own with rules of their own.
void CollectChanges(const Json::Value& value, const JsonPath& path, std::vector<std::pair<JsonPath, bool>>& changes) {
    // Objects add no change of their own and are just descended into. The bool kept with a path is
    // true where a list is to be made longer and false where a single value is to be changed.
    if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) {
            if (key == "m_NodeData" || key == "m_Material") continue;
            JsonPath inner = path;
            inner.push_back(Step{key});
            CollectChanges(value[key], inner, changes);
        }
    } else if (value.isArray()) {
        // The rows list has no bracket after its name, and a row such as m_vecZZPos[0] starts with
        // an array, so both are still made longer. A pair such as m_vecZZPos[0][1] has the bracket
        // and starts with a number, so it is passed over here, though its two numbers are still
        // changed below.
        const bool pile = !value.empty() && value[0].isNumeric() && PathText(path).find("m_vecZZPos[") != std::string::npos;
        if (!pile) changes.emplace_back(path, true);
        for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
            JsonPath inner = path;
            inner.push_back(Step{"", index});
            CollectChanges(value[index], inner, changes);
        }
    } else {
        changes.emplace_back(path, false);
    }
}

TEST(FoundationRecordsGolden, ComparisonTakesEveryField) {
    CVND_Fdn_CapPileFdn foundation;
    FillFoundation(foundation);
    const Json::Value document = stored_forms::JsonOf(foundation);
    std::vector<std::pair<JsonPath, bool>> changes;
    for (const char* key : {"m_nSetting", "m_nFdnType", "m_Location", "m_Envi", "m_CapStruct", "m_PileStruct", "m_Check",
                            "m_UEx", "m_RectEx", "m_nCalcFlag"}) {
        // Reading an unknown name from a const document gives null rather than an error, so a
        // renamed member would quietly lose its coverage without this check.
        ASSERT_TRUE(document.isMember(key)) << key;
        CollectChanges(document[key], JsonPath{Step{key}}, changes);
    }
    // The unchanged document has to compare equal first. Otherwise a value lost on the way through
    // JSON would make every comparison below differ, and the test would pass without proving
    // anything.
    CVND_Fdn_CapPileFdn same;
    same.FromJsonValue(document);
    EXPECT_TRUE(same.IsDataSame(foundation));
    for (const auto& [path, longer] : changes) {
        Json::Value changed = document;
        Json::Value& value = At(changed, path);
        if (longer) {
            // Repeating the first entry keeps the added one of the right kind, be it a number, a
            // step or a pile row. This needs a list with at least one entry, which FillFoundation
            // provides for each list visited.
            value.append(Json::Value(value[0]));
        } else if (value.isString()) {
            value = value.asString() + "改";
        } else {
            // A step of 1 is far beyond the tolerance of 1e-6. Both branches of the conditional
            // convert to double, so an integer member such as 53 becomes 54.0 in the document.
            value = value.isDouble() ? value.asDouble() + 1 : value.asInt() + 1;
        }
        CVND_Fdn_CapPileFdn other;
        other.FromJsonValue(changed);
        EXPECT_FALSE(other.IsDataSame(foundation)) << PathText(path) << (longer ? " longer" : "");
    }
}

// Numbers, points and directions within 1e-6 of each other are the same,
// a list's numbers not.
TEST(FoundationRecordsGolden, ComparisonTolerance) {
    struct Case {
        const char* what;
        std::function<void(CVND_Fdn_CapPileFdn&, double)> change;
        // Tells whether a change of 0.5e-6 still counts as the same. At 2e-6 no case may, so that
        // result needs no field.
        bool within;
    };
    const Case cases[] = {
        {"cap thickness", [](CVND_Fdn_CapPileFdn& f, double by) { f.m_CapStruct.m_dThickness += by; }, true},
        {"point", [](CVND_Fdn_CapPileFdn& f, double by) { f.m_Location.m_ptPoint.y += by; }, true},
        {"direction", [](CVND_Fdn_CapPileFdn& f, double by) { f.m_Location.m_vDirection.z += by; }, true},
        {"step", [](CVND_Fdn_CapPileFdn& f, double by) { f.m_RectEx.m_vecStep[2].m_dValue5 += by; }, true},
        {"list entry", [](CVND_Fdn_CapPileFdn& f, double by) { f.m_CapStruct.m_CapSteel.m_vecB2[1] += by; }, false},
        {"pile", [](CVND_Fdn_CapPileFdn& f, double by) { f.m_CapStruct.m_vecZZPos[1][0].second += by; }, false},
    };
    CVND_Fdn_CapPileFdn foundation;
    FillFoundation(foundation);
    for (const Case& test : cases) {
        // Each distance gets a fresh copy, so the larger change is not added on top of the smaller
        // one.
        CVND_Fdn_CapPileFdn near;
        near.Copy(foundation);
        test.change(near, 0.5e-6);
        EXPECT_EQ(near.IsDataSame(foundation), test.within) << test.what;
        CVND_Fdn_CapPileFdn far;
        far.Copy(foundation);
        test.change(far, 2e-6);
        EXPECT_FALSE(far.IsDataSame(foundation)) << test.what;
    }
}

}  // namespace
