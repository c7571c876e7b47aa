// The reference lines of block copies and mirrors: which lines a member is
// bound to, how a copy's points follow the lines of the same rank, and the
// stored form of a group.
#include <gtest/gtest.h>

#include "rebardesk/core/CSteelRefDataTemplateGroup.h"
#include "rebardesk/core/CTemplateObjectManager.h"
#include "rebardesk/core/TemplateBindings.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/rebar/RebarEditor.h"

namespace {

// Vertical lines at 0, 5 and 20 about the source and at 100, 105, 120 and
// 130 about the copies, between edges at y = ±1000 (horizontal lines, which
// bind no X name).
CReferencePlaneGroup BindingTestGroup() {
    std::vector<CGeneralConstructionLine> lines;
    for (const auto& [name, x] : std::vector<std::pair<const char*, double>>{
             {"A0", 0}, {"A5", 5}, {"A20", 20}, {"B100", 100}, {"B105", 105}, {"B120", 120}, {"B130", 130}})
        lines.push_back(RebarTestLine(name, 1, {x, -1000}, {x, 1000}));
    lines.push_back(RebarTestLine("顶缘线", 2, {-200, 1000}, {300, 1000}));
    lines.push_back(RebarTestLine("底缘线", 2, {-200, -1000}, {300, -1000}));
    CReferencePlaneGroup group;
    group.AddReferencePlane("立面", lines);
    return group;
}

class TemplateBindings : public ::testing::Test {
protected:
    TemplateBindings() : m_editor(false, BindingTestGroup()) {
        m_plane = m_editor.PlaneOf(m_editor.AddViewport("立面", "立面布置", "立面"));
    }

    CRefLinePoint Point(const char* xLine, double xOffset, int flag = 0) {
        CRefLinePoint point;
        point.SetOwner(m_editor.document, m_plane);
        point.SetRefLines(xLine, "底缘线", xOffset, 60);
        point.SetFlag(flag);
        return point;
    }
    // A bar over the three source lines, 3 right of A5 in the middle, the
    // first point marked.
    unsigned SourceBar() {
        auto* bar = new CLMSteelRefDataObject;
        bar->SetName("ZJ1");
        bar->SetRefPlaneKey(m_plane);
        bar->m_vecControlPoint = {Point("A0", 0, 1), Point("A5", 3), Point("A20", 0)};
        bar->m_vecSpacing = {100, 150};
        auto* item = new CSteelSectionItemRefObject;
        item->SetName("A");
        item->m_Instance.SetItemName("A");
        item->m_Instance.SetInstanceKey("11@0");
        item->m_strOwner = "ZJ1";
        bar->m_vecSectionItemID = {m_editor.document->Add(item, true)};
        return m_editor.document->Add(bar, true);
    }
    const CLMSteelRefDataObject& Bar(int id) const {
        return *dynamic_cast<const CLMSteelRefDataObject*>(m_editor.document->Find(static_cast<unsigned>(id)));
    }
    static std::vector<double> Positions(const RefLineBindings& bindings) {
        std::vector<double> positions;
        for (const RefLineLocation& location : bindings) positions.push_back(location.m_dPosition);
        return positions;
    }

