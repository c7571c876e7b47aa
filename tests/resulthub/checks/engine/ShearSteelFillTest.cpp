// The shear reinforcement fill: hoops, the bars and tendons that cross the
// inclined section and those of the normal section, numbered as the
// engines take them, with the messages of hoops that cannot be passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "platform/hostlink/HostLink.h"
#include "resulthub/checks/engine/SectionFillFixture.h"

namespace {

Vn::VnVerSteel ShearSteelFillHoop(int kind, int legs, double diameter, double spacing) {
    Vn::VnVerSteel hoop;
    hoop.m_nValue = kind;
    hoop.m_nMatValue = 2;
    hoop.m_nLegs = legs;
    hoop.m_dDiameter = diameter;
    hoop.m_dSpacing = spacing;
    hoop.m_dLength = 0.5;
    return hoop;
}

Vn::VnSteelTendonInfo ShearSteelFillBar(bool bent, int bundles) {
    Vn::VnSteelTendonInfo item;
    item.m_nType = 1;
    item.m_strMaterial = "HRB400";
    item.m_dDiameter = 25;
    item.m_nRef1 = bundles;
    item.m_nRef2 = 2;
    item.m_bBent = bent ? 1 : 0;
    item.m_dAngle = std::numbers::pi / 4;
    item.m_nValue = 1;
    return item;
}

TEST(ShearSteelFill, HoopsAndTheirMessages) {
    SectionFillFixture fixture;
    CVnResultHub::ThreadReportFormat format(1);
    fixture.checker.m_bDetail = true;
    Vn::VnVerSteel alongY = ShearSteelFillHoop(1, 2, 12, 150);
    alongY.m_nOption = 0;
    alongY.m_dLength = -1;
    fixture.section.m_vecHoopSteel[0] = {ShearSteelFillHoop(1, 0, 10, 100), alongY, ShearSteelFillHoop(2, 0, 10, 0),
                                         ShearSteelFillHoop(1, 2, 10, -50), ShearSteelFillHoop(1, 2, 0, 100),
                                         ShearSteelFillHoop(3, 4, 10, 80), ShearSteelFillHoop(7, 2, 10, 80)};
    fixture.section.m_vecHoopSteel[1] = {ShearSteelFillHoop(1, 2, 10, 100)};
    fixture.checker.FillShearSteel(false, &fixture.section, &fixture.engine, GuiFanConst::CAL_JTG_3362_2018, 7, true);

    const CSectionInput& input = fixture.Input();
    // Only the hoop with legs of the list before strengthening is a tie hoop.
    ASSERT_EQ(input.tihps.size(), 1u);
    const obj_tihp& tie = input.tihps[0];
    EXPECT_EQ(tie.id, 2);
    EXPECT_EQ(tie.matId, 2);
    EXPECT_EQ(tie.phase, 1);
    EXPECT_TRUE(tie.directionY);
    EXPECT_EQ(tie.legs, 2);
    EXPECT_EQ(tie.relativeLength, 0.0);
    EXPECT_DOUBLE_EQ(tie.diameter, 0.012);
    EXPECT_DOUBLE_EQ(tie.spacing, 0.15);
    ASSERT_EQ(input.sphps.size(), 2u);
    EXPECT_EQ(input.sphps[0].id, 3);
    EXPECT_FALSE(input.sphps[0].spiral);
    EXPECT_EQ(input.sphps[0].legs, 1) << "zero spacing";
    EXPECT_EQ(input.sphps[0].spacing, 0.0);
    EXPECT_TRUE(input.sphps[1].spiral);
    EXPECT_EQ(input.sphps[1].legs, 4);
    EXPECT_DOUBLE_EQ(input.sphps[1].relativeLength, 0.5);

    const CapturingSink& sink = fixture.sink;
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, "箍筋ID=[1]的肢数=0,单元号=[7]的左截面"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "箍筋ID=[3]的分布间距=0,单元号=[7]的左截面"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "箍筋ID=[4]间距=-50<0,单元号=[7]的左截面"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "箍筋ID=[5]直径=0,该箍筋数据忽略,单元号=[7]的左截面"));
    const std::vector<CString> lines = sink.Texts(hostlink::kMessageInformation);
    const auto has = [&](const char* text) { return std::find(lines.begin(), lines.end(), CString(text)) != lines.end(); };
    EXPECT_TRUE(has("<连接箍筋  箍筋ID=\"1\" 材料ID=\"2\" 子截面ID=\"1\" 横向肢数=\"0\" 纵向布置的相对长度=\"0.5\" "
                    "直径=\"0.01\" 布置间距=\"0.1\"/>\n"))
        << "a tie hoop without legs is still dumped";
    EXPECT_FALSE(has("<加固前>\n"));
    EXPECT_TRUE(has("<抗剪钢筋和钢束>\n"));

    // Strengthened, the second list acts in phase 2.
    SectionFillFixture strengthened;
    strengthened.section.m_vecHoopSteel = fixture.section.m_vecHoopSteel;
    strengthened.checker.FillShearSteel(true, &strengthened.section, &strengthened.engine,
                                        GuiFanConst::CAL_JTG_3362_2018, 7, true);
    ASSERT_EQ(strengthened.Input().tihps.size(), 2u);
    EXPECT_EQ(strengthened.Input().tihps[1].id, 1);
    EXPECT_EQ(strengthened.Input().tihps[1].phase, 2);
}

