#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <type_traits>

#include "modelkeeper/RecordTestSupport.h"
#include "modelkeeper/TraceCapture.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/strengths/LengthWayShear.h"
#include "resulthub/records/stresses/NeturalShearStress.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/records/steel/TendonStress.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/stress/ClassifiedStress.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/StressElementSection.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/stress/VnPointElasticStressWithID.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"

namespace {

using VnData::VnPointElasticSingleStress;

TEST(StressRecords, DefaultsMeanNothingSetYet) {
    const VnData::TendonStress tendon;
    EXPECT_EQ(tendon.m_dDistance, 0.0);
    EXPECT_EQ(tendon.m_dMaxStress, 1.0e9);
    EXPECT_EQ(tendon.m_dMinStress, 0.0);
    EXPECT_EQ(tendon.m_dPermitStress, 0.0);
    EXPECT_EQ(tendon.m_nSignedElementID, 0);
    // Left unset by the constructor, the id starts at 0.
    const VnData::ElementTendonStress element;
    EXPECT_EQ(element.m_nElementID, 0u);
    EXPECT_EQ(element.m_Right.m_dMaxStress, 1.0e9);

    const VnData::VnPointElasticStressWithID withID;
    EXPECT_EQ(withID.m_pStress, nullptr);
    EXPECT_EQ(withID.m_nID, 0);
}

TEST(StressRecords, APointStressCopiesItsComponentsAndReportsThem) {
    VnPointElasticSingleStress point;
    point.m_strName = "上缘";
    point.m_mapValue = {{1, -2.5}, {6, 0.75}};
    VnPointElasticSingleStress copy(point);
    point.m_mapValue[1] = 9.0;
    EXPECT_EQ(copy.m_strName, "上缘");
    EXPECT_EQ(copy.m_mapValue, (std::map<unsigned char, double>{{1, -2.5}, {6, 0.75}}));

    // Only the components that are not zero are reported.
    EXPECT_EQ(PrintedText([&] { copy.Print(); }), Printed({"<σx>-2.500000E+00</σx>\n", "<τz>7.500000E-01</τz>\n"}));

    VnData::ElementTendonStress tendon;
    const VnData::VnPointElasticStress& base = copy;
    EXPECT_TRUE(base.ExtractTendonStress(false, tendon));
    EXPECT_EQ(tendon.m_Right.m_dMaxStress, -2.5);
    EXPECT_EQ(tendon.m_Right.m_dMinStress, -2.5);
    EXPECT_EQ(tendon.m_Left.m_dMaxStress, 1.0e9);

    // The reference outlives nothing: dropping it leaves the stress.
    { VnData::VnPointElasticStressWithID withID(&copy, 3); }
    EXPECT_EQ(copy.m_mapValue.size(), 2u);
}

TEST(StressRecords, ACombinedPointStressGivesItsSigmaXExtremesToTheTendonSide) {
    VnData::VnPointElasticCombStress point;
    VnData::ElementTendonStress tendon;
    const VnData::VnPointElasticStress& base = point;
    EXPECT_FALSE(base.ExtractTendonStress(true, tendon));
    EXPECT_EQ(tendon.m_Left.m_dMaxStress, 1.0e9);

    point.m_mapExtreme[3] = {4.0, -4.0};
    EXPECT_FALSE(base.ExtractTendonStress(true, tendon));
    point.m_mapExtreme[1] = {1.5, -3.25};
    EXPECT_TRUE(base.ExtractTendonStress(true, tendon));
    EXPECT_EQ(tendon.m_Left.m_dMaxStress, 1.5);
    EXPECT_EQ(tendon.m_Left.m_dMinStress, -3.25);
    EXPECT_EQ(tendon.m_Right.m_dMaxStress, 1.0e9);
}

TEST(StressRecords, ClassifiedStressesCopyEveryLoadType) {
    VnData::ClassifiedStress stresses;
    VnData::Stress dead;
    dead.SigmaX() = 4.0;
    stresses.SetData(dead, "恒载");
    const VnData::ClassifiedStress copy(stresses);
    stresses.AnyGet("恒载")->SigmaX() = 1.0;
    VnData::Stress read;
    ASSERT_TRUE(copy.Get(read, "恒载"));
    EXPECT_EQ(read.SigmaX(), 4.0);
}

TEST(StressRecords, ElementStressSectionsCopyTheirSidesDeeply) {
    VnData::StressElementSection element;
    element.m_pLeft = std::make_unique<CVnStressPointSection>();
    element.m_pLeft->m_strCheckType = "主梁";
    element.m_pLeft->m_vecPoint.emplace_back(1, "上缘", 1);
    VnData::StressElementSection copy;
    copy = element;
    element.m_pLeft->m_vecPoint.clear();
    ASSERT_NE(copy.m_pLeft, nullptr);
    EXPECT_EQ(copy.m_pLeft->m_vecPoint.size(), 1u);
    EXPECT_EQ(copy.m_pRight, nullptr);
}

TEST(StressRecords, ElasticSingleStressesAreValidOnceAPointHoldsAStress) {
    VnData::VnStructElasticSingleStress block;
    EXPECT_FALSE(block.IsDataValid());
    auto* element = new VnData::VnElementElasticSingleStress;
    element->m_RightPoints.Init(2);
    element->m_mapTendonStress[7] = {1.0, 2.0};
    EXPECT_FALSE(element->IsDataValid());  // tendons do not count
    element->m_RightPoints.SetAt(2, new VnPointElasticSingleStress);
    EXPECT_TRUE(element->IsDataValid());
    ASSERT_TRUE(block.SetAt(4, element));
    EXPECT_TRUE(block.IsDataValid());

    const VnData::VnStructElasticSingleStress copy(block);
    ASSERT_NE(copy.GetAt(4), nullptr);
    EXPECT_NE(copy.GetAt(4), block.GetAt(4));
    EXPECT_NE(copy.GetAt(4)->m_RightPoints.GetAt(2), nullptr);
    EXPECT_EQ(copy.GetAttribute(), 2);
}

TEST(StressRecords, EnvelopesStartWithoutStagesAndCopyEveryMap) {
    const VnData::VnPointEnvelopStress point;
    EXPECT_EQ(point, VnData::VnPointEnvelopStress(-1, 0.0));
    const VnData::VnSubSectEnvelopStress subSection;
    for (const VnData::VnCharacterPoint& governing : subSection.m_CharacterPoint) {
        EXPECT_EQ(governing.first, 0);
        EXPECT_EQ(governing.second, point);
    }
    EXPECT_TRUE(subSection.m_mapMaxSigmaX.empty() && subSection.m_mapMinSigmaX.empty() && subSection.m_mapSteel.empty());

    const VnData::ElementNeturalShearStress shear;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(shear.m_dLeft[i] + shear.m_dRight[i], 0.0) << i;
    EXPECT_EQ(shear.m_nReserved, (std::array<int, 4>{-1, -1, -1, -1}));
    const VnData::SectNeturalEnvelopStress envelope;
    EXPECT_EQ(envelope.m_dMaxValue, 0.0);
    EXPECT_EQ(envelope.m_nMaxIndex, 0);
    EXPECT_EQ(envelope.m_nMaxStage, -1);
    EXPECT_EQ(envelope.m_dMinValue, 0.0);
    EXPECT_EQ(envelope.m_nMinIndex, 0);
    EXPECT_EQ(envelope.m_nMinStage, -1);

    VnData::VnElementEnvelopStress element;
    element.m_Left.m_mapSubSect[1].m_mapMaxSigmaX[3] = {2, 5.5};
    element.m_Right.m_mapMinTendon[7] = {4, -1.5};
    element.m_Right.m_mapSubSect[2].m_mapSteel[9] = {1, 120.0};
    const VnData::VnElementEnvelopStress copy(element);
    element.m_Left.m_mapSubSect[1].m_mapMaxSigmaX[3].m_dValue = 0.0;
    EXPECT_EQ(copy.m_Left.m_mapSubSect.at(1).m_mapMaxSigmaX.at(3), VnData::VnPointEnvelopStress(2, 5.5));
    EXPECT_EQ(copy.m_Right.m_mapMinTendon.at(7).m_nStage, 4);
    EXPECT_EQ(copy.m_Right.m_mapSubSect.at(2).m_mapSteel.at(9).m_dValue, 120.0);

    VnData::StructNeturalShearStress block;
    block.m_mapElement[3].m_dLeft[4] = 0.8;
    const VnData::StructNeturalShearStress blockCopy(block);
    CString key;
    blockCopy.GetDataType(key);
    EXPECT_EQ(key, "StructNeturalShearStress");
    EXPECT_EQ(blockCopy.m_mapElement.at(3).m_dLeft[4], 0.8);
}

// The stage envelopes take additions from parallel groups under their mutex.
static_assert(!std::is_copy_constructible_v<VnData::VnStageEnvelopStress> &&
              !std::is_copy_assignable_v<VnData::VnStageEnvelopStress>);
static_assert(!std::is_copy_constructible_v<VnData::NeturalEnvelopStress> &&
              !std::is_copy_assignable_v<VnData::NeturalEnvelopStress>);

TEST(StressRecords, LongitudinalShearTakesKindsZeroToTwoOnly) {
    VnData::LengthwayShearElement element;
    element.AddRes(true, 2, 2, 35.0, -12.0);
    element.AddRes(true, 2, 3, 99.0, 99.0);   // kind 3 changes nothing
    element.AddRes(false, 1, 3, 99.0, 99.0);  // nor makes an entry
    element.AddRes(false, 1, -1, 99.0, 99.0);
    ASSERT_EQ(element.m_mapLeft.size(), 1u);
    EXPECT_TRUE(element.m_mapRight.empty());
    const VnData::LengthwayShearSect& slab = element.m_mapLeft.at(2);
    EXPECT_EQ(slab.m_dValue, (std::array<double, 6>{0.0, 0.0, 0.0, 0.0, 35.0, -12.0}));
    EXPECT_EQ(slab.GetLayerShearLoad(true), 35.0);
    EXPECT_EQ(slab.GetLayerShearLoad(false), -12.0);

    VnData::LengthwayShearSect section;
    EXPECT_TRUE(section.AddRes(0, 1.0, -1.0));
    EXPECT_TRUE(section.AddRes(1, 2.0, -2.0));
    EXPECT_FALSE(section.AddRes(3, 9.0, 9.0));
    EXPECT_EQ(section.m_dValue, (std::array<double, 6>{1.0, -1.0, 2.0, -2.0, 0.0, 0.0}));
}

TEST(StressRecords, StressSectionBlocksCopyEverySlot) {
    VnData::SubStageStressSection block;
    block.Init(3);
    auto* element = new VnData::StressElementSection;
    element->m_pRight = std::make_unique<CVnStressPointSection>();
    element->m_pRight->m_dEleMatE = 3.45e4;
    ASSERT_TRUE(block.SetAt(2, element));
    VnData::SubStageStressSection copy;
    copy = block;
    block.Clear();
    EXPECT_EQ(copy.Size(), 3);
    EXPECT_EQ(copy.GetAt(1), nullptr);
    ASSERT_NE(copy.GetAt(2), nullptr);
    ASSERT_NE(copy.GetAt(2)->m_pRight, nullptr);
    EXPECT_EQ(copy.GetAt(2)->m_pRight->m_dEleMatE, 3.45e4);
    EXPECT_TRUE(copy.IsDataValid());
}

}  // namespace
