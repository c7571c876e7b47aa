// The composite fill: the concrete, bars and stressed tendons of the C50
// rectangle reach the steel engine beside a folded-plate top plate, whose
// materials follow the others' ids.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/hostlink/HostLink.h"
#include "resulthub/sectchecker/CSteelVN_ExportEx.h"
#include "resulthub/sectchecker/SectionFillFixture.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/vnchecksection/CVnFoldedPlateCheckSection.h"
#include "resulthub/vnchecksection/SteelComponentInfo.h"

namespace {

Vn::VnStressPoint CompositeFillBarPoint(int id, int bar) {
    CString name;
    name.Format("[%d]", bar);
    Vn::VnStressPoint point(id, name, 1);
    point.m_MatInfo.m_MatType = VND_MAT_BAR;
    point.EnableSteel(true);
    point.m_pSteelData->m_nKind = bar;
    return point;
}

// The rectangle of the section fill with a Q345 top plate of 20 mm as its
// folded-plate part (sub-section 2, whose steel keeps a negative id), two
// bars, the point of bar 1, two stressed tendons and one not stressed.
struct CompositeFillFixture : SectionFillFixture {
    CompositeFillFixture() {
        section.m_mapSubSectMat[2] = -5;
        VnData::SectionPropBase gross = *section.m_WholeProp.GetSection(true);
        gross.p6 = 10;
        section.m_WholeProp.SetSectionProp(true, gross);
        section.m_vecBars = {SectionFillBar(1, 50, 4), SectionFillBar(2, 560, 2)};
        Vn::VnTendon unstressed = SectionFillTendon(5, 0, 150, 3);
        unstressed.SetSigmaP0andEf(0, 0);
        section.m_vecTendons = {SectionFillTendon(3, 60, 100, 3), unstressed, SectionFillTendon(4, -60, 100, 3)};
        Vn::VnLoop steel = section.m_vecWholeLoops.front();
        steel.m_nMatID = -5;
        steel.m_nSubSection = 2;
        section.m_vecWholeLoops.push_back(steel);
        points.m_vecPoint = {CompositeFillBarPoint(40, 1)};
        section.AttachStressPoint(&points);

        CVnFoldedPlateCheckSection& plates = section.m_mapFoldedPlate[2];
        plates.m_strSection = "组合梁";
        plates.m_strSubSection = "钢梁";
        plates.m_strMaterial = "Q345";
        Vn::VnMasterPlate& top = plates.m_mapMasterPlate[1];
        top.m_nID = 1;
        top.m_strName = "顶板";
        top.m_nType = Vn::VnMasterPlate::PLATE_TOP;
        top.m_dThickness = 20;
        top.m_vecPolyLine = {CVnPoint2D(-150, 610), CVnPoint2D(150, 610)};

        info.m_nCompMatOption = GuiFanConst::CAL_JTG_3362_2018;
        info.InitializeStress(40);
        Vn::SteelSubPoint entry;
        entry.m_dStress = 2.0;
        info.SetStress(Vn::VAR_SELF, 40, entry);
        entry.m_dStress = 3.0;
        info.SetStress(Vn::VAR_INITIAL, 40, entry);
    }

    const CSteelInput& SteelInput() const { return steel.GetInput(); }

