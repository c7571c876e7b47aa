// Master plates and their rib layouts: archive, equality, point queries,
// group expansion and the ordering of lays.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/section/foldedplate/CVND_MasterPlate.h"
#include "modelkeeper/section/foldedplate/RibLayPlacement.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageBox.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

ByteBuilder& Value(ByteBuilder& bytes, const std::string& text, double number, int flag) {
    return bytes.Int32(1).Text(text).Double(number).Int32(flag);
}

CVND_RibLayGroup Group(double start, std::vector<std::pair<double, double>> items, int forward = 1) {
    CVND_RibLayGroup group;
    group.m_Start.SetValue(start);
    group.m_strRibName = "U肋";
    group.m_nSide = 2;
    group.m_bForward = forward;
    for (const auto& [count, spacing] : items) {
        CVND_RibLayGroup_Item item;
        item.m_Count.SetValue(count);
        item.m_Spacing.SetValue(spacing);
        group.m_vecItem.push_back(item);
    }
    return group;
}

CVND_RibLay Lay(double position, const char* rib = "板肋") {
    CVND_RibLay lay;
    lay.m_Position.SetValue(position);
    lay.m_strRibName = rib;
    return lay;
}

// A top plate of two points with a group and its lay, every field set.
CVND_MasterPlate SamplePlate() {
    CVND_MasterPlate plate;
    plate.m_nType = 2;
    plate.m_Thickness.SetValue(CString("T1"));
    plate.m_vecCoor = {CVND_SectionCoor("P1", 0.0, 0.0, 0), CVND_SectionCoor("P2", 0.0, -2000.0, 0)};
    plate.m_vecRibLayGroup = {Group(100, {{3, 200}})};
    plate.m_vecRibLay = {Lay(400)};
    plate.m_nAttribute = 7;
    plate.m_nLongiRibStiffType = 1;
    plate.m_bStartConstrained = 1;
    plate.m_strName = "腹板1";
    plate.m_vecValidWidth.push_back({10, 20, 30, 40});
    plate.m_nStableReductionFactor = 4;
    plate.m_nAttribute2 = 5;
    plate.m_nAttribute3 = 6;
    plate.m_nOffsetSide = -1;
    plate.m_nId = 12;
    return plate;
}

TEST(MasterPlate, AStoredPlateStartsWithItsFieldsAndReadsBackWhole) {
    CVND_MasterPlate plate = SamplePlate();
    ByteBuilder leading;
    leading.Int32(3).Int32(2);
    Value(leading, "T1", 0, 0);
    leading.Int32(2).Int32(1).Text("P1");
    const Bytes bytes = StoreBytes([&](CArchive& ar) { plate.Serialize(ar); });
    EXPECT_EQ(bytes.substr(0, leading.bytes().size()), leading.bytes());
    // The id and the offset side close the record.
    EXPECT_EQ(bytes.substr(bytes.size() - 8), ByteBuilder().Int32(12).Int32(-1).bytes());

    const CVND_MasterPlate back = stored_forms::ExpectStoredFormsKept(plate);
    EXPECT_EQ(back.m_vecRibLayGroup[0].m_vecItem.size(), 1u);
    EXPECT_EQ(back.m_vecValidWidth[0].m_dWidth, 40);
    EXPECT_EQ(back.getStableReductionFactor(), 4);
    EXPECT_EQ(back.id(), 12);
    EXPECT_EQ(back.m_nOffsetSide, -1);
}

ByteBuilder VersionOnePlate(int pointCount) {
    ByteBuilder bytes;
    bytes.Int32(1).Int32(0);
    Value(bytes, "", 16, 1);
    bytes.Int32(pointCount).Int32(0).Int32(0);
    bytes.Int32(0).Int32(0).Int32(0).Int32(0).Text("顶板").Int32(0).Int32(1).Int32(0).Int32(0);
    return bytes;
}

TEST(MasterPlate, AVersionOnePlateReadsTheDefaultIdAndOffsetSide) {
    CVND_MasterPlate plate;
    plate.m_nId = 9;
    plate.m_nOffsetSide = 1;
    EXPECT_EQ(LoadBytes(VersionOnePlate(0), [&](CArchive& ar) { plate.Serialize(ar); }), 0u);
    EXPECT_EQ(plate.id(), -1);
    EXPECT_EQ(plate.m_nOffsetSide, 0);
    EXPECT_EQ(plate.m_strName, CString("顶板"));
    EXPECT_EQ(plate.m_Thickness.GetValue(), 16);
}

TEST(MasterPlate, ACountBeyondAMillionIsACorruptedFile) {
    CVND_MasterPlate plate;
    EXPECT_TRUE(RaisesArchiveError(VersionOnePlate(1000001), [&](CArchive& ar) { plate.Serialize(ar); }));
    EXPECT_TRUE(RaisesArchiveError(VersionOnePlate(-1), [&](CArchive& ar) { plate.Serialize(ar); }));
}

