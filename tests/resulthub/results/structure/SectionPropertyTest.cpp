#include <gtest/gtest.h>

#include <cstring>

#include "modelkeeper/RecordTestSupport.h"
#include "platform/shapes/CVnBoundingBox2D.h"
#include "resulthub/results/structure/CreepModule.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"
#include "resulthub/results/structure/StageElementProp.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::SectionPropBase;
using VnData::SectionProperty;

// Properties whose every value shows its place: value i is i + 1 + tag.
SectionPropBase Numbered(double tag) {
    SectionPropBase properties;
    double* values[] = {&properties.p0, &properties.p1, &properties.p2, &properties.p3,
                        &properties.p4, &properties.p5, &properties.p6, &properties.p7,
                        &properties.p8, &properties.p9, &properties.p10, &properties.p11};
    for (int i = 0; i < 12; ++i) *values[i] = i + 1 + tag;
    return properties;
}

// The stored list of a record cut to any size, as only a file can give it.
SectionProperty WithEntries(std::size_t count) {
    SectionProperty property;
    property.m_vecSectProp.assign(count, Numbered(0));
    return property;
}

TEST(SectionProperty, SetSectionPropFillsTheFullAndTheEffectiveSection) {
    const SectionPropBase p = Numbered(10);
    const SectionPropBase zero;

    SectionProperty fresh;  // one zero entry, for both flags
    ASSERT_EQ(fresh.m_vecSectProp.size(), 1u);
    EXPECT_EQ(fresh.GetSection(true), fresh.GetSection(false));
    SectionPropBase out = p;
    EXPECT_TRUE(fresh.GetSectionProp(false, out));
    EXPECT_EQ(out, zero);

    SectionProperty effective;  // a zero full section and p
    effective.SetSectionProp(false, p);
    ASSERT_EQ(effective.m_vecSectProp.size(), 2u);
    EXPECT_EQ(*effective.GetSection(false), p);
    EXPECT_EQ(*effective.GetSection(true), zero);

    SectionProperty emptied = WithEntries(0);  // the single entry p
    emptied.SetSectionProp(true, p);
    ASSERT_EQ(emptied.m_vecSectProp.size(), 1u);
    EXPECT_EQ(*emptied.GetSection(true), p);
    EXPECT_EQ(*emptied.GetSection(false), p);

    SectionProperty emptiedEffective = WithEntries(0);
    emptiedEffective.SetSectionProp(false, p);
    ASSERT_EQ(emptiedEffective.m_vecSectProp.size(), 2u);
    EXPECT_EQ(emptiedEffective.m_vecSectProp[0], zero);

    SectionProperty both;  // two entries: each flag replaces its own
    both.SetSectionProp(false, p);
    both.SetSectionProp(true, Numbered(20));
    both.SetSectionProp(false, Numbered(30));
    EXPECT_EQ(*both.GetSection(true), Numbered(20));
    EXPECT_EQ(*both.GetSection(false), Numbered(30));
}

TEST(SectionProperty, AListOfAnyOtherSizeHoldsNoProperties) {
    for (std::size_t count : {0u, 3u}) {
        SectionProperty property = WithEntries(count);
        EXPECT_EQ(property.GetSection(true), nullptr) << count;
        EXPECT_EQ(property.GetSection(false), nullptr) << count;
        SectionPropBase out = Numbered(5);
        EXPECT_FALSE(property.GetSectionProp(true, out));
        EXPECT_EQ(out, Numbered(5));
        VnData::NodeSimpleEffect effect;
        property.Fill(effect, false);
        EXPECT_FALSE(effect.IsValid());
    }
    SectionProperty three = WithEntries(3);
    three.SetSectionProp(true, Numbered(9));
    three.SetSectionProp(false, Numbered(9));
    EXPECT_EQ(three.m_vecSectProp, std::vector<SectionPropBase>(3, Numbered(0)));
}