    CVnStressPointSection points;
    Vn::SteelComponentInfo info;
    CSteelVN_ExportEx steel{&checker, nullptr, false};
};

TEST(CompositeFill, ConcreteBarsTendonsAndPlatesWithTheirMaterials) {
    CompositeFillFixture fixture;
    ASSERT_TRUE(fixture.checker.FillCompData(&fixture.section, &fixture.steel, fixture.info));
    const CSteelInput& input = fixture.SteelInput();

    EXPECT_DOUBLE_EQ(fixture.info.m_dCover1, 40.0);
    EXPECT_DOUBLE_EQ(fixture.info.m_dCover2, 50.0);
    EXPECT_DOUBLE_EQ(fixture.info.m_dCentroidX, -0.01);
    EXPECT_DOUBLE_EQ(fixture.info.m_dCentroidY, 0.3);
    EXPECT_FALSE(fixture.info.m_bInitFlag);
    ASSERT_EQ(fixture.info.m_vecPoints.size(), 1u);

    ASSERT_EQ(input.rbars.size(), 2u);
    const steel_rbar& bar = input.rbars[0];
    EXPECT_EQ(bar.id, 1);
    EXPECT_EQ(bar.matId, 2);
    EXPECT_DOUBLE_EQ(bar.diameter, 0.02);
    EXPECT_EQ(bar.group, 1);
    EXPECT_EQ(bar.number, 4);
    EXPECT_DOUBLE_EQ(bar.z, 0.05);
    ASSERT_EQ(input.rbsps.size(), 1u) << "only bar 1 has a point";
    EXPECT_EQ(input.rbsps[0].id, 40);
    EXPECT_EQ(input.rbsps[0].barId, 1);
    EXPECT_DOUBLE_EQ(input.rbsps[0].normalStress, -3.0) << "the self stress is off";
    EXPECT_EQ(fixture.checker.m_mapBarPoint.count(40), 1u);

    // The unstressed tendon is left out; the others take the ids after
    // the concrete (1) and the bars (2).
    ASSERT_EQ(input.pbars.size(), 2u);
    EXPECT_EQ(input.pbars[0].id, 3);
    EXPECT_EQ(input.pbars[0].matId, 3);
    EXPECT_EQ(input.pbars[1].id, 4);
    EXPECT_EQ(input.pbars[1].matId, 4);
    EXPECT_TRUE(input.pbars[0].bonded);
    EXPECT_DOUBLE_EQ(input.pbars[0].area, 1.4e-4);
    EXPECT_DOUBLE_EQ(input.pbars[0].sigma0, 1.3e9);
    EXPECT_DOUBLE_EQ(input.pbars[0].y, -0.06);
    EXPECT_EQ(input.pbars[0].strands, 7);

    // The steel loop takes the id reserved after the tendons (5), the
    // plate's material the next (6); no material 5 is passed.
    ASSERT_EQ(input.loops.size(), 2u);
    EXPECT_EQ(input.loops[0].matId, 1);
    EXPECT_DOUBLE_EQ(input.loops[0].points.front().first, 0.15);
    EXPECT_DOUBLE_EQ(input.loops[0].points.front().second, 0.0);
    EXPECT_EQ(input.loops[1].id, 2);
    EXPECT_EQ(input.loops[1].matId, 5);
    ASSERT_EQ(input.blocks.size(), 1u);
    EXPECT_EQ(input.blocks[0].matId, 6);
    std::vector<int> materials;
    for (const steel_mate& material : input.mates) materials.push_back(material.id);
    EXPECT_EQ(materials, (std::vector<int>{1, 2, 3, 4, 6}));
}

TEST(CompositeFill, BarPointTakesTheSelfStressWhenTheComponentCountsIt) {
    CompositeFillFixture fixture;
    fixture.info.m_bSelfStress = true;
    ASSERT_TRUE(fixture.checker.FillCompData(&fixture.section, &fixture.steel, fixture.info));
    ASSERT_EQ(fixture.SteelInput().rbsps.size(), 1u);
    EXPECT_DOUBLE_EQ(fixture.SteelInput().rbsps[0].normalStress, -5.0);
}

TEST(CompositeFill, BarWhosePointIsNotFoundByNameGetsTheEmptyPoint) {
    // Bar 2 has a point, but under another bar's name: the look-up's
    // fallback to bar 1's point is not taken, the record still goes to the
    // engine, with the empty point's id and no initial stress.
    CompositeFillFixture fixture;
    Vn::VnStressPoint misnamed = CompositeFillBarPoint(41, 2);
    misnamed.m_strName = "[9]";
    fixture.points.m_vecPoint.push_back(misnamed);
    ASSERT_TRUE(fixture.checker.FillCompData(&fixture.section, &fixture.steel, fixture.info));
    const std::vector<steel_rbsp>& records = fixture.SteelInput().rbsps;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].id, 1);
    EXPECT_EQ(records[1].barId, 2);
    EXPECT_DOUBLE_EQ(records[1].normalStress, 0.0);
    EXPECT_EQ(fixture.checker.m_mapBarPoint.count(41), 0u);
}

TEST(CompositeFill, PlainDetailReportGivesTheCovers) {
    CompositeFillFixture fixture;
    CVnResultHub::ThreadReportFormat format(0);
    fixture.checker.m_bDetail = true;
    ASSERT_TRUE(fixture.checker.FillCompData(&fixture.section, &fixture.steel, fixture.info));
    const std::vector<CString> texts = fixture.sink.Texts(hostlink::kMessageInformation);
    const auto first = std::find(texts.begin(), texts.end(), CString("保护层厚度C1:40\n"));
    ASSERT_NE(first, texts.end());
    ASSERT_NE(first + 1, texts.end());
    EXPECT_EQ(first[1], "保护层厚度C2:50\n");
}

TEST(CompositeFill, SectionWithoutFoldedPlateFillsNothing) {
    CompositeFillFixture fixture;
    fixture.section.m_mapFoldedPlate.clear();
    EXPECT_FALSE(fixture.checker.FillCompData(&fixture.section, &fixture.steel, fixture.info));
    EXPECT_TRUE(fixture.SteelInput().mates.empty());
    EXPECT_TRUE(fixture.SteelInput().rbars.empty());
    EXPECT_TRUE(fixture.info.m_bInitFlag);
}

}  // namespace
