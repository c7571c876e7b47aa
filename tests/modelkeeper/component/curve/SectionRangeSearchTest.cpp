// The searches of a component's section ranges and node section positions
// give the same answers by bisection (ranges that run along the component,
// inside a search scope) as one by one.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "modelkeeper/component/curve/NodeSectionPosItem.h"
#include "modelkeeper/component/curve/SectionRangeItem.h"
#include "modelkeeper/component/curve/SectionRangeSearch.h"

namespace {

constexpr int kStarting = 0;
constexpr int kEnding = 1;

// A range with the same section at both ends, so that the name tells which
// range answered.
SectionRangeItem Range(double start, double end, const char* name) {
    SectionRangeItem range;
    range.m_dStart = start;
    range.m_dEnd = end;
    range.m_strStartSection = range.m_strEndSection = name;
    return range;
}

std::optional<CString> NameAt(const std::vector<SectionRangeItem>& ranges, double x, int side) {
    CString name;
    CString text;
    if (!FindRangeSection(ranges, x, side, name, text)) return std::nullopt;
    return name;
}

const char* InsideName(const std::vector<SectionRangeItem>& ranges, double x) {
    const SectionRangeItem* range = FindRangeInside(ranges, x);
    return range ? range->m_strStartSection.GetString() : "";
}

struct RangeCase {
    double x;
    std::optional<CString> starting;
    std::optional<CString> ending;
    const char* inside;
};

void ExpectRangeAnswers(const std::vector<SectionRangeItem>& ranges, const std::vector<RangeCase>& cases) {
    for (const RangeCase& row : cases) {
        EXPECT_EQ(NameAt(ranges, row.x, kStarting), row.starting) << row.x;
        EXPECT_EQ(NameAt(ranges, row.x, kEnding), row.ending) << row.x;
        EXPECT_STREQ(InsideName(ranges, row.x), row.inside) << row.x;
    }
}

// The tolerance is 1e-6 mm: 5e-7 from an end is at it, 2e-6 is past it.
const std::vector<RangeCase> kAlongCases = {
    {-1.0, std::nullopt, std::nullopt, ""},
    {-5e-7, CString("a"), CString("a"), ""},
    {5.0, CString("a"), CString("a"), "a"},
    {10.0, CString("b"), CString("a"), ""},  // a shared end: the later range starts, the earlier ends
    {10.0 + 5e-7, CString("b"), CString("a"), ""},
    {10.0 + 2e-6, CString("b"), CString("b"), "b"},
    {20.0, CString("c"), CString("b"), ""},
    {29.0, CString("c"), CString("c"), "c"},
    {30.0 + 5e-7, CString("c"), CString("c"), ""},
    {31.0, std::nullopt, std::nullopt, ""},
};

TEST(SectionRangeSearch, RangesAlongTheComponentGiveTheSameAnswersInAndOutOfAScope) {
    const std::vector<SectionRangeItem> ranges = {Range(0, 10, "a"), Range(10, 20, "b"), Range(20, 30, "c")};
    ExpectRangeAnswers(ranges, kAlongCases);
    const SectionRangeSearchScope scope(ranges);
    ExpectRangeAnswers(ranges, kAlongCases);
}

// Rows out of order make ranges that overlap; a scope searches them one by
// one, and for other ranges than its own too.
TEST(SectionRangeSearch, RangesOutOfOrderAreSearchedInListOrder) {
    const std::vector<SectionRangeItem> ranges = {Range(0, 20, "a"), Range(5, 10, "b"), Range(10, 30, "c")};
    const std::vector<RangeCase> cases = {
        {7.0, CString("b"), CString("a"), "a"},
        {10.0, CString("c"), CString("a"), "a"},
        {25.0, CString("c"), CString("c"), "c"},
    };
    const SectionRangeSearchScope scope(ranges);
    ExpectRangeAnswers(ranges, cases);
    const std::vector<SectionRangeItem> along = {Range(0, 10, "a"), Range(10, 20, "b"), Range(20, 30, "c")};
    ExpectRangeAnswers(along, kAlongCases);
}

TEST(NodeSectionPositions, ItemsStayInOrderAndAreFoundWithinTheTolerance) {
    std::vector<NodeSectionPosItem> items;
    SectionInstItemAt(items, 30).m_nLeftId = 3;
    SectionInstItemAt(items, 10).m_nRightId = 1;
    SectionInstItemAt(items, 20).m_nLeftId = 2;
    SectionInstItemAt(items, 20 + 5e-7).m_nRightId = 4;  // the same place
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].m_dPos, 10);
    EXPECT_EQ(items[1].m_dPos, 20);
    EXPECT_EQ(items[1].m_nLeftId, 2u);
    EXPECT_EQ(items[1].m_nRightId, 4u);
    EXPECT_EQ(items[2].m_dPos, 30);
    EXPECT_EQ(FindSectionInstAtPos(items, 20 + 2e-6), items.end());

    using Anchors = std::vector<std::pair<double, unsigned>>;
    EXPECT_EQ(RangeAnchorIds(Range(10, 30, ""), items), (Anchors{{10, 1}, {20, 2}, {30, 3}}));
    EXPECT_EQ(RangeAnchorIds(Range(20, 30, ""), items), (Anchors{{20, 4}, {30, 3}}));
    EXPECT_EQ(RangeAnchorIds(Range(12, 18, ""), items), Anchors{});

    // A list out of order is sorted first, as before.
    std::vector<NodeSectionPosItem> unordered = {{30, 3, 0}, {10, 0, 1}};
    EXPECT_EQ(RangeAnchorIds(Range(10, 30, ""), unordered), (Anchors{{30, 3}}));  // the walk meets the end first
    EXPECT_NE(FindSectionInstAtPos(unordered, 10), unordered.end());
    EXPECT_EQ(unordered.front().m_dPos, 10);
}

}  // namespace
