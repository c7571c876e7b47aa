// The stored forms of a composite component's elements, of the component
// and of a stage's components, against the files written by the code before
// their fields were tables.
#include <gtest/gtest.h>

#include "modelkeeper/cases/records/VnComponent.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectBlockGolden;

Vn::VnElement GoldenElement(int offset) {
    Vn::VnElement element;
    element.m_nLeftNode = offset + 1;
    element.m_nRightNode = offset + 2;
    element.m_nID = offset + 3;
    element.m_dLength = offset + 4.5;
    element.m_mapSlab["桥面板"] = offset + 5;
    element.m_mapSlab["A"] = offset + 6;
    return element;
}

// Every member set by hand, the derived ones to values of their own, so
// that the stored forms show each in its place.
Vn::VnComponent GoldenComponent() {
    Vn::VnComponent component;
    component.m_nStartMark = 2;
    component.m_nEndMark = 3;
    component.m_vecElement = {GoldenElement(100), GoldenElement(200)};
    component.m_dLcsStart = 4.25;
    component.m_dLcsEnd = 5.25;
    component.m_vecDistance = {0, 104.5, 309.5};
    component.m_vecSlabNo = {105, 106, 206};
    component.m_mapElementIndex = {{103, 0}, {203, 1}};
    return component;
}

Vn::VnComponents GoldenComponents() {
    Vn::VnComponents components;
    components.m_mapComponent["主梁"] = GoldenComponent();
    components.m_mapComponent["边梁"] = Vn::VnComponent();
    return components;
}

TEST(CompositeComponentGolden, BlocksAsWrittenBefore) {
    ExpectBlockGolden("compositecomponent/element.block", GoldenElement(100));
    ExpectBlockGolden("compositecomponent/component.block", GoldenComponent());
    ExpectBlockGolden("compositecomponent/components.block", GoldenComponents());
}

TEST(CompositeComponentGolden, ArchivesAsWrittenBefore) {
    Vn::VnElement element = GoldenElement(100);
    ExpectArchiveGolden("compositecomponent/element.archive", element);
    Vn::VnComponent component = GoldenComponent();
    ExpectArchiveGolden("compositecomponent/component.archive", component);
    Vn::VnComponents components = GoldenComponents();
    ExpectArchiveGolden("compositecomponent/components.archive", components);
}

TEST(CompositeComponentGolden, ReadsBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    Vn::VnComponents fromBlock;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("compositecomponent/components.block"), fromBlock));
    EXPECT_EQ(fromBlock, GoldenComponents());
    Vn::VnComponents fromArchive;
    EXPECT_EQ(LoadBytes(golden_files::Golden("compositecomponent/components.archive"),
                        [&](CArchive& ar) { fromArchive.Serialize(ar); }),
              0u);
    EXPECT_EQ(fromArchive, GoldenComponents());
}

// The comparison looks at every stored member.
TEST(CompositeComponentGolden, ComparisonTellsEveryMemberApart) {
    const Vn::VnComponent component = GoldenComponent();
    const auto differs = [&](auto change) {
        Vn::VnComponent other = component;
        change(other);
        return !(other == component);
    };
    EXPECT_TRUE(differs([](auto& c) { c.m_nStartMark = 0; }));
    EXPECT_TRUE(differs([](auto& c) { c.m_nEndMark = 0; }));
    EXPECT_TRUE(differs([](auto& c) { c.m_vecElement[1].m_mapSlab.clear(); }));
    EXPECT_TRUE(differs([](auto& c) { c.m_dLcsStart = 0; }));
    EXPECT_TRUE(differs([](auto& c) { c.m_dLcsEnd = 0; }));
    EXPECT_TRUE(differs([](auto& c) { c.m_vecDistance.pop_back(); }));
    EXPECT_TRUE(differs([](auto& c) { c.m_vecSlabNo.pop_back(); }));
    EXPECT_TRUE(differs([](auto& c) { c.m_mapElementIndex.clear(); }));
}

}  // namespace