TEST(SectionProperty, FillGivesTheQueryOrderOfTheChosenSection) {
    SectionProperty property;
    property.SetSectionProp(true, Numbered(0));
    property.SetSectionProp(false, Numbered(100));
    VnData::NodeSimpleEffect effect;
    property.Fill(effect, true);
    std::vector<double> values;
    ASSERT_TRUE(effect.GetTypeData(0, values));
    // area, Ix, Iy, J, shear areas, thickness, centroid, shear centre, warping
    EXPECT_EQ(values, (std::vector<double>{101, 104, 105, 106, 102, 103, 110, 107, 108, 111, 112, 109}));
    property.Fill(effect, false);
    EXPECT_EQ(effect.GetEffectData(0), 1.0);
}

TEST(SectionProperty, StoresEveryFieldInTheBlockOrder) {
    SectionProperty property;
    property.m_strName = "顶板";
    property.m_nSubSectID = 2;
    property.m_eMatType = VND_MAT_STEEL;
    property.m_strCheckType = "钢构件";
    property.m_nBasePart = 0;
    property.m_strMatCode = "Q345";
    property.m_dERatio = 6.1;
    property.m_dShearIx = 7;
    property.m_dShearDY = 8;
    property.SetSectionProp(false, Numbered(0));
    const Bytes expected = ByteBuilder()
                               .Int32(5).Int32(2)
                               .BlockText("顶板").BlockText("钢构件").BlockText("Q345")
                               .F64(6.1).Int32(0)
                               .U64(2).Append(BlockOf(SectionPropBase())).Append(BlockOf(Numbered(0)))
                               .F64s({7, 8, 0});
    EXPECT_EQ(BlockOf(property), expected);
    SectionProperty read = WithEntries(3);
    ASSERT_TRUE(ReadBlock(expected, read));
    EXPECT_EQ(BlockOf(read), expected);
    EXPECT_EQ(read.m_vecSectProp.size(), 2u);

    // A list count the block cannot hold fails before the list is sized.
    Bytes damaged = expected;
    const std::size_t countAt = 2 * 4 + (8 + 4) + (8 + 6) + (8 + 4) + 8 + 4;  // GBK names of 4, 6 and 4 bytes
    damaged.replace(countAt, 8, ByteBuilder().U64(1ull << 40).bytes());
    SectionProperty refused;
    CVnBlockFile file = BlockFileOf(damaged);
    EXPECT_FALSE(refused.Read(&file));
    EXPECT_TRUE(file.IsFailed());
    EXPECT_EQ(refused.m_vecSectProp.size(), 1u);
}

TEST(SectionProperty, ReportHasTheFullSectionTagsWithTheirLineBreakInside) {
    SectionProperty property;
    property.m_dShearIx = 2.5;
    property.m_dShearEc = 34500;
    const CString text = PrintedText([&] { property.Print(CVnBoundingBox2D()); });
    const CString section = PrintedText([&] { property.GetSection(true)->Print(CVnBoundingBox2D()); });
    EXPECT_EQ(text, Printed({"<有效截面>\n"}) + section + Printed({"</有效截面>\n", "<全截面\n>"}) + section +
                        Printed({"</全截面\n>", "<剪应力计算 Ix=\"2.5\" dY=\"0\" Ec=\"34500\"/>\n"}));
}

TEST(SectionPropBase, EdgeDistancesArePrintedOnlyWithAnOutline) {
    SectionPropBase properties;
    properties.p0 = 1.5;
    properties.p6 = 1;
    properties.p7 = 2;
    CVnBoundingBox2D box;
    box.Merge(CDblPoint(0, 0));
    box.Merge(CDblPoint(4, 3));
    const CString withBox = PrintedText([&] { properties.Print(box); });
    EXPECT_NE(withBox.Find("<m_dArea>1.500000E+00 </m_dArea>\n"), -1);
    EXPECT_NE(withBox.Find("<上边距>1.000000E+00</上边距>\n"), -1);
    EXPECT_NE(withBox.Find("<下边距>2.000000E+00</下边距>\n"), -1);
    EXPECT_NE(withBox.Find("<左边距>1.000000E+00</左边距>\n"), -1);
    EXPECT_NE(withBox.Find("<右边距>3.000000E+00</右边距>\n"), -1);
    const CString without = PrintedText([&] { properties.Print(CVnBoundingBox2D()); });
    EXPECT_EQ(without.Find("边距"), -1);
    EXPECT_EQ(without.Right(static_cast<int>(strlen("</形心位置>\n"))), CString("</形心位置>\n"));
}

