// Lattice forces of load cases and combinations, stage-II effects of
// strengthened sections, tendon effective stresses, live-load lines and the
// principal-stress queries that read nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "modelkeeper/TraceCapture.h"
#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/steel/StageTendonResult.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/LatticeSectionCombForces.h"
#include "resulthub/results/forces/LatticeStructForce.h"
#include "resulthub/results/forces/LiveLoadLines.h"
#include "resulthub/results/effects/NodeEffect.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "support/CapturingSink.h"
#include "support/results/FixtureBlocks.h"
#include "support/bytes/RawBlockRows.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using section_fixtures::Comb;

class LatticeStageTwoReader : public CMechanicsResult {};

Vn::LoadCase OtherCase(const char* name) {
    Vn::LoadCase loadCase;
    loadCase.m_eLoadProp = Vn::LOAD_OTHER;
    loadCase.m_strName = name;
    loadCase.m_eStageType = Vn::STAGE_OPERATION;
    return loadCase;
}

class LatticeAndStageTwoQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FixtureBlock<VnData::StageTendonResult>::Register("TestTendonEffects");
        FixtureBlock<VnData::VnStructElasticMainStress>::Register("TestCombMainStresses");
    }

    void SetUp() override {
        ASSERT_EQ(File().OpenEx(FileName(), CVnDataFile::modeCalculate, CVnFileVersion::nVersion,
                                CVnDataFile::flagCreate),
                  1);
        for (int i = 0; i < 3; ++i) m_model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
        m_reader.SetModel(&m_model);
    }
    void TearDown() override { m_reader.SetModel(nullptr); }

    CString FileName() const { return CString((m_folder / "lattice.vn").string()); }
    CVnResultFile& File() { return *m_reader.GetResultFile(); }

    // The path at which the solver stores an operation case's lattice
    // forces: its name, then the lattice total "格构"/"全量" (field 2).
    static CVnDataIndex LatticePath(const Vn::LoadCase& loadCase) {
        CVnDataIndex path;
        path.SetUserDefinePath(loadCase.m_strName, 2, Vn::STAGE_OPERATION, 0, CString());
        return path;
    }

    CapturingSink m_sink;
    TempFolder m_folder;
    CVNM_SynModel m_model;
    LatticeStageTwoReader m_reader;
};

TEST_F(LatticeAndStageTwoQueries, ALatticeForceOfACaseFromAKnownReadablePath) {
    const Vn::LoadCase loadCase = OtherCase("L");
    VnData::LatticeStructForce forces;
    forces.m_mapComponent["拱肋"].m_mapForce[2] = {100.0, 50.0, 0.0};
    ASSERT_NE(File().WriteObject(LatticePath(loadCase), forces), 0);
    VnData::Force out;
    ASSERT_TRUE(m_reader.GetLatticeSectionForce("拱肋", 2, loadCase, out));
    EXPECT_EQ(out.m_dValue[0], 100.0);
    EXPECT_EQ(out.m_dValue[4], 50.0);
    EXPECT_FALSE(m_reader.GetLatticeSectionForce("拱肋", 3, loadCase, out));  // no such member

    // A path the file does not know is traced.
    TraceCapture traces;
    EXPECT_FALSE(m_reader.GetLatticeSectionForce("拱肋", 2, OtherCase("L2"), out));
    CString unknown;
    unknown.Format("工况[L2]的数据索引[%s]错误", LatticePath(OtherCase("L2")).c_str().GetString());
    EXPECT_TRUE(traces.HasTrace(unknown));

    // A block of another class at the lattice path holds no lattice forces:
    // the query answers false and leaves its output.
    const Vn::LoadCase foreign = OtherCase("F");
    VnData::StgBasicRst stage;
    stage.m_mapElements[1].m_dForceLeft[0] = 1.0;
    ASSERT_NE(File().WriteObject(LatticePath(foreign), stage), 0);
    out.m_dValue[0] = 7.0;
    EXPECT_FALSE(m_reader.GetLatticeSectionForce("拱肋", 2, foreign, out));
    EXPECT_EQ(out.m_dValue[0], 7.0);
}

