// Combined cable stresses at the cable's average stress point: an end
// without a combined stress gives 0, and only the left end's absence fails
// the query.
#include <gtest/gtest.h>

#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/vnelasticstress/VnElementElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "support/CapturingSink.h"
#include "support/results/FixtureBlocks.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using namespace section_fixtures;

constexpr unsigned kCable = 1;
constexpr unsigned kHalfCable = 2;

// Both ends of both cables hold the average stress point, id 1.
void AddCablePoints(VnData::SubStageStressSection& block) {
    block.Init(2);
    for (const unsigned element : {kCable, kHalfCable}) {
        auto* sections = new VnData::StressElementSection;
        for (const bool left : {true, false}) {
            auto points = std::make_unique<CVnStressPointSection>();
            points->m_vecPoint = {Point(1, "平均应力点", 1, 0.0)};
            points->m_vecPointName = {{{"平均应力点", 1}}};
            (left ? sections->m_pLeft : sections->m_pRight) = std::move(points);
        }
        block.SetAt(static_cast<int>(element), sections);
    }
}

VnData::VnPointElasticCombStress* Combined(double maximum, double minimum) {
    auto* point = new VnData::VnPointElasticCombStress;
    point->m_mapExtreme[1] = {maximum, minimum};
    return point;
}

// Cable 1 has 300 / 100 at its left end and 320 / 110 at its right end;
// cable 2 only the right end.
void AddCableStresses(VnData::VnStructElasticCombStress& block) {
    for (const unsigned element : {kCable, kHalfCable}) {
        auto* stresses = new VnData::VnElementElasticCombStress;
        stresses->m_LeftPoints.Init(1);
        stresses->m_RightPoints.Init(1);
        if (element == kCable) stresses->m_LeftPoints.SetAt(1, Combined(300.0, 100.0));
        stresses->m_RightPoints.SetAt(1, Combined(320.0, 110.0));
        block.SetAt(static_cast<int>(element), stresses);
    }
}

class CableQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBlocks();
        FixtureBlock<VnData::VnStructElasticCombStress>::Register("TestCableCombStresses");
    }

    void SetUp() override {
        ASSERT_EQ(File().OpenEx(CString((m_folder / "cables.vn").string()), CVnDataFile::modeCalculate,
                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        ASSERT_NE(HandOver<VnData::SubStageCheckSection>(
                      File(), CheckPath(0), [](VnData::SubStageCheckSection& block) { AddElements(block, "c"); }),
                  nullptr);
        ASSERT_NE(HandOver<VnData::SubStageStressSection>(File(), StressPath(0), AddCablePoints), nullptr);
        CVnDataIndex path;
        path.SetCombStress("索力", 0);
        ASSERT_NE(HandOver<VnData::VnStructElasticCombStress>(File(), path, AddCableStresses), nullptr);
    }

    CVnResultFile& File() { return *m_reader.GetResultFile(); }

    CapturingSink m_sink;
    TempFolder m_folder;
    SectionReader m_reader;
};

TEST_F(CableQueries, AnEndWithoutCombinedStressGivesZeroAndOnlyTheLeftOneFails) {
    const struct {
        unsigned element;
        int selector;
        bool result;
        double left, right;
    } rows[] = {
        {kCable, 1, true, 300.0, 320.0},
        {kCable, 2, true, 100.0, 110.0},  // an even selector takes the minimum
        {kCable, 0, true, 100.0, 110.0},  // so does any selector that is not odd and positive
        {kHalfCable, 1, false, 0.0, 320.0},
    };
    for (const auto& row : rows) {
        double left = -1.0;
        double right = -1.0;
        EXPECT_EQ(m_reader.GetCableCombStress(row.element, Comb(Vn::STAGE_OPERATION, 0, "索力", row.selector), left,
                                              right),
                  row.result)
            << row.element << " " << row.selector;
        EXPECT_EQ(left, row.left) << row.element << " " << row.selector;
        EXPECT_EQ(right, row.right) << row.element << " " << row.selector;
    }
    double left = -1.0;
    double right = -1.0;
    EXPECT_FALSE(m_reader.GetCableCombStress(9, Comb(Vn::STAGE_OPERATION, 0, "索力", 1), left, right));
    EXPECT_EQ(left, -1.0);  // untouched
}

}  // namespace
