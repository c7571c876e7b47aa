// The stored forms of a section's properties, torsion factors, shear-span
// zones and earthquake cases, against the files written by the code before
// their fields were tables.
#include <gtest/gtest.h>

#include "modelkeeper/cases/records/VnSectionRecords.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectBlockGolden;

Vn::SectionProp GoldenSectionProp() {
    Vn::SectionProp prop;
    double value = 700.5;
    for (double* field : {&prop.p0, &prop.p1, &prop.p2, &prop.p3, &prop.p4, &prop.p5, &prop.p6, &prop.p7, &prop.p8,
                          &prop.p9, &prop.p10, &prop.p11})
        *field = value++;
    return prop;
}

Vn::ShearSpanZone GoldenShearSpanZone() {
    Vn::ShearSpanZone zone;
    zone.m_nZoneKind = 3;
    zone.m_vecElement = {801, 802, 803};
    zone.m_nPosElement = 804;
    zone.m_nPosSection = 805;
    zone.m_nNegElement = 806;
    zone.m_nNegSection = 807;
    zone.m_dLength = 808.5;
    zone.m_nLeftMoment = -1;
    zone.m_nRightMoment = 1;
    return zone;
}

Vn::VnEarthquakeCase GoldenEarthquakeCase() {
    Vn::VnEarthquakeCase earthquake;
    earthquake.m_strName = "E1地震";
    earthquake.m_vecList1 = {"横向", "纵向"};
    earthquake.m_vecList2 = {"竖向"};
    return earthquake;
}

TEST(SectionRecordsGolden, BlocksAsWrittenBefore) {
    ExpectBlockGolden("sectionrecords/sectionprop.block", GoldenSectionProp());
    Vn::TorsionShearFactor factor;
    factor.m_dFactor1 = 901.5;
    factor.m_dFactor2 = 902.5;
    ExpectBlockGolden("sectionrecords/torsionshear.block", factor);
    ExpectBlockGolden("sectionrecords/shearspan.block", GoldenShearSpanZone());
    ExpectBlockGolden("sectionrecords/shearspan-empty.block", Vn::ShearSpanZone());
}

TEST(SectionRecordsGolden, ArchiveAsWrittenBefore) {
    Vn::VnEarthquakeCase earthquake = GoldenEarthquakeCase();
    ExpectArchiveGolden("sectionrecords/earthquake.archive", earthquake);
}

TEST(SectionRecordsGolden, ReadsBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    Vn::SectionProp prop;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("sectionrecords/sectionprop.block"), prop));
    EXPECT_EQ(prop, GoldenSectionProp());
    Vn::ShearSpanZone zone;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("sectionrecords/shearspan.block"), zone));
    EXPECT_EQ(zone, GoldenShearSpanZone());
    Vn::VnEarthquakeCase earthquake;
    EXPECT_EQ(LoadBytes(golden_files::Golden("sectionrecords/earthquake.archive"),
                        [&](CArchive& ar) { earthquake.Serialize(ar); }),
              0u);
    EXPECT_EQ(earthquake, GoldenEarthquakeCase());
}

}  // namespace
