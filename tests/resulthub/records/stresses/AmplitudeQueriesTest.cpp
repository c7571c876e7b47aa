// The reader's fatigue and detailing queries: vertical-tendon stresses,
// stress amplitudes of tendons and bars, hoop spacing, eccentricities and
// the governing tendon stresses, with the lookups of their blocks.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "resulthub/records/effects/StructEccentricity.h"
#include "resulthub/records/strengths/VnHoopGapStruct.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/records/stresses/VnStressAmplitudeStruct.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "support/CapturingSink.h"
#include "support/results/FixtureBlocks.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using namespace section_fixtures;

constexpr unsigned kAmplitudeQueriesTestElement = 1;
constexpr int kAmplitudeQueriesTendon = 7;

// The stresses of one point in the selectors that hold the element: none
// when the selector holds the element without the point; the flag marks a
// section in tension.
struct SlotStress {
    int slot;
    std::optional<double> stress;
    bool tension = false;
};

void FillPoint(VnData::VnStressAmplitudeStruct& block, int storedId, const std::vector<SlotStress>& slots) {
    for (const SlotStress& slot : slots) {
        VnData::VnStressAmplitudeSect& left = block.m_mapElement[static_cast<std::size_t>(slot.slot)][kAmplitudeQueriesTestElement].m_Left;
        if (slot.stress) left.m_mapAmplitude[storedId] = *slot.stress;
        left.m_nTension = slot.tension ? 1 : 0;
    }
}

VnData::VnStressAmplitudeStruct PointInSlots(int storedId, const std::vector<SlotStress>& slots) {
    VnData::VnStressAmplitudeStruct block;
    FillPoint(block, storedId, slots);
    return block;
}

TEST(AmplitudeRecords, APointsAmplitudeIsItsRangeOverTheSelectors) {
    const struct {
        const char* name;
        int storedId;
        std::vector<SlotStress> slots;
        bool found;
        double amplitude;
    } rows[] = {
        {"three selectors", 7, {{0, -20.0}, {1, 35.0}, {8, 10.0}}, true, 55.0},
        {"an extreme in tension", 7, {{0, -20.0}, {1, 35.0, true}, {8, 10.0}}, true, 82.5},
        {"only the middle in tension", 7, {{0, -20.0}, {1, 35.0}, {8, 10.0, true}}, true, 55.0},
        {"a selector without the point counts 0", 7, {{0, 30.0}, {9, std::nullopt}}, true, 30.0},
        {"one selector alone", 7, {{0, 30.0}}, true, 0.0},
        {"stored negated", -7, {{0, -20.0}, {11, 35.0}}, true, 55.0},
        {"not stored", 8, {{0, -20.0}}, false, 0.0},
    };
    for (const auto& row : rows) {
        double amplitude = -1.0;
        EXPECT_EQ(PointInSlots(row.storedId, row.slots).GetPointAmplitude(kAmplitudeQueriesTestElement, true, 7, amplitude), row.found)
            << row.name;
        EXPECT_DOUBLE_EQ(amplitude, row.amplitude) << row.name;
    }
    double amplitude = -1.0;
    EXPECT_FALSE(PointInSlots(7, {{0, 30.0}}).GetPointAmplitude(kAmplitudeQueriesTestElement, false, 7, amplitude));  // right end empty
    EXPECT_FALSE(PointInSlots(7, {{0, 30.0}}).GetPointAmplitude(2, true, 7, amplitude));
}

TEST(AmplitudeRecords, TheLargestAmplitudeTakesOnlyBarAndTendonPoints) {
    VnData::VnStressAmplitudeStruct block = PointInSlots(3, {{0, -20.0}, {1, 35.0}});
    block.m_mapElement[0][kAmplitudeQueriesTestElement].m_Left.m_mapAmplitude[4] = 10.0;
    block.m_mapElement[1][kAmplitudeQueriesTestElement].m_Left.m_mapAmplitude[-5] = 500.0;  // a point of another kind
    block.m_mapElement[0][kAmplitudeQueriesTestElement].m_Left.m_mapAmplitude[-5] = -500.0;
    EXPECT_DOUBLE_EQ(block.GetMaxAmplitude(kAmplitudeQueriesTestElement, true), 55.0);
    EXPECT_EQ(block.GetMaxAmplitude(kAmplitudeQueriesTestElement, false), 0.0);
    EXPECT_EQ(block.GetMaxAmplitude(2, true), 0.0);
}

VnData::VnHoopGapElement HoopGaps(double leftGap, double leftMax, double rightGap, double rightMax) {
    VnData::VnHoopGapElement element;
    element.m_Left = {leftGap, leftMax};
    element.m_Right = {rightGap, rightMax};
    return element;
}

