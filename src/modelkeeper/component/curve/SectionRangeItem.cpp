#include "modelkeeper/component/curve/SectionRangeItem.h"
#include "modelkeeper/component/curve/SectionRangeSearch.h"

#include <algorithm>

#include "modelkeeper/component/base/VnCompNodeData.h"
#include "platform/common/CompareTools.h"

namespace {

constexpr int kSectionRangeItemModeInterpolate = 1;
constexpr int kSectionRangeItemModeThroughAll = 2;
constexpr int kModeInnerPoint = 3;
constexpr int kSectionRangeItemSideStarting = 0;

// A key row as the ranges see it: the names on both sides, each side
// standing in for an empty other.
struct KeyRow {
    double m_dPos = 0.0;
    CString m_strFirst;
    CString m_strSecond;
    int m_nFitMode = 0;
    CString m_strLeftText;
    CString m_strRightText;
};

const CString& Either(const CString& first, const CString& second) { return first.IsEmpty() ? second : first; }

std::vector<KeyRow> KeyRows(const std::vector<VnCompNodeData>& rows) {
    std::vector<KeyRow> keys;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const VnCompNodeData& row = rows[index];
        if (index != 0 && index + 1 != rows.size() && !row.IsSectPosNode()) continue;
        keys.push_back({row.m_dPos, Either(row.m_strLeftSection, row.m_strRightSection),
                        Either(row.m_strRightSection, row.m_strLeftSection), row.m_nFitMode, row.m_strLeftSectPos,
                        row.m_strRightSectPos});
    }
    if (keys.empty()) return keys;
    KeyRow& first = keys.front();
    if (first.m_strSecond.IsEmpty()) {
        auto named = std::find_if(keys.begin(), keys.end(), [](const KeyRow& k) { return !k.m_strFirst.IsEmpty(); });
        if (named != keys.end()) {
            first.m_strSecond = named->m_strFirst;
            first.m_nFitMode = named->m_nFitMode;
            first.m_strRightText = named->m_strLeftText;
        }
    }
    KeyRow& last = keys.back();
    if (last.m_strFirst.IsEmpty()) {
        auto named = std::find_if(keys.rbegin(), keys.rend(), [](const KeyRow& k) { return !k.m_strSecond.IsEmpty(); });
        if (named != keys.rend()) {
            last.m_strFirst = named->m_strSecond;
            last.m_nFitMode = named->m_nFitMode;
            last.m_strLeftText = named->m_strRightText;
        }
    }
    if (last.m_nFitMode == kModeInnerPoint) last.m_nFitMode = kSectionRangeItemModeInterpolate;
    return keys;
}

SectionRangeItem RangeBetween(const KeyRow& start, const KeyRow& end, int mode) {
    SectionRangeItem range;
    range.m_dStart = start.m_dPos;
    range.m_dEnd = end.m_dPos;
    range.m_strStartSection = Either(start.m_strSecond, end.m_strFirst);
    range.m_strEndSection = Either(end.m_strFirst, start.m_strSecond);
    range.m_strStartText = Either(start.m_strRightText, end.m_strLeftText);
    range.m_strEndText = Either(end.m_strLeftText, start.m_strRightText);
    range.m_nFitMode = mode;
    return range;
}

// The text of the first inner entry at x; empty when none is there.
CString InnerAt(const std::vector<std::pair<double, CString>>& inner, double x) {
    for (const auto& entry : inner) {
        if (IsEqualEps(entry.first, x)) return entry.second;
    }
    return CString();
}

void TakeFrom(const SectionRangeItem& range, double x, int side, CString& name, CString& text) {
    // An intermediate key row inside the range names its own section, also
    // when the range starts and ends on one section: A, C (mode 3), A
    // (mode 2) runs through C, not past it.
    const bool atOwnEnd = side == kSectionRangeItemSideStarting ? IsEqualEps(x, range.m_dStart) : IsEqualEps(x, range.m_dEnd);
    if (!atOwnEnd) {
        const CString inner = InnerAt(range.m_vecInnerSections, x);
        if (!inner.IsEmpty()) {
            name = inner;
            text = InnerAt(range.m_vecInnerTexts, x);
            return;
        }
    }
    const bool same = range.m_strStartSection == range.m_strEndSection;
    if (side == kSectionRangeItemSideStarting && (IsEqualEps(x, range.m_dStart) || same)) {
        name = range.m_strStartSection;
        text = range.m_strStartText;
    } else if (side != kSectionRangeItemSideStarting && (IsEqualEps(x, range.m_dEnd) || same)) {
        name = range.m_strEndSection;
        text = range.m_strEndText;
    } else {
        name = InnerAt(range.m_vecInnerSections, x);
        text = InnerAt(range.m_vecInnerTexts, x);
    }
}

}  // namespace

bool SectionRangeItem::Holds(double x) const { return IsGreaterEqualEps(x, m_dStart) && IsLessEqualEps(x, m_dEnd); }

