#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "modelkeeper/material/CVND_BarSteel.h"

namespace {

// A material of the version, with the factor switch and, from version 4 on,
// both factors stored as -1.
Bytes MaterialBytes(int version, int factorSwitch) {
    LeBytes bytes;
    bytes.I32(version).I32(2).ArchiveText("C50").I32(1).U32(0).ArchiveText("C50").ArchiveText("");
    bytes.F64s({3.45e4, 0, 1e-5, 0.2, 26}).U32(4);
    if (version > 1) bytes.F64(0);
    if (version > 2) bytes.I32(factorSwitch);
    if (version >= 4) bytes.F64(-1).F64(-1);
    return bytes;
}

TEST(MaterialArchive, FactorsNotGivenFollowTheSwitchBeforeVersionFive) {
    struct Case {
        int version;
        int factorSwitch;
        double factor;
    };
    const Case cases[] = {{3, 0, 0}, {3, 1, 1}, {4, 2, 1}, {2, 0, 1}, {5, 0, -1}};
    for (const Case& row : cases) {
        CVND_Material material;
        EXPECT_EQ(LoadBytes(MaterialBytes(row.version, row.factorSwitch),
                            [&](CArchive& ar) { material.Serialize(ar); }),
                  0u)
            << row.version;
        EXPECT_DOUBLE_EQ(material.m_fFactor1, row.factor) << row.version << "/" << row.factorSwitch;
        EXPECT_DOUBLE_EQ(material.m_fFactor2, row.factor) << row.version << "/" << row.factorSwitch;
        EXPECT_EQ(material.id(), 4u);
        EXPECT_DOUBLE_EQ(material.m_fE, 3.45e4);
    }
}

TEST(MaterialArchive, BarSteelWritesTheBaseThenItsOwnValues) {
    CVND_BarSteel bar;
    bar.m_MatInfo = VND_MatInfo("HRB400", VND_MAT_BAR);
    bar.m_fFSk = 400;
    bar.m_fFSd = 330;
    bar.m_nCodeFlag = 3;
    bar.set_id(2);
    const Bytes expected = LeBytes()
                               .I32(5).I32(2).ArchiveText("HRB400").I32(3).U32(0).ArchiveText("").ArchiveText("")
                               .F64s({0, 0, 0, 0, 0}).U32(2).F64(0).I32(-1).F64(-1).F64(-1)
                               .I32(1).F64s({400, 330, 0, 0, 0}).I32(0).I32(3).F64s({0, 0, 0, 0});
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { bar.Serialize(ar); }), expected);
}

}  // namespace
