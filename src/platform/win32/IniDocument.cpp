#include "platform/win32/IniDocument.h"


#include "platform/afx/CodePage.h"
#include "platform/win32/AtomicFile.h"

namespace win32 {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";

bool IsLeadByte(char ch) { return CString::IsLeadByte(static_cast<unsigned char>(ch)); }

char AsciiLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Position of the last ASCII character ch that is not a trail byte, or npos.
size_t FindLastAscii(std::string_view text, char ch) {
    size_t found = std::string_view::npos;
    for (size_t i = 0; i < text.size(); i += (IsLeadByte(text[i]) && i + 1 < text.size()) ? 2 : 1) {
        if (text[i] == ch) found = i;
    }
    return found;
}

bool HasNonAscii(std::string_view bytes) {
    for (const char ch : bytes) {
        if (static_cast<unsigned char>(ch) >= 0x80) return true;
    }
    return false;
}

std::string StripQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

}  // namespace

bool NamesMatch(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (IsLeadByte(a[i]) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            ++i;
            continue;
        }
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

IniDocument::Parsed IniDocument::Parse(const std::string& text) {
    Parsed parsed;
    const std::string_view line = TrimBlanks(text);
    if (line.empty()) return parsed;
    if (line.front() == ';') {
        parsed.kind = Kind::Comment;
        return parsed;
    }
    if (line.front() == '[') {
        const size_t close = FindLastAscii(line, ']');
        if (close != std::string_view::npos) {
            parsed.kind = Kind::Section;
            parsed.name = TrimBlanks(line.substr(1, close - 1));
            return parsed;
        }
    }
    parsed.kind = Kind::Entry;
    // '=' lies below the GBK trail-byte range, so a plain search is safe.
    const size_t equals = line.find('=');
    parsed.name = TrimBlanks(line.substr(0, equals));
    if (equals != std::string_view::npos) {
        parsed.value = TrimBlanks(line.substr(equals + 1));
        parsed.hasValue = true;
    }
    return parsed;
}

bool IniDocument::Load(const std::filesystem::path& path) {
    m_lines.clear();
    m_encoding = Encoding::Gbk;
    m_lineEnd = "\r\n";
    // A folder of the file's name would make a stream raise an exception
    // at its first read.
    std::string bytes;
    if (!ReadWholeFileReported(path, bytes)) return false;

    std::string_view content(bytes);
    const bool marked = content.starts_with(kByteOrderMark);
    if (marked) content.remove_prefix(kByteOrderMark.size());
    if (codepage::ReadsAsUtf8(content) && (marked || HasNonAscii(content))) {
        m_encoding = marked ? Encoding::Utf8WithMark : Encoding::Utf8;
    }
    const size_t firstEnd = content.find('\n');
    if (firstEnd != std::string_view::npos && (firstEnd == 0 || content[firstEnd - 1] != '\r')) m_lineEnd = "\n";

    // Line feeds are never part of a UTF-8 sequence nor a GBK trail byte.
    while (!content.empty()) {
        const size_t end = content.find('\n');
        std::string_view raw = content.substr(0, end);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        Line line;
        line.original = raw;
        line.text = m_encoding == Encoding::Gbk ? std::string(raw) : codepage::Utf8ToGbk(raw);
        m_lines.push_back(std::move(line));
    }
    return true;
}

bool IniDocument::Save(const std::filesystem::path& path) const {
    std::string bytes;
    if (m_encoding == Encoding::Utf8WithMark) bytes += kByteOrderMark;
    for (const Line& line : m_lines) {
        if (!line.edited) bytes += line.original;
        else if (m_encoding == Encoding::Gbk) bytes += line.text;
        else bytes += codepage::GbkToUtf8(line.text);
        bytes += m_lineEnd;
    }
    return WriteFileAtomically(path, bytes);
}

size_t IniDocument::FindSection(std::string_view section) const {
    const std::string_view wanted = TrimBlanks(section);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Parsed parsed = Parse(m_lines[i].text);
        if (parsed.kind == Kind::Section && NamesMatch(parsed.name, wanted)) return i;
    }
    return std::string::npos;
}

size_t IniDocument::SectionEnd(size_t header) const {
    size_t end = header + 1;
    while (end < m_lines.size() && Parse(m_lines[end].text).kind != Kind::Section) ++end;
    return end;
}

size_t IniDocument::FindKey(size_t header, std::string_view key) const {
    const std::string_view wanted = TrimBlanks(key);
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        const Parsed parsed = Parse(m_lines[i].text);
        if (parsed.kind == Kind::Entry && NamesMatch(parsed.name, wanted)) return i;
    }
    return std::string::npos;
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : m_lines) {
        Parsed parsed = Parse(line.text);
        if (parsed.kind == Kind::Section) names.push_back(std::move(parsed.name));
    }
    return names;
}

std::optional<std::vector<std::string>> IniDocument::KeyNames(std::string_view section) const {
    const size_t header = FindSection(section);
    if (header == std::string::npos) return std::nullopt;
    std::vector<std::string> names;
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        Parsed parsed = Parse(m_lines[i].text);
        if (parsed.kind == Kind::Entry) names.push_back(std::move(parsed.name));
    }
    return names;
}

std::optional<std::vector<std::string>> IniDocument::SectionEntries(std::string_view section) const {
    const size_t header = FindSection(section);
    if (header == std::string::npos) return std::nullopt;
    std::vector<std::string> entries;
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        const Parsed parsed = Parse(m_lines[i].text);
        if (parsed.kind != Kind::Entry) continue;
        entries.push_back(parsed.hasValue ? parsed.name + "=" + parsed.value : parsed.name);
    }
    return entries;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
    const size_t header = FindSection(section);
    if (header == std::string::npos) return std::nullopt;
    const size_t index = FindKey(header, key);
    if (index == std::string::npos) return std::nullopt;
    const Parsed parsed = Parse(m_lines[index].text);
    if (!parsed.hasValue) return std::nullopt;
    return StripQuotes(parsed.value);
}

void IniDocument::AddLine(size_t index, std::string text) {
    Line line;
    line.text = std::move(text);
    line.edited = true;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    size_t header = FindSection(section);
    if (header == std::string::npos) {
        header = m_lines.size();
        AddLine(header, "[" + std::string(TrimBlanks(section)) + "]");
    }
    const size_t index = FindKey(header, key);
    if (index != std::string::npos) {
        // The key keeps the spelling the file gave it.
        Line& line = m_lines[index];
        line.text = Parse(line.text).name + "=" + std::string(value);
        line.edited = true;
        return;
    }
    // A new key follows the last entry of the section, so blank lines and
    // comments that lead into the next section stay where they are.
    size_t after = header + 1;
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        if (Parse(m_lines[i].text).kind == Kind::Entry) after = i + 1;
    }
    AddLine(after, std::string(TrimBlanks(key)) + "=" + std::string(value));
}

bool IniDocument::DeleteKey(std::string_view section, std::string_view key) {
    const size_t header = FindSection(section);
    if (header == std::string::npos) return false;
    const size_t index = FindKey(header, key);
    if (index == std::string::npos) return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool IniDocument::DeleteSection(std::string_view section) {
    bool deleted = false;
    for (size_t header = FindSection(section); header != std::string::npos; header = FindSection(section)) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(header),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
        deleted = true;
    }
    return deleted;
}

}  // namespace win32
