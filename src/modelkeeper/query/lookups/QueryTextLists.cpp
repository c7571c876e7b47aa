#include "modelkeeper/query/lookups/QueryTextLists.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

// The number at the start of a piece as atoi reads it (white space, a sign,
// digits up to the first other character), but saturated at the int range
// instead of overflowing.
int QueryTextListsReadInt(const CString& piece) {
    const std::string& text = piece.str();
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Adds the numbers of one range piece, low to high; a range too long to
// hold adds nothing.
void QueryTextListsAddRange(const CString& piece, int first, int last, std::vector<unsigned>& numbers) {
    if (first == last) {
        numbers.push_back(static_cast<unsigned>(first));
        return;
    }
    const long long low = std::min(first, last);
    const long long high = std::max(first, last);
    if (high - low + 1 > string_tools::max_range_count) {
        vn_print_info(hostlink::kMessageWarning, "编号范围\"%s\"超过%d个编号，已忽略", piece.GetString(),
                      string_tools::max_range_count);
        return;
    }
    for (long long number = low; number <= high; ++number) numbers.push_back(static_cast<unsigned>(number));
}

}  // namespace

std::vector<unsigned> ParseStr2VecInt(const CString& text) {
    CString list = text;
    list.Replace("，", ",");
    list.Replace("/", ",");
    std::vector<unsigned> numbers;
    for (CString piece : string_tools::split_string(list, ",")) {
        piece.Trim();
        piece.Replace("—", "-");
        const std::vector<CString> parts = string_tools::split_string(piece, "-");
        if (parts.size() == 1)
            numbers.push_back(static_cast<unsigned>(QueryTextListsReadInt(parts[0])));
        else if (parts.size() == 2)
            QueryTextListsAddRange(piece, QueryTextListsReadInt(parts[0]), QueryTextListsReadInt(parts[1]), numbers);
    }
    return numbers;
}

CString FormatVecInt2Str(const std::vector<unsigned>& values) {
    std::vector<unsigned> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    std::vector<CString> runs;
    for (size_t first = 0; first < sorted.size();) {
        size_t last = first;
        while (last + 1 < sorted.size() && sorted[last + 1] == sorted[last] + 1) ++last;
        CString run = string_tools::num_to_string(sorted[first]);
        if (last > first) run += "-" + string_tools::num_to_string(sorted[last]);
        runs.push_back(run);
        first = last + 1;
    }
    return string_tools::merge_string(runs, ",");
}

void CStringQuickSort(std::vector<CString>& texts, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(texts.size()) - 1);
    if (first >= last) return;
    std::sort(texts.begin() + first, texts.begin() + last + 1);
}

void Unique2(std::vector<double>& values, double /*tolerance*/) {
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

namespace {

template <typename Value>
void QueryTextListsKeepFirst(std::vector<Value>& values) {
    std::vector<Value> kept;
    kept.reserve(values.size());
    for (const Value& value : values)
        if (std::find(kept.begin(), kept.end(), value) == kept.end()) kept.push_back(value);
    values = std::move(kept);
}

}  // namespace

void UniqueIds(std::vector<unsigned>& ids) {
    std::vector<unsigned> kept;
    std::vector<unsigned> seen;
    kept.reserve(ids.size());
    for (const unsigned id : ids) {
        const auto place = std::lower_bound(seen.begin(), seen.end(), id);
        if (place != seen.end() && *place == id) continue;
        seen.insert(place, id);
        kept.push_back(id);
    }
    ids = std::move(kept);
}

void UniqueNameKindPairs(std::vector<std::pair<CString, int>>& pairs) { QueryTextListsKeepFirst(pairs); }

std::map<CString, unsigned> InvertIdNameMap(const std::map<unsigned, CString>& idNames) {
    std::map<CString, unsigned> nameIds;
    for (const auto& [id, name] : idNames) nameIds[name] = id;
    return nameIds;
}

std::map<unsigned, CString> InvertNameIdMap(const std::map<CString, unsigned>& nameIds) {
    std::map<unsigned, CString> idNames;
    for (const auto& [name, id] : nameIds) idNames[id] = name;
    return idNames;
}

std::vector<CString> SplitCheckComboxValue(const CString& text, const CString& separator) {
    std::vector<CString> parts = string_tools::split_string(text, separator);
    for (CString& part : parts) part.Trim();
    return parts;
}

std::vector<CString> SplitCheckComboxValue(const CString& text) { return SplitCheckComboxValue(text, ","); }
