#include "platform/afx/CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <vector>

#include "platform/afx/CodePage.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

char AsciiUpper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
char AsciiLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

}  // namespace

int CString::CharLengthAt(int index) const {
    const auto byte = static_cast<unsigned char>(m_text[static_cast<size_t>(index)]);
    return (IsLeadByte(byte) && index + 1 < GetLength()) ? 2 : 1;
}

int CString::BoundaryAtOrBefore(int index) const {
    int position = 0;
    while (position < GetLength()) {
        const int next = position + CharLengthAt(position);
        if (next > index) break;
        position = next;
    }
    return std::min(position, GetLength());
}

bool CString::CharInSet(int index, std::string_view set) const {
    const int length = CharLengthAt(index);
    // A set of one-byte characters only (white space, most often) holds a
    // one-byte character when it holds its byte: the trims call this for
    // every character of every line read.
    const auto isLead = [](char byte) { return IsLeadByte(static_cast<unsigned char>(byte)); };
    if (std::none_of(set.begin(), set.end(), isLead))
        return length == 1 && set.find(m_text[static_cast<size_t>(index)]) != std::string_view::npos;
    const std::string_view character(m_text.data() + index, static_cast<size_t>(length));
    for (size_t i = 0; i < set.size();) {
        const size_t length = (IsLeadByte(static_cast<unsigned char>(set[i])) && i + 1 < set.size()) ? 2 : 1;
        if (set.substr(i, length) == character) return true;
        i += length;
    }
    return false;
}

CString CString::Left(int count) const {
    if (count <= 0) return CString();
    if (count >= GetLength()) return *this;
    return CString(m_text.substr(0, static_cast<size_t>(BoundaryAtOrBefore(count))));
}

CString CString::Right(int count) const {
    if (count <= 0) return CString();
    if (count >= GetLength()) return *this;
    int start = BoundaryAtOrBefore(GetLength() - count);
    if (start < GetLength() - count) start += CharLengthAt(start);
    return CString(m_text.substr(static_cast<size_t>(start)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    first = std::max(first, 0);
    if (first >= GetLength() || count <= 0) return CString();
    const long end = std::min<long>(static_cast<long>(first) + count, GetLength());
    const int last = end >= GetLength() ? GetLength() : BoundaryAtOrBefore(static_cast<int>(end));
    if (last <= first) return CString();
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(last - first)));
}

int CString::Find(char ch, int start) const {
    for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
        if (i >= start && m_text[static_cast<size_t>(i)] == ch && CharLengthAt(i) == 1) return i;
    }
    return -1;
}

int CString::FindText(std::string_view text, int start) const {
    if (text.empty()) return start <= GetLength() ? std::max(start, 0) : -1;
    for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
        if (i >= start && std::string_view(m_text).substr(static_cast<size_t>(i)).starts_with(text)) return i;
    }
    return -1;
}

int CString::Find(const char* text, int start) const { return FindText(text ? text : "", start); }

int CString::ReverseFind(char ch) const {
    int found = -1;
    for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
        if (m_text[static_cast<size_t>(i)] == ch && CharLengthAt(i) == 1) found = i;
    }
    return found;
}

int CString::FindOneOf(const char* characters) const {
    const std::string_view set = characters ? characters : "";
    for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
        if (CharInSet(i, set)) return i;
    }
    return -1;
}

int CString::Replace(char oldChar, char newChar) {
    int replaced = 0;
    for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
        if (CharLengthAt(i) == 1 && m_text[static_cast<size_t>(i)] == oldChar) {
            m_text[static_cast<size_t>(i)] = newChar;
            ++replaced;
        }
    }
    return replaced;
}

int CString::Replace(const char* oldText, const char* newText) {
    const std::string_view from = oldText ? oldText : "";
    const std::string_view to = newText ? newText : "";
    if (from.empty()) return 0;
    std::string result;
    int replaced = 0;
    int position = 0;
    for (int found = FindText(from, 0); found >= 0; found = FindText(from, position)) {
        result.append(m_text, static_cast<size_t>(position), static_cast<size_t>(found - position));
        result.append(to);
        position = found + static_cast<int>(from.size());
        ++replaced;
    }
    if (replaced == 0) return 0;
    result.append(m_text, static_cast<size_t>(position));
    m_text = std::move(result);
    return replaced;
}

int CString::Remove(char ch) {
    std::string result;
    int removed = 0;
    for (int i = 0; i < GetLength();) {
        const int length = CharLengthAt(i);
        if (length == 1 && m_text[static_cast<size_t>(i)] == ch) {
            ++removed;
        } else {
            result.append(m_text, static_cast<size_t>(i), static_cast<size_t>(length));
        }
        i += length;
    }
    m_text = std::move(result);
    return removed;
}

int CString::Insert(int index, char ch) { return Insert(index, std::string(1, ch).c_str()); }

int CString::Insert(int index, const char* text) {
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<size_t>(index), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index < 0) index = 0;
    if (count > 0 && index < GetLength()) m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const char* characters) { return TrimRight(characters).TrimLeft(characters); }
