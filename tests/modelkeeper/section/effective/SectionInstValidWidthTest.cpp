#include <memory>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

CVND_SectionValidWidth WidthLine(const char* name, double top, const char* applies, int webAlign) {
    CVND_SectionValidWidth line;
    line.m_strName = name;
    line.m_TopPos.SetValue(top);
    line.m_strApplySubSect = applies;
    line.m_nWebAlign = webAlign;
    return line;
}

std::vector<CString> Names(const std::vector<CVND_SectionValidWidth>& lines) {
    std::vector<CString> names;
    for (const CVND_SectionValidWidth& line : lines) names.push_back(line.m_strName);
    return names;
}

}  // namespace

TEST(SectionInstValidWidth, LinesOfTheSubSectionSortedByTopPosition) {
    CVND_SectionInst instance;
    instance.m_vecValidWidth = {WidthLine("c", 3000, "", 2), WidthLine("a", 1000, "顶板;腹板", 3), WidthLine("x", 500, "底板", 2),
                                WidthLine("b", 1000.0000001, " , ", 2)};
    std::vector<CVND_SectionValidWidth> lines = {WidthLine("old", 0, "", 0)};
    instance.GetValidWidth(lines, "腹板");
    EXPECT_EQ(Names(lines), (std::vector<CString>{"a", "b", "c"}));
    EXPECT_EQ(lines[0].m_nWebAlign, 3);
    EXPECT_EQ(lines[0].m_nWebAlignOrg, 3);
    // A name must match a piece exactly.
    instance.GetValidWidth(lines, "腹");
    EXPECT_EQ(Names(lines), (std::vector<CString>{"b", "c"}));
}

TEST(SectionInstValidWidth, GirderModesCentreEveryWeb) {
    const char* const modes[] = {"钢梁", "组合梁-桥规", "钢-混组合梁"};
    for (const char* mode : modes) {
        CVND_SectionInst instance;
        instance.m_Basic.m_ValidWidthMode = mode;
        instance.m_vecValidWidth = {WidthLine("a", 0, "", 3)};
        std::vector<CVND_SectionValidWidth> lines;
        instance.GetValidWidth(lines, "");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].m_nWebAlign, 1) << mode;
        EXPECT_EQ(lines[0].m_nWebAlignOrg, 3) << mode;
    }
}

TEST(SectionInstValidWidth, CompositeIsTheShapeFlagOne) {
    CVND_SectionInst instance;
    EXPECT_FALSE(instance.IsCompositeSection());
    instance.set_shape(1);
    EXPECT_TRUE(instance.IsCompositeSection());
    instance.set_shape(3);
    EXPECT_FALSE(instance.IsCompositeSection());
}

TEST(VirtualCrossbeam, KeepsItsDimensionsThroughArchiveJsonAndCopy) {
    CVND_SubSection_VirtualCrossbeam beam;
    beam.m_Width.SetValue(1500.0);
    beam.m_Height.SetValue(CString("H"));
    beam.m_TopThickness.SetValue(250.0);
    beam.m_BottomThickness.SetValue(220.0);
    beam.m_WebThickness.SetValue(500.0);
    beam.m_ElementLength.SetValue(3000.0);
    beam.m_Center = CVND_SectionCoor("c", 10.0, 20.0, 0);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { beam.Serialize(ar); });
    CVND_SubSection_VirtualCrossbeam back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == bytes) << "stored again";
    stored_forms::ExpectSameJsonForm(beam, back);
    Json::Value value;
    beam.ToJsonValue(value);
    CVND_SubSection_VirtualCrossbeam fromJson;
    fromJson.FromJsonValue(value);
    stored_forms::ExpectSameStoredForms(beam, fromJson);
    std::unique_ptr<CVND_SubSection> clone(beam.Clone());
    ASSERT_TRUE(clone->IsKindOf(RUNTIME_CLASS(CVND_SubSection_VirtualCrossbeam)));
    stored_forms::ExpectSameStoredForms<CVND_SubSection>(beam, *clone);
    double outer = 0, inner = 1;
    EXPECT_TRUE(beam.GetPerimeter(outer, inner));
    EXPECT_DOUBLE_EQ(outer, 470);
    EXPECT_DOUBLE_EQ(inner, 0);
}