TEST(ShearSteelFill, BarsAndTendonsAreNumberedAcrossTheLists) {
    SectionFillFixture fixture;
    Vn::VnSteelTendonInfo strand;
    strand.m_nKind = 9;
    strand.m_strMaterial = "钢绞线d=15.2_fpk=1860";
    strand.m_nIndex = SectionFillTendonMaterial;
    strand.m_nRef1 = 2;
    strand.m_dArea = 980;
    strand.m_nValue = 1;
    fixture.section.m_vecSteelTendonInfo = {ShearSteelFillBar(true, 3), ShearSteelFillBar(false, 1), strand};
    fixture.section.m_vecTendons = {SectionFillTendon(2, 0, 100, 3)};
    fixture.section.m_vecBars = {SectionFillBar(1, 50, 4)};
    fixture.checker.FillShearSteel(false, &fixture.section, &fixture.engine, GuiFanConst::CAL_JTG_3362_2018, 7, true);

    const CSectionInput& input = fixture.Input();
    ASSERT_EQ(input.bbars.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(input.bbars[i].id, i + 1);
    EXPECT_EQ(input.bbars[0].matId, 2);
    EXPECT_EQ(input.bbars[0].number, 2);
    EXPECT_DOUBLE_EQ(input.bbars[0].angle, 45.0);
    EXPECT_DOUBLE_EQ(input.bbars[0].diameter, 0.025);
    ASSERT_EQ(input.rbars.size(), 2u);
    EXPECT_EQ(input.rbars[0].id, 4);
    EXPECT_FALSE(input.rbars[0].valid);
    EXPECT_EQ(input.rbars[1].id, 5) << "the normal section's bar after the inclined ones";
    EXPECT_TRUE(input.rbars[1].valid);
    EXPECT_EQ(input.rbars[1].number, 4);

    // The straight strand crossing the crack adds no area of its own: the
    // tendons count from the normal section.
    ASSERT_EQ(input.pbars.size(), 1u);
    const obj_pbar& normal = input.pbars[0];
    EXPECT_EQ(normal.id, 5) << "tendon 2 after three inclined items";
    EXPECT_DOUBLE_EQ(normal.sigma0, 1.3e9);
    EXPECT_TRUE(normal.bonded);
    EXPECT_FALSE(normal.bentAtCrack);
    EXPECT_EQ(fixture.checker.m_mapTendonMat[normal.matId], SectionFillTendonMaterial);
}

// A tendon of the normal section that the crack crosses where it is bent
// resists as Apb: its record says so, and the ratio P leaves it out.
TEST(ShearSteelFill, ATendonBentAtTheCrackIsMarkedInTheNormalSection) {
    SectionFillFixture fixture;
    Vn::VnSteelTendonInfo bent;
    bent.m_nKind = 2;
    bent.m_strMaterial = "钢绞线d=15.2_fpk=1860";
    bent.m_nIndex = SectionFillTendonMaterial;
    bent.m_dArea = 980;
    bent.m_bBent = 1;
    bent.m_dAngle = 0.1;
    fixture.section.m_vecSteelTendonInfo = {bent};
    fixture.section.m_vecTendons = {SectionFillTendon(2, 0, 100, 3), SectionFillTendon(3, 0, 100, 3)};
    fixture.checker.FillShearSteel(false, &fixture.section, &fixture.engine, GuiFanConst::CAL_JTG_3362_2018, 7, true);
    const CSectionInput& input = fixture.Input();
    ASSERT_EQ(input.pints.size(), 1u);
    ASSERT_EQ(input.pbars.size(), 2u);
    EXPECT_TRUE(input.pbars[0].bentAtCrack) << "tendon 2";
    EXPECT_FALSE(input.pbars[1].bentAtCrack) << "tendon 3";
}

// The material table answers all bits set for a name it lacks; taken as a
// check-material id it left no id above it for the strand's material.
TEST(ShearSteelFill, BarOfAnUnknownMaterialIsLeftOut) {
    SectionFillFixture fixture;
    Vn::VnSteelTendonInfo unknown = ShearSteelFillBar(false, 1);
    unknown.m_strMaterial = "HRB999";
    fixture.section.m_vecSteelTendonInfo = {unknown};
    fixture.section.m_vecTendons = {SectionFillTendon(2, 0, 100, 3)};
    fixture.checker.FillShearSteel(false, &fixture.section, &fixture.engine, GuiFanConst::CAL_JTG_3362_2018, 7, true);
    EXPECT_TRUE(fixture.Input().rbars.empty());
    ASSERT_EQ(fixture.Input().pbars.size(), 1u);
    EXPECT_EQ(fixture.Input().pbars[0].matId, 1);
}

TEST(ShearSteelFill, ExternalAndBentTendonsAndVerticalBars) {
    SectionFillFixture fixture;
    Vn::VnLongitudinalTendon external = fixture.hub.m_Tables.m_mapTendon[SectionFillTendonMaterial];
    external.m_bExternal = 1;
    external.m_dExternalLimit = 1000;
    external.m_strTypeName = "EXT";
    fixture.hub.m_Tables.m_mapTendon[21] = external;
    external.m_dExternalLimit = 0;
    external.m_strTypeName = "EXT0";
    fixture.hub.m_Tables.m_mapTendon[22] = external;
    Vn::VnSteelTendonInfo outside;
    outside.m_nKind = 4;
    outside.m_strMaterial = "钢绞线d=15.2_fpk=1860";
    outside.m_nIndex = 21;
    outside.m_nRef1 = 2;
    outside.m_dArea = 1960;
    outside.m_dAngle = std::numbers::pi / 6;
    Vn::VnSteelTendonInfo unstressed = outside;
    unstressed.m_nIndex = 22;
    Vn::VnSteelTendonInfo bent = outside;
    bent.m_nIndex = SectionFillTendonMaterial;
    bent.m_bBent = 1;
    fixture.section.m_vecSteelTendonInfo = {outside, unstressed, bent};
    Vn::VnVerSteel vertical;
    vertical.m_nMatValue = SectionFillTendonMaterial;
    vertical.m_strMaterial = "钢绞线d=15.2_fpk=1860";
    vertical.m_nLegs = 2;
    vertical.m_dArea = 140;
    vertical.m_dSpacing = 500;
    vertical.m_dLength = 2;
    fixture.section.m_vecHoopSteelExtra = {vertical};
    fixture.checker.FillShearSteel(false, &fixture.section, &fixture.engine, GuiFanConst::CAL_JTG_3362_2018, 7, true);

    const CSectionInput& input = fixture.Input();
    ASSERT_EQ(input.vbars.size(), 1u);
    EXPECT_EQ(input.vbars[0].id, 1);
    EXPECT_EQ(input.vbars[0].phase, 0);
    EXPECT_DOUBLE_EQ(input.vbars[0].area, 1.4e-4);
    EXPECT_DOUBLE_EQ(input.vbars[0].spacing, 0.5);
    EXPECT_DOUBLE_EQ(input.vbars[0].relativeLength, 2.0);
    ASSERT_EQ(input.pexts.size(), 1u) << "an external tendon without stress is left out";
    EXPECT_EQ(input.pexts[0].id, 1);
    EXPECT_DOUBLE_EQ(input.pexts[0].stress, 1e9);
    EXPECT_EQ(input.pexts[0].number, 2);
    EXPECT_DOUBLE_EQ(input.pexts[0].area, 1.96e-3);
    EXPECT_DOUBLE_EQ(input.pexts[0].angle, 30.0);
    ASSERT_EQ(input.pints.size(), 1u);
    EXPECT_EQ(input.pints[0].id, 3);
    EXPECT_FALSE(input.pints[0].compressed);
}

}  // namespace