// With design-code settings cases are read as their increments; the
// lattice forces have no increment of their own and are never read from
// the case's element increment "单元"/"增量".
TEST_F(LatticeAndStageTwoQueries, ALatticeReadNeverLandsOnTheElementBlock) {
    ASSERT_NE(m_reader.GetCodeSetting(), nullptr);
    const Vn::LoadCase loadCase = OtherCase("E");
    CVnDataIndex elementIncrement;
    elementIncrement.SetUserDefinePath("E", 1, Vn::STAGE_OPERATION, 0, CString());
    VnData::StgBasicRst stage;
    stage.m_mapElements[1].m_dForceLeft[0] = 1.0;
    ASSERT_NE(File().WriteObject(elementIncrement, stage), 0);
    TraceCapture traces;
    VnData::Force out;
    out.m_dValue[0] = 7.0;
    EXPECT_FALSE(m_reader.GetLatticeSectionForce("拱肋", 2, loadCase, out));
    EXPECT_EQ(out.m_dValue[0], 7.0);

    VnData::LatticeStructForce forces;
    forces.m_mapComponent["拱肋"].m_mapForce[2] = {30.0, 0.0, 0.0};
    ASSERT_NE(File().WriteObject(LatticePath(loadCase), forces), 0);
    ASSERT_TRUE(m_reader.GetLatticeSectionForce("拱肋", 2, loadCase, out));
    EXPECT_EQ(out.m_dValue[0], 30.0);
}

TEST_F(LatticeAndStageTwoQueries, ALatticeBlockThatCannotBeReadIsAFailure) {
    const Vn::LoadCase loadCase = OtherCase("L");
    VnData::LatticeStructForce forces;
    forces.m_mapComponent["拱肋"].m_mapForce[2] = {100.0, 50.0, 0.0};
    const CVnDataIndex path = LatticePath(loadCase);
    ASSERT_NE(File().WriteObject(path, forces), 0);
    m_reader.CloseResult();
    const std::filesystem::path file = m_folder / "lattice.vn";
    RawRow row = ReadRawRow(file, path.GetKey());
    ASSERT_FALSE(row.payload.empty());
    row.payload.resize(row.payload.size() / 2);
    row.crc = Crc32(row.payload);
    ASSERT_TRUE(WriteRawRow(file, path.GetKey(), row));
    ASSERT_TRUE(m_reader.OpenFileEx(FileName(), CVnDataFile::modeQuery));

    TraceCapture traces;
    VnData::Force out;
    EXPECT_FALSE(m_reader.GetLatticeSectionForce("拱肋", 2, loadCase, out));
    EXPECT_TRUE(traces.HasTrace("数据块读取失败"));
}

TEST_F(LatticeAndStageTwoQueries, TheMomentSelectorsOfACombinationAskForTheForceRows) {
    VnData::LatticeSectionCombForces block;
    std::vector<double> values(2 * 3 * 3);
    std::iota(values.begin(), values.end(), 1.0);  // maxima rows 1..9, minima rows 10..18
    VnData::NodeEffect combination;
    combination.FromArray(values, 3);
    block.m_mapComponent.AnyGet("拱肋").m_mapEffect.AnyGet(3).SetData(combination, "");
    const Vn::CombCase base = Comb(Vn::STAGE_OPERATION, 0, "C", 1);
    CVnDataIndex path;
    path.SetLatticeCombForcePath(base.GetStageTypeName(), "C", 0);
    ASSERT_NE(File().WriteObject(path, block), 0);
    const struct {
        int selector;
        double n;
    } rows[] = {{1, 1.0}, {7, 1.0}, {9, 4.0}, {4, 13.0}};
    for (const auto& row : rows) {
        VnData::Force out;
        ASSERT_TRUE(m_reader.GetLatticeSectionCombForce("拱肋", 3, Comb(Vn::STAGE_OPERATION, 0, "C", row.selector),
                                                        out))
            << row.selector;
        EXPECT_EQ(out.m_dValue[0], row.n) << row.selector;
    }
    VnData::Force out;
    EXPECT_FALSE(m_reader.GetLatticeSectionCombForce("拱肋", 3, Comb(Vn::STAGE_OPERATION, 0, "C", 0), out));
    std::vector<CString> names;
    EXPECT_TRUE(m_reader.GetLatticeSectionCombForceItemList("拱肋", 3, base, names));
    EXPECT_EQ(names, std::vector<CString>{""});
}

TEST_F(LatticeAndStageTwoQueries, AConstructionCaseOfStageZeroReadsTheLastConstructionStage) {
    Vn::LoadCase loadCase = OtherCase("Q");
    loadCase.m_eStageType = Vn::STAGE_CONSTRUCTION;
    loadCase.m_nStageNo = 3;
    VnData::StgBasicRst stage;
    stage.m_mapElements[6].m_dForceLeft[0] = 42.0;
    CVnDataIndex path;
    path.SetSecondStageEffect(loadCase, 1);
    ASSERT_NE(File().WriteObject(path, stage), 0);
    loadCase.m_nStageNo = 0;
    VnData::ForcePair force;
    ASSERT_TRUE(m_reader.GetStrengthenForceII(6, loadCase, force));
    EXPECT_EQ(force.first[0], 42.0);
    m_reader.SetModel(nullptr);  // without a model stage 0 stays stage 0
    EXPECT_FALSE(m_reader.GetStrengthenForceII(6, loadCase, force));
}

