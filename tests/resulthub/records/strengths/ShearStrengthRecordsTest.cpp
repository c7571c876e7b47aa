#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/strengths/LatticeShearStrength.h"
#include "resulthub/records/strengths/ShearStrength.h"
#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/DetailFileText.h"

using VnData::CheckPointShearStrength;
using VnData::CheckPointShearStrengths;
using VnData::CheckSectShearStrength;
using VnData::ElementShearStrength;
using VnData::NodeSimpleEffect;
using VnData::SectShearStrength;
using VnData::StageShearStrength;

namespace {

SectShearStrength Calculated(double resistance, double shear) {
    SectShearStrength section;
    section.m_dLowerLimit = 610.0;
    section.m_dUpperLimit = 4800.0;
    section.m_dUltimate = resistance;
    section.m_dConcreteStirrup = 1234.5;
    section.m_dBar = 20.0;
    section.m_dBentTendon = 0.5;
    section.m_dSafety = 1.75;
    section.m_nUpperCheck = 1;
    section.m_nResistCheck = 1;
    section.m_dShear = shear;
    section.m_dMaxShearInCrack = shear + 12.0;
    section.m_bValid = true;
    section.m_dCompressHeight = 190.0;
    section.m_dCrackAngle = -2.0779;
    section.m_dCrackRange[0] = 9550.0;
    section.m_dCrackRange[1] = 10000.0;
    section.m_bUpperCompressed = 1;
    section.m_bStandardValue = 1;
    section.m_strDetailPath = "D:\\模型\\斜截面强度单元[3]左截面Max剪力";
    return section;
}

CheckSectShearStrength CheckSection(double xi, double resistance) {
    CheckSectShearStrength section;
    static_cast<SectShearStrength&>(section) = Calculated(resistance, 400.0);
    section.m_dCompXi = xi;
    section.m_nCompElement = 2;
    section.m_dCompDistance = 12.5;
    section.m_dSectHeight = 1000.0;
    section.m_dProjection = -450.0;
    return section;
}

// Two elements under the maximum XOZ shear, one under the minimum XOY
// shear, a lattice in each plane and a component with two check points.
StageShearStrength FullBlock() {
    StageShearStrength block;
    block.m_mapXOZ[0][3] = {Calculated(2450.0, 400.0), Calculated(2500.0, -380.0)};
    block.m_mapXOZ[0][9].m_Right.m_bSpanLine = 1;
    block.m_mapXOY[1][3].m_Left = Calculated(900.0, 35.0);
    block.m_mapLattice[0]["拱肋"].m_mapStrength[2].m_dUltimate = 1500.0;
    block.m_mapLattice[1]["拱肋"].m_mapStrength[1].m_dUltimate = 800.0;
    CheckPointShearStrengths& points = block.m_mapCheckPoint["主梁"];
    points.m_vecSectPos = {0.0, 500.0};
    points.m_vecSupport = {9800.0};
    points.m_vecXOZ[0].emplace_back(0.0);
    points.m_vecXOZ[0].back().m_Left = CheckSection(450.0, 2000.0);
    points.m_vecXOZ[1].emplace_back(500.0);
    points.m_vecXOZ[1].back().m_Right = CheckSection(900.0, 2500.0);
    return block;
}

// Reads the block from its own bytes; all of them must be taken.
bool ReadStage(const Bytes& bytes, StageShearStrength& block) {
    CVnBlockFile file = BlockFileOf(bytes);
    block.Read(&file);
    return !file.IsFailed() && file.GetRemaining() == 0;
}

}  // namespace

TEST(ShearStrengthRecords, DefaultRecordsAndAnEmptyBlockHaveTheirStoredSizes) {
    const Bytes section = BlockOf(SectShearStrength());
    ASSERT_EQ(section.size(), 141u);
    EXPECT_EQ(CountAt(section, 60), 0u);  // the detail name follows the seven values and the lower-limit flag
    SectShearStrength named;
    named.m_strDetailPath = "ab";
    const Bytes namedBytes = BlockOf(named);
    EXPECT_EQ(namedBytes.size(), 143u);
    EXPECT_EQ(CountAt(namedBytes, 60), 2u);
    EXPECT_EQ(namedBytes.substr(68, 2), Bytes("ab"));
    EXPECT_EQ(BlockOf(CheckSectShearStrength()).size(), 177u);

    const Bytes empty = BlockOf(StageShearStrength());
    ASSERT_EQ(empty.size(), 56u);
    for (std::size_t offset = 0; offset < 56; offset += 8) EXPECT_EQ(CountAt(empty, offset), 0u) << offset;
    StageShearStrength read = FullBlock();
    EXPECT_TRUE(ReadStage(empty, read));
    EXPECT_TRUE(read.m_mapXOZ[0].empty() && read.m_mapLattice[1].empty() && read.m_mapCheckPoint.empty());
    EXPECT_EQ(DetailFileText([] { StageShearStrength().Print(); }),
              "<单元抗剪强度>\n</单元抗剪强度>\n<构件抗剪强度>\n</构件抗剪强度>\n");
}

