#pragma once
// An INI file in memory, line by line, with the reading and editing rules of
// the Windows profile functions. Section and key names match without regard
// to ASCII case (a GBK trail byte is never folded); a line whose first
// non-blank character is ';' is a comment; lines before the first section
// belong to no section.
//
// Encoding: a file that reads as UTF-8 as every text file of the system
// does (valid UTF-8, or UTF-8 but for a few stray bytes, with or without a
// byte-order mark) and holds at least one non-ASCII byte is a UTF-8 file;
// any other file, and every new file, is GBK. Text in memory is GBK. Saving writes the file
// back in its own encoding, with its own line ends (CR LF for new files),
// and writes the lines that were not edited with their original bytes, so a
// character that GBK cannot hold survives an edit elsewhere in the file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

class IniDocument {
public:
    // Reads the file; a missing or unreadable file gives an empty document
    // and false.
    bool Load(const std::filesystem::path& path);
    bool Save(const std::filesystem::path& path) const;

    // Section names in file order.
    std::vector<std::string> SectionNames() const;
    // Key names of the first section of that name, in file order; nothing
    // when there is no such section.
    std::optional<std::vector<std::string>> KeyNames(std::string_view section) const;
    // "key=value" (or the bare text of a line without '=') for every entry of
    // the section.
    std::optional<std::vector<std::string>> SectionEntries(std::string_view section) const;
    // The value of the first matching key: blanks around it removed, and one
    // pair of enclosing quotation marks. Nothing when the key is missing or
    // its line has no '='.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Each returns whether anything changed.
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);

private:
    enum class Encoding { Gbk, Utf8, Utf8WithMark };
    enum class Kind { Blank, Comment, Section, Entry };

    struct Line {
        std::string text;      // GBK, without the line end
        std::string original;  // the bytes as read; empty once edited
        bool edited = false;
    };
    struct Parsed {
        Kind kind = Kind::Blank;
        std::string name;   // section or key name
        std::string value;  // the raw value, blanks around it removed
        bool hasValue = false;
    };

    static Parsed Parse(const std::string& text);
    // Index of the first header of that section, or npos.
    size_t FindSection(std::string_view section) const;
    // One past the last line of the section whose header is at index.
    size_t SectionEnd(size_t header) const;
    size_t FindKey(size_t header, std::string_view key) const;
    void AddLine(size_t index, std::string text);

    std::vector<Line> m_lines;
    Encoding m_encoding = Encoding::Gbk;
    std::string m_lineEnd = "\r\n";
};

// ASCII case-insensitive equality of two GBK texts.
bool NamesMatch(std::string_view a, std::string_view b);

}  // namespace win32
