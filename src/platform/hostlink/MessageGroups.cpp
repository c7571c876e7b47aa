#include "platform/hostlink/MessageGroups.h"

#include <algorithm>
#include <cstdlib>

namespace hostlink {

namespace {

// The values of a varying number that a summary lists.
constexpr std::size_t kListedValues = 8;

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsDigit(char byte) { return byte >= '0' && byte <= '9'; }
bool IsNameByte(char byte) {
    return IsDigit(byte) || byte == '_' || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

struct Split {
    std::vector<std::string> wording;
    std::vector<std::string> numbers;
};

// The end of the number that starts at `at`, or `at` when none does.
std::size_t NumberEnd(const std::string& text, std::size_t at) {
    std::size_t end = at;
    if (end < text.size() && text[end] == '-') ++end;
    const std::size_t digits = end;
    while (end < text.size() && IsDigit(text[end])) ++end;
    if (end == digits) return at;
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
        end += 2;
        while (end < text.size() && IsDigit(text[end])) ++end;
    }
    if (end + 1 < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (text[exponent] == '-' || text[exponent] == '+') ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            end = exponent;
            while (end < text.size() && IsDigit(text[end])) ++end;
        }
    }
    // Digits running on into a name ("3D", "15d") are wording.
    if (end < text.size() && IsNameByte(text[end])) return at;
    return end;
}

// The text cut at its numbers; the GBK pairs are kept whole, so that a
// trail byte is never read as a digit or a letter.
Split SplitNumbers(const std::string& text) {
    Split split;
    std::string literal;
    bool afterName = false;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (IsLeadByte(byte) && at + 1 < text.size()) {
            literal.append(text, at, 2);
            at += 2;
            afterName = false;
            continue;
        }
        const std::size_t end = afterName ? at : NumberEnd(text, at);
        if (end > at) {
            split.wording.push_back(literal);
            split.numbers.push_back(text.substr(at, end - at));
            literal.clear();
            at = end;
            afterName = true;
            continue;
        }
        literal += text[at];
        afterName = IsNameByte(text[at]);
        ++at;
    }
    split.wording.push_back(literal);
    return split;
}

std::string GroupKey(const std::vector<std::string>& wording) {
    std::string key;
    for (const std::string& part : wording) key += part + '\x01';
    return key;
}

std::vector<std::string> SortedValues(const std::map<std::string, int>& values) {
    std::vector<std::string> sorted;
    for (const auto& entry : values) sorted.push_back(entry.first);
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& left, const std::string& right) {
        return std::strtod(left.c_str(), nullptr) < std::strtod(right.c_str(), nullptr);
    });
    return sorted;
}

}  // namespace

int MessageGroups::Add(int messageType, const CString& text) {
    Split split = SplitNumbers(text.str());
    Group& group = m_groups[{messageType, GroupKey(split.wording)}];
    if (group.count++ == 0) {
        group.first = text;
        group.wording = std::move(split.wording);
        group.values.resize(split.numbers.size());
    }
    for (std::size_t slot = 0; slot < split.numbers.size(); ++slot) ++group.values[slot][split.numbers[slot]];
    if (group.many) return group.count;
    ++group.texts[text.str()];
    if (group.texts.size() > kToldApart) {
        group.many = true;
        group.texts.clear();
    }
    return group.count;
}

void MessageGroups::Summarise(int messageType, const Group& group, std::vector<RecordedMessage>& summary) {
    if (!group.many) {
        for (const auto& [text, count] : group.texts)
            summary.push_back({messageType, CString((count > 1 ? text + " ×" + std::to_string(count) : text).c_str())});
        return;
    }
    std::string text = group.wording.front();
    for (std::size_t slot = 0; slot < group.values.size(); ++slot) {
        const std::vector<std::string> values = SortedValues(group.values[slot]);
        for (std::size_t at = 0; at < values.size() && at < kListedValues; ++at) text += (at ? ", " : "") + values[at];
        if (values.size() > kListedValues) text += " …";
        text += group.wording[slot + 1];
    }
    text += " ×" + std::to_string(group.count);
    summary.push_back({messageType, CString(text.c_str())});
}

std::vector<RecordedMessage> MessageGroups::Summary(int moreThan) const {
    std::vector<RecordedMessage> summary;
    for (const auto& [key, group] : m_groups)
        if (group.count > moreThan) Summarise(key.first, group, summary);
    return summary;
}

}  // namespace hostlink
