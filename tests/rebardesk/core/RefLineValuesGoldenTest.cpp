// The archive bytes of the small values the bar objects keep (a point tied
// to reference lines, a placed bar of a section layout, a position with the
// names of its lines) as the golden files keep them: written byte for byte,
// read back whole and written again the same.
#include <gtest/gtest.h>

#include <string>

#include "rebardesk/core/CRefLinePoint.h"
#include "rebardesk/core/RefLineLocation.h"
#include "rebardesk/core/SteelBarInstance.h"
#include "support/bytes/GoldenFiles.h"

namespace {

// The golden files of these values live beside the reinforcement editor's
// tests.
std::string RefLineValuesGolden(const std::string& name) { return "reflinevalues/" + name; }

// A point's archive with a value of its own in every field: version,
// mode, X lock, Y lock, X line, Y line, X offset, Y offset, flags, x, y.
Bytes RefLinePointBytes(int version) {
    return ByteBuilder()
        .Int32(version)
        .Int32(7)
        .Int32(3)
        .Int32(5)
        .Text("XL-2")
        .Text("YB-9")
        .Double(125.5)
        .Double(-60.25)
        .Int32(6)
        .Double(4321.75)
        .Double(-987.125)
        .bytes();
}

}  // namespace

TEST(RefLineValuesGolden, APointWritesItsGoldenArchiveAndAnyVersionReadsBack) {
    CRefLinePoint point;
    ASSERT_EQ(LoadBytes(RefLinePointBytes(1), [&](CArchive& ar) { point.Serialize(ar); }), 0u);
    golden_files::ExpectArchiveGolden(RefLineValuesGolden("point.archive"), point);

    // A later version's bytes are read alike, and written as version 1.
    CRefLinePoint later;
    ASSERT_EQ(LoadBytes(RefLinePointBytes(4), [&](CArchive& ar) { later.Serialize(ar); }), 0u);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { later.Serialize(ar); }), RefLinePointBytes(1));
    EXPECT_EQ(later.GetMode(), 7);
    EXPECT_EQ(later.GetXLock(), 3);
    EXPECT_EQ(later.GetYLock(), 5);
    EXPECT_EQ(later.GetXRefLineName(), "XL-2");
    EXPECT_EQ(later.GetYRefLineName(), "YB-9");
    EXPECT_EQ(later.GetXOffset(), 125.5);
    EXPECT_EQ(later.GetYOffset(), -60.25);
    // Flags 6 hold bit 0 clear.
    EXPECT_EQ(later.GetFlag(), 0);
    EXPECT_EQ(later.GetPoint().x, 4321.75);
    EXPECT_EQ(later.GetPoint().y, -987.125);
}

TEST(RefLineValuesGolden, APlacedBarWritesItsGoldenArchive) {
    SteelBarInstance instance;
    instance.SetItemName("N3-上缘");
    instance.SetLayoutFlag(4);
    instance.SetRefLineCode("LHT");
    instance.SetOffset(37.5);
    instance.SetInstanceKey("77@N3");
    instance.SetOwnerName("截面布置2");
    golden_files::ExpectArchiveGolden(RefLineValuesGolden("instance.archive"), instance);
}

TEST(RefLineValuesGolden, ALocationWritesItsGoldenArchiveEmptyOrWithNames) {
    RefLineLocation location(2750.125, "A5");
    location.m_vecNames.push_back("支点线");
    golden_files::ExpectArchiveGolden(RefLineValuesGolden("location.archive"), location);
    RefLineLocation empty;
    empty.m_dPosition = -15.5;
    empty.m_vecNames.clear();
    golden_files::ExpectArchiveGolden(RefLineValuesGolden("location-empty.archive"), empty);
}

TEST(RefLineValuesGolden, ALocationCutShortKeepsWhatItHeld) {
    RefLineLocation stored(2750.125, "A5");
    const Bytes bytes = StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
    // Cut inside the name: the position has been read, the names have not.
    RefLineLocation kept(10, "B1");
    EXPECT_TRUE(RaisesArchiveError(bytes.substr(0, bytes.size() - 1), [&](CArchive& ar) { kept.Serialize(ar); }));
    EXPECT_EQ(kept.m_dPosition, 10);
    ASSERT_EQ(kept.m_vecNames.size(), 1u);
    EXPECT_EQ(kept.m_vecNames[0], "B1");
}