TEST(MasterPlate, EqualityCoversTheDesignDataOnly) {
    const CVND_MasterPlate plate = SamplePlate();
    struct Case {
        const char* change;
        void (*edit)(CVND_MasterPlate&);
        bool equal;
    };
    const Case cases[] = {
        {"group start", [](CVND_MasterPlate& p) { p.m_vecRibLayGroup[0].m_Start.SetValue(150.0); }, false},
        {"group item", [](CVND_MasterPlate& p) { p.m_vecRibLayGroup[0].m_vecItem[0].m_Count.SetValue(4.0); }, false},
        {"offset side", [](CVND_MasterPlate& p) { p.m_nOffsetSide = 1; }, false},
        {"lay side", [](CVND_MasterPlate& p) { p.m_vecRibLay[0].m_nSide = 1; }, false},
        {"name case", [](CVND_MasterPlate& p) { p.m_strName = "腹板1 "; }, false},
        {"attribute 3", [](CVND_MasterPlate& p) { p.m_nAttribute3 = 0; }, false},
        {"thickness within 0.001", [](CVND_MasterPlate& p) { p.m_Thickness.m_dValue = 0.0005; }, true},
        {"stable factor", [](CVND_MasterPlate& p) { p.m_nStableReductionFactor = 2; }, true},
        {"id", [](CVND_MasterPlate& p) { p.m_nId = 3; }, true},
        {"valid widths", [](CVND_MasterPlate& p) { p.m_vecValidWidth.clear(); }, true},
    };
    for (const Case& c : cases) {
        CVND_MasterPlate changed = plate;
        c.edit(changed);
        EXPECT_EQ(changed == plate, c.equal) << c.change;
    }
}

TEST(MasterPlate, CopyTakesEveryFieldAndClearEmptiesOnlyTheLists) {
    CVND_MasterPlate copy;
    copy = SamplePlate();
    stored_forms::ExpectSameStoredForms(SamplePlate(), copy);
    EXPECT_EQ(copy.id(), 12);
    EXPECT_EQ(copy.m_vecValidWidth.size(), 1u);
    copy.Copy(copy);
    EXPECT_EQ(copy.m_vecCoor.size(), 2u);
    copy.Clear();
    EXPECT_TRUE(copy.m_vecCoor.empty() && copy.m_vecRibLayGroup.empty() && copy.m_vecRibLay.empty());
    EXPECT_EQ(copy.m_strName, CString("腹板1"));
    EXPECT_EQ(copy.m_vecValidWidth.size(), 1u);
}

TEST(MasterPlate, PointQueriesReportCoincidentPointsAndNeedTwoPoints) {
    CapturingSink sink;
    CVND_MasterPlate plate;
    plate.m_strName = "顶板";
    plate.m_vecCoor = {CVND_SectionCoor("A", 0.0, 0.0, 0), CVND_SectionCoor("B", 0.0005, 0.0, 0),
                       CVND_SectionCoor("C", "1000", "0", 0), CVND_SectionCoor("D", 1000.0, 0.0, 0)};
    CQVCurve curve;
    plate.GetPolyLine(curve);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              std::vector<CString>(2, CString("折板[顶板]的几何图形存在重合点")));
    EXPECT_EQ(curve.GetSegmentCount(), 3);
    // The segments take the evaluated numbers: C's text is not read.
    std::vector<CLine2> lines;
    plate.GetPolyLine(lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].m_pt2, CDblPoint(0, 0));

    plate.m_vecCoor.resize(1);
    plate.GetPolyLine(lines);
    EXPECT_TRUE(lines.empty());
    CDblPoint start(5, 5);
    CDblPoint end(6, 6);
    plate.GetStartEndPoint(start, end);
    EXPECT_EQ(start, CDblPoint(5, 5));
    EXPECT_EQ(end, CDblPoint(6, 6));
}

TEST(MasterPlate, AStableFactorOutsideOneTwoFourIsShownAndStored) {
    CapturingSink sink;
    std::vector<CString> boxes;
    CVND_MasterPlate plate;
    plate.setStableReductionFactor(3);
    EXPECT_EQ(plate.getStableReductionFactor(), 3);
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning),
              std::vector<CString>{CString("考虑局部稳定方法界面输入有误，请检查！")});
    {
        hostlink::MessageBoxHookScope hook([&](const CString& text, int) {
            boxes.push_back(text);
            return hostlink::kAnswerOk;
        });
        plate.setStableReductionFactor(0);
        plate.setStableReductionFactor(4);
    }
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(plate.getStableReductionFactor(), 4);
}

