// The reader's combined-effect and combined-stress queries: governing
// states, stage envelopes, sub-section rows and named stress points.
#include <gtest/gtest.h>
#include <tbb/parallel_for.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "resulthub/records/stresses/VnSubStageCrackStress.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/SubSectionCombForces.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticStressPair.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "support/CapturingSink.h"
#include "support/results/FixtureBlocks.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using namespace section_fixtures;

// A combined effect of width n whose row r at the maximum (and, negated, at
// the minimum) holds the state made by the function.
template <class MakeState>
VnData::ElementEffect Combined(int n, MakeState make) {
    VnData::ElementEffect effect;
    effect.InitCombEffect(true, n);
    effect.InitCombEffect(false, n);
    for (int row = 0; row < n; ++row) {
        for (bool maximum : {true, false}) effect.SetCombEffect(row, maximum, make(row, maximum));
    }
    return effect;
}

// Row r's state: component r is the end's value (minus at the minimum), N
// marks the row and the tag.
VnData::ElementSimpleEffect ForceState(int row, bool maximum, double left, double right, double tag) {
    VnData::ForcePair pair;
    pair.first[0] = tag;
    pair.second[0] = tag;
    pair.first[row] = maximum ? left : -left;
    pair.second[row] = maximum ? right : -right;
    VnData::ElementSimpleEffect state;
    state.SetForce(pair, false);
    return state;
}

class CombinedQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBlocks();
        FixtureBlock<VnData::VnStructElasticCombStress>::Register("TestCombStresses");
        FixtureBlock<VnData::VnSubStageCrackStress>::Register("TestCrackStresses");
    }

    void SetUp() override {
        ASSERT_EQ(File().OpenEx(CString((m_folder / "combined.vn").string()), CVnDataFile::modeCalculate,
                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        for (int i = 0; i < 3; ++i) m_model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
        m_reader.SetModel(&m_model);
    }

    CVnResultFile& File() { return *m_reader.GetResultFile(); }

    // Check sections and stress points of the stage.
    void HandOverSections(unsigned stage) {
        ASSERT_NE(HandOver<VnData::SubStageCheckSection>(
                      File(), CheckPath(stage), [](VnData::SubStageCheckSection& block) { AddElements(block, "s"); }),
                  nullptr);
        ASSERT_NE(HandOver<VnData::SubStageStressSection>(File(), StressPath(stage), AddStressPoints), nullptr);
    }

    // Element 1's forces of the combination in one stage: My of row 4 and
    // N the tag.
    void WriteForces(const Vn::CombCase& comb, double leftMy, double rightMy, double tag) {
        VnData::ElementResults block;
        block.SetEffect(1, Combined(6, [&](int row, bool maximum) {
                            return ForceState(row, maximum, row == 4 ? leftMy : 1.0, row == 4 ? rightMy : 1.0, tag);
                        }).Clone(),
                        CString());
        CVnDataIndex path;
        path.SetElementCombEffectPath(comb.GetStageTypeName(), comb.m_strName, 1,
                                      static_cast<unsigned>(comb.m_nStageNo));
        ASSERT_NE(File().WriteObject(path, block), 0);
    }

    CapturingSink m_sink;  // the model has no design code, which SetModel reports
    TempFolder m_folder;
    CVNM_SynModel m_model;
    SectionReader m_reader;
};

TEST_F(CombinedQueries, ConstructionStagesAreEnvelopedEndByEnd) {
    WriteForces(Comb(Vn::STAGE_CONSTRUCTION, 1, "C", 9), 10.0, 5.0, 1.0);
    WriteForces(Comb(Vn::STAGE_CONSTRUCTION, 3, "C", 9), 30.0, 2.0, 3.0);  // stage 2 has no result

    VnData::ForcePair pair;
    ASSERT_TRUE(m_reader.GetCombForce(1, Comb(Vn::STAGE_CONSTRUCTION, 0, "C", 9), pair));
    // The left end's largest My is stage 3's, the right end's stage 1's,
    // each taken as the whole state.
    EXPECT_EQ(pair.first[4], 30.0);
    EXPECT_EQ(pair.first[0], 3.0);
    EXPECT_EQ(pair.second[4], 5.0);
    EXPECT_EQ(pair.second[0], 1.0);
    // The minimum of My: the most negative row-4 minimum.
    ASSERT_TRUE(m_reader.GetCombForce(1, Comb(Vn::STAGE_CONSTRUCTION, 0, "C", 10), pair));
    EXPECT_EQ(pair.first[4], -30.0);

    // An explicit stage list is taken as given.
    Vn::CombCase listed = Comb(Vn::STAGE_CONSTRUCTION, 0, "C", 9);
    listed.m_vecStage = {1};
    ASSERT_TRUE(m_reader.GetCombForce(1, listed, pair));
    EXPECT_EQ(pair.first[4], 10.0);
    // A listed stage 0 would be the envelope again: it is passed over.
    listed.m_vecStage = {0, 3};
    ASSERT_TRUE(m_reader.GetCombForce(1, listed, pair));
    EXPECT_EQ(pair.first[4], 30.0);
    listed.m_vecStage = {0};
    EXPECT_FALSE(m_reader.GetCombForce(1, listed, pair));
    VnData::DispPair displace;
    EXPECT_FALSE(m_reader.GetCombDisplace(1, listed, displace));

    VnData::ForcePair untouched;
    untouched.first[3] = 7.0;
    for (const Vn::CombCase& comb : {Comb(Vn::STAGE_CONSTRUCTION, 0, "C", 0), Comb(Vn::STAGE_CONSTRUCTION, 1, "C", 0),
                                     Comb(Vn::STAGE_CONSTRUCTION, 0, "none", 9), Comb(Vn::STAGE_CONSTRUCTION, 2, "C", 9)}) {
        VnData::ForcePair out = untouched;
        EXPECT_FALSE(m_reader.GetCombForce(1, comb, out)) << comb.m_nStageNo << comb.m_nEnvelopeIndex;
        EXPECT_EQ(out.first[3], 7.0);
    }
}

TEST_F(CombinedQueries, DisplacementsNotStoredAnswerTrueUntouched) {
    VnData::DispPair pair;
    pair.first[1] = 4.0;
    EXPECT_TRUE(m_reader.GetCombDisplace(1, Comb(Vn::STAGE_OPERATION, 0, "absent", 1), pair));
    EXPECT_EQ(pair.first[1], 4.0);
}

TEST_F(CombinedQueries, SubSectionRowsAndTheWholeSectionStandingIn) {
    const Vn::CombCase whole = Comb(Vn::STAGE_OPERATION, 0, "W", 9);
    WriteForces(whole, 40.0, 41.0, 0.0);

    VnData::SubSectionCombForces block;
    // Rows of N, My and Mz; row r's value 100 + r at component r's place.
    const VnData::ElementEffect effect = Combined(3, [](int row, bool maximum) {
        VnData::ForcePair pair;
        const int component = row == 0 ? 0 : row + 3;
        pair.first[component] = maximum ? 100.0 + row : -100.0 - row;
        pair.second[component] = pair.first[component];
        VnData::ElementSimpleEffect state;
        state.SetForce(pair, true);
        return state;
    });
    block.m_mapElement.AnyGet(1u).m_mapEffect.AnyGet(2).SetData(effect, CString());
    CVnDataIndex path;
    path.SetSubSectCombForcePath("运营", "S", 0);
    ASSERT_NE(File().WriteObject(path, block), 0);

    struct Row {
        int selector;
        int component;
        double value;
    };
    for (const Row& row : {Row{9, 4, 101.0}, Row{11, 5, 102.0}, Row{1, 0, 100.0}, Row{12, 5, -102.0}}) {
        VnData::ForcePair out;
        ASSERT_TRUE(m_reader.GetSubSectCombForce(1, 2, Comb(Vn::STAGE_OPERATION, 0, "S", row.selector), out))
            << row.selector;
        EXPECT_EQ(out.first[row.component], row.value) << row.selector;
    }
    VnData::ForcePair out;
    EXPECT_FALSE(m_reader.GetSubSectCombForce(1, 3, Comb(Vn::STAGE_OPERATION, 0, "S", 9), out));
    EXPECT_FALSE(m_reader.GetSubSectCombForce(1, 2, Comb(Vn::STAGE_OPERATION, 0, "S", 0), out));
    // No sub-section block: the whole section's combined force.
    ASSERT_TRUE(m_reader.GetSubSectCombForce(1, 2, whole, out));
    EXPECT_EQ(out.first[4], 40.0);
    EXPECT_EQ(out.second[4], 41.0);
}

VnData::VnPointElasticCombStress* PointStress(double maximum) {
    auto* point = new VnData::VnPointElasticCombStress;
    point->m_mapExtreme[1] = {maximum, -maximum};
    return point;
}

// Element 1 at both ends with points 1 "T" (σx 1) and 2 "B" (σx 2), the
// right end's ten times larger; the governing pair of selector 1 in
// sub-section 1 is point 2 at both ends.
void AddCombStresses(VnData::VnStructElasticCombStress& block) {
    auto* element = new VnData::VnElementElasticCombStress;
    for (bool left : {true, false}) {
        auto& points = left ? element->m_LeftPoints : element->m_RightPoints;
        points.Init(2);
        for (int id : {1, 2}) points.SetAt(id, PointStress(id * (left ? 1.0 : 10.0)));
    }
    VnData::VnPointElasticStressPair& governing = element->m_mapEnvelope[1][1];
    governing.m_pLeft.reset(PointStress(2.0));
    governing.m_pRight.reset(PointStress(20.0));
    governing.m_nLeftID = 2;
    governing.m_nRightID = 2;
    block.SetAt(1, element);
}

double MaxSigmaX(const VnData::VnPointElasticStress* record) {
    double max = 0.0, min = 0.0;
    const auto* comb = dynamic_cast<const VnData::VnPointElasticCombStress*>(record);
    return comb && comb->GetMaxAndMinSigmaX(max, min) ? max : -1.0;
}

TEST_F(CombinedQueries, NamedPointsGoIntoTheCallersPairAndNeverIntoTheBlock) {
    HandOverSections(0);
    const auto* block = HandOver<VnData::VnStructElasticCombStress>(File(), [] {
        CVnDataIndex path;
        path.SetCombStress("E", 0);
        return path;
    }(), AddCombStresses);
    ASSERT_NE(block, nullptr);
    const Vn::CombCase comb = Comb(Vn::STAGE_OPERATION, 0, "E", 1);

    // Parallel callers share the block; each pair gets its own named copies.
    constexpr int kCalls = 400;
    std::vector<VnData::VnPointElasticStressPair> pairs(kCalls);
    std::vector<char> found(kCalls, 0);
    tbb::parallel_for(0, kCalls, [&](int i) {
        found[i] = m_reader.GetElementCombStress(1, comb, 1, i % 2 ? "BOT" : "TOP", pairs[i], block);
    });
    for (int i = 0; i < kCalls; ++i) {
        ASSERT_TRUE(found[i]);
        ASSERT_TRUE(pairs[i].m_pLeft && pairs[i].m_pRight);
        const char* name = i % 2 ? "B" : "T";
        EXPECT_EQ(pairs[i].m_pLeft->m_strName, name);
        EXPECT_EQ(pairs[i].m_pRight->m_strName, name);
        EXPECT_EQ(MaxSigmaX(pairs[i].m_pRight.get()), (i % 2 ? 20.0 : 10.0));
    }
    const VnData::VnElementElasticCombStress* stored = block->FindElementStress(1);
    for (bool left : {true, false}) {
        for (int id : {1, 2}) EXPECT_TRUE(stored->Find(left, id)->m_strName.IsEmpty());
    }

    // "ALL": a copy of the governing pair, named after its points.
    VnData::VnPointElasticStressPair all;
    ASSERT_TRUE(m_reader.GetElementCombStress(1, comb, 1, "ALL", all));
    EXPECT_EQ(all.m_pLeft->m_strName, "B");
    EXPECT_EQ(MaxSigmaX(all.m_pRight.get()), 20.0);
    EXPECT_TRUE(stored->GetElementAllPoint(1, 1)->m_pLeft->m_strName.IsEmpty());

    VnData::VnPointElasticStressPair none;
    EXPECT_FALSE(m_reader.GetElementCombStress(1, comb, 1, "X", none));
    EXPECT_FALSE(m_reader.GetElementCombStress(2, comb, 1, "TOP", none));
    EXPECT_EQ(m_reader.DirectGetElementCombStress(1, comb, 2, false), stored->Find(false, 2));
    EXPECT_EQ(m_reader.GetElementCombStress(1, comb), stored);
}

VnData::VnPointCrackStress CrackPoint(const char* name, double maximum, double minimum) {
    VnData::VnPointCrackStress point;
    point.m_strName = name;
    point.m_dMaxStress = maximum;
    point.m_dMinStress = minimum;
    return point;
}

TEST_F(CombinedQueries, CrackedSectionStressesMergeIntoTheEnvelope) {
    HandOverSections(0);
    CVnDataIndex path;
    path.SetElementCrackStress(Vn::STAGE_OPERATION, "R", 0);
    ASSERT_NE(HandOver<VnData::VnSubStageCrackStress>(File(), path,
                                                      [](VnData::VnSubStageCrackStress& block) {
                                                          block.m_mapComb["R"].m_mapElement[1].m_Left.m_vecPoint = {
                                                              CrackPoint("T", 3.0, -1.0), CrackPoint("B", 2.0, -4.0)};
                                                      }),
              nullptr);
    const Vn::CombCase comb = Comb(Vn::STAGE_OPERATION, 0, "R", 1);
    EXPECT_TRUE(m_reader.IsCrackStressComb(comb));
    EXPECT_FALSE(m_reader.IsCrackStressComb(Comb(Vn::STAGE_OPERATION, 0, "other", 1)));

    VnData::VnEnvelopCrackStressPair envelope;
    EXPECT_FALSE(m_reader.GetElementCombCrackStress(1, comb, true, 1, "ALL", envelope, Vn::PointType{}));
    EXPECT_FALSE(m_reader.GetElementCombCrackStress(1, comb, false, 1, "TOP", envelope, Vn::PointType{}));
    ASSERT_TRUE(m_reader.GetElementCombCrackStress(1, comb, true, 1, "TOP", envelope, Vn::PointType{}));
    EXPECT_EQ(envelope.m_Max.m_dValue, 3.0);
    EXPECT_EQ(envelope.m_Min.m_dValue, -1.0);
    ASSERT_TRUE(m_reader.GetElementCombCrackStress(1, comb, true, 1, "BOT", envelope, Vn::PointType{}));
    EXPECT_EQ(envelope.m_Max.m_strName, "T");
    EXPECT_EQ(envelope.m_Min.m_dValue, -4.0);
    EXPECT_EQ(envelope.m_Min.m_strName, "B");
    EXPECT_EQ(envelope.m_Min.m_nStage, 0);
    // A stage envelope without its block leaves a fresh pair invalid.
    VnData::VnEnvelopCrackStressPair fresh;
    EXPECT_FALSE(
        m_reader.GetElementCombCrackStress(1, Comb(Vn::STAGE_CONSTRUCTION, 0, "R", 2), true, 1, "TOP", fresh, {}));
}

TEST_F(CombinedQueries, CombinedStressSafetyFactorsAreNotDerived) {
    double first = 5.0, second = 5.0;
    EXPECT_FALSE(m_reader.GetElementCombStressSaftyFac(1, Comb(Vn::STAGE_OPERATION, 0, "E", 1), 1, "TOP", first,
                                                       second));
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(second, 0.0);
    Vn::CombCase comb = Comb(Vn::STAGE_OPERATION, 0, "E", 7);
    std::vector<double> values;
    EXPECT_FALSE(m_reader.GetElementCombStressSaftyFacv(1, comb, 1, "TOP", values));
    EXPECT_EQ(values, std::vector<double>(4, 0.0));
    EXPECT_EQ(comb.m_nEnvelopeIndex, 2);
}

}  // namespace