TEST(AmplitudeRecords, TheGoverningHoopSpacingHasTheLargestScale) {
    VnData::VnHoopGapStruct block;
    block.m_mapElement[0][kAmplitudeQueriesTestElement] = HoopGaps(100.0, 200.0, 150.0, 200.0);
    block.m_mapElement[8][kAmplitudeQueriesTestElement] = HoopGaps(0.0, 0.0, 180.0, 300.0);  // left end without tension
    block.m_mapElement[11][kAmplitudeQueriesTestElement] = HoopGaps(150.0, 250.0, 100.0, 400.0);
    const struct {
        bool left;
        double gap;
        double maxGap;
    } rows[] = {{true, 150.0, 250.0}, {false, 150.0, 200.0}};
    for (const auto& row : rows) {
        double gap = 0.0, maxGap = 0.0;
        ASSERT_TRUE(block.GetMaxHoopGap(kAmplitudeQueriesTestElement, row.left, gap, maxGap)) << row.left;
        EXPECT_EQ(gap, row.gap);
        EXPECT_EQ(maxGap, row.maxGap);
    }
    double gap = -1.0, maxGap = -1.0;
    EXPECT_FALSE(block.GetMaxHoopGap(2, true, gap, maxGap));
    EXPECT_EQ(gap, -1.0);
    EXPECT_EQ(maxGap, -1.0);
}

// Tendon 7's minimum stresses: element 1 left −80 (stage 2), right −80.005
// (stage 3, within the margin), element 2 left −90 (stage 4); element 3 ties
// with it exactly at a larger id.
void AddTendonStresses(VnData::VnStructEnvelopStress& envelope) {
    envelope.m_mapElement[1].m_Left.m_mapMinTendon[kAmplitudeQueriesTendon] = {2, -80.0};
    envelope.m_mapElement[1].m_Right.m_mapMinTendon[kAmplitudeQueriesTendon] = {3, -80.005};
    envelope.m_mapElement[2].m_Left.m_mapMinTendon[kAmplitudeQueriesTendon] = {4, -90.0};
    envelope.m_mapElement[2].m_Right.m_mapMaxTendon[kAmplitudeQueriesTendon] = {5, -500.0};  // a maximum: not taken
    envelope.m_mapElement[3].m_Left.m_mapMinTendon[kAmplitudeQueriesTendon] = {6, -90.0};
    envelope.m_mapElement[3].m_Right.m_mapMinTendon[8] = {1, -10.0};
}

void AddEnvelopes(VnData::VnStageEnvelopStress& block) {
    AddTendonStresses(block.m_mapComb[""]);
    block.m_mapComb["C"].m_mapElement[4].m_Right.m_mapMinTendon[kAmplitudeQueriesTendon] = {1, -120.0};
}

void AddAmplitudes(VnData::VnStressAmplitudeStruct& block) {
    // Tendon point 3 and bar point 4 of element 1's left end, the bar's
    // stored negated: only the tendon takes part in the largest amplitude.
    FillPoint(block, 3, {{0, -20.0}, {1, 35.0}, {8, 10.0}});
    block.m_mapElement[0][kAmplitudeQueriesTestElement].m_Left.m_mapAmplitude[-4] = 120.0;
}

void AddHoopGaps(VnData::VnHoopGapStruct& block) { block.m_mapElement[0][kAmplitudeQueriesTestElement] = HoopGaps(100.0, 200.0, 1, 2); }

void AddEccentricities(VnData::StructEccentricity& block) {
    VnData::ElementEccentricity checks;
    checks.m_Left.m_dE = 0.25;
    checks.m_Right.m_dE = 0.5;
    block.m_mapElement[8][kAmplitudeQueriesTestElement] = checks;
}

// Per stage: the left and right values of the incremental (first) and the
// total (second) record.
void AddVerticalTendons(VnData::StructVerticalTendon& block, double scale) {
    block.m_mapValue[VnData::StructVerticalTendon::EFFECT_STRESS][kAmplitudeQueriesTestElement] = {1.0 * scale, 2.0 * scale, 3};
}

Vn::VnStressPoint Steel(int id, const char* name, VND_MatType type) {
    Vn::VnStressPoint point = Point(id, name, 1, 0.0);
    point.m_MatInfo = VND_MatInfo(type == VND_MAT_BAR ? "HRB400" : "钢绞线", type);
    point.EnableSteel(type == VND_MAT_BAR);
    if (type == VND_MAT_PRESTRESS) point.m_pSteelData->m_nKind = kAmplitudeQueriesTendon;
    return point;
}

