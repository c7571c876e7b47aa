// The stored forms of the strengthened sections and the simulated supports,
// against the files written by the code before their fields were tables.
#include <gtest/gtest.h>

#include "modelkeeper/cases/records/VnStrengthenSection.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectBlockGolden;

Vn::StrengthenSections GoldenStrengthenSections() {
    Vn::StrengthenSections sections;
    Vn::StrengthenSection first;
    first.m_nElementID = 501;
    first.m_bLeft = 0;
    first.m_nMethod = 502;
    first.m_vecInstallSection = {"加固1", "S2"};
    sections.push_back(first);
    Vn::StrengthenSection second;
    second.m_nElementID = 503;
    second.m_nMethod = 504;
    sections.push_back(second);
    return sections;
}

Vn::SimulateSupport GoldenSimulateSupport() {
    Vn::SimulateSupport support;
    support[2] = Vn::SimulateSupportDirections();
    support[2].push_back({601, 602});
    support[2].push_back({603, 604});
    support[5].push_back({605, 606});
    return support;
}

TEST(StrengthenSectionGolden, BlocksAsWrittenBefore) {
    ExpectBlockGolden("strengthensection/section.block", GoldenStrengthenSections().front());
    ExpectBlockGolden("strengthensection/sections.block", GoldenStrengthenSections());
    ExpectBlockGolden("strengthensection/direction.block", GoldenSimulateSupport()[2].front());
    ExpectBlockGolden("strengthensection/support.block", GoldenSimulateSupport());
}

TEST(StrengthenSectionGolden, ArchiveAsWrittenBefore) {
    Vn::StrengthenSection section = GoldenStrengthenSections().front();
    ExpectArchiveGolden("strengthensection/section.archive", section);
    Vn::StrengthenSections sections = GoldenStrengthenSections();
    ExpectArchiveGolden("strengthensection/sections.archive", sections);
    Vn::SimulateSupportDirection direction = GoldenSimulateSupport()[2].front();
    ExpectArchiveGolden("strengthensection/direction.archive", direction);
    Vn::SimulateSupport support = GoldenSimulateSupport();
    ExpectArchiveGolden("strengthensection/support.archive", support);
}

TEST(StrengthenSectionGolden, ReadsBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    Vn::StrengthenSections sections;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("strengthensection/sections.block"), sections));
    EXPECT_EQ(sections, GoldenStrengthenSections());
    Vn::StrengthenSections loaded;
    EXPECT_EQ(LoadBytes(golden_files::Golden("strengthensection/sections.archive"),
                        [&](CArchive& ar) { loaded.Serialize(ar); }),
              0u);
    EXPECT_EQ(loaded, GoldenStrengthenSections());
    Vn::SimulateSupport support;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("strengthensection/support.block"), support));
    EXPECT_EQ(support, GoldenSimulateSupport());
    Vn::SimulateSupport loadedSupport;
    EXPECT_EQ(LoadBytes(golden_files::Golden("strengthensection/support.archive"),
                        [&](CArchive& ar) { loadedSupport.Serialize(ar); }),
              0u);
    EXPECT_EQ(loadedSupport, GoldenSimulateSupport());
}

}  // namespace
