// The stored forms of a lattice's tube sections, alone, within a lattice
// section and within the lattice components of a stage, against the files
// written by the code before their fields were tables.
#include <gtest/gtest.h>

#include <utility>

#include "modelkeeper/cases/records/VnLattice.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectBlockGolden;

Vn::LatticeElementSection GoldenTube(int offset) {
    Vn::LatticeElementSection tube;
    tube.m_strName = "主管1";
    tube.m_nElement = offset + 1;
    tube.m_dPosition = offset + 2.5;
    tube.m_dX = offset + 3.5;
    tube.m_dY = offset + 4.5;
    tube.m_bMainTube = 0;
    tube.m_nBranchType = offset + 5;
    tube.m_dLx = offset + 6.5;
    tube.m_dLy = offset + 7.5;
    tube.m_dDiameter = offset + 8.5;
    tube.m_dThickness = offset + 9.5;
    tube.m_bFilled = offset + 10;
    tube.m_nSteelMatID = offset + 11;
    tube.m_strSteelMat = "Q345";
    tube.m_nConcreteMatID = offset + 12;
    tube.m_strConcreteMat = "C50";
    tube.m_dIx = offset + 13.5;
    tube.m_dIy = offset + 14.5;
    return tube;
}

Vn::LatticeSection GoldenLatticeSection() {
    Vn::LatticeSection section;
    section.m_mapTube[1] = GoldenTube(1000);
    section.m_mapTube[4] = GoldenTube(2000);
    section.m_dXRef = 1.25;
    section.m_dYRef = 2.25;
    section.m_dLy = 3.25;
    section.m_dLz = 4.25;
    section.m_dAd = 5.25;
    section.m_dAb = 6.25;
    section.m_dPanel = 7.25;
    section.m_Axis.m_ptOrigin = CVnPoint3D(8, 9, 10);
    section.m_Axis.m_ptAxisX = CVnPoint3D(15, 16, 17);
    section.m_Axis.m_ptAxisY = CVnPoint3D(18, 19, 20);
    section.m_Axis.m_ptAxisZ = CVnPoint3D(21, 22, 23);
    section.m_dDistance = 11.25;
    section.m_dPointX = 12.25;
    section.m_dPointY = 13.25;
    section.m_dPointZ = 14.25;
    return section;
}

Vn::LatticeStruct GoldenLattice() {
    Vn::LatticeStruct lattice;
    lattice["拱肋"][1] = GoldenLatticeSection();
    lattice["拱肋"][3] = GoldenLatticeSection();
    lattice["A"][2] = GoldenLatticeSection();
    lattice["A"][2].m_dDistance = 24.25;
    return lattice;
}

// What the archive keeps of a section: neither form holds the tubes' names
// nor the five length and area parameters.
Vn::LatticeSection ArchivedSection() {
    Vn::LatticeSection section = GoldenLatticeSection();
    const Vn::LatticeSection fresh;
    for (auto& entry : section.m_mapTube) entry.second.m_strName = Vn::LatticeElementSection().m_strName;
    section.m_dLy = fresh.m_dLy;
    section.m_dLz = fresh.m_dLz;
    section.m_dAd = fresh.m_dAd;
    section.m_dAb = fresh.m_dAb;
    section.m_dPanel = fresh.m_dPanel;
    return section;
}

const stored_forms::Serializer<Vn::LatticeElementSection> kTubeArchive = [](Vn::LatticeElementSection& tube,
                                                                             CArchive& ar) { tube.SerializeX(ar, 0); };
const stored_forms::Serializer<Vn::LatticeSection> kSectionArchiveX = [](Vn::LatticeSection& section, CArchive& ar) {
    section.SerializeX(ar, 0);
};
const stored_forms::Serializer<Vn::LatticeStruct> kLatticeArchiveX = [](Vn::LatticeStruct& lattice, CArchive& ar) {
    lattice.SerializeX(ar, 0);
};

TEST(LatticeGolden, BlocksAsWrittenBefore) {
    ExpectBlockGolden("lattice/tube.block", GoldenTube(1000));
    ExpectBlockGolden("lattice/section.block", GoldenLatticeSection());
    ExpectBlockGolden("lattice/lattice.block", GoldenLattice());
}

TEST(LatticeGolden, ArchiveAsWrittenBefore) {
    Vn::LatticeElementSection tube = GoldenTube(1000);
    ExpectArchiveGolden("lattice/tube.archive", tube, kTubeArchive);
    Vn::LatticeSection section = GoldenLatticeSection();
    ExpectArchiveGolden("lattice/section.archive", section);
    ExpectArchiveGolden("lattice/section-x.archive", section, kSectionArchiveX);
    Vn::LatticeStruct lattice = GoldenLattice();
    ExpectArchiveGolden("lattice/lattice.archive", lattice);
    ExpectArchiveGolden("lattice/lattice-x.archive", lattice, kLatticeArchiveX);
}

TEST(LatticeGolden, ReadsBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    Vn::LatticeSection section;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("lattice/section.block"), section));
    EXPECT_EQ(section, GoldenLatticeSection());
    Vn::LatticeElementSection tube;
    EXPECT_EQ(LoadBytes(golden_files::Golden("lattice/tube.archive"), [&](CArchive& ar) { tube.SerializeX(ar, 0); }),
              0u);
    Vn::LatticeElementSection expected = GoldenTube(1000);
    expected.m_strName = Vn::LatticeElementSection().m_strName;  // the archive leaves the name out
    EXPECT_EQ(tube, expected);
    const std::pair<const char*, stored_forms::Serializer<Vn::LatticeSection>> archives[] = {
        {"lattice/section.archive", stored_forms::OwnSerialize<Vn::LatticeSection>()},
        {"lattice/section-x.archive", kSectionArchiveX}};
    for (const auto& [name, serialize] : archives) {
        Vn::LatticeSection archived;
        EXPECT_EQ(LoadBytes(golden_files::Golden(name), [&](CArchive& ar) { serialize(archived, ar); }), 0u) << name;
        EXPECT_EQ(archived, ArchivedSection()) << name;
    }
}

}  // namespace