// Element 1's left end: a concrete point, tendon 7's point 3 and the bar
// point 4.
void AddSteelPoints(VnData::SubStageStressSection& block) {
    block.Init(1);
    auto* sections = new VnData::StressElementSection;
    sections->m_pLeft = std::make_unique<CVnStressPointSection>();
    sections->m_pLeft->m_vecPoint = {Point(1, "T", 1, 900.0), Point(2, "B", 1, -900.0),
                                     Steel(3, "P", VND_MAT_PRESTRESS), Steel(4, "[1]", VND_MAT_BAR)};
    sections->m_pLeft->m_vecPointName = {{{"T", 1}, {"B", 2}, {"P", 3}, {"[1]", 4}}};
    block.SetAt(static_cast<int>(kAmplitudeQueriesTestElement), sections);
}

class AmplitudeQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBlocks();
        FixtureBlock<VnData::VnStressAmplitudeStruct>::Register("TestAmplitudes");
        FixtureBlock<VnData::VnHoopGapStruct>::Register("TestHoopGaps");
        FixtureBlock<VnData::StructEccentricity>::Register("TestEccentricities");
        FixtureBlock<VnData::StructVerticalTendon>::Register("TestVerticalTendons");
        FixtureBlock<VnData::VnStageEnvelopStress>::Register("TestEnvelopStresses");
    }

    void SetUp() override {
        ASSERT_EQ(File().OpenEx(CString((m_folder / "amplitudes.vn").string()), CVnDataFile::modeCalculate,
                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        m_reader.SetModel(&m_model);
    }

    CVnResultFile& File() { return *m_reader.GetResultFile(); }

    template <class Block>
    void Store(const CVnDataIndex& path, typename FixtureBlock<Block>::Builder build) {
        ASSERT_NE(HandOver<Block>(File(), path, std::move(build)), nullptr);
    }

    void StoreOperationSections() {
        Store<VnData::SubStageCheckSection>(CheckPath(0),
                                            [](VnData::SubStageCheckSection& block) { AddElements(block, "s"); });
        Store<VnData::SubStageStressSection>(StressPath(0), AddSteelPoints);
    }

    CapturingSink m_sink;  // the model has no design code, which SetModel reports
    TempFolder m_folder;
    CVNM_SynModel m_model;
    SectionReader m_reader;
};

TEST_F(AmplitudeQueries, TendonAndBarAmplitudesOfTheirStressPoints) {
    StoreOperationSections();
    CVnDataIndex path;
    path.SetSteelStressAmplitude(0, "A");
    Store<VnData::VnStressAmplitudeStruct>(path, AddAmplitudes);

    double amplitude = -1.0;
    ASSERT_TRUE(m_reader.GetTendonAmplitude(kAmplitudeQueriesTestElement, kAmplitudeQueriesTendon, true, "A", amplitude));
    EXPECT_DOUBLE_EQ(amplitude, 55.0);
    ASSERT_TRUE(m_reader.GetSteelBarAmplitude(kAmplitudeQueriesTestElement, 0, true, Vn::STEEL_POSITION_ANY, "A", amplitude));
    EXPECT_DOUBLE_EQ(amplitude, 120.0);  // 120 in one selector, 0 in the two without it
    EXPECT_DOUBLE_EQ(m_reader.GetTendonMaxAmplitude(kAmplitudeQueriesTestElement, true, "A"), 55.0);

    // An unknown tendon or bar, or no block for the combination: false, 0.
    double missed = -1.0;
    EXPECT_FALSE(m_reader.GetTendonAmplitude(kAmplitudeQueriesTestElement, 8, true, "A", missed));
    EXPECT_EQ(missed, 0.0);
    missed = -1.0;
    EXPECT_FALSE(m_reader.GetTendonAmplitude(kAmplitudeQueriesTestElement, kAmplitudeQueriesTendon, true, "B", missed));
    EXPECT_EQ(missed, 0.0);
    missed = -1.0;
    EXPECT_FALSE(m_reader.GetSteelBarAmplitude(kAmplitudeQueriesTestElement, 0, true, Vn::STEEL_POSITION(2), "A", missed));
    EXPECT_EQ(missed, 0.0);
    missed = -1.0;
    EXPECT_FALSE(m_reader.GetSteelBarAmplitude(kAmplitudeQueriesTestElement, 0, true, Vn::STEEL_POSITION_ANY, "B", missed));
    EXPECT_EQ(missed, 0.0);
    EXPECT_EQ(m_reader.GetTendonMaxAmplitude(kAmplitudeQueriesTestElement, true, "B"), 0.0);
}

TEST_F(AmplitudeQueries, HoopSpacingAndEccentricityOfTheOperationStage) {
    CVnDataIndex hoops;
    hoops.SetSteelHoopGap(0, "H");
    Store<VnData::VnHoopGapStruct>(hoops, AddHoopGaps);
    CVnDataIndex eccentricities;
    eccentricities.SetEccentricity(0, "E");
    Store<VnData::StructEccentricity>(eccentricities, AddEccentricities);

    double gap = -1.0, maxGap = -1.0;
    ASSERT_TRUE(m_reader.GetHoopGapCheck(kAmplitudeQueriesTestElement, true, "H", gap, maxGap));
    EXPECT_EQ(gap, 100.0);
    EXPECT_EQ(maxGap, 200.0);
    EXPECT_FALSE(m_reader.GetHoopGapCheck(kAmplitudeQueriesTestElement, true, "E", gap, maxGap));  // no block there

    // The block is always the operation stage's, by the combination's name.
    VnData::ElementEccentricity checks;
    ASSERT_TRUE(m_reader.GetEccentricity(kAmplitudeQueriesTestElement, Comb(Vn::STAGE_CONSTRUCTION, 2, "E", 9), checks));
    EXPECT_EQ(checks.m_Left.m_dE, 0.25);
    EXPECT_EQ(checks.m_Right.m_dE, 0.5);
    for (int selector : {8, 0, 13}) {
        EXPECT_FALSE(m_reader.GetEccentricity(kAmplitudeQueriesTestElement, Comb(Vn::STAGE_OPERATION, 0, "E", selector), checks))
            << selector;
    }
    EXPECT_FALSE(m_reader.GetEccentricity(kAmplitudeQueriesTestElement, Comb(Vn::STAGE_OPERATION, 0, "H", 9), checks));
}

TEST_F(AmplitudeQueries, VerticalTendonStressesAndTheirStage) {
    for (bool incremental : {true, false}) {
        CVnDataIndex path;
        path.SetVerticalTendon(2, incremental ? 1 : 0);
        const double scale = incremental ? 1.0 : 10.0;
        Store<VnData::StructVerticalTendon>(
            path, [scale](VnData::StructVerticalTendon& block) { AddVerticalTendons(block, scale); });
    }
    using Tendons = VnData::StructVerticalTendon;
    const struct {
        unsigned element;
        unsigned stage;
        bool left;
        bool incremental;
        bool hasTendons;
        double stress;
    } rows[] = {
        {kAmplitudeQueriesTestElement, 2, true, true, true, 1.0},   {kAmplitudeQueriesTestElement, 2, false, true, true, 2.0},
        {kAmplitudeQueriesTestElement, 2, true, false, true, 10.0}, {kAmplitudeQueriesTestElement, 2, false, false, true, 20.0},
        {kAmplitudeQueriesTestElement, 2, true, true, false, 0.0},  // the model has no vertical tendons
        {kAmplitudeQueriesTestElement, 1, true, true, true, 0.0},   // no block of the stage
        {2, 2, true, true, true, 0.0},          // no record of the element
    };
    for (const auto& row : rows) {
        EXPECT_EQ(m_reader.GetVerTendonStress(row.element, row.stage, row.left, row.incremental,
                                              Tendons::EFFECT_STRESS, row.hasTendons),
                  row.stress)
            << row.element << row.stage << row.left << row.incremental << row.hasTendons;
    }
    // The tensioning stage of the incremental record.
    EXPECT_EQ(m_reader.GetSectionTendonStageID(kAmplitudeQueriesTestElement, 2, true), 3u);
    EXPECT_EQ(m_reader.GetSectionTendonStageID(2, 2, true), 2u);
}

TEST_F(AmplitudeQueries, TheGoverningTendonStressOfTheAccumulatedAndTheCombinedEnvelope) {
    int stage = -1, element = -1;
    double value = -1.0;
    EXPECT_FALSE(m_reader.GetTendonStressMax(kAmplitudeQueriesTendon, stage, element, value));  // no envelopes stored
    EXPECT_FALSE(m_reader.GetCombTendonStressMax(kAmplitudeQueriesTendon, "C", stage, element, value));
    for (int combined : {0, 1}) {
        CVnDataIndex path;
        path.SetStageEnvelopStressPath(CVnDataIndex::kElasticStressEffect, combined);
        Store<VnData::VnStageEnvelopStress>(path, AddEnvelopes);
    }

    // Element 1's right end is not enough smaller to take the left end's
    // place; element 2 is, and element 3's exact tie stays behind it.
    ASSERT_TRUE(m_reader.GetTendonStressMax(kAmplitudeQueriesTendon, stage, element, value));
    EXPECT_EQ(stage, 4);
    EXPECT_EQ(element, -2);
    EXPECT_EQ(value, -90.0);
    ASSERT_TRUE(m_reader.GetCombTendonStressMax(kAmplitudeQueriesTendon, "C", stage, element, value));
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(element, 4);  // a right end
    EXPECT_EQ(value, -120.0);
    // A tendon no end holds: stage, element and value 0.
    ASSERT_TRUE(m_reader.GetTendonStressMax(9, stage, element, value));
    EXPECT_EQ(stage, 0);
    EXPECT_EQ(element, 0);
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(m_reader.GetCombTendonStressMax(kAmplitudeQueriesTendon, "D", stage, element, value));
}

}  // namespace
