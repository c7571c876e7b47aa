// The reader's tendon, modal, reinforcement-ratio and overturning queries over blocks
// stored in a result file.
#include <gtest/gtest.h>

#include <vector>

#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/seismic/ModalEffect.h"
#include "resulthub/records/steel/OperaStageSteelRate.h"
#include "resulthub/records/overturning/VnOverTurnCheckRes.h"
#include "resulthub/records/overturning/VnOverTurnStageRst.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/structure/TendonBasicInfo.h"
#include "support/results/FixtureBlocks.h"
#include "support/TempFolder.h"

namespace {

class TendonReader : public CMechanicsResult {};

constexpr unsigned kTendonQueriesTestElement = 12;
constexpr int kTendonQueriesTestQuakeStage = 1;

VnData::SteelRateCheck RateCheck(double total, double top, double bottom, double tension, double minimum) {
    VnData::SteelRateCheck check;
    check.m_dTotalRate = total;
    check.m_dTopRate = top;
    check.m_dBottomRate = bottom;
    check.m_dTensionRate = tension;
    check.m_dMinTotalRate = minimum;
    check.m_dMinTopRate = minimum + 0.1;
    check.m_dMinBottomRate = minimum + 0.2;
    check.m_dMinTensionRate = minimum + 0.3;
    return check;
}

// Combination "C" of the operation stage holds element 12 under the
// selectors 3 and 7 only.
void AddSteelRates(VnData::OperaStageSteelRate& block) {
    VnData::StructSteelRate& comb = block.m_mapComb["C"];
    VnData::ElementSteelRate three;
    three.m_Left = RateCheck(0.020, 0.010, 0.012, 0.008, 0.5);
    three.m_Right = RateCheck(0.030, 0.011, 0.013, 0.009, 0.5);
    three.m_bValid = 1;
    VnData::ElementSteelRate seven;
    seven.m_Left = RateCheck(0.015, 0.014, 0.012, 0.004, 0.7);
    seven.m_Right = RateCheck(0.031, 0.005, 0.020, 0.010, 0.7);
    comb.m_mapElement[2][kTendonQueriesTestElement] = three;
    comb.m_mapElement[6][kTendonQueriesTestElement] = seven;

    // Combination "NA": selectors 3, 7 and 9, with -1 where a ratio does not
    // apply to the selector's forces.
    VnData::StructSteelRate& partial = block.m_mapComb["NA"];
    partial.m_mapElement[2][kTendonQueriesTestElement].m_Left = RateCheck(0.020, -1.0, 0.012, -1.0, 0.5);
    partial.m_mapElement[6][kTendonQueriesTestElement].m_Left = RateCheck(-1.0, 0.014, -1.0, -1.0, 0.7);
    partial.m_mapElement[8][kTendonQueriesTestElement].m_Left = RateCheck(0.018, 0.016, -1.0, -1.0, 0.9);
}

Vn::CombCase Combination(const char* name, int selector) {
    Vn::CombCase comb;
    comb.m_eStageType = Vn::STAGE_OPERATION;
    comb.m_strName = name;
    comb.m_nEnvelopeIndex = selector;
    return comb;
}

VnData::VnOverTurnCof Cof(double factor) {
    VnData::VnOverTurnCof cof;
    cof.m_dFactor = factor;
    return cof;
}

// Two bodies: "B1" with both directions under 0, "B2" with only the right
// one under 0 (its left one under 3).
void AddOverTurnChecks(VnData::VnOverTurnCheckRes& block) {
    VnData::VnOverTurnCheckResOne first;
    first.m_strBodyName = "B1";
    first.m_mapResult[0][0] = Cof(2.5);
    first.m_mapResult[1][0] = Cof(3.5);
    VnData::VnOverTurnCheckResOne second;
    second.m_strBodyName = "B2";
    second.m_mapResult[0][3] = Cof(9.0);
    second.m_mapResult[1][0] = Cof(4.5);
    block.m_vecBody = {first, second};
}

void AddOverTurnAxes(VnData::VnOverTurnStageRst& block) {
    VnData::VnOverAxisRst first;
    first.m_strAxisName = "A1";
    first.m_dSafety = 2.0;
    VnData::VnOverAxisRst second;
    second.m_strAxisName = "A2";
    second.m_dSafety = 3.0;
    block.m_mapBody["B1"].m_vecAxis = {first, second};
}

class TendonQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FixtureBlock<VnData::OperaStageSteelRate>::Register("TestSteelRates");
        FixtureBlock<VnData::VnOverTurnCheckRes>::Register("TestOverTurnChecks");
        FixtureBlock<VnData::VnOverTurnStageRst>::Register("TestOverTurnAxes");
    }

    void SetUp() override {
        ASSERT_EQ(File().OpenEx(CString((m_folder / "tendons.vn").string()), CVnDataFile::modeCalculate,
                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
    }

    CVnResultFile& File() { return *m_reader.GetResultFile(); }

    void StoreMode(int mode, double frequency, const std::array<double, 6>& massFactors) {
        VnData::ModalEffect modal;
        modal.m_dFrequency = frequency;
        modal.m_dValue1 = massFactors;
        modal.m_dValue2 = {9, 9, 9, 9, 9, 9};
        CVnDataIndex path;
        path.SetModalPath(mode, kTendonQueriesTestQuakeStage);
        ASSERT_NE(File().WriteObject(path, modal), 0);
    }

    void StoreSteelRates() {
        CVnDataIndex path;
        path.SetSteelRatePath(Vn::STAGE_OPERATION, 0);
        ASSERT_NE(HandOver<VnData::OperaStageSteelRate>(File(), path, AddSteelRates), nullptr);
    }

    TempFolder m_folder;
    TendonReader m_reader;
};

TEST_F(TendonQueries, TendonLengthAnswersMetres) {
    VnData::TendonBasicInfo info;
    info.m_mapName = {{4, "N4"}};
    info.m_mapLength = {{4, 12500.0}};
    CVnDataIndex path;
    path.SetTendonInfo();
    ASSERT_NE(File().WriteObject(path, info), 0);
    EXPECT_DOUBLE_EQ(m_reader.GetTendonLength(4), 12.5);
    EXPECT_EQ(m_reader.GetTendonLength(5), 0.0);
}

TEST_F(TendonQueries, ModalPeriodAndMassFactorsOfAStoredMode) {
    StoreMode(1, 4.0, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
    double period = -1.0;
    EXPECT_TRUE(m_reader.GetModalPeriod(kTendonQueriesTestQuakeStage, 1, period));
    EXPECT_DOUBLE_EQ(period, 0.25);
    std::vector<double> factors;
    EXPECT_TRUE(m_reader.GetMassFactor(kTendonQueriesTestQuakeStage, 1, factors));
    EXPECT_EQ(factors, (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));

    // A missing mode still answers true, with period 0 and no factors.
    EXPECT_TRUE(m_reader.GetModalPeriod(kTendonQueriesTestQuakeStage, 2, period));
    EXPECT_EQ(period, 0.0);
    EXPECT_TRUE(m_reader.GetMassFactor(kTendonQueriesTestQuakeStage, 2, factors));
    EXPECT_TRUE(factors.empty());
}

TEST_F(TendonQueries, SelectorZeroKeepsEachSmallerRatioWithItsMinimum) {
    StoreSteelRates();
    VnData::ElementSteelRate rate;
    ASSERT_TRUE(m_reader.GetSteelRate(kTendonQueriesTestElement, Combination("C", 0), rate));
    // Selector 3's record, whole where selector 7's ratio is not smaller.
    EXPECT_EQ(rate.m_bValid, 1);
    const struct {
        const char* what;
        double ratio, expectedRatio, minimum, expectedMinimum;
    } rows[] = {
        {"left total", rate.m_Left.m_dTotalRate, 0.015, rate.m_Left.m_dMinTotalRate, 0.7},
        {"left top", rate.m_Left.m_dTopRate, 0.010, rate.m_Left.m_dMinTopRate, 0.6},
        {"left bottom (equal)", rate.m_Left.m_dBottomRate, 0.012, rate.m_Left.m_dMinBottomRate, 0.7},
        {"left tension", rate.m_Left.m_dTensionRate, 0.004, rate.m_Left.m_dMinTensionRate, 1.0},
        {"right total", rate.m_Right.m_dTotalRate, 0.030, rate.m_Right.m_dMinTotalRate, 0.5},
        {"right top", rate.m_Right.m_dTopRate, 0.005, rate.m_Right.m_dMinTopRate, 0.8},
        {"right bottom", rate.m_Right.m_dBottomRate, 0.013, rate.m_Right.m_dMinBottomRate, 0.7},
        {"right tension", rate.m_Right.m_dTensionRate, 0.009, rate.m_Right.m_dMinTensionRate, 0.8},
    };
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(row.ratio, row.expectedRatio) << row.what;
        EXPECT_DOUBLE_EQ(row.minimum, row.expectedMinimum) << row.what;
    }
}

// "Not applicable" (-1) is no ratio: it neither replaces a real ratio found
// under an earlier selector nor keeps a later real ratio out.
TEST_F(TendonQueries, SelectorZeroKeepsRealRatiosOverNotApplicable) {
    StoreSteelRates();
    VnData::ElementSteelRate rate;
    ASSERT_TRUE(m_reader.GetSteelRate(kTendonQueriesTestElement, Combination("NA", 0), rate));
    const struct {
        const char* what;
        double ratio, expectedRatio, minimum, expectedMinimum;
    } rows[] = {
        // 0.020 (3), -1 (7), 0.018 (9): the smaller real one, from 9.
        {"total", rate.m_Left.m_dTotalRate, 0.018, rate.m_Left.m_dMinTotalRate, 0.9},
        // -1 (3), 0.014 (7), 0.016 (9): 7's, the first real one and smaller.
        {"top", rate.m_Left.m_dTopRate, 0.014, rate.m_Left.m_dMinTopRate, 0.8},
        // 0.012 (3), then -1 twice: 3's stays.
        {"bottom", rate.m_Left.m_dBottomRate, 0.012, rate.m_Left.m_dMinBottomRate, 0.7},
        // Not applicable under every selector.
        {"tension", rate.m_Left.m_dTensionRate, -1.0, rate.m_Left.m_dMinTensionRate, 0.8},
    };
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(row.ratio, row.expectedRatio) << row.what;
        EXPECT_DOUBLE_EQ(row.minimum, row.expectedMinimum) << row.what;
    }
}