std::vector<double> Positions(const std::vector<CVND_RibLay>& lays) {
    std::vector<double> positions;
    for (const CVND_RibLay& lay : lays) positions.push_back(lay.m_Position.GetValue());
    return positions;
}

TEST(MasterPlate, GroupsExpandIntoLaysThePositionRunningOn) {
    struct Case {
        std::vector<CVND_RibLayGroup> groups;
        std::vector<double> positions;
    };
    const Case cases[] = {
        {{Group(100, {{3, 200}, {2, 300}})}, {100, 300, 500, 700, 1000, 1300}},
        {{Group(500, {{2, 100}}, 0)}, {500, 400, 300}},
        {{Group(0, {{2.9, 50}, {0, 10}, {-1, 10}}), Group(900, {})}, {0, 50, 100, 900}},
    };
    for (const Case& c : cases) {
        CVND_MasterPlate plate;
        plate.m_vecRibLay = {Lay(1)};
        plate.m_vecRibLayGroup = c.groups;
        plate.ExpandRibLayGroups();
        EXPECT_EQ(Positions(plate.m_vecRibLay), c.positions);
        for (const CVND_RibLay& lay : plate.m_vecRibLay) {
            EXPECT_TRUE(lay.m_Position.IsNumber());
            EXPECT_EQ(lay.m_strRibName, CString("U肋"));
            EXPECT_EQ(lay.m_nSide, 2);
        }
    }
}

TEST(MasterPlate, AnItemOfMoreRibsThanAPlateHoldsIsReported) {
    CapturingSink sink;
    CVND_MasterPlate plate;
    plate.m_strName = "底板";
    plate.m_vecRibLayGroup = {Group(0, {{1e12, 10}, {1, 10}})};
    plate.ExpandRibLayGroups();
    EXPECT_EQ(Positions(plate.m_vecRibLay), (std::vector<double>{0, 10}));
    EXPECT_EQ(sink.Texts(hostlink::kMessageError).size(), 1u);
}

// A hundred thousand ribs at 10 mm on a 1000 mm plate: the 101 that stand on it
// stay, the rest are refused together, once.
TEST(MasterPlate, LaysBeyondThePlateAreRefusedInOneReport) {
    CapturingSink sink;
    CVND_MasterPlate plate;
    plate.m_strName = "底板";
    plate.m_Thickness.SetValue(16.0);
    plate.m_vecCoor = {CVND_SectionCoor("P1", 0.0, 0.0, 0), CVND_SectionCoor("P2", 1000.0, 0.0, 0)};
    plate.m_vecRibLayGroup = {Group(0, {{1e5, 10}})};
    plate.ExpandRibLayGroups();
    ASSERT_EQ(plate.m_vecRibLay.size(), 100001u);
    EXPECT_EQ(RefuseLaysBeyondPlate(plate, "S1"), 100001u - 101u - 3u);  // 1010, 1020, 1030 within the margin
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              std::vector<CString>{"截面[S1]中折板[底板]上有99897根加劲肋超出折板范围, 板件长度为1000mm"});
    CVND_MasterPlate bare;
    bare.m_vecRibLay = {Lay(5000)};
    EXPECT_EQ(RefuseLaysBeyondPlate(bare, "S1"), 0u);  // no polyline to judge against
}

TEST(MasterPlate, LaysSortByPositionKeepingTheOrderOfTiesWithinTheTolerance) {
    std::vector<CVND_RibLay> lays = {Lay(300, "a"), Lay(100, "b"), Lay(200.0000005, "c"), Lay(200, "d"),
                                     Lay(100.0000002, "e"), Lay(-50, "f")};
    lays[3].m_Position.SetValue(CString("200"));
    SortRibLaysByPosition(lays);
    std::string names;
    for (const CVND_RibLay& lay : lays) names += lay.m_strRibName.GetString();
    EXPECT_EQ(names, "fbecda");
}

// A damaged list fails the read before any field is taken: the plate keeps
// its type and name, which come before the lists in the document's reading.
TEST(MasterPlate, ADocumentWithADamagedListLeavesThePlateAsItWas) {
    for (const char* key : {"m_vecCoor", "m_vecRibLayGroup", "m_vecRibLay", "m_vecValidWidth"}) {
        CVND_MasterPlate other = SamplePlate();
        other.m_nType = 1;
        other.m_strName = "顶板";
        Json::Value document = stored_forms::JsonOf(other);
        document[key] = "损坏";
        CVND_MasterPlate held = SamplePlate();
        EXPECT_THROW(held.FromJsonValue(document), Json::LogicError) << key;
        EXPECT_EQ(held.m_nType, 2) << key;
        EXPECT_EQ(held.m_strName, CString("腹板1")) << key;
    }
}

}  // namespace