std::vector<SectionRangeItem> BuildSectionRanges(const std::vector<VnCompNodeData>& rows) {
    std::vector<SectionRangeItem> ranges;
    const std::vector<KeyRow> keys = KeyRows(rows);
    std::vector<std::size_t> boundaries;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (index == 0 || index + 1 == keys.size() || keys[index].m_nFitMode != kModeInnerPoint)
            boundaries.push_back(index);
    }
    for (std::size_t pair = 0; pair + 1 < boundaries.size(); ++pair) {
        const std::size_t from = boundaries[pair];
        const std::size_t to = boundaries[pair + 1];
        const int mode = keys[to].m_nFitMode;
        if (mode != kSectionRangeItemModeThroughAll) {
            for (std::size_t k = from; k < to; ++k) ranges.push_back(RangeBetween(keys[k], keys[k + 1], mode));
            continue;
        }
        SectionRangeItem range = RangeBetween(keys[from], keys[to], mode);
        for (std::size_t inner = from + 1; inner < to; ++inner) {
            const KeyRow& key = keys[inner];
            range.m_vecInnerSections.emplace_back(key.m_dPos, Either(key.m_strSecond, key.m_strFirst));
            range.m_vecInnerTexts.emplace_back(key.m_dPos, Either(key.m_strRightText, key.m_strLeftText));
        }
        ranges.push_back(std::move(range));
    }
    return ranges;
}

namespace {

// The ranges of the open scope on this thread, when they run along the
// component.
thread_local const std::vector<SectionRangeItem>* t_ascendingRanges = nullptr;

bool RunsAlong(const std::vector<SectionRangeItem>& ranges) {
    for (std::size_t k = 1; k < ranges.size(); ++k) {
        if (ranges[k].m_dStart < ranges[k - 1].m_dStart || ranges[k].m_dEnd < ranges[k - 1].m_dEnd) return false;
    }
    return true;
}

bool SearchesByBisection(const std::vector<SectionRangeItem>& ranges) { return t_ascendingRanges == &ranges; }

// Over ranges that run along, "x is not below the start" holds for a first
// stretch of them and "x is not beyond the end" for a last one; a range
// holds x where both do.
std::size_t FirstNotEndingBefore(const std::vector<SectionRangeItem>& ranges, double x) {
    return static_cast<std::size_t>(
        std::partition_point(ranges.begin(), ranges.end(),
                             [x](const SectionRangeItem& r) { return !IsLessEqualEps(x, r.m_dEnd); }) -
        ranges.begin());
}

std::size_t FirstStartingAfter(const std::vector<SectionRangeItem>& ranges, double x) {
    return static_cast<std::size_t>(
        std::partition_point(ranges.begin(), ranges.end(),
                             [x](const SectionRangeItem& r) { return IsGreaterEqualEps(x, r.m_dStart); }) -
        ranges.begin());
}

// The first range holding x, or the last when side is the starting one.
const SectionRangeItem* RangeHolding(const std::vector<SectionRangeItem>& ranges, double x, int side) {
    if (SearchesByBisection(ranges)) {
        const std::size_t from = FirstNotEndingBefore(ranges, x);
        const std::size_t to = FirstStartingAfter(ranges, x);
        if (from >= to) return nullptr;
        return side == kSectionRangeItemSideStarting ? &ranges[to - 1] : &ranges[from];
    }
    if (side == kSectionRangeItemSideStarting) {
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            if (range->Holds(x)) return &*range;
        }
        return nullptr;
    }
    for (const SectionRangeItem& range : ranges) {
        if (range.Holds(x)) return &range;
    }
    return nullptr;
}

}  // namespace

SectionRangeSearchScope::SectionRangeSearchScope(const std::vector<SectionRangeItem>& ranges)
    : m_pSaved(t_ascendingRanges) {
    t_ascendingRanges = RunsAlong(ranges) ? &ranges : nullptr;
}

SectionRangeSearchScope::~SectionRangeSearchScope() { t_ascendingRanges = m_pSaved; }

const SectionRangeItem* FindRangeInside(const std::vector<SectionRangeItem>& ranges, double x) {
    const auto inside = [x](const SectionRangeItem& r) { return IsGreaterEps(x, r.m_dStart) && IsLessEps(x, r.m_dEnd); };
    if (!SearchesByBisection(ranges)) {
        const auto found = std::find_if(ranges.begin(), ranges.end(), inside);
        return found != ranges.end() ? &*found : nullptr;
    }
    // "x beyond the start" holds for a first stretch, "x before the end" for
    // a last one.
    const auto from = std::partition_point(ranges.begin(), ranges.end(),
                                           [x](const SectionRangeItem& r) { return !IsLessEps(x, r.m_dEnd); });
    return from != ranges.end() && inside(*from) ? &*from : nullptr;
}

const SectionRangeItem* FindRangeHolding(const std::vector<SectionRangeItem>& ranges, double x) {
    // The ending side's answer is the first holding range.
    constexpr int endingSide = kSectionRangeItemSideStarting + 1;
    return RangeHolding(ranges, x, endingSide);
}

bool FindRangeSection(const std::vector<SectionRangeItem>& ranges, double x, int side, CString& name,
                      CString& text) {
    name.Empty();
    text.Empty();
    const SectionRangeItem* range = RangeHolding(ranges, x, side);
    if (!range) return false;
    TakeFrom(*range, x, side, name, text);
    return true;
}
