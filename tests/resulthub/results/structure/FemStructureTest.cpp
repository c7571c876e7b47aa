#include <gtest/gtest.h>

#include "analysis/SolverResultWriter.h"
#include "modelkeeper/RecordTestSupport.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/structure/FemStructure.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/GoldenFiles.h"
#include "support/results/SolverResults.h"
#include "support/TempFolder.h"

namespace {

using VnData::FemStructure;

Vn::StrengthenSection Strengthened(unsigned element, int left, int method) {
    Vn::StrengthenSection section;
    section.m_nElementID = element;
    section.m_bLeft = left;
    section.m_nMethod = method;
    return section;
}

// One entry in every map, each under a key of its own.
FemStructure OneOfEach() {
    FemStructure block;
    block.m_mapBeamSectID[7] = {3, 4};
    block.m_mapElement[7] = {2, 10, 11, 12.5};
    block.m_mapSupportElement[20] = {10, 1};
    block.m_mapCreepModule[2].m_mapElementModule[7].m_Module = {3.45e4, 1.4e4};
    Vn::StrengthenSection strengthened = Strengthened(7, 0, 2);
    strengthened.m_vecInstallSection = {"加固"};
    block.m_mapStrengthen[3].push_back(strengthened);
    block.m_mapLattice[4]["拱肋"][1].m_dLy = 2.5;
    CVnMomentAdjustInfo reduction;
    reduction.m_nNode = 5;
    block.m_mapMomentAdjust[5].m_vecInfo.push_back(reduction);
    block.m_mapSimulateSupport[6][2].push_back({7, 3});
    block.m_mapConstrainElement[8] = {7, 9};
    block.m_mapComponent["主梁"] = {7};
    block.m_mapComps[9].m_mapComponent["组合梁"].m_nStartMark = 1;
    block.m_mapConstrainID[0][10]["主从"] = 11;
    block.m_mapConstrainID[1][12]["弹性"] = 13;
    block.m_mapValidElement[14][7] = 1;
    return block;
}

Bytes OneOfEachBytes(const FemStructure& block) {
    return ByteBuilder()
        .Int32(1).Int32(7).U64(2).Int32(3).Int32(4)              // section ids, an int count
        .U64(1).Int32(7).Int32(10).Int32(11).Int32(2).F64(12.5)  // element: nodes, kind, length
        .U64(1).Int32(20).Int32(10).Int32(1)                     // spring support: node, kind
        .U64(1).Int32(2).Append(BlockOf(block.m_mapCreepModule.at(2)))
        .U64(1).Int32(3).U64(1).U32(7).Int32(0).Int32(2).U64(1).BlockText("加固")  // strengthened before lattices
        .U64(1).Int32(4).Append(BlockOf(block.m_mapLattice.at(4)))
        .U64(1).Int32(5).Append(BlockOf(block.m_mapMomentAdjust.at(5)))
        .U64(1).Int32(6).U64(1).Int32(2).U64(1).Int32(7).Int32(3)  // simulated supports before constraints
        .U64(1).Int32(8).U64(2).Int32(7).Int32(9)
        .U64(1).BlockText("主梁").U64(1).Int32(7)
        .U64(1).Int32(9).Append(BlockOf(block.m_mapComps.at(9)))
        .U64(1).Int32(10).U64(1).BlockText("主从").Int32(11)
        .U64(1).Int32(12).U64(1).BlockText("弹性").Int32(13)
        .Int32(1).Int32(14).U64(1).Int32(7).Int32(1);  // valid elements, an int count
}

// Reads a block from the bytes; true when it read whole and used them all.
bool ReadFem(const Bytes& bytes, FemStructure& block) {
    CVnBlockFile file = BlockFileOf(bytes);
    block.Read(&file);
    return !file.IsFailed() && file.GetRemaining() == 0;
}

TEST(FemStructure, StoresEveryMapInTheSolversOrderAndReadsItBack) {
    const FemStructure block = OneOfEach();
    const Bytes expected = OneOfEachBytes(block);
    EXPECT_EQ(BlockOf(block), expected);
    FemStructure read;
    ASSERT_TRUE(ReadFem(expected, read));
    EXPECT_EQ(BlockOf(read), expected);
    EXPECT_EQ(read.m_mapStrengthen.at(3).front().m_vecInstallSection, std::vector<CString>{"加固"});

    FemStructure empty;
    const Bytes none = BlockOf(empty);
    EXPECT_EQ(none.size(), 4u + 12 * 8 + 4);
    ASSERT_TRUE(ReadFem(none, read = FemStructure()));
    EXPECT_EQ(BlockOf(read), none);
}

// The block against the file written by the hand-listed code: result files
// written before must read back into the same structure, every shorter
// block must fail, and a copy writes the same block.
TEST(FemStructure, WritesAndReadsTheBlockKept) {
    const FemStructure block = OneOfEach();
    golden_files::ExpectResultBlockGolden("results-femstructure/one-of-each.block", block);
    if (golden_files::Writing()) return;
    FemStructure copy;
    copy.Copy(block);
    EXPECT_TRUE(BlockOf(copy) == golden_files::Golden("results-femstructure/one-of-each.block"));
}

TEST(FemStructure, IdsInsertedOutOfOrderAreStoredAscending) {
    FemStructure block;
    for (int id : {9, -4, 2}) {
        block.m_mapBeamSectID[id] = {id};
        block.m_mapElement[id].m_nLeftNode = id;
        block.m_mapValidElement[id][-id] = 0;
    }
    const Bytes stored = BlockOf(block);
    EXPECT_EQ(stored.substr(0, 20), Bytes(ByteBuilder().Int32(3).Int32(-4).U64(1).Int32(-4)));
    FemStructure read;
    ASSERT_TRUE(ReadFem(stored, read));
    EXPECT_EQ(BlockOf(read), stored);
}

TEST(FemStructure, APayloadCutAnywhereFails) {
    const Bytes stored = OneOfEachBytes(OneOfEach());
    for (std::size_t length = 0; length < stored.size(); ++length) {
        FemStructure read;
        CVnBlockFile file = BlockFileOf(stored.substr(0, length));
        read.Read(&file);
        EXPECT_TRUE(file.IsFailed()) << "cut at " << length << " of " << stored.size();
    }
}

TEST(FemStructure, ANegativeOrOversizedIntCountFailsTheBlock) {
    const Bytes stored = OneOfEachBytes(OneOfEach());
    const std::size_t lastCount = stored.size() - 24;  // count, stage, inner count, element, value
    struct Case {
        std::size_t offset;
        std::int32_t count;
    };
    for (const Case& bad : {Case{0, -1}, Case{0, 0x7fffffff}, Case{lastCount, -1}, Case{lastCount, 0x40000000}}) {
        Bytes damaged = stored;
        damaged.replace(bad.offset, 4, ByteBuilder().Int32(bad.count).bytes());
        FemStructure read;
        CVnBlockFile file = BlockFileOf(damaged);
        read.Read(&file);
        EXPECT_TRUE(file.IsFailed()) << bad.offset << " " << bad.count;
    }
}

TEST(FemStructure, ABlockWithoutSectionIdsIsNotValid) {
    FemStructure block = OneOfEach();
    EXPECT_TRUE(block.IsValid());
    block.m_mapBeamSectID.clear();
    FemStructure read;
    ASSERT_TRUE(ReadFem(BlockOf(block), read));
    EXPECT_FALSE(read.IsValid());
    EXPECT_EQ(read.m_mapElement.size(), 1u);
}

TEST(FemStructure, SectionIdsAndElementsAreFoundByElementAndPart) {
    const FemStructure block = OneOfEach();
    struct Case {
        int element;
        int part;
        int section;
    };
    for (const Case& c : {Case{7, 1, 3}, Case{7, 2, 4}, Case{7, 0, 0}, Case{7, -1, 0}, Case{7, 3, 0}, Case{8, 1, 0}}) {
        EXPECT_EQ(block.FindSectionID(c.element, c.part), c.section) << c.element << " part " << c.part;
    }
    unsigned left = 0;
    unsigned right = 0;
    ASSERT_TRUE(block.GetElementNode(7, left, right));
    EXPECT_EQ(left, 10u);
    EXPECT_EQ(right, 11u);
    EXPECT_FALSE(block.GetElementNode(8, left, right));
    VnData::VnElement element;
    ASSERT_TRUE(block.GetElement(7, element));
    EXPECT_EQ(element, block.m_mapElement.at(7));

    VnData::NodeSimpleEffect effect;
    element.Fill(effect);
    std::vector<double> values;
    ASSERT_TRUE(effect.GetTypeData(0, values));
    EXPECT_EQ(values, (std::vector<double>{0, 0, 2, 10, 11}));
}

TEST(FemStructure, StageZeroTakesTheModuliOfTheHighestStage) {
    FemStructure block = OneOfEach();
    VnData::ElementCreepModule late;
    late.m_Module = {2e4, 8e3};
    late.m_mapSection[4].m_Right = {1e4, 4e3};
    block.m_mapCreepModule[6].m_mapElementModule[7] = late;
    double e = 0;
    double g = 0;
    ASSERT_TRUE(block.GetCreepModule(0, 7, 0, true, e, g));
    EXPECT_EQ(e, 2e4);
    EXPECT_EQ(g, 8e3);
    ASSERT_TRUE(block.GetCreepModule(0, 7, 2, false, e, g));  // part 2 is section 4
    EXPECT_EQ(e, 1e4);
    EXPECT_EQ(g, 4e3);
    EXPECT_FALSE(block.GetCreepModule(0, 7, 1, false, e, g));  // section 3 has no moduli
    ASSERT_TRUE(block.GetCreepModule(2, 7, 0, false, e, g));
    EXPECT_EQ(e, 3.45e4);
    EXPECT_FALSE(block.GetCreepModule(4, 7, 0, true, e, g));  // an absent stage
    EXPECT_FALSE(FemStructure().GetCreepModule(0, 7, 0, true, e, g));
}

TEST(FemStructure, StrengtheningIsFoundInTheFirstStageThatHoldsTheEnd) {
    FemStructure block;
    block.m_mapStrengthen[4].push_back(Strengthened(7, 1, 5));
    block.m_mapStrengthen[2].push_back(Strengthened(7, 1, 3));
    block.m_mapStrengthen[2].push_back(Strengthened(8, 0, 4));
    EXPECT_EQ(block.GetStrengthenStageID(7, true, "不用"), 2);
    EXPECT_EQ(block.GetSecondStageStartID(7, true, ""), 2);
    EXPECT_EQ(block.GetStrengthenType(7, true), 3);
    EXPECT_EQ(block.GetStrengthenStageID(7, false, ""), -1);
    EXPECT_EQ(block.GetStrengthenType(7, false), Vn::STRENGTHEN_NONE);
    EXPECT_EQ(block.GetStrengthenStageID(8, false, ""), 2);
}

TEST(FemStructure, SimulatedSupportsGiveTheFirstElementValidInTheStage) {
    FemStructure block;
    for (Vn::SimulateSupportDirection direction : {Vn::SimulateSupportDirection{5, 1}, {7, 2}, {9, 3}}) {
        block.m_mapSimulateSupport[6][2].push_back(direction);
    }
    block.m_mapValidElement[14] = {{7, 0}, {9, 0}};
    block.m_mapValidElement[15] = {{4, 0}};
    EXPECT_TRUE(block.IsSimuEleValid(14, 9));
    EXPECT_FALSE(block.IsSimuEleValid(14, 5));
    EXPECT_FALSE(block.IsSimuEleValid(16, 7));
    EXPECT_EQ(block.GetSimulatedElementID(14, 6, 2), 7);
    ASSERT_NE(block.GetSimulatedElement(14, 6, 2), nullptr);
    EXPECT_EQ(block.GetSimulatedElement(14, 6, 2)->m_nComponent, 2);
    EXPECT_EQ(block.GetSimulatedElementID(15, 6, 2), 0);  // none valid
    EXPECT_EQ(block.GetSimulatedElement(15, 6, 2), nullptr);
    EXPECT_EQ(block.GetSimulatedElementID(14, 6, 3), 0);  // no such support component
    EXPECT_EQ(block.GetSimulatedElementID(14, 1, 2), 0);  // no such support
}

TEST(FemStructure, ConstraintsAndCompositeComponentsTakeStageZeroAsTheLastStage) {
    FemStructure block = OneOfEach();
    block.m_mapConstrainID[0][20]["主从"] = 21;
    EXPECT_EQ(block.FindConstrainID(true, 0, "主从"), 21);
    EXPECT_EQ(block.FindConstrainID(true, 10, "主从"), 11);
    EXPECT_EQ(block.FindConstrainID(true, 10, "其他"), -1);
    EXPECT_EQ(block.FindConstrainID(false, 12, "弹性"), 13);
    EXPECT_EQ(block.FindConstrainID(false, 3, "弹性"), -1);
    EXPECT_EQ(FemStructure().FindConstrainID(true, 0, "主从"), -1);
    std::vector<int> elements{1};
    ASSERT_TRUE(block.FindConstrainElements(8, elements));
    EXPECT_EQ(elements, (std::vector<int>{7, 9}));
    EXPECT_FALSE(block.FindConstrainElements(9, elements));
    EXPECT_EQ(elements, (std::vector<int>{7, 9}));

    block.m_mapComps[12].m_mapComponent["后期"];
    EXPECT_EQ(block.FindComps(0), &block.m_mapComps.at(12));
    block.m_mapComps[0].m_mapComponent["初期"];
    EXPECT_EQ(block.FindComps(0), &block.m_mapComps.at(0));
    EXPECT_EQ(block.FindComps(9), &block.m_mapComps.at(9));
    EXPECT_EQ(block.FindComps(5), nullptr);
    EXPECT_EQ(FemStructure().FindComps(0), nullptr);
}

TEST(FemStructure, CopyTakesEveryMapAndLeavesTheBase) {
    const FemStructure source = OneOfEach();
    FemStructure copy;
    copy.SetAttribute(3);
    copy.m_mapElement[99] = {};
    copy.Copy(source);
    EXPECT_EQ(BlockOf(copy), BlockOf(source));
    EXPECT_EQ(copy.GetAttribute(), 3);
}

TEST(FemStructure, ElementsPrintTheirKindNameAndSpringsTheirKind) {
    struct Case {
        int kind;
        const char* name;
    };
    for (const Case& c : {Case{0, "Beam"}, Case{9, "Ernst_Midas"}, Case{12, ""}, Case{-1, ""}}) {
        VnData::VnElement element{c.kind, 1, 2, 30};
        EXPECT_EQ(PrintedText([&] { element.Print(4); }),
                  Printed({"<ID>4</ID>\n", "<左节点>1</左节点>\n", "<右节点>2</右节点>\n",
                           (CString("<单元类型>") + c.name + "</单元类型>\n").GetString()}))
            << c.kind;
    }
    VnData::VnElement cable{2, 1, 2, 30.5};
    EXPECT_NE(PrintedText([&] { cable.Print(4); }).Find("<缆无应力长度>30.5</缆无应力长度>\n"), -1);
    for (const Case& c : {Case{0, "普通弹簧"}, Case{1, "抗压弹簧"}, Case{5, "抗拉弹簧"}}) {
        VnData::VnSupportElement spring{8, c.kind};
        EXPECT_EQ(PrintedText([&] { spring.Print(3); }),
                  Printed({(CString("<Support ID=\"3\"  Node=\"8\"  Type=\"") + c.name + "\"/>\n").GetString()}));
    }
}

TEST(FemStructure, ReportWritesTheGroupsThatHoldEntriesInItsOrder) {
    FemStructure block;
    block.m_mapComponent["主梁"] = {3, 4};
    block.m_mapConstrainID[1][2]["弹性"] = 13;
    block.m_mapSimulateSupport[6][2].push_back({7, 3});
    block.m_mapValidElement[14][7] = 1;
    block.m_mapBeamSectID[3] = {1};  // never printed
    const CString support = PrintedText([&] { block.m_mapSimulateSupport.at(6).Print(); });
    EXPECT_EQ(PrintedText([&] { block.Print(); }),
              Printed({"<构件 nCount=\"1\">\n", "<Element name=\"主梁\" 单元=\"\n", " 3", " 4", "\" />\n", "</构件>",
                       "<弹性连接ID>\n", "<阶段 ID=\"2\" count=\"1\">\n", "<con  Name=\"弹性\" ID=\"13\"/>\n",
                       "</阶段>\n", "</弹性连接ID>\n", "<模拟支座>\n", "<支座汇总>\n", "<支座 ID=\"6\">\n"}) +
                  support +
                  Printed({"</支座>\n", "</支座汇总>\n", "<有效单元汇总>\n", "<阶段 ID=\"14\">\n", "<单元>7</单元>\n",
                           "</阶段>\n", "</有效单元汇总>\n", "</模拟支座>\n"}));
    FemStructure constrained;
    constrained.m_mapConstrainElement[8] = {7};
    EXPECT_EQ(PrintedText([&] { constrained.Print(); }),
              Printed({"<主从约束>\n", "<主从约束单元>\n", "<约束 ID=\"8\" Ele=\"", " 7 ", "\"/>\n", "</主从约束单元>\n",
                       "</主从约束>\n"}));
    EXPECT_EQ(PrintedText([] { FemStructure().Print(); }), CString());
}

TEST(FemStructure, TheSolverWritesTheBeamsStructureAndPropertiesUnderTheirPaths) {
    TempFolder folder;
    const CString file((folder / "beam.vn").string());
    {
        solver::SolverResultWriter writer(file);
        ASSERT_TRUE(writer.WriteStructure(solver_results::BeamStructure(1)));
        ASSERT_TRUE(writer.WriteElementProps(1, 2, solver_results::BeamElementProps()));
        writer.Close();
    }
    CVnResultFile reopened;
    ASSERT_EQ(reopened.OpenEx(file, CVnDataFile::modeQuery, CVnFileVersion::nVersion), 1);
    CVnDataIndex structurePath;
    structurePath.SetFemStructurePath();
    const auto* structure = dynamic_cast<const FemStructure*>(reopened.ReadResult(structurePath, -1));
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(BlockOf(*structure), BlockOf(solver_results::BeamStructure(1)));
    unsigned left = 0;
    unsigned right = 0;
    ASSERT_TRUE(structure->GetElementNode(2, left, right));
    EXPECT_EQ(left, 2u);
    EXPECT_EQ(right, 3u);
    double e = 0;
    double g = 0;
    ASSERT_TRUE(structure->GetCreepModule(0, 2, 0, true, e, g));
    EXPECT_EQ(e, 3.45e4);
    EXPECT_FALSE(structure->GetCreepModule(0, 2, 1, true, e, g));  // section 1 has no moduli of its own

    CVnDataIndex propertyPath;
    propertyPath.SetElementSectPropPath(1, 2);
    const auto* properties = dynamic_cast<const VnData::StageElementProp*>(reopened.ReadResult(propertyPath, -1));
    ASSERT_NE(properties, nullptr);
    VnData::SectionProperty section;
    ASSERT_TRUE(properties->Find(1, false, section));
    EXPECT_NEAR(section.GetSection(true)->p3, 1.0, 1e-6);  // I = 1 m⁴
}

}  // namespace
