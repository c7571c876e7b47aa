#pragma once
// An 8-bit string with the class library's operations. The bytes are GBK:
// every character search and every cut walks whole characters, so a trail
// byte of a double-byte character is never taken for an ASCII character.
#include <compare>
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(const char* text, int length) : m_text(text ? std::string(text, static_cast<size_t>(length)) : std::string()) {}
    CString(const std::string& text) : m_text(text) {}
    CString(std::string&& text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    CString(char ch, int repeat = 1) : m_text(static_cast<size_t>(repeat > 0 ? repeat : 0), ch) {}

    // GBK lead bytes are 0x81..0xFE; such a byte starts a two-byte character.
    static bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const { return m_text.at(static_cast<size_t>(index)); }
    void SetAt(int index, char ch) { m_text.at(static_cast<size_t>(index)) = ch; }
    char operator[](int index) const { return GetAt(index); }

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    int Find(char ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* characters) const;

    int Replace(char oldChar, char newChar);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* characters);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* characters);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* characters);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list arguments);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    CString Tokenize(const char* delimiters, int& start) const;
    CString SpanIncluding(const char* characters) const;
    CString SpanExcluding(const char* characters) const;

    char* GetBuffer(int minimumLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    int GetAllocLength() const { return static_cast<int>(m_text.capacity()); }

    const char* GetString() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    CString& operator=(const char* text) { m_text = text ? text : ""; return *this; }
    CString& operator=(const std::string& text) { m_text = text; return *this; }
    CString& operator=(char ch) { m_text.assign(1, ch); return *this; }
    CString& operator+=(const CString& text) { m_text += text.m_text; return *this; }
    CString& operator+=(const char* text) { if (text) m_text += text; return *this; }
    CString& operator+=(char ch) { m_text += ch; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.m_text); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }
    friend bool operator<(const CString& a, const char* b) { return a.m_text < (b ? b : ""); }
    friend bool operator<(const char* a, const CString& b) { return (a ? a : "") < b.m_text; }
    // Byte order, so that pairs and tuples of texts order by content and
    // never fall back to comparing the converted pointers.
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) { return a.m_text <=> std::string_view(b ? b : ""); }
    friend bool operator>(const CString& a, const CString& b) { return b < a; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

private:
    // Byte offset of the character boundary at or before index.
    int BoundaryAtOrBefore(int index) const;
    // Byte length of the character starting at index (1 or 2).
    int CharLengthAt(int index) const;
    bool CharInSet(int index, std::string_view set) const;
    int FindText(std::string_view text, int start) const;

    std::string m_text;
};

// Shows the GBK bytes as UTF-8 in test failure output.
void PrintTo(const CString& text, std::ostream* stream);

template <>
struct std::hash<CString> {
    size_t operator()(const CString& text) const noexcept { return std::hash<std::string>()(text.str()); }
};
