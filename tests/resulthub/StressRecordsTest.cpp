#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/RecordTestSupport.h"
#include "modelkeeper/TraceCapture.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/TendonStress.h"
#include "resulthub/results/CVnDataIndex.h"
#include "resulthub/results/CVnFileVersion.h"
#include "resulthub/results/CVnResultFile.h"
#include "resulthub/stress/ClassifiedStress.h"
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

// Until their stored forms exist, the store refuses the blocks.
TEST(StressRecords, TheStoreRefusesTheStressBlocks) {
    TempFolder folder;
    CVnResultFile file;
    ASSERT_EQ(file.OpenEx(CString((folder / "s.vn").string()), CVnDataFile::modeCalculate, CVnFileVersion::nVersion,
                          CVnDataFile::flagCreate),
              1);
    TraceCapture traces;
    CapturingSink sink;
    for (const char* key : {"VnStructElasticSingleStress", "VnStructElasticMainStress"}) {
        std::unique_ptr<CVnDataBlock> block(CVnBlockObjectManager::Inst().Create(key));
        auto* result = dynamic_cast<DataBlock*>(block.get());
        ASSERT_NE(result, nullptr) << key;
        if (auto* single = dynamic_cast<VnData::VnStructElasticSingleStress*>(result)) {
            single->SetAt(1, new VnData::VnElementElasticSingleStress);  // an empty block is never written
        }
        CVnDataIndex path;
        path.AddField(key);
        EXPECT_EQ(file.WriteObject(path, *result), 0) << key;
        EXPECT_EQ(file.GetBlockInfo(path), nullptr) << key;
        EXPECT_TRUE(traces.HasTrace(CString(key) + " 的存储形式尚未建立, 不能写入")) << key;
    }
    VnData::StressElementSection section;
    CVnBlockFile records;
    section.Write(&records);
    EXPECT_TRUE(records.IsFailed());
}

}  // namespace
