// The prestress level of a stress point: the primary prestress stresses of
// the last construction stage and of the operation stage over the combined
// normal stress, read through the model's post-processor.
#include <gtest/gtest.h>

#include <vector>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticStressPair.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnElementElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/CapturingSink.h"
#include "support/results/FixtureBlocks.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using SingleStresses = FixtureBlock<VnData::VnStructElasticSingleStress>;

// Element 1 with σx at point "B" (id 2) of both ends.
void AddPointStress(VnData::VnStructElasticSingleStress& block, double sigmaX) {
    auto* element = new VnData::VnElementElasticSingleStress;
    for (auto* points : {&element->m_LeftPoints, &element->m_RightPoints}) {
        points->Init(3);
        auto* point = new VnData::VnPointElasticSingleStress;
        point->m_mapValue[1] = sigmaX;
        points->SetAt(2, point);
    }
    block.SetAt(1, element);
}

// The post-processor with the reader's level of a point open.
class LevelHub : public CVnResultHub {
public:
    using CVnResultHub::ReadPrestressLevel;
};

class PrestressLevel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        section_fixtures::RegisterBlocks();
        SingleStresses::Register("TestSingleStresses");
        FixtureBlock<VnData::VnStructElasticCombStress>::Register("TestPrestressCombStresses");
    }

    void SetUp() override {
        m_model.m_SynModelGeneral.m_General.m_strCurCode = "2018公路规范";
        m_model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
        m_hub = new LevelHub;
        ASSERT_TRUE(m_model.SetResultHubBase(m_hub));
        ASSERT_EQ(File().OpenEx(CString((m_folder / "prestress.vn").string()), CVnDataFile::modeCalculate,
                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        // The stress points of the construction stage and of the operation stage.
        for (unsigned stage : {1u, 0u}) {
            ASSERT_NE(HandOver<VnData::SubStageStressSection>(File(), section_fixtures::StressPath(stage),
                                                             section_fixtures::AddStressPoints),
                      nullptr);
        }
        ASSERT_TRUE(m_model.AddLoadCase("预应力主效应_施工阶段", Vn::STAGE_CONSTRUCTION, m_cases,
                                        Vn::LOAD_PRESTRESS_PRIMARY, CString()));
        m_cases.back().m_nStageNo = 1;
        ASSERT_TRUE(m_model.AddLoadCase("预应力主效应_运营阶段", Vn::STAGE_OPERATION, m_cases,
                                        Vn::LOAD_PRESTRESS_PRIMARY, CString()));
    }

    CVnResultFile& File() { return *m_hub->GetResultFile(); }

    void HandOverPrestress(double construction, double operation) {
        const double values[] = {construction, operation};
        for (std::size_t i = 0; i < m_cases.size(); ++i) {
            CVnDataIndex path;
            path.SetSingleStress(m_cases[i]);
            const double value = values[i];
            ASSERT_NE(HandOver<VnData::VnStructElasticSingleStress>(
                          File(), path, [value](VnData::VnStructElasticSingleStress& block) {
                              AddPointStress(block, value);
                          }),
                      nullptr);
        }
    }

    CapturingSink m_sink;
    TempFolder m_folder;
    CVNM_SynModel m_model;
    LevelHub* m_hub = nullptr;  // the model's
    std::vector<Vn::LoadCase> m_cases;
};

VnData::VnPointElasticCombStress CombinedPrestress(double max, double min) {
    VnData::VnPointElasticCombStress record;
    record.m_mapExtreme[1] = {max, min};
    return record;
}

TEST_F(PrestressLevel, PrimaryPrestressOverTheCombinedStress) {
    HandOverPrestress(-6.0, 2.0);
    const VnData::VnPointElasticCombStress record = CombinedPrestress(4.0, -10.0);
    struct Row {
        int index;
        bool subtract;
        double level;
    };
    // The positive operation-stage stress does not count: σp = -6.
    for (const Row& row : {Row{2, false, -6.0 / 10.0}, Row{2, true, -6.0 / 4.0}, Row{1, false, -6.0 / -4.0},
                           Row{3, false, 0.0}, Row{0, false, 0.0}}) {
        EXPECT_DOUBLE_EQ(record.GetPrestressLevel(&m_model, row.index, 1, true, 1, "B", row.subtract), row.level)
            << row.index << row.subtract;
    }
    // Neither end of another point, nor another element, has a stress.
    EXPECT_DOUBLE_EQ(record.GetPrestressLevel(&m_model, 2, 1, false, 1, "T", false), 0.0);
    EXPECT_DOUBLE_EQ(record.GetPrestressLevel(&m_model, 2, 2, true, 1, "B", false), 0.0);
    EXPECT_DOUBLE_EQ(record.GetPrestressLevel(nullptr, 2, 1, true, 1, "B", false), 0.0);
}

TEST_F(PrestressLevel, ANegativeOperationStressAddsToTheConstructionStress) {
    HandOverPrestress(-6.0, -1.0);
    EXPECT_DOUBLE_EQ(CombinedPrestress(0.0, -10.0).GetPrestressLevel(&m_model, 2, 1, false, 1, "B", false), -7.0 / 10.0);
    // σ equal to σp leaves nothing to divide by when subtracted.
    EXPECT_DOUBLE_EQ(CombinedPrestress(0.0, -7.0).GetPrestressLevel(&m_model, 2, 1, false, 1, "B", true), 0.0);
}

// Element 1's combined σx at point "B" (id 2): minimum -10 at the left end,
// -20 at the right.
void AddCombStresses(VnData::VnStructElasticCombStress& block) {
    auto* element = new VnData::VnElementElasticCombStress;
    for (bool left : {true, false}) {
        auto& points = left ? element->m_LeftPoints : element->m_RightPoints;
        points.Init(3);
        points.SetAt(2, new VnData::VnPointElasticCombStress(CombinedPrestress(0.0, left ? -10.0 : -20.0)));
    }
    block.SetAt(1, element);
}

TEST_F(PrestressLevel, TheReaderGivesTheLevelOfBothEnds) {
    HandOverPrestress(-6.0, 2.0);
    CVnDataIndex path;
    path.SetCombStress("E", 0);
    ASSERT_NE(HandOver<VnData::VnStructElasticCombStress>(File(), path, AddCombStresses), nullptr);
    // The check sections, by which "TOP" and "BOT" resolve.
    ASSERT_NE(HandOver<VnData::SubStageCheckSection>(
                  File(), section_fixtures::CheckPath(0),
                  [](VnData::SubStageCheckSection& block) { section_fixtures::AddElements(block, "s"); }),
              nullptr);
    // "BOT" is the bottom point of each end, which the prestress is read at.
    for (const char* point : {"B", "BOT"}) {
        double left = 9.0;
        double right = 9.0;
        ASSERT_TRUE(m_hub->GetPreStressLevel(1, section_fixtures::Comb(Vn::STAGE_OPERATION, 0, "E", 2), 1, point,
                                             left, right, false))
            << point;
        EXPECT_DOUBLE_EQ(left, -0.6) << point;
        EXPECT_DOUBLE_EQ(right, -0.3) << point;
    }
    double left = 9.0;
    double right = 9.0;
    EXPECT_FALSE(m_hub->GetPreStressLevel(2, section_fixtures::Comb(Vn::STAGE_OPERATION, 0, "E", 2), 1, "B", left,
                                          right, false));
    EXPECT_EQ(left + right, 0.0);
}

// A fully prestressed section in the section's sign rule (compression
// positive): σp = 8.5 MPa of the last construction stage less a 0.5 MPa loss
// of the operation stage = 8 MPa; under the combination the point keeps
// σ = 2 MPa at the left end and 4 MPa at the right. The load alone gives
// σ − σp = −6 and −4 MPa, so λ = 8 / 6 and 8 / 4: at least 1, as a fully
// prestressed section's level is. The combined σ holds the prestress, so
// the check's level subtracts it.
void AddHandCombStresses(VnData::VnStructElasticCombStress& block) {
    auto* element = new VnData::VnElementElasticCombStress;
    for (bool left : {true, false}) {
        auto& points = left ? element->m_LeftPoints : element->m_RightPoints;
        points.Init(3);
        points.SetAt(2, new VnData::VnPointElasticCombStress(CombinedPrestress(12.0e6, left ? 2.0e6 : 4.0e6)));
    }
    block.SetAt(1, element);
}

TEST_F(PrestressLevel, AFullyPrestressedSectionHasALevelAboveOne) {
    HandOverPrestress(8.5e6, -0.5e6);
    CVnDataIndex path;
    path.SetCombStress("E", 0);
    ASSERT_NE(HandOver<VnData::VnStructElasticCombStress>(File(), path, AddHandCombStresses), nullptr);
    const Vn::CombCase comb = section_fixtures::Comb(Vn::STAGE_OPERATION, 0, "E", 2);
    struct Row {
        const char* what;
        double left, right;
    };
    double left = 0.0;
    double right = 0.0;
    ASSERT_TRUE(m_hub->GetPreStressLevel(1, comb, 1, "B", left, right, true));
    const Row reader{"reader, subtracting", left, right};
    ASSERT_TRUE(m_hub->ReadPrestressLevel(1, comb, "B", left, right));
    const Row check{"the check's level", left, right};
    for (const Row& row : {reader, check}) {
        EXPECT_DOUBLE_EQ(row.left, 8.0 / 6.0) << row.what;
        EXPECT_DOUBLE_EQ(row.right, 2.0) << row.what;
    }
}

}  // namespace
