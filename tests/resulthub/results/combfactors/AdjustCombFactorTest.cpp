#include <gtest/gtest.h>

#include "modelkeeper/RecordTestSupport.h"
#include "modelkeeper/model/synmodel/LoadCaseTools.h"
#include "resulthub/CombFactorEngines.h"
#include "resulthub/combination/CEffectCombTool.h"
#include "resulthub/combination/CombEffectType.h"
#include "resulthub/results/combfactors/VnAdjustCombFactor.h"
#include "resulthub/results/combfactors/VnAdjustCombFactors.h"
#include "resulthub/results/combfactors/VnCombFactorTypeInfo.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::DPair;
using VnData::StressCombFactor;
using VnData::VnAdjustCombFactor;
using VnData::VnCombFactorTypeInfo;

Vn::LoadCase MakeCase(Vn::VN_LOAD_PROP prop, Vn::STAGE_TYPE stage, unsigned stageNo, const char* name = "",
                      const char* subName = "") {
    Vn::LoadCase loadCase;
    loadCase.m_eLoadProp = prop;
    loadCase.m_eStageType = stage;
    loadCase.m_nStageNo = stageNo;
    loadCase.m_strName = name;
    loadCase.m_strSubName = subName;
    return loadCase;
}

DPair PairOf(std::initializer_list<double> values) {
    DPair pair;
    int i = 0;
    for (double value : values) pair.m_dValue[i++] = value;
    return pair;
}

// A record with slots 1 (construction total) and 5 (operation total) open.
VnAdjustCombFactor TwoSlots() {
    VnAdjustCombFactor factor;
    factor.SetLoadCaseType(MakeCase(Vn::LOAD_PRESTRESS_TOTAL, Vn::STAGE_CONSTRUCTION, 3));
    factor.SetLoadCaseType(MakeCase(Vn::LOAD_PRESTRESS_TOTAL, Vn::STAGE_OPERATION, 0));
    return factor;
}

TEST(AdjustCombFactor, ADefaultRecordPrintsItsEmptySections) {
    VnAdjustCombFactor factor;
    EXPECT_EQ(ReportOf([&] { factor.Print(); }),
              CString("<调束组合系数>\n</调束组合系数>\n<所有组合系数>\n<min>\n</min>\n<max>\n</max>\n</所有组合系数>\n"));
}

TEST(AdjustCombFactor, AFilledRecordPrintsSlotsStressFactorsAndStages) {
    VnAdjustCombFactor factor = TwoSlots();
    *factor.GetData(1, false) = PairOf({1, 2, 3, 4, 5, 6});
    factor.m_mapStressFactor[1]["自重"] = StressCombFactor(1.2, 0.5);
    EXPECT_EQ(ReportOf([&] { factor.Print(); }),
              CString("<调束组合系数>\n<max>\n"
                      "<Load Type=\"预应力总效应_施工阶段\" F1=\"1\" F2=\"2\" F3=\"3\" F4=\"4\" F5=\"5\" F6=\"6\"/>\n"
                      "<Load Type=\"预应力总效应_运营阶段\" F1=\"0\" F2=\"0\" F3=\"0\" F4=\"0\" F5=\"0\" F6=\"0\"/>\n"
                      "</max>\n<min>\n"
                      "<Load Type=\"预应力总效应_施工阶段\" F1=\"0\" F2=\"0\" F3=\"0\" F4=\"0\" F5=\"0\" F6=\"0\"/>\n"
                      "<Load Type=\"预应力总效应_运营阶段\" F1=\"0\" F2=\"0\" F3=\"0\" F4=\"0\" F5=\"0\" F6=\"0\"/>\n"
                      "</min>\n</调束组合系数>\n<所有组合系数>\n<min>\n</min>\n<max>\n"
                      "<Load Type=\"自重\" σx=\"1.2\" τz=\"0.5\"/>\n</max>\n</所有组合系数>\n"
                      "<工况>\n<LoadCase StageID=\"0\">\n</LoadCase>\n<LoadCase StageID=\"3\">\n</LoadCase>\n</工况>\n"));
}

