#include <memory>

#include <gtest/gtest.h>

#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "support/CapturingSink.h"
#include "support/bytes/StoredForms.h"

namespace {

std::unique_ptr<CVND_SubSection> TransferPart(const char* name, int webId = 0) {
    auto part = std::make_unique<CVND_SubSection>();
    part->m_strName = name;
    part->m_nCorrugatedWebId = webId;
    return part;
}

CVND_SectionStressPoint StressPoint(const char* name, const char* applies) {
    CVND_SectionStressPoint point;
    point.m_strName = name;
    point.m_ApplySect = applies;
    point.m_X.SetValue(CString("zx"));
    point.m_Y.SetValue(CString("zy"));
    return point;
}

std::vector<CString> PointNames(const CVND_SubSection& part) {
    std::vector<CString> names;
    for (const CVND_SectionStressPoint& point : part.m_StressPointList) names.push_back(point.m_strName);
    return names;
}

TEST(SectionTransfer, AlignmentWordsBecomeFormulas) {
    struct Case {
        bool horizontal;
        const char* text;
        const char* formula;
    };
    const Case cases[] = {
        {true, "左对齐", "Cmin"}, {true, "左侧", "Cmin"},   {true, "右对齐", "Cmax"},  {true, "右侧", "Cmax"},
        {true, "居中", "cx"},     {true, "中点", "cx"},     {true, "形心", "scx"},     {true, "Cmin+100", "Cmin+100"},
        {false, "顶对齐", "Hmax"}, {false, "顶缘", "Hmax"}, {false, "底对齐", "Hmin"}, {false, "底缘", "Hmin"},
        {false, "居中", "(Hmax+Hmin)*0.5"}, {false, "中点", "(Hmax+Hmin)*0.5"}, {false, "形心", "scy"},
        {false, "左侧", "左侧"},
    };
    for (const Case& row : cases) {
        CVND_Section section;
        SectionCoorValue& value = row.horizontal ? section.m_Basic.m_X : section.m_Basic.m_Y;
        value.SetValue(CString(row.text));
        CVND_SectionInst instance;
        section.Transfer(&instance);
        const SectionCoorValue& resolved = row.horizontal ? instance.m_Basic.m_X : instance.m_Basic.m_Y;
        EXPECT_EQ(resolved.m_strValue, row.formula) << row.text;
        EXPECT_EQ(value.m_strValue, row.text) << "the template keeps its word";
    }
    // A number is never rewritten.
    CVND_Section section;
    section.m_Basic.m_X.SetValue(12.0);
    section.m_Basic.m_X.m_strValue = "左侧";
    CVND_SectionInst instance;
    section.Transfer(&instance);
    EXPECT_EQ(instance.m_Basic.m_X.m_strValue, "左侧");
}

TEST(SectionTransfer, CentroidAndAlignmentSeatsAreAppendedOnce) {
    CVND_Section section;
    section.m_vecSeat.resize(1);
    section.m_vecSeat[0].m_Name = "S1";
    section.m_Basic.m_X.SetValue(CString("居中"));
    section.m_Basic.m_Y.SetValue(-50.0);
    CVND_SectionInst instance;
    section.Transfer(&instance);
    section.Transfer(&instance);
    ASSERT_EQ(instance.m_vecSeat.size(), 3u);
    const CVND_SectionSeat& centroid = instance.m_vecSeat[1];
    EXPECT_EQ(centroid.m_Name, "质心");
    EXPECT_EQ(centroid.m_X.m_strValue, "scx");
    EXPECT_EQ(centroid.m_Y.m_strValue, "scy");
    EXPECT_EQ(centroid.id(), static_cast<unsigned>(-3));
    const CVND_SectionSeat& alignment = instance.m_vecSeat[2];
    EXPECT_EQ(alignment.m_Name, "对齐点");
    EXPECT_EQ(alignment.m_X.m_strValue, "cx");
    EXPECT_TRUE(alignment.m_Y.IsNumber());
    EXPECT_DOUBLE_EQ(alignment.m_Y.m_dValue, -50);
    EXPECT_EQ(alignment.id(), static_cast<unsigned>(-2));
    EXPECT_EQ(section.m_vecSeat.size(), 1u);
    EXPECT_EQ(instance.GetSection(), &section);
}

TEST(SectionTransfer, StressPointsReachTheSubSectionsTheyName) {
    CVND_Section section;
    section.m_vecSubSection.push_back(TransferPart("A"));
    section.m_vecSubSection.push_back(TransferPart("B"));
    section.m_vecSubSection.push_back(TransferPart("C"));
    section.m_vecSubSection[2]->m_vecConsPoint.resize(1);
    section.m_vecSubSection[2]->m_vecConsPoint[0].m_strName = "A";
    section.m_vecSubSection.push_back(TransferPart(""));
    section.m_vecSubSection.push_back(TransferPart("W", 4));
    section.m_vecStressPoint = {StressPoint("P1", "A;B"), StressPoint("P2", ""), StressPoint("P3", ";; ,")};
    // What an earlier transfer left is not kept.
    CVND_SectionInst instance;
    instance.AddSubSection(TransferPart("old"));
    CapturingSink sink;
    section.Transfer(&instance);
    ASSERT_EQ(instance.GetSubSectionCount(), 5);
    const std::vector<CString> named = {"P1", "P2", "P3"};
    const std::vector<CString> unnamed = {"P2", "P3"};
    EXPECT_EQ(PointNames(*instance.GetSubSection(0)), named);
    EXPECT_EQ(PointNames(*instance.GetSubSection(1)), named);
    EXPECT_EQ(PointNames(*instance.GetSubSection(2)), named);
    EXPECT_EQ(PointNames(*instance.GetSubSection(3)), unnamed);
    EXPECT_TRUE(instance.GetSubSection(4)->m_StressPointList.empty());
    const CVND_SectionStressPoint& arrived = instance.GetSubSection(0)->m_StressPointList[0];
    EXPECT_EQ(arrived.m_X.m_strValue, "scx");
    EXPECT_EQ(arrived.m_Y.m_strValue, "scy");
    EXPECT_EQ(section.m_vecStressPoint[0].m_X.m_strValue, "zx");
    EXPECT_TRUE(section.m_vecSubSection[0]->m_StressPointList.empty());
    // A template outside the section table warns no one.
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(SectionTransfer, PointsAimedAtACorrugatedWebAreWarnedAbout) {
    CVNM_Section entry;
    entry.SetName("波形梁");
    entry.SetRelationPointer();
    CVND_Section& section = *entry.GetSectionData();
    section.m_vecSubSection.push_back(TransferPart("W", 4));
    section.m_vecSubSection.push_back(TransferPart("T"));
    section.m_vecStressPoint = {StressPoint("P1", "W,T")};
    section.m_bCorrugatedWebSection = true;
    CapturingSink sink;
    CVND_SectionInst instance;
    section.Transfer(&instance);
    EXPECT_TRUE(sink.Contains(1, "截面[波形梁]中波形钢腹板子截面上定义的应力点无效"));
    EXPECT_TRUE(instance.GetSubSection(0)->m_StressPointList.empty());
    EXPECT_EQ(instance.GetSubSection(1)->m_StressPointList.size(), 1u);
    EXPECT_TRUE(instance.m_bCorrugatedWebSection);

    // The flag reaches the instance only with a web among the sub-sections.
    section.m_vecSubSection.erase(section.m_vecSubSection.begin());
    section.Transfer(&instance);
    EXPECT_FALSE(instance.m_bCorrugatedWebSection);
}

TEST(SectionTransfer, InstallRecordsAreTheTemplatesOrOnePerSubSection) {
    CVND_Section section;
    section.m_vecSubSection.push_back(TransferPart("A"));
    section.m_vecSubSection.push_back(TransferPart(""));
    CVND_SectionInst instance;
    section.Transfer(&instance);
    ASSERT_EQ(instance.m_vecSubSectionInstall.size(), 2u);
    stored_forms::ExpectSameStoredForms(CVND_SubSectionInstall("A", 1, 0), instance.m_vecSubSectionInstall[0]);
    stored_forms::ExpectSameStoredForms(CVND_SubSectionInstall("主截面", 1, 0), instance.m_vecSubSectionInstall[1]);

    section.m_vecSubSectionInstall = {CVND_SubSectionInstall("A", 3, 2)};
    section.Transfer(&instance);
    ASSERT_EQ(instance.m_vecSubSectionInstall.size(), 1u);
    EXPECT_EQ(instance.m_vecSubSectionInstall[0].m_nInstallIndex, 3);
    instance.BuildSubSectionList();
    EXPECT_EQ(instance.m_vecSubSectionInstall.size(), 1u);
}

TEST(SectionTransfer, RecordsRibsAndPropertiesAreCopied) {
    CVND_Section section;
    section.m_vecRib.push_back(std::make_unique<CVND_UShapeRib>());
    section.m_mapProperty = {{"面积A", "2"}};
    section.m_nSectionKind = -999;
    section.m_vecIsotherm.resize(2);
    section.m_vecConsPoint.resize(1);
    section.m_vecAnchorPoint.resize(1);
    section.m_mapNameTexts["x"] = {};
    CVND_SectionInst instance;
    instance.m_vecRib.push_back(std::make_unique<CVND_PlateRib>());
    section.Transfer(&instance);
    ASSERT_EQ(instance.m_vecRib.size(), 1u);
    EXPECT_NE(dynamic_cast<CVND_UShapeRib*>(instance.m_vecRib[0].get()), nullptr);
    EXPECT_EQ(instance.m_mapUserProperty, section.m_mapProperty);
    EXPECT_EQ(instance.m_nSectionKind, -999);
    EXPECT_EQ(instance.m_vecIsotherm.size(), 2u);
    EXPECT_EQ(instance.m_vecConsPoint.size(), 1u);
    EXPECT_EQ(instance.m_vecAnchorPoint.size(), 1u);
    section.Transfer(nullptr);
    section.Transfer_StressPoint(nullptr);
}

TEST(SectionTransfer, InstancePrefixAndMainSubSection) {
    CVND_SectionInst instance;
    instance.m_Basic.SetName("T梁");
    EXPECT_EQ(instance.GetCompElementPrefix(), "");
    EXPECT_EQ(instance.GetMainSubSection(), nullptr);
    instance.AddSubSection(TransferPart("A"));
    instance.AddSubSection(TransferPart("B"));
    instance.GetSubSection(1)->m_bMainSection = 1;
    EXPECT_EQ(instance.GetMainSubSection(), instance.GetSubSection(1));
}

}  // namespace
