#include "platform/common/NumberListTools.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr long long kMostNumbersOfARange = 1000000;

std::optional<long long> Digits(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

void AppendPiece(std::string_view piece, std::vector<int>& numbers) {
    const std::size_t dash = piece.find('-');
    if (dash == std::string_view::npos) {
        if (const auto number = Digits(piece)) numbers.push_back(static_cast<int>(*number));
        return;
    }
    std::string_view rest = piece.substr(dash + 1);
    long long step = 1;
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
        const auto stepValue = Digits(rest.substr(slash + 1));
        if (!stepValue || *stepValue == 0) return;
        step = *stepValue;
        rest = rest.substr(0, slash);
    }
    const auto first = Digits(piece.substr(0, dash));
    const auto last = Digits(rest);
    if (!first || !last) return;
    const long long span = *last >= *first ? *last - *first : *first - *last;
    if (span / step + 1 > kMostNumbersOfARange) return;
    const long long direction = *last >= *first ? step : -step;
    for (long long number = *first, taken = 0; taken <= span / step; number += direction, ++taken)
        numbers.push_back(static_cast<int>(number));
}

}  // namespace

namespace string_tools {

std::vector<int> CalQVNumber(const CString& text) {
    std::vector<int> numbers;
    const std::string whole = text.str();
    std::size_t start = 0;
    while (start <= whole.size()) {
        std::size_t end = whole.find_first_of(", \t", start);
        if (end == std::string::npos) end = whole.size();
        if (end > start) AppendPiece(std::string_view(whole).substr(start, end - start), numbers);
        start = end + 1;
    }
    return numbers;
}

}  // namespace string_tools
