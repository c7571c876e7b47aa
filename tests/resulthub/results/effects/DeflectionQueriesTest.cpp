// Long-term deflection and pre-camber: combined displacements scaled by the
// components' deflection increase factors, and the composite girder's
// pre-camber that leaves its deflection before composite action unscaled.
#include <gtest/gtest.h>

#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/effects/VnFlexIncreFactor.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/structure/FemStructure.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "support/CapturingSink.h"
#include "support/results/FixtureBlocks.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using section_fixtures::Comb;

class Reader : public CMechanicsResult {};

// Element 1's section acts composite from construction stage 3, element 2's
// from stage 1: before stage 1 there is nothing to leave unscaled.
constexpr unsigned kLateComposite = 1;
constexpr unsigned kEarlyComposite = 2;
constexpr double kBeforeComposite = 10.0;  // D_I, mm
constexpr double kCombined = 25.0;         // D, mm
constexpr int kMaxDz = 5;

VnData::DispPair Dz(double value) {
    VnData::DispPair pair;
    pair.first[2] = value;
    pair.second[2] = value;
    return pair;
}

// The combined displacement D of both elements under every selector.
VnData::ElementResults CombinedDisplacements() {
    VnData::ElementResults block;
    for (const unsigned element : {kLateComposite, kEarlyComposite}) {
        VnData::ElementEffect effect;
        effect.InitCombEffect(true, 6);
        effect.InitCombEffect(false, 6);
        VnData::ElementSimpleEffect state;
        state.SetDisplace(Dz(kCombined));
        for (int row = 0; row < 6; ++row) {
            for (const bool maximum : {true, false}) effect.SetCombEffect(row, maximum, state);
        }
        block.SetEffect(element, effect.Clone(), CString());
    }
    return block;
}

VnData::VnCompFlexIncreFactor Factor(double factor, bool composite) {
    VnData::VnCompFlexIncreFactor record;
    record.m_dFactor = factor;
    record.m_bComposite = composite ? 1 : 0;
    return record;
}

// The composite girder "组合梁" has 1.6 under the largest My and 1.2 under
// the smallest, the ordinary girder "混凝土梁" 1.6 under both; "无系数"
// has none.
void AddFactors(VnData::VnFlexIncreFactor& block) {
    block.m_mapFactor[8]["组合梁"] = Factor(1.6, true);
    block.m_mapFactor[9]["组合梁"] = Factor(1.2, true);
    block.m_mapFactor[8]["混凝土梁"] = Factor(1.6, false);
    block.m_mapFactor[9]["混凝土梁"] = Factor(1.6, false);
}

class DeflectionQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FixtureBlock<VnData::VnFlexIncreFactor>::Register("TestFlexFactors"); }

    void SetUp() override {
        ASSERT_EQ(File().OpenEx(CString((m_folder / "deflection.vn").string()), CVnDataFile::modeCalculate,
                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        VnData::FemStructure structure;
        structure.m_mapStrengthen[3].push_back(Vn::StrengthenSection{kLateComposite, 1, 0, {}});
        structure.m_mapStrengthen[1].push_back(Vn::StrengthenSection{kEarlyComposite, 1, 0, {}});
        CVnDataIndex femPath;
        femPath.SetFemStructurePath();
        ASSERT_NE(File().WriteObject(femPath, structure), 0);

        CVnDataIndex combPath;
        combPath.SetElementCombEffectPath(m_comb.GetStageTypeName(), m_comb.m_strName, 0, 0);
        ASSERT_NE(File().WriteObject(combPath, CombinedDisplacements()), 0);

        // The accumulated displacement of construction stage 2, the last
        // one before element 1 acts composite.
        Vn::LoadCase stageSum;
        stageSum.m_eLoadProp = Vn::LOAD_OTHER;
        stageSum.m_eStageType = Vn::STAGE_CONSTRUCTION;
        stageSum.m_nStageNo = 2;
        stageSum.m_strName = "阶段累计";
        stageSum.m_strLoadType = "阶段累计";
        stageSum.m_bSystemName = 1;
        CVnDataIndex stagePath;
        ASSERT_TRUE(m_reader.DataIndexString(stageSum, stagePath, false, true));
        VnData::StgBasicRst stage;
        stage.m_mapElements[static_cast<int>(kLateComposite)].SetDisplace(Dz(kBeforeComposite));
        ASSERT_NE(File().WriteObject(stagePath, stage), 0);

        for (const int deflection : {0, 1}) {
            CVnDataIndex factorPath;
            factorPath.SetFlexivity(Vn::STAGE_OPERATION, 0, deflection);
            ASSERT_NE(HandOver<VnData::VnFlexIncreFactor>(File(), factorPath, AddFactors), nullptr);
        }
    }

    CVnResultFile& File() { return *m_reader.GetResultFile(); }

    CapturingSink m_sink;
    TempFolder m_folder;
    Reader m_reader;
    const Vn::CombCase m_comb = Comb(Vn::STAGE_OPERATION, 0, "C", kMaxDz);
};

TEST_F(DeflectionQueries, ACompositeGirdersPreCamberScalesOnlyWhatFollowsItsCompositeStage) {
    const struct {
        unsigned element;
        const char* component;
        double camber;
    } rows[] = {
        {kLateComposite, "组合梁", -(kBeforeComposite + 1.6 * (kCombined - kBeforeComposite))},  // -34
        {kLateComposite, "混凝土梁", -1.6 * kCombined},                                          // -40
        {kEarlyComposite, "组合梁", -1.6 * kCombined},  // composite from stage 1: nothing before it
        {kLateComposite, "无系数", -kCombined},        // no factors: -1.0
    };
    for (const auto& row : rows) {
        VnData::DispPair camber;
        ASSERT_TRUE(m_reader.GetPreCamber(row.element, row.component, m_comb, camber)) << row.component;
        EXPECT_DOUBLE_EQ(camber.first[2], row.camber) << row.element << row.component;
        EXPECT_DOUBLE_EQ(camber.second[2], row.camber) << row.element << row.component;
    }
}

TEST_F(DeflectionQueries, TheDeflectionTakesTheLargerFactorOrOneWithoutFactors) {
    const struct {
        const char* component;
        double deflection;
    } rows[] = {
        {"组合梁", 1.6 * kCombined},  // a composite deflection is factor × D too
        {"混凝土梁", 1.6 * kCombined},
        {"无系数", kCombined},
    };
    for (const auto& row : rows) {
        VnData::DispPair deflection;
        ASSERT_TRUE(m_reader.GetFlexivity(kLateComposite, row.component, m_comb, deflection)) << row.component;
        EXPECT_DOUBLE_EQ(deflection.first[2], row.deflection) << row.component;
    }
}

TEST_F(DeflectionQueries, TheFactorOfAComponentWithoutFactorsIsOneOrMinusOneAndAlwaysFound) {
    double factor = 0.0;
    bool composite = false;
    EXPECT_TRUE(m_reader.GetFlexivityFactor("组合梁", m_comb, 0, factor, composite));
    EXPECT_DOUBLE_EQ(factor, -1.6);
    EXPECT_TRUE(composite);

    composite = true;
    EXPECT_TRUE(m_reader.GetFlexivityFactor("无系数", m_comb, 1, factor, composite));
    EXPECT_DOUBLE_EQ(factor, 1.0);
    EXPECT_TRUE(composite);  // left as it was
    EXPECT_TRUE(m_reader.GetFlexivityFactor("无系数", Comb(Vn::STAGE_CONSTRUCTION, 4, "C", 5), 0, factor,
                                            composite));  // no block at all
    EXPECT_DOUBLE_EQ(factor, -1.0);
}

}  // namespace
