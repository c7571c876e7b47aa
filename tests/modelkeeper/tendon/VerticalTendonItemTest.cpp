// A vertical-tendon row's end offsets: their default, their stored form and
// the comparison that tells an edit from no change.
#include <gtest/gtest.h>

#include "modelkeeper/tendon/CVnVerticalTendonItem.h"
#include "platform/afx/CArchive.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"

namespace {

// A distributed-steel row of version 1 (legs before diameter, the material's
// name alone) whose shared bottom-offset field holds `bottom`, followed by
// the vertical-tendon row's own version.
Bytes VerticalRowVersion1(double bottom, int rowVersion) {
    return ByteBuilder()
        .Int32(1).F64(0).F64(500).Int32(1).F64(32).Text("JL32").Int32(3).Int32(0).Int32(0).Text("")
        .Int32(0).F64(bottom).F64(0).F64(206000).F64(100).Int32(0).Text("1").Int32(0).F64(0).Int32(0)
        .Int32(rowVersion)
        .bytes();
}

}  // namespace

TEST(VerticalTendonItem, TheBottomOffsetStartsAtZeroLikeTheTopOne) {
    const CVnVerticalTendonItem row;
    EXPECT_EQ(row.m_dPlateThickness, 0.0);
    EXPECT_EQ(row.m_dTensileStrength, 0.0);
}

TEST(VerticalTendonItem, AnOldRowsUnsetBottomOffsetReadsAsZeroAndASetOneIsKept) {
    // Version 1 rows wrote the connectors' default strength, 400, where the
    // offset was never set; any other value is the offset entered.
    const struct {
        double stored;
        double offset;
    } rows[] = {{400, 0}, {150, 150}, {0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        CVnVerticalTendonItem read;
        EXPECT_EQ(LoadBytes(VerticalRowVersion1(row.stored, 1), [&](CArchive& ar) { read.Serialize(ar); }), 0u);
        EXPECT_EQ(read.m_dTensileStrength, row.offset);
        EXPECT_EQ(read.m_dPlateThickness, 100.0);
    }
    // A row written as a vertical tendon keeps even a 400 mm offset.
    CVnVerticalTendonItem written;
    written.m_dTensileStrength = 400;
    const CVnVerticalTendonItem back = ArchiveRoundTrip<CVnVerticalTendonItem>(
        written, [](CVnVerticalTendonItem& item, CArchive& ar) { item.Serialize(ar); });
    EXPECT_EQ(back.m_dTensileStrength, 400.0);
}

TEST(VerticalTendonItem, AnEditOfTheOffsetsOrTheTensioningEndIsAChange) {
    const CVnVerticalTendonItem base;
    CVnVerticalTendonItem top = base, bottom = base, end = base;
    top.m_dPlateThickness = 100;
    bottom.m_dTensileStrength = 150;
    end.m_nStirrupKind = 2;
    EXPECT_TRUE(base == CVnVerticalTendonItem());
    for (const CVnVerticalTendonItem* edited : {&top, &bottom, &end}) EXPECT_FALSE(base == *edited);
}