TEST(ShearStrengthRecords, AFullBlockReadsBackToItsBytesAndACutBlockNeverReads) {
    const StageShearStrength full = FullBlock();
    const Bytes bytes = BlockOf(full);
    // Three elements of two sections, two lattices of one section, and a
    // component of two check points and three positions, each with its name.
    const std::size_t names = 2 * (8 + std::string("拱肋").size()) + 8 + std::string("主梁").size();
    const std::size_t detail = std::string(full.m_mapXOZ[0].at(3).m_Left.m_strDetailPath.GetString()).size();
    EXPECT_EQ(bytes.size(), 56u + 3 * (4 + 2 * 141) + 3 * detail + 2 * (8 + 4 + 141) + names + 7 * 8 +
                                2 * (8 + 2 * 177) + 2 * detail + 3 * 8);
    StageShearStrength read;
    read.m_mapXOY[0][5].m_Left.m_dUltimate = 1.0;  // replaced by what is stored
    ASSERT_TRUE(ReadStage(bytes, read));
    EXPECT_EQ(BlockOf(read), bytes);
    EXPECT_TRUE(read.m_mapXOY[0].empty());
    const CheckPointShearStrengths& points = read.m_mapCheckPoint.at("主梁");
    EXPECT_EQ(points.m_vecSectPos, (std::vector<double>{0.0, 500.0}));
    EXPECT_EQ(points.m_vecSupport, std::vector<double>{9800.0});
    EXPECT_TRUE(points.m_vecSpanLine.empty() && points.m_vecXOY[0].empty() && points.m_vecXOY[1].empty());
    EXPECT_EQ(points.m_vecXOZ[1].at(0).m_Right.m_dCompXi, 900.0);
    EXPECT_EQ(points.m_vecXOZ[1].at(0).m_Left.m_dCompXi, -1.0);
    const SectShearStrength& left = read.Find(3, true, true)->m_Left;
    EXPECT_EQ(left.m_dCrackRange[0], 9550.0);
    EXPECT_EQ(left.m_bStandardValue, 1);
    EXPECT_EQ(left.m_DegreeAtMaxMoment, VnData::PrestressDegreeItem());
    EXPECT_EQ(read.Find_Lattice("拱肋", false)->GetShearValue(1), 800.0);
    EXPECT_EQ(read.Find_Lattice("拱肋", true)->GetShearValue(1), 0.0);
    EXPECT_EQ(read.Find(3, false, true), nullptr);
    EXPECT_EQ(read.Find_Lattice("桥墩", true), nullptr);
    EXPECT_TRUE(CutsThatRead<StageShearStrength>(bytes).empty());

    read.Clear();
    EXPECT_TRUE(read.m_mapXOZ[0].empty() && read.m_mapXOY[1].empty() && read.m_mapLattice[0].empty() &&
                read.m_mapLattice[1].empty());
    EXPECT_EQ(read.m_mapCheckPoint.size(), 1u);
}

TEST(ShearStrengthRecords, TheQueryTableMarksAnUnsoundCrackAndAnUncalculatedSection) {
    NodeSimpleEffect effect;
    SectShearStrength fresh;
    fresh.Fill(effect);
    EXPECT_EQ(effect.GetEffectData(0), 0.0);
    EXPECT_EQ(effect.GetEffectData(1), 0.0);
    for (int column : {0, 3, 4, 6}) EXPECT_EQ(effect.GetData(4, column), -1e30) << column;

    SectShearStrength crossing = Calculated(2450.0, 400.0);
    crossing.m_bSpanLine = 1;
    crossing.Fill(effect);
    for (int column : {0, 1, 10}) EXPECT_EQ(effect.GetEffectData(column), 1e30) << column;
    EXPECT_EQ(effect.GetEffectData(2), 412.0);
    EXPECT_EQ(effect.GetEffectData(3), 4800.0);
    EXPECT_EQ(effect.GetEffectData(6), 610.0);
    EXPECT_EQ(effect.GetData(4, 4), 1.0);  // not below the lower limit
    EXPECT_EQ(effect.GetData(4, 0), 1.0);
}