TEST(AdjustCombFactor, AdjustmentLoadCasesOpenTheirSlotAndAreListed) {
    VnAdjustCombFactor factor;
    factor.SetLoadCaseType(MakeCase(Vn::LOAD_PRESTRESS_PRIMARY, Vn::STAGE_OPERATION, 0));
    ASSERT_EQ(factor.m_mapFactor[0].size(), 1u);
    EXPECT_EQ(factor.m_mapFactor[0].begin()->first, 6);
    EXPECT_EQ(factor.m_mapFactor[1].begin()->first, 6);
    EXPECT_EQ(factor.m_mapLoadCase.at(0), std::vector<unsigned char>{2});

    factor.SetLoadCaseType(MakeCase(loadcase_tools::kPropCableForce, Vn::STAGE_CONSTRUCTION, 4));
    EXPECT_NE(factor.GetData(4, true), nullptr);
    // Opening a slot again resets its factors.
    factor.GetData(6, false)->m_dValue[0] = 9;
    factor.SetLoadCaseType(MakeCase(Vn::LOAD_PRESTRESS_PRIMARY, Vn::STAGE_OPERATION, 0));
    EXPECT_EQ(factor.GetData(6, true)->m_dValue[0], 0.0);
    EXPECT_EQ(factor.m_mapLoadCase.at(0), (std::vector<unsigned char>{2, 2}));

    VnAdjustCombFactor untouched;
    untouched.SetLoadCaseType(MakeCase(Vn::LOAD_STRUCTURE_WEIGHT, Vn::STAGE_CONSTRUCTION, 1));
    EXPECT_TRUE(untouched.m_mapFactor[0].empty());
    EXPECT_TRUE(untouched.m_mapLoadCase.empty());
}

TEST(AdjustCombFactor, TheListedLoadCasesComeBackByStage) {
    VnAdjustCombFactor factor;
    factor.AddLoadCase(MakeCase(Vn::LOAD_PRESTRESS_TOTAL, Vn::STAGE_CONSTRUCTION, 3));
    factor.AddLoadCase(MakeCase(Vn::LOAD_PRESTRESS_PRIMARY, Vn::STAGE_CONSTRUCTION, 3));
    factor.AddLoadCase(MakeCase(loadcase_tools::kPropCableForce, Vn::STAGE_OPERATION, 0));
    std::vector<Vn::LoadCase> list(1);
    factor.GetLoadCaseList(list);
    ASSERT_EQ(list.size(), 3u);
    const std::tuple<unsigned, int, int> expected[] = {{0, 10, 2}, {3, 1, 1}, {3, 2, 1}};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(std::make_tuple(list[i].m_nStageNo, static_cast<int>(list[i].m_eLoadProp), static_cast<int>(list[i].m_eStageType)),
                  expected[i]);
    }
}

