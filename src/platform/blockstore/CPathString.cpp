#include "platform/blockstore/CPathString.h"

#include <cstdio>

namespace {

constexpr char kSeparator = '\\';
constexpr const char* kEmptyField = "%";

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// The length of the character at index: 2 for a lead byte with its trail.
std::size_t CharacterLength(std::string_view text, std::size_t index) {
    const auto byte = static_cast<unsigned char>(text[index]);
    if (IsLeadByte(byte) && index + 1 < text.size() && IsTrailByte(static_cast<unsigned char>(text[index + 1]))) {
        return 2;
    }
    return 1;
}

void AppendEscape(std::string& out, unsigned char byte) {
    char escape[4];
    std::snprintf(escape, sizeof escape, "%%%02X", byte);
    out += escape;
}

void AppendField(std::string& out, std::string_view field) {
    if (field.empty()) {
        out += kEmptyField;
        return;
    }
    for (std::size_t i = 0; i < field.size();) {
        const std::size_t length = CharacterLength(field, i);
        const auto byte = static_cast<unsigned char>(field[i]);
        if (length == 2) {
            out.append(field.substr(i, 2));
        } else if (IsLeadByte(byte) || byte == '%' || byte == kSeparator || byte == 0) {
            AppendEscape(out, byte);
        } else {
            out += field[i];
        }
        i += length;
    }
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

bool DecodeField(std::string_view text, std::string& field) {
    field.clear();
    if (text == kEmptyField) return true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            field += text[i];
            continue;
        }
        const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) return false;
        field += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// The field texts between single-byte separators, whole characters only.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == kSeparator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
            ++i;
            continue;
        }
        i += CharacterLength(text, i);
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

CPathString::~CPathString() = default;

CString CPathString::c_str() const {
    CString text;
    toFullpath(text, true);
    return text;
}

void CPathString::toFullpath(CString& text, bool rooted) const {
    std::string out;
    std::size_t first = 0;
    if (rooted && !m_fields.empty() && m_fields.front() == kRoot) {
        out += kSeparator;
        first = 1;
    }
    for (std::size_t i = first; i < m_fields.size(); ++i) {
        if (i > first) out += kSeparator;
        AppendField(out, m_fields[i].str());
    }
    text = CString(std::move(out));
}

bool CPathString::fromFullPath(const CString& text, bool rooted) {
    std::string_view rest(text.str());
    std::vector<CString> fields;
    if (rooted && !rest.empty() && rest.front() == kSeparator) {
        fields.emplace_back(kRoot);
        rest.remove_prefix(1);
        if (rest.empty()) {
            m_fields = std::move(fields);
            return true;
        }
    } else if (rest.empty()) {
        m_fields.clear();
        return true;
    }
    std::string field;
    for (std::string_view part : SplitFields(rest)) {
        if (!DecodeField(part, field)) return false;
        fields.emplace_back(field);
    }
    m_fields = std::move(fields);
    return true;
}

std::string CPathString::GetKey() const {
    std::string key;
    for (const CString& field : m_fields) {
        key += field.str();
        key += '\0';
    }
    return key;
}

bool CPathString::FromKey(std::string_view key) {
    if (!key.empty() && key.back() != '\0') return false;
    std::vector<CString> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] == '\0') {
            fields.emplace_back(std::string(key.substr(start, i - start)));
            start = i + 1;
        }
    }
    m_fields = std::move(fields);
    return true;
}

bool CPathString::IsStorable() const {
    for (const CString& field : m_fields) {
        if (field.str().find('\0') != std::string::npos) return false;
    }
    return true;
}