TEST_F(TendonQueries, AChosenSelectorAnswersItsOwnRecord) {
    StoreSteelRates();
    VnData::ElementSteelRate rate;
    ASSERT_TRUE(m_reader.GetSteelRate(kTendonQueriesTestElement, Combination("C", 7), rate));
    EXPECT_DOUBLE_EQ(rate.m_Left.m_dTotalRate, 0.015);
    EXPECT_EQ(rate.m_bValid, 0);

    // Selector 12 lies outside the stored selectors, and other misses.
    rate.m_Left.m_dTotalRate = 42.0;
    EXPECT_FALSE(m_reader.GetSteelRate(kTendonQueriesTestElement, Combination("C", 12), rate));
    EXPECT_FALSE(m_reader.GetSteelRate(kTendonQueriesTestElement, Combination("C", 5), rate));
    EXPECT_FALSE(m_reader.GetSteelRate(kTendonQueriesTestElement + 1, Combination("C", 3), rate));
    EXPECT_DOUBLE_EQ(rate.m_Left.m_dTotalRate, 42.0);
    // Selector 0 writes its (empty) envelope also when nothing is found.
    EXPECT_FALSE(m_reader.GetSteelRate(kTendonQueriesTestElement, Combination("Other", 0), rate));
    EXPECT_EQ(rate.m_Left.m_dTotalRate, -1.0);
}