TEST(AdjustCombFactor, FactorsAreReadBySlotExtremeAndComponent) {
    VnAdjustCombFactor factor = TwoSlots();
    *factor.GetData(1, false) = PairOf({11, 12, 13, 14, 15, 16});
    *factor.GetData(5, true) = PairOf({21, 22, 23, 24, 25, 26});
    struct Case {
        bool operation;
        int kind;
        int envelope;
        double factor;
    };
    const Case cases[] = {
        {false, 1, 1, 11},   // maximum N of the construction stage
        {false, 1, 10, 0},   // minimum My: the minimum pair of slot 1 holds zeros
        {true, 1, 12, 26},   // minimum Mz of the operation stage: value 5 of slot 5's minimum pair
        {true, 2, 1, 0},     // slot 6 is not open
        {false, 4, 1, 0},    // shrinkage is no adjustment kind
        {false, 1, 0, 0},    // a selector that names no component
        {false, 1, 13, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(factor.GetFactor(c.operation, static_cast<Vn::VN_LOAD_PROP>(c.kind), c.envelope), c.factor)
            << c.kind << " " << c.envelope;
    }
    const VnAdjustCombFactor& constant = factor;
    EXPECT_EQ(constant.GetData(1, true), factor.GetData(1, false));
    EXPECT_EQ(constant.GetData(2, true), nullptr);
    EXPECT_EQ(factor.GetData(300, true), nullptr);
}

TEST(AdjustCombFactor, StressFactorsAreFoundInTheMapOfTheirExtreme) {
    VnAdjustCombFactor factor;
    factor.m_mapStressFactor[0]["活载"] = StressCombFactor(1.0, 2.0);
    factor.m_mapStressFactor[1]["活载"] = StressCombFactor(3.0, 4.0);
    EXPECT_EQ(factor.GetStressCombFactor(true, "活载", true), 3.0);
    EXPECT_EQ(factor.GetStressCombFactor(false, "活载", false), 2.0);
    EXPECT_EQ(factor.GetStressCombFactor(true, "自重", true), 0.0);
    for (const auto& [envelope, first] : std::vector<std::pair<int, double>>{{1, 3.0}, {11, 3.0}, {2, 1.0}, {3, 1.0}, {12, 1.0}}) {
        StressCombFactor found;
        ASSERT_TRUE(factor.FindStressCombFactor("活载", envelope, found));
        EXPECT_EQ(found.m_dFirst, first) << envelope;
    }
    StressCombFactor kept(7.0, 8.0);
    EXPECT_FALSE(factor.FindStressCombFactor("自重", 1, kept));
    EXPECT_EQ(kept, StressCombFactor(7.0, 8.0));

    VnData::VnAdjustCombFactors ends;
    ends.m_Right.m_mapStressFactor[1]["活载"] = StressCombFactor(5.0, 6.0);
    StressCombFactor right;
    EXPECT_FALSE(ends.FindStressCombFactor(true, "活载", 1, right));
    EXPECT_TRUE(ends.FindStressCombFactor(false, "活载", 1, right));
    EXPECT_EQ(right.GetFactor(5), 6.0);
    EXPECT_EQ(right.GetFactor(3), 0.0);
}

TEST(AdjustCombFactor, TheStoredFormHoldsEveryMapAndReadsBack) {
    EXPECT_EQ(BlockOf(VnAdjustCombFactor()), Bytes(ByteBuilder().U64(0).U64(0).U64(0).U64(0).U64(0)));

    VnAdjustCombFactor factor = TwoSlots();
    *factor.GetData(5, true) = PairOf({1, 2, 3, 4, 5, 6});
    factor.m_mapStressFactor[0]["A"] = StressCombFactor(0.5, 0.25);
    const Bytes expected = ByteBuilder()
                               .U64(2).U8(1).Append(BlockOf(DPair())).U8(5).Append(BlockOf(DPair()))
                               .U64(1).BlockText("A").F64(0.5).F64(0.25)
                               .U64(2).U8(1).Append(BlockOf(DPair())).U8(5).Append(BlockOf(PairOf({1, 2, 3, 4, 5, 6})))
                               .U64(0)
                               .U64(2).Int32(0).U64(1).U8(1).Int32(3).U64(1).U8(1);
    EXPECT_EQ(BlockOf(factor), expected);

    VnAdjustCombFactor read;
    read.m_mapLoadCase[9] = {3};
    ASSERT_TRUE(ReadBlock(expected, read));
    EXPECT_EQ(BlockOf(read), expected);

    VnData::VnAdjustCombFactors ends;
    ends.m_Left = factor;
    const Bytes both = BlockOf(ends);
    EXPECT_EQ(both, expected + BlockOf(VnAdjustCombFactor()));
    VnData::VnAdjustCombFactors endsRead;
    ASSERT_TRUE(ReadBlock(both, endsRead));
    EXPECT_EQ(BlockOf(endsRead), both);
}

TEST(AdjustCombFactor, AShortOrCorruptedBlockLeavesTheRecordAsItWas) {
    VnAdjustCombFactor factor = TwoSlots();
    const Bytes stored = BlockOf(factor);
    VnAdjustCombFactor target;
    target.m_mapStressFactor[1]["B"] = StressCombFactor(1, 2);
    const Bytes before = BlockOf(target);
    CVnBlockFile shortBlock = Truncated(stored);
    EXPECT_FALSE(target.Read(&shortBlock));
    EXPECT_EQ(BlockOf(target), before);
    // A count far beyond the block is refused before anything is read.
    CVnBlockFile huge = BlockFileOf(ByteBuilder().U64(1ull << 60));
    EXPECT_FALSE(target.Read(&huge));
    EXPECT_EQ(BlockOf(target), before);

    VnData::VnAdjustCombFactors ends;
    ends.m_Left = factor;
    CVnBlockFile halfEnds = Truncated(BlockOf(ends));
    VnData::VnAdjustCombFactors endsTarget;
    EXPECT_FALSE(endsTarget.Read(&halfEnds));
    EXPECT_TRUE(endsTarget.m_Left.m_mapFactor[0].empty());
}

}  // namespace
