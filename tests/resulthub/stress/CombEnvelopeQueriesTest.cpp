// The reader's adjustment factors of combined stresses and the governing
// points of an element's combined-stress envelope.
#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/combfactors/VnAdjustCombFactors.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticStressPair.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "support/CapturingSink.h"
#include "support/combination/CombStressPoints.h"
#include "support/results/FixtureBlocks.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using namespace section_fixtures;

class EnvelopeReader : public SectionReader {
public:
    using CMechanicsResult::GetElementCombEnvelopStress;
};

Vn::VnStressPoint MaterialPoint(int id, const char* name, int part, double z, VND_MatType type, int above) {
    Vn::VnStressPoint point = Point(id, name, part, z);
    point.m_MatInfo.m_MatType = type;
    point.m_nOption = above;
    return point;
}

// Both ends of element 1: concrete points "T" (1) and "T2" (4) above the
// neutral axis, "B" (2) below it, bar point "R" (3) above it.
void AddMaterialPoints(VnData::SubStageStressSection& block) {
    block.Init(1);
    auto* sections = new VnData::StressElementSection;
    for (bool left : {true, false}) {
        auto points = std::make_unique<CVnStressPointSection>();
        points->m_vecPoint = {MaterialPoint(1, "T", 1, 900.0, VND_MAT_CONCRETE, 1),
                              MaterialPoint(2, "B", 1, -900.0, VND_MAT_CONCRETE, 0),
                              MaterialPoint(3, "R", 2, 850.0, VND_MAT_BAR, 1),
                              MaterialPoint(4, "T2", 1, 800.0, VND_MAT_CONCRETE, 1)};
        points->m_vecPointName = {{{"T", 1}, {"B", 2}, {"T2", 4}}, {{"R", 3}}};
        (left ? sections->m_pLeft : sections->m_pRight) = std::move(points);
    }
    block.SetAt(1, sections);
}

// Element 1: at the left end σx extremes per point, point 1 with its
// adjustment factors; at the right end point 1 only. Element 3 has no
// check section.
void AddCombStresses(VnData::VnStructElasticCombStress& block) {
    auto* element = new VnData::VnElementElasticCombStress;
    element->m_LeftPoints.Init(4);
    element->m_LeftPoints.SetAt(1, CombPoint(5.0, -1.0));
    element->m_LeftPoints.SetAt(2, CombPoint(3.0, -6.0));
    element->m_LeftPoints.SetAt(3, CombPoint(9.0, -9.0));
    element->m_LeftPoints.SetAt(4, CombPoint(5.0, -1.0));
    element->m_LeftPoints.GetAt(1)->m_pAdjustFactor = std::make_unique<VnData::VnAdjustCombFactor>();
    element->m_LeftPoints.GetAt(1)->m_pAdjustFactor->m_mapLoadCase[0] = {1};
    element->m_RightPoints.Init(4);
    element->m_RightPoints.SetAt(1, CombPoint(2.0, -2.0));
    block.SetAt(1, element);
    block.SetAt(3, new VnData::VnElementElasticCombStress(*element));
}

double MaxSigmaX(const std::unique_ptr<VnData::VnPointElasticStress>& record) {
    double max = 0.0, min = 0.0;
    const auto* comb = dynamic_cast<const VnData::VnPointElasticCombStress*>(record.get());
    return comb && comb->GetMaxAndMinSigmaX(max, min) ? max : -1.0;
}

class CombEnvelopeQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBlocks();
        FixtureBlock<VnData::VnStructElasticCombStress>::Register("TestCombStresses");
    }

    void SetUp() override {
        CVnResultFile& file = *m_reader.GetResultFile();
        ASSERT_EQ(file.OpenEx(CString((m_folder / "envelope.vn").string()), CVnDataFile::modeCalculate,
                              CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        m_reader.SetModel(&m_model);
        ASSERT_NE(HandOver<VnData::SubStageCheckSection>(
                      file, CheckPath(0), [](VnData::SubStageCheckSection& block) { AddElements(block, "s"); }),
                  nullptr);
        ASSERT_NE(HandOver<VnData::SubStageStressSection>(file, StressPath(0), AddMaterialPoints), nullptr);
        CVnDataIndex path;
        path.SetCombStress("E", 0);
        ASSERT_NE(HandOver<VnData::VnStructElasticCombStress>(file, path, AddCombStresses), nullptr);
    }

    CapturingSink m_sink;  // the model has no design code, which SetModel reports
    TempFolder m_folder;
    CVNM_SynModel m_model;
    EnvelopeReader m_reader;
};

TEST_F(CombEnvelopeQueries, FactorsOfTheNamedPointAtTheEndsThatKeepThem) {
    const Vn::CombCase comb = Comb(Vn::STAGE_OPERATION, 0, "E", 1);
    ASSERT_NE(m_reader.GetElementCombStressFactor(1, comb, true, 1), nullptr);
    EXPECT_EQ(m_reader.GetElementCombStressFactor(1, comb, true, 1)->m_mapLoadCase.at(0),
              std::vector<unsigned char>{1});
    EXPECT_EQ(m_reader.GetElementCombStressFactor(1, comb, false, 1), nullptr);
    EXPECT_EQ(m_reader.GetElementCombStressFactor(1, comb, true, 2), nullptr);
    EXPECT_EQ(m_reader.GetElementCombStressFactor(2, comb, true, 1), nullptr);

    // "TOP" is point "T" at both ends; only the left one keeps factors.
    VnData::VnAdjustCombFactors factors;
    factors.m_Right.m_mapLoadCase[5] = {2};
    ASSERT_TRUE(m_reader.GetElementCombStressFactor(1, comb, 1, "TOP", factors));
    EXPECT_EQ(factors.m_Left.m_mapLoadCase.at(0), std::vector<unsigned char>{1});
    EXPECT_EQ(factors.m_Right.m_mapLoadCase.at(5), std::vector<unsigned char>{2});
    // An element with stresses answers true also without factors.
    EXPECT_TRUE(m_reader.GetElementCombStressFactor(1, comb, 1, "B", factors));
    EXPECT_FALSE(m_reader.GetElementCombStressFactor(2, comb, 1, "TOP", factors));
    EXPECT_FALSE(m_reader.GetElementCombStressFactor(1, Comb(Vn::STAGE_OPERATION, 0, "none", 1), 1, "T", factors));
}

TEST_F(CombEnvelopeQueries, GoverningPointsOfEachSideOfTheNeutralAxis) {
    // Above the axis the bar point does not count; of the two concrete
    // points of equal stress the maximum takes the higher id, the minimum
    // the lower.
    VnData::VnPointElasticStressPair pair;
    ASSERT_TRUE(m_reader.GetElementCombEnvelopStress(1, Comb(Vn::STAGE_OPERATION, 0, "E", 1), 1, true, pair));
    EXPECT_EQ(pair.m_nLeftID, 4);
    EXPECT_EQ(MaxSigmaX(pair.m_pLeft), 5.0);
    EXPECT_EQ(pair.m_nRightID, 1);
    EXPECT_EQ(MaxSigmaX(pair.m_pRight), 2.0);
    ASSERT_TRUE(m_reader.GetElementCombEnvelopStress(1, Comb(Vn::STAGE_OPERATION, 0, "E", 2), 1, true, pair));
    EXPECT_EQ(pair.m_nLeftID, 1);
    // The copies keep their factors.
    EXPECT_NE(dynamic_cast<const VnData::VnPointElasticCombStress&>(*pair.m_pLeft).m_pAdjustFactor, nullptr);

    // Below the axis the right end has no combined point: warned, false,
    // the left end's record still given.
    m_sink.Clear();
    EXPECT_FALSE(m_reader.GetElementCombEnvelopStress(1, Comb(Vn::STAGE_OPERATION, 0, "E", 2), 1, false, pair));
    EXPECT_EQ(pair.m_nLeftID, 2);
    EXPECT_EQ(pair.m_pRight, nullptr);
    const std::vector<CString> warnings = m_sink.Texts(hostlink::kMessageWarning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_GE(warnings[0].Find("ID=1的单元右截面1子截面上没有应力点"), 0) << warnings[0];

    // Without a left check section, or without stresses: false.
    EXPECT_FALSE(m_reader.GetElementCombEnvelopStress(3, Comb(Vn::STAGE_OPERATION, 0, "E", 1), 1, true, pair));
    EXPECT_EQ(pair.m_pLeft, nullptr);
    EXPECT_FALSE(m_reader.GetElementCombEnvelopStress(1, Comb(Vn::STAGE_OPERATION, 0, "none", 1), 1, true, pair));
}

}  // namespace