    RebarEditor m_editor;
    unsigned m_plane = 0;
};

TEST_F(TemplateBindings, ASourceIsBoundToTheLinesBetweenItsPointsAndItsBase) {
    const unsigned id = SourceBar();
    RefLineBindings bindings;
    ComputeBindings(m_editor.document->Find(id), {10, 0}, bindings);
    EXPECT_EQ(Positions(bindings), (std::vector<double>{0, 5, 20}));
    ASSERT_EQ(bindings.size(), 3u);
    EXPECT_EQ(bindings[1].m_vecNames, (std::vector<CString>{"A5"}));
    // A base beyond the lines widens the range to it (within 1.0).
    ComputeBindings(m_editor.document->Find(id), {99, 0}, bindings);
    EXPECT_EQ(Positions(bindings), (std::vector<double>{0, 5, 20, 100}));
}

TEST_F(TemplateBindings, ACopyFollowsTheLinesOfTheSameRankAroundItsBase) {
    const unsigned id = SourceBar();
    CSteelRefDataTemplateGroup group;
    group.SetSourceObject(dynamic_cast<CDrawableObject*>(m_editor.document->Find(id)), {10, 0}, 0);
    const int copyID = group.CreateCopy(m_editor.document, m_plane, {110, 0});
    ASSERT_GT(copyID, 0);
    ASSERT_EQ(group.GetCopies().size(), 1u);
    EXPECT_EQ(Positions(group.GetCopies()[0].m_vecBindings), (std::vector<double>{100, 105, 120}));

    // Each point keeps its offset from the line of its line's rank: 3 right
    // of A5 becomes 3 right of B105.
    const CLMSteelRefDataObject& copy = Bar(copyID);
    const struct {
        const char* line;
        double offset;
        double x;
    } rows[] = {{"B100", 0, 100}, {"B105", 3, 108}, {"B120", 0, 120}};
    ASSERT_EQ(copy.m_vecControlPoint.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.m_vecControlPoint[i].GetXRefLineName(), CString(rows[i].line)) << i;
        EXPECT_DOUBLE_EQ(copy.m_vecControlPoint[i].GetXOffset(), rows[i].offset) << i;
        EXPECT_DOUBLE_EQ(copy.m_vecControlPoint[i].GetPoint().x, rows[i].x) << i;
    }
    EXPECT_EQ(copy.m_vecSpacing, (std::vector<double>{100, 150}));
    // Named after its source, marked as a copy, with section items of its
    // own.
    EXPECT_EQ(copy.GetName(), CString("ZJ1_CO1"));
    EXPECT_EQ(copy.m_nLinkState, -1);
    ASSERT_EQ(copy.m_vecSectionItemID.size(), 1u);
    EXPECT_NE(copy.m_vecSectionItemID[0], Bar(static_cast<int>(id)).m_vecSectionItemID[0]);
    const auto* item =
        dynamic_cast<const CSteelSectionItemRefObject*>(m_editor.document->Find(copy.m_vecSectionItemID[0]));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_strOwner, CString("ZJ1_CO1"));
    EXPECT_EQ(item->m_Instance.GetInstanceKey(), CString("11@0"));
}

TEST_F(TemplateBindings, AMirrorTakesTheRanksFromTheOtherSideAndTurnsTheOffsetsRound) {
    const unsigned id = SourceBar();
    CSteelRefDataTemplateGroup group;
    group.SetSourceObject(dynamic_cast<CDrawableObject*>(m_editor.document->Find(id)), {10, 0}, 1);
    const int copyID = group.CreateCopy(m_editor.document, m_plane, {110, 0});
    ASSERT_GT(copyID, 0);
    // One line left of the base and two right: 105 | 120, 130, reversed.
    EXPECT_EQ(Positions(group.GetCopies()[0].m_vecBindings), (std::vector<double>{130, 120, 105}));

    // The points run the other way: A20, A5 (3 right), A0 become B105,
    // B120 (3 left), B130; A0's mark moves from the last point to the one
    // before it.
    const CLMSteelRefDataObject& copy = Bar(copyID);
    const struct {
        const char* line;
        double offset;
        double x;
        int flag;
    } rows[] = {{"B105", 0, 105, 0}, {"B120", -3, 117, 1}, {"B130", 0, 130, 0}};
    ASSERT_EQ(copy.m_vecControlPoint.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.m_vecControlPoint[i].GetXRefLineName(), CString(rows[i].line)) << i;
        EXPECT_DOUBLE_EQ(copy.m_vecControlPoint[i].GetXOffset(), rows[i].offset) << i;
        EXPECT_DOUBLE_EQ(copy.m_vecControlPoint[i].GetPoint().x, rows[i].x) << i;
        EXPECT_EQ(copy.m_vecControlPoint[i].GetFlag(), rows[i].flag) << i;
    }
    EXPECT_EQ(copy.m_vecSpacing, (std::vector<double>{-150, -100}));
    EXPECT_EQ(copy.GetName(), CString("ZJ1_MI1"));
}

TEST_F(TemplateBindings, AShortSideBorrowsTheNearestLinesOfTheOther) {
    const RefLineBindings source = {{0, "A0"}, {5, "A5"}, {20, "A20"}};
    RefLineBindings copy;
    // Nothing left of -50: the two left ranks and the right one all come
    // from the right, A0 twice.
    MapBindings(m_editor.document, m_plane, {10, 0}, source, {-50, 0}, copy, 0);
    EXPECT_EQ(Positions(copy), (std::vector<double>{0, 5, 0}));
    // Nothing right of 200: the right rank is the last line on the left.
    MapBindings(m_editor.document, m_plane, {10, 0}, source, {200, 0}, copy, 0);
    EXPECT_EQ(Positions(copy), (std::vector<double>{120, 130, 130}));
    // A line standing at the copy's base counts left in a copy (100, 105 |
    // 120), right in a mirror (100 | 105, 120, reversed).
    MapBindings(m_editor.document, m_plane, {10, 0}, source, {105, 0}, copy, 0);
    EXPECT_EQ(Positions(copy), (std::vector<double>{100, 105, 120}));
    MapBindings(m_editor.document, m_plane, {10, 0}, source, {105, 0}, copy, 1);
    EXPECT_EQ(Positions(copy), (std::vector<double>{120, 105, 100}));
    // A plane the cache does not hold binds nothing.
    MapBindings(m_editor.document, 9999, {10, 0}, source, {110, 0}, copy, 0);
    EXPECT_TRUE(copy.empty());
}