TEST_F(TendonQueries, RatiosWithoutTheirBlockAreMissing) {
    VnData::ElementSteelRate rate;
    EXPECT_FALSE(m_reader.GetSteelRate(kTendonQueriesTestElement, Combination("C", 0), rate));
}

TEST_F(TendonQueries, OverturningAxisOfANamedBody) {
    CVnDataIndex path;
    path.SetOverTurnPath(Vn::STAGE_CONSTRUCTION, 2);
    ASSERT_NE(HandOver<VnData::VnOverTurnStageRst>(File(), path, AddOverTurnAxes), nullptr);
    VnData::VnOverAxisRst axis;
    ASSERT_TRUE(m_reader.GetAntiOverTurnFactor(Vn::STAGE_CONSTRUCTION, 2, "B1", "A2", axis));
    EXPECT_EQ(axis.m_dSafety, 3.0);
    axis.m_dSafety = 42.0;
    EXPECT_FALSE(m_reader.GetAntiOverTurnFactor(Vn::STAGE_CONSTRUCTION, 2, "B1", "A3", axis));
    EXPECT_FALSE(m_reader.GetAntiOverTurnFactor(Vn::STAGE_CONSTRUCTION, 2, "B9", "A1", axis));
    EXPECT_FALSE(m_reader.GetAntiOverTurnFactor(Vn::STAGE_CONSTRUCTION, 3, "B1", "A1", axis));
    EXPECT_EQ(axis.m_dSafety, 42.0);
}

TEST_F(TendonQueries, OverturningFactorsOfStageZeroReadTheOperationStage) {
    CVnDataIndex path;
    path.SetOverTurnPath(Vn::STAGE_OPERATION, 0);
    ASSERT_NE(HandOver<VnData::VnOverTurnCheckRes>(File(), path, AddOverTurnChecks), nullptr);
    std::vector<VnData::VnOverTurnCof> factors{Cof(-1.0)};
    ASSERT_TRUE(m_reader.GetAntiOverTurnFactor_1(Vn::STAGE_CONSTRUCTION, 0, factors));
    ASSERT_EQ(factors.size(), 3u);
    EXPECT_EQ(factors[0].m_dFactor, 2.5);
    EXPECT_EQ(factors[1].m_dFactor, 3.5);
    EXPECT_EQ(factors[2].m_dFactor, 4.5);
    // Stage 1 is a construction stage, which holds no check here.
    EXPECT_FALSE(m_reader.GetAntiOverTurnFactor_1(Vn::STAGE_OPERATION, 1, factors));
    EXPECT_TRUE(factors.empty());
}

}  // namespace