CString& CString::TrimLeft() { return TrimLeft(std::string(kWhiteSpace).c_str()); }
CString& CString::TrimLeft(char ch) { return TrimLeft(std::string(1, ch).c_str()); }
CString& CString::TrimRight() { return TrimRight(std::string(kWhiteSpace).c_str()); }
CString& CString::TrimRight(char ch) { return TrimRight(std::string(1, ch).c_str()); }

CString& CString::TrimLeft(const char* characters) {
    const std::string_view set = characters ? characters : "";
    int start = 0;
    while (start < GetLength() && CharInSet(start, set)) start += CharLengthAt(start);
    m_text.erase(0, static_cast<size_t>(start));
    return *this;
}

CString& CString::TrimRight(const char* characters) {
    const std::string_view set = characters ? characters : "";
    // Bytes below 0x40 are never trail bytes: a set of them (white space, most
    // often) is trimmed from the end without walking the text, unless the
    // last byte kept could lead a character that takes the first byte cut.
    if (std::all_of(set.begin(), set.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x40; })) {
        const size_t last = m_text.find_last_not_of(set);
        if (last == std::string::npos || !IsLeadByte(static_cast<unsigned char>(m_text[last]))) {
            m_text.resize(last == std::string::npos ? 0 : last + 1);
            return *this;
        }
    }
    int keep = 0;
    for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
        if (!CharInSet(i, set)) keep = i + CharLengthAt(i);
    }
    m_text.resize(static_cast<size_t>(keep));
    return *this;
}

CString& CString::MakeUpper() {
    for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
        if (CharLengthAt(i) == 1) m_text[static_cast<size_t>(i)] = AsciiUpper(m_text[static_cast<size_t>(i)]);
    }
    return *this;
}

CString& CString::MakeLower() {
    for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
        if (CharLengthAt(i) == 1) m_text[static_cast<size_t>(i)] = AsciiLower(m_text[static_cast<size_t>(i)]);
    }
    return *this;
}

CString& CString::MakeReverse() {
    std::vector<std::string> characters;
    for (int i = 0; i < GetLength(); i += CharLengthAt(i)) {
        characters.emplace_back(m_text, static_cast<size_t>(i), static_cast<size_t>(CharLengthAt(i)));
    }
    std::string result;
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) result += *it;
    m_text = std::move(result);
    return *this;
}

int CString::Compare(const char* text) const {
    const int order = std::strcmp(m_text.c_str(), text ? text : "");
    return (order > 0) - (order < 0);
}

int CString::CompareNoCase(const char* text) const {
    CString left(*this);
    CString right(text);
    return left.MakeLower().Compare(right.MakeLower());
}

void CString::FormatV(const char* format, va_list arguments) {
    // One pass into a buffer on the stack holds nearly every text formatted;
    // only a longer one is measured there and written again. The text is
    // built apart from m_text, which an argument may point into.
    char buffer[512];
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length < 0) {
        m_text.clear();
        return;
    }
    if (static_cast<size_t>(length) < sizeof buffer) {
        m_text.assign(buffer, static_cast<size_t>(length));
        return;
    }
    std::string result(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(result.data(), result.size(), format, arguments);
    result.resize(static_cast<size_t>(length));
    m_text = std::move(result);
}

void CString::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CString::AppendFormat(const char* format, ...) {
    CString tail;
    va_list arguments;
    va_start(arguments, format);
    tail.FormatV(format, arguments);
    va_end(arguments);
    m_text += tail.m_text;
}

CString CString::Tokenize(const char* delimiters, int& start) const {
    const std::string_view set = delimiters ? delimiters : "";
    if (start < 0) return CString();
    int begin = start;
    while (begin < GetLength() && CharInSet(begin, set)) begin += CharLengthAt(begin);
    if (begin >= GetLength()) {
        start = -1;
        return CString();
    }
    int end = begin;
    while (end < GetLength() && !CharInSet(end, set)) end += CharLengthAt(end);
    start = end + (end < GetLength() ? CharLengthAt(end) : 0);
    return CString(m_text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin)));
}

CString CString::SpanIncluding(const char* characters) const {
    const std::string_view set = characters ? characters : "";
    int end = 0;
    while (end < GetLength() && CharInSet(end, set)) end += CharLengthAt(end);
    return Left(end);
}

CString CString::SpanExcluding(const char* characters) const {
    const std::string_view set = characters ? characters : "";
    int end = 0;
    while (end < GetLength() && !CharInSet(end, set)) end += CharLengthAt(end);
    return Left(end);
}

char* CString::GetBuffer(int minimumLength) {
    if (minimumLength > GetLength()) m_text.resize(static_cast<size_t>(minimumLength), '\0');
    return m_text.data();
}

char* CString::GetBufferSetLength(int length) {
    m_text.resize(static_cast<size_t>(std::max(length, 0)), '\0');
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) newLength = static_cast<int>(std::strlen(m_text.c_str()));
    m_text.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

void PrintTo(const CString& text, std::ostream* stream) { *stream << '"' << codepage::GbkToUtf8(text.str()) << '"'; }
