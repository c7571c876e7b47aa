#include "platform/common/StringTools.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "platform/afx/CodePage.h"

namespace string_tools {
namespace {

// Byte length of the GBK character at index (1 or 2).
size_t CharLength(const std::string& text, size_t index) {
    return (CString::IsLeadByte(static_cast<unsigned char>(text[index])) && index + 1 < text.size()) ? 2 : 1;
}

bool IsSeparator(const std::string& text, size_t index, size_t length, const std::string& separators) {
    for (size_t i = 0; i < separators.size(); i += CharLength(separators, i)) {
        if (CharLength(separators, i) == length && separators.compare(i, length, text, index, length) == 0) return true;
    }
    return false;
}

}  // namespace

CString num_to_string(double x, int decimals) {
    decimals = std::clamp(decimals, 0, 20);
    char buffer[400];
    const int written = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    std::string text = written > 0 && static_cast<size_t>(written) < sizeof buffer ? buffer : std::to_string(x);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return CString(text);
}

CString num_to_string(int x) { return CString(std::to_string(x)); }

CString num_to_string(unsigned x) { return CString(std::to_string(x)); }

CString merge_string(const std::vector<CString>& pieces, const CString& separator) {
    CString merged;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            merged += separator;
        }
        merged += pieces[i];
    }
    return merged;
}

std::vector<CString> split_string(const CString& text, const CString& separators, bool skip_empty) {
    std::vector<CString> pieces;
    const std::string& bytes = text.str();
    if (bytes.empty()) return pieces;
    std::string piece;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = CharLength(bytes, i);
        if (IsSeparator(bytes, i, length, separators.str())) {
            if (!piece.empty() || !skip_empty) pieces.emplace_back(piece);
            piece.clear();
        } else {
            piece.append(bytes, i, length);
        }
        i += length;
    }
    if (!piece.empty() || !skip_empty) pieces.emplace_back(piece);
    return pieces;
}

namespace {

// The list readers' limits on the digits of one unsigned number.
constexpr size_t kTokenDigits = 10;
constexpr size_t kListDigits = 9;

// The whole text as an int of at most maxDigits digits, with an optional
// leading minus when signed.
bool ParseWholeNumber(std::string_view text, bool allowSign, size_t maxDigits, long long& value) {
    if (allowSign && !text.empty() && text.front() == '-') {
        if (!ParseWholeNumber(text.substr(1), false, maxDigits, value)) return false;
        value = -value;
        return true;
    }
    if (text.empty() || text.size() > maxDigits) return false;
    value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        value = value * 10 + (ch - '0');
    }
    return value <= std::numeric_limits<int>::max();
}

// "a-b" split at its first dash into two unsigned numbers.
bool ParseRange(std::string_view text, size_t maxDigits, long long& first, long long& last) {
    const size_t dash = text.find('-');
    return dash != std::string_view::npos && ParseWholeNumber(text.substr(0, dash), false, maxDigits, first) &&
           ParseWholeNumber(text.substr(dash + 1), false, maxDigits, last);
}

// Whether the range from first to last in steps of step stays within the
// numbers a list may hold.
bool RangeFits(long long first, long long last, long long step) {
    const long long span = last >= first ? last - first : first - last;
    return span / step + 1 <= max_range_count;
}

// One piece of a number list: a number, "a-b" or "a-b/s", as its first and
// last number and its step (a single number is a range of one).
struct ListRange {
    long long first = 0;
    long long last = 0;
    long long step = 1;

    long long Count() const { return (last >= first ? last - first : first - last) / step + 1; }
};

// False for a piece of any other form and for a step of 0.
bool ParseListPiece(std::string_view piece, ListRange& range) {
    if (piece.find('-') == std::string_view::npos) {
        if (!ParseWholeNumber(piece, false, kListDigits, range.first)) return false;
        range.last = range.first;
        return true;
    }
    const size_t slash = piece.find('/', piece.find('-'));
    if (slash != std::string_view::npos) {
        if (!ParseWholeNumber(piece.substr(slash + 1), false, kListDigits, range.step) || range.step == 0)
            return false;
        piece = piece.substr(0, slash);
    }
    return ParseRange(piece, kListDigits, range.first, range.last);
}

void AppendRange(const ListRange& range, std::vector<int>& numbers) {
    const long long direction = range.last >= range.first ? range.step : -range.step;
    for (long long number = range.first; direction > 0 ? number <= range.last : number >= range.last;
         number += direction)
        numbers.push_back(static_cast<int>(number));
}

}  // namespace

std::vector<CString> parser_qv_string(const CString& token) {
    std::vector<CString> numbers;
    const std::string_view text = token.str();
    long long first = 0;
    if (ParseWholeNumber(text, true, kTokenDigits, first)) {
        numbers.emplace_back(std::to_string(first));
        return numbers;
    }
    long long last = 0;
    if (!ParseRange(text, kTokenDigits, first, last) || last < first || !RangeFits(first, last, 1)) return numbers;
    numbers.reserve(static_cast<size_t>(last - first + 1));
    for (long long number = first; number <= last; ++number) numbers.emplace_back(std::to_string(number));
    return numbers;
}

std::vector<int> CalQVNumber(const CString& text) {
    // The whole list is counted before anything is expanded, so that a text
    // such as "1-999999,1-999999" cannot make the reader allocate without
    // bound: a list standing for more numbers than a list may hold stands
    // for none.
    std::vector<ListRange> ranges;
    long long count = 0;
    for (const CString& piece : split_string(text, ", \t", true)) {
        ListRange range;
        if (!ParseListPiece(piece.str(), range)) continue;
        count += range.Count();
        if (count > max_range_count) return {};
        ranges.push_back(range);
    }
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(count));
    for (const ListRange& range : ranges) AppendRange(range, numbers);
    return numbers;
}

CString utf8_to_string(const CString& utf8) { return CString(codepage::DecodeText(utf8.str())); }

CString generate_guid() {
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    unsigned char bytes[16];
    for (int half = 0; half < 2; ++half) {
        const std::uint64_t value = engine();
        for (int k = 0; k < 8; ++k) bytes[half * 8 + k] = static_cast<unsigned char>(value >> (8 * k));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    char text[39];
    std::snprintf(text, sizeof text, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9],
                  bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return CString(text);
}

}  // namespace string_tools