// Into a plane the viewport cache does not hold the copy has no bindings:
// its points lose the source's line names and keep their plain offsets
// (0, 3, 0), not the offsets shifted by the 100 between the bases.
TEST_F(TemplateBindings, ACopyIntoAPlaneWithoutCachedLinesKeepsNoSourceLine) {
    const unsigned id = SourceBar();
    CSteelRefDataTemplateGroup group;
    group.SetSourceObject(dynamic_cast<CDrawableObject*>(m_editor.document->Find(id)), {10, 0}, 0);
    const unsigned uncached = 9999;
    const int copyID = group.CreateCopy(m_editor.document, uncached, {110, 0});
    ASSERT_GT(copyID, 0);
    ASSERT_EQ(group.GetCopies().size(), 1u);
    EXPECT_TRUE(group.GetCopies()[0].m_vecBindings.empty());
    const CLMSteelRefDataObject& copy = Bar(copyID);
    const double offsets[] = {0, 3, 0};
    ASSERT_EQ(copy.m_vecControlPoint.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy.m_vecControlPoint[i].GetXRefLineName(), CString()) << i;
        EXPECT_DOUBLE_EQ(copy.m_vecControlPoint[i].GetXOffset(), offsets[i]) << i;
    }
}

TEST(TemplateBindingNames, ALineMapsByItsRankOnlyWhenBothListsAreAsLong) {
    const RefLineBindings source = {{0, "A0"}, {5, "A5"}};
    RefLineLocation unnamed;
    unnamed.m_dPosition = 105;
    const struct {
        const char* name;
        RefLineBindings copy;
        const char* mapped;
    } rows[] = {
        {"A5", {{100, "B100"}, {105, "B105"}}, "B105"},
        {"A5", {{100, "B100"}}, "A5"},                // fewer lines: unchanged
        {"左端线", {{100, "B100"}, {105, "B105"}}, ""},  // not among the source's
        {"A5", {{100, "B100"}, unnamed}, ""},
        {"A5", {}, ""},  // a copy bound to no line keeps no source name
    };
    for (const auto& row : rows) EXPECT_EQ(MapRefLineName(row.name, source, row.copy), CString(row.mapped)) << row.name;
    EXPECT_EQ(MapRefLineName("A0", {}, {}), CString());
}

TEST(TemplateBindingNames, LocationsAreTheSameByPositionAndNamesInOrder) {
    RefLineLocation twoNames(5, "A5");
    twoNames.m_vecNames.push_back("C5");
    RefLineLocation swapped(5, "C5");
    swapped.m_vecNames.push_back("A5");
    EXPECT_FALSE(twoNames.IsSame(RefLineLocation(5, "A5")));
    RefLineLocation near = twoNames;
    near.m_dPosition = 5 + 5e-7;
    EXPECT_TRUE(twoNames.IsSame(near));
    near.m_dPosition = 5 + 2e-6;
    EXPECT_FALSE(twoNames.IsSame(near));
    EXPECT_FALSE(twoNames.IsSame(swapped));
    EXPECT_TRUE(twoNames.Contains("C5"));
    EXPECT_FALSE(twoNames.Contains("c5"));
    EXPECT_TRUE(SameBindings({twoNames, swapped}, {twoNames, swapped}));
    EXPECT_FALSE(SameBindings({twoNames}, {twoNames, swapped}));
    // Lines at one position (within 1e-6) share a location.
    RefLineBindings bindings;
    AddBindingLine(bindings, 5, "A5");
    AddBindingLine(bindings, 5 + 5e-7, "C5");
    AddBindingLine(bindings, 6, "D6");
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_TRUE(bindings[0].IsSame(twoNames));
}