TEST(StageElementProp, FindGivesTheChosenEndAndTheBlockReadsBackItsBytes) {
    VnData::StageElementProp block;
    block.m_mapElementProp[7].m_LeftProp.m_strName = "左";
    block.m_mapElementProp[7].m_RightProp.m_strName = "右";
    block.m_mapElementProp[-2].m_RightProp.SetSectionProp(false, Numbered(1));
    SectionProperty out;
    ASSERT_TRUE(block.Find(7, true, out));
    EXPECT_EQ(out.m_strName, CString("左"));
    ASSERT_TRUE(block.Find(7, false, out));
    EXPECT_EQ(out.m_strName, CString("右"));
    EXPECT_FALSE(block.Find(8, true, out));
    EXPECT_EQ(out.m_strName, CString("右"));

    for (const VnData::StageElementProp* stored : {&block, new VnData::StageElementProp}) {
        const Bytes bytes = BlockOf(*stored);
        VnData::StageElementProp read;
        CVnBlockFile file = BlockFileOf(bytes);
        read.Read(&file);
        EXPECT_FALSE(file.IsFailed());
        EXPECT_EQ(BlockOf(read), bytes);
        if (stored != &block) delete stored;
    }
    EXPECT_EQ(PrintedText([&] { block.Print(); }), CString());
}

TEST(CreepModule, AnElementsOwnPairIsSectionZeroAndAbsentSectionsAreNotFound) {
    VnData::ElementCreepModule element;
    element.m_Module = {3.45e4, 1.4e4};
    EXPECT_EQ(PrintedText([&] { element.Print(); }),
              Printed({"<截面 ID=\"0\" El=\"34500\" Gl=\"14000\" Er=\"0\" Gr=\"0\"/>\n"}));
    element.m_mapSection[3].m_Left = {1, 2};
    element.m_mapSection[3].m_Right = {5, 6};
    double e = -1;
    double g = -1;
    for (bool left : {true, false}) {
        ASSERT_TRUE(element.GetCreepModule(0, left, e, g));
        EXPECT_EQ(e, 3.45e4);
        EXPECT_EQ(g, 1.4e4);
    }
    ASSERT_TRUE(element.GetCreepModule(3, false, e, g));
    EXPECT_EQ(e, 5);
    EXPECT_EQ(g, 6);
    EXPECT_FALSE(element.GetCreepModule(4, true, e, g));
    EXPECT_EQ(e, 5);

    VnData::StructCreepModule stage;
    stage.m_mapElementModule[9] = element;
    EXPECT_TRUE(stage.GetCreepModule(9, 3, true, e, g));
    EXPECT_EQ(e, 1);
    EXPECT_FALSE(stage.GetCreepModule(10, 0, true, e, g));
    const Bytes expected = ByteBuilder()
                               .U64(1).Int32(9)
                               .F64s({3.45e4, 1.4e4}).U64(1).Int32(3).F64s({1, 2, 5, 6});
    EXPECT_EQ(BlockOf(stage), expected);
    VnData::StructCreepModule read;
    ASSERT_TRUE(ReadBlock(expected, read));
    EXPECT_EQ(BlockOf(read), expected);
    EXPECT_EQ(PrintedText([&] { stage.Print(); }),
              Printed({"<单元 ID=\"9\">\n", "<截面 ID=\"0\" El=\"34500\" Gl=\"14000\" Er=\"0\" Gr=\"0\"/>\n",
                       "<截面 ID=\"3\" El=\"1\" Gl=\"2\" Er=\"5\" Gr=\"6\"/>\n", "</单元>\n"}));
}

}  // namespace