VnData::EnvelopMainStressItem Tension(double tensile) {
    VnData::EnvelopMainStressItem item;
    item.m_strName = "P";
    item.m_Stress.m_dTensile = tensile;
    return item;
}

TEST_F(LatticeAndStageTwoQueries, TheLargestPrincipalTensionOfAnEndOverItsSubSections) {
    CVnDataIndex path;
    path.SetElementCombMainStressPath("C", 0);
    ASSERT_NE(HandOver<VnData::VnStructElasticMainStress>(File(), path,
                                                          [](VnData::VnStructElasticMainStress& block) {
                                                              VnData::VnElementMainStress& element =
                                                                  block.m_mapElement[6];
                                                              element.m_mapLeftEnvelop[1] = {{}, Tension(-0.8)};
                                                              element.m_mapLeftEnvelop[2] = {{}, Tension(-1.5)};
                                                              // after the gap at 3: never read
                                                              element.m_mapLeftEnvelop[4] = {{}, Tension(-9.0)};
                                                              element.m_mapRightEnvelop[1] = {{}, Tension(0.4)};
                                                          }),
              nullptr);
    const Vn::CombCase comb = Comb(Vn::STAGE_OPERATION, 0, "C", 1);
    double tension = 5.0;
    EXPECT_TRUE(m_reader.GetCombMainStressMaxTensile(6, comb, true, tension));
    EXPECT_EQ(tension, -1.5);
    EXPECT_TRUE(m_reader.GetCombMainStressMaxTensile(6, comb, false, tension));
    EXPECT_EQ(tension, 0.0);  // no tension below 0 at the right end
    tension = 5.0;
    EXPECT_FALSE(m_reader.GetCombMainStressMaxTensile(7, comb, true, tension));
    EXPECT_EQ(tension, 0.0);
}

TEST_F(LatticeAndStageTwoQueries, TendonEffectiveStressesLiveLinesAndPrincipalFactors) {
    CVnDataIndex path;
    path.SetTendonEffectPath(2, 0, 0);
    ASSERT_NE(HandOver<VnData::StageTendonResult>(File(), path,
                                                  [](VnData::StageTendonResult& block) {
                                                      block.m_mapTendon[5];  // no stresses along it
                                                      block.m_mapTendon[6].m_status.m_vecEffectStress = {1200.0,
                                                                                                            1150.0};
                                                  }),
              nullptr);
    double stress = 9.0;
    m_reader.GetTendonEffectiveStress(2, true, 6, false, stress);
    EXPECT_EQ(stress, 1200.0);
    m_reader.GetTendonEffectiveStress(2, false, 6, false, stress);
    EXPECT_EQ(stress, 1150.0);
    m_reader.GetTendonEffectiveStress(2, true, 5, false, stress);
    EXPECT_EQ(stress, 0.0);
    stress = 9.0;
    m_reader.GetTendonEffectiveStress(2, true, 6, true, stress);  // no incremental block
    EXPECT_EQ(stress, 0.0);

    VnData::LiveLoadLines lines;
    lines.m_mapLiveLoad["公路-I级"].m_mapLine[3];
    lines.m_mapLiveLoad["公路-I级"].m_mapLine[1];
    CVnDataIndex linePath;
    linePath.SetLiveLoadLine(Vn::STAGE_OPERATION);
    ASSERT_NE(File().WriteObject(linePath, lines), 0);
    std::vector<int> ids{9};
    EXPECT_TRUE(m_reader.GetLiveLoadLineID(Vn::STAGE_OPERATION, "公路-I级", ids));
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
    EXPECT_FALSE(m_reader.GetLiveLoadLineID(Vn::STAGE_OPERATION, "城-A级", ids));
    EXPECT_TRUE(ids.empty());
    EXPECT_NE(m_reader.GetLiveLoadLine(Vn::STAGE_OPERATION, "公路-I级", 3), nullptr);
    EXPECT_EQ(m_reader.GetLiveLoadLine(Vn::STAGE_OPERATION, "公路-I级", 2), nullptr);

    double first = 5.0;
    double second = 5.0;
    EXPECT_FALSE(m_reader.GetCombMainStressSaftyFac(1, Comb(Vn::STAGE_OPERATION, 0, "C", 1), 1, "A", first, second));
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(second, 0.0);
    EXPECT_EQ(m_reader.GetSecondStageStartID(1, true, CString()), -1);  // no structure
    EXPECT_FALSE(m_reader.IsHaveStrengthenSection());
}

}  // namespace