TEST(TemplateGroupArchive, AGroupKeepsItsProxiesAndTheirTemplateNames) {
    // The framework part, version, the source proxy (version, base, mirror,
    // template name, id, name, one location of two names), two copies.
    const auto proxy = [](ByteBuilder& builder, double x, int mirror, const char* tag, int id, const char* name) {
        builder.Int32(1).Double(x).Double(0).Int32(mirror).Text(tag).Int32(id).Text(name).Int32(1);
        builder.Int32(1).Double(x).Int32(2).Text("A").Text("B");
    };
    CSteelRefDataTemplateGroup frame;
    ByteBuilder builder;
    builder.Append(StoreBytes([&](CArchive& ar) { frame.CRefDataObject::Serialize(ar); }));
    builder.Int32(1);
    proxy(builder, 10, 1, "{S}", 3, "GJ1");
    builder.Int32(2);
    proxy(builder, 110, 0, "{C1}", 7, "GJ1_MI1");
    proxy(builder, 210, 0, "{C2}", 8, "GJ1_MI2");

    CSteelRefDataTemplateGroup back;
    ASSERT_EQ(LoadBytes(builder.bytes(), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    // The fresh template name of a new proxy gives way to the stored one.
    EXPECT_EQ(back.GetSourceProxy().GetTemplateName(), CString("{S}"));
    EXPECT_EQ(back.GetSourceProxy().m_nMirror, 1);
    EXPECT_EQ(back.GetSourceProxy().GetObjectId(), 3);
    EXPECT_DOUBLE_EQ(back.GetSourceProxy().m_ptBase.x, 10);
    ASSERT_EQ(back.GetCopies().size(), 2u);
    EXPECT_EQ(back.GetCopies()[1].GetTemplateName(), CString("{C2}"));
    EXPECT_EQ(back.GetCopies()[1].GetSourceName(), CString("GJ1_MI2"));
    ASSERT_EQ(back.GetCopies()[1].m_vecBindings.size(), 1u);
    EXPECT_EQ(back.GetCopies()[1].m_vecBindings[0].m_vecNames, (std::vector<CString>{"A", "B"}));
    CGeneralSteelRefDataTemplateProxy found;
    EXPECT_EQ(back.FindTemplateProxy("{C1}", found), 1);
    EXPECT_EQ(found.GetObjectId(), 7);
    EXPECT_EQ(back.FindTemplateProxy("{S}", found), 0);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), builder.bytes());
    // A copy of the group is its own.
    CSteelRefDataTemplateGroup copy;
    copy.Copy(&back);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }), builder.bytes());
}

TEST(TemplateGroupArchive, ACorruptedCountRaisesTheArchiveErrorAndSizesNoList) {
    const Bytes frame = StoreBytes([](CArchive& ar) {
        CSteelRefDataTemplateGroup group;
        group.CRefDataObject::Serialize(ar);
    });
    const auto sourceProxy = [](ByteBuilder& builder, int locations) {
        builder.Int32(1).Double(0).Double(0).Int32(0).Text("{S}").Int32(3).Text("GJ1").Int32(locations);
    };
    for (const int count : {-1, 1000001}) {
        ByteBuilder copies, locations, names;
        copies.Append(frame).Int32(1);
        sourceProxy(copies, 0);
        copies.Int32(count);
        locations.Append(frame).Int32(1);
        sourceProxy(locations, count);
        names.Append(frame).Int32(1);
        sourceProxy(names, 1);
        names.Int32(1).Double(5).Int32(count);
        for (const ByteBuilder* bytes : {&copies, &locations, &names}) {
            CSteelRefDataTemplateGroup group;
            EXPECT_TRUE(RaisesArchiveError(bytes->bytes(), [&](CArchive& ar) { group.Serialize(ar); })) << count;
        }
    }
}

}  // namespace

namespace {

TEST(TemplateManagerArchive, TheManagerStoresNoGroupAndCopiesThemWhole) {
    CTemplateObjectManager manager;
    manager.AddGroup(new CSteelRefDataTemplateGroup);
    CSteelRefDataTemplateGroup* group = manager.GetGroups()[0].get();
    manager.AddGroup(group);
    EXPECT_EQ(manager.GetGroups().size(), 1u);
    // The framework part and the version only.
    ByteBuilder expected;
    expected.Append(StoreBytes([&](CArchive& ar) { manager.CRefDataObject::Serialize(ar); })).Int32(1);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { manager.Serialize(ar); }), expected.bytes());

    CTemplateObjectManager copy;
    copy.AddGroup(new CSteelRefDataTemplateGroup);
    copy.Copy(&manager);
    ASSERT_EQ(copy.GetGroups().size(), 1u);
    EXPECT_NE(copy.GetGroups()[0].get(), group);
    EXPECT_EQ(copy.GetGroups()[0]->GetSourceProxy().GetTemplateName(), group->GetSourceProxy().GetTemplateName());
}

}  // namespace