TEST(ShearStrengthRecords, ASectionReportsEveryLineInItsFormat) {
    const std::string expected =
        "<有效计算结果>1</有效计算结果>\n"
        "<极限抗力>      2450</极限抗力>\n"
        "<抗剪上限>      4800</抗剪上限>\n"
        "<抗剪下限>       610</抗剪下限>\n"
        "<上限验算>1</上限验算>\n"
        "<下限验算>0</下限验算>\n"
        "<抗力验算>1</抗力验算>\n"
        "<剪力值>       400</剪力值>\n"
        "<跨径线>0</跨径线>\n"
        "<剪力异号突变>0</剪力异号突变>\n"
        "<受压端高度>190</受压端高度>\n"
        "<裂缝角度>-2.0779</裂缝角度>\n"
        "<裂缝范围>9550~10000</裂缝范围>\n"
        "<上端受压>1</上端受压>\n"
        "<用标准值计算强度>是</用标准值计算强度>\n"
        "<斜裂缝范围内的最大剪力值>       412</斜裂缝范围内的最大剪力值>\n"
        "<安全系数>      1.75</安全系数>\n"
        "<混凝土与箍筋的共同抗剪承载力>  1.23E+03</混凝土与箍筋的共同抗剪承载力>\n"
        "<与斜截面相交的普通钢筋的抗剪承载力>        20</与斜截面相交的普通钢筋的抗剪承载力>\n"
        "<与斜截面相交的预应力弯起钢筋承载力>       0.5</与斜截面相交的预应力弯起钢筋承载力>\n";
    EXPECT_EQ(DetailFileText([] { Calculated(2450.0, 400.0).Print(); }), expected);
    EXPECT_EQ(DetailFileText([] { CheckSection(450.0, 2450.0).Print(); }),
              "<受压端位置xi>       450</受压端位置xi>\n"
              "<受压端所在单元>2</受压端所在单元>\n"
              "<受压端位置与所在单元左截面距离>      12.5</受压端位置与所在单元左截面距离>\n"
              "<截面高度>      1000</截面高度>\n"
              "<投影区长度>      -450</投影区长度>\n" +
                  expected);
}

// The element, lattice and check-point tables nest in their planes; the
// XOZ block stands even when only XOY results exist, and the XOY block
// always holds its lattice list.
TEST(ShearStrengthRecords, TheBlockReportNestsItsTablesByPlane) {
    StageShearStrength onlyXoy;
    onlyXoy.m_mapXOY[1][7];
    onlyXoy.m_mapLattice[1]["拱肋"].m_mapStrength[2].m_dUltimate = 1500.0;
    const std::string section = DetailFileText([] { SectShearStrength().Print(); });
    EXPECT_EQ(DetailFileText([&] { onlyXoy.Print(); }),
              "<单元抗剪强度>\n<XOZ截面>\n<单元计算>\n<最大剪力>\n</最大剪力>\n<最小剪力>\n</最小剪力>\n"
              "</单元计算>\n</XOZ截面>\n<XOY截面>\n<单元计算>\n<最大剪力>\n</最大剪力>\n<最小剪力>\n"
              "<单元 ID=\"7\">\n<左截面>\n" + section + "</左截面>\n<右截面>\n" + section +
                  "</右截面>\n</单元>\n</最小剪力>\n</单元计算>\n<格构计算>\n<格构截面 Name=\"拱肋\">\n"
                  "<格构截面 ID=\"2\">\n<极限抗力>      1500</极限抗力></格构截面>\n</格构截面>\n</格构计算>\n"
                  "</XOY截面>\n</单元抗剪强度>\n<构件抗剪强度>\n</构件抗剪强度>\n");

    StageShearStrength points;
    CheckPointShearStrengths& component = points.m_mapCheckPoint["主梁"];
    component.m_vecSectPos = {0.0, 500.0};
    component.m_vecSpanLine = {20000.0};
    component.m_vecXOZ[1].emplace_back(500.0);
    const std::string checkSection = DetailFileText([] { CheckSectShearStrength().Print(); });
    EXPECT_EQ(DetailFileText([&] { points.Print(); }),
              "<单元抗剪强度>\n<XOZ截面>\n<单元计算>\n<最大剪力>\n</最大剪力>\n<最小剪力>\n</最小剪力>\n"
              "</单元计算>\n</XOZ截面>\n</单元抗剪强度>\n<构件抗剪强度>\n<构件 名称=\"主梁\">\n<构件参数>\n"
              "<截面位置>\n<point ID=\"1\" x=\"           0\"/>\n<point ID=\"2\" x=\"         500\"/>\n"
              "</截面位置>\n<跨径线>\n<point ID=\"1\" x=\"       20000\"/>\n</跨径线>\n</构件参数>\n"
              "<XOZ截面>\n<单元计算>\n<最大剪力>\n</最大剪力>\n<最小剪力>\n<截面 xi=\"500.000\">\n<左截面>\n" +
                  checkSection + "</左截面>\n<右截面>\n" + checkSection +
                  "</右截面>\n</截面>\n</最小剪力>\n</单元计算>\n</XOZ截面>\n</构件>\n</构件抗剪强度>\n");
}
