#pragma once
// The one place where text changes code page: GBK in memory, UTF-8 at the
// edges that Linux needs (paths, JSON, the terminal, test output).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/afx/CString.h"

namespace codepage {

// Bytes that are not valid in the source code page become '?', and the
// conversion carries on with the rest.
std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

bool IsValidUtf8(std::string_view bytes);

// Text files may be UTF-8 or GBK. A file is read as UTF-8 when it is valid
// UTF-8, or UTF-8 but for a few invalid sequences (at least four valid
// multi-byte sequences to each invalid one); as GBK when it is not and
// every byte reads as GBK; else in the one of the two that fails on fewer
// sequences, UTF-8 on a tie. A byte-order mark makes it UTF-8. One stray
// byte thus never turns a UTF-8 file into GBK mojibake.
bool ReadsAsUtf8(std::string_view bytes);

// A text file's bytes as GBK, with the numbers (from 1) of the lines that
// held a sequence that did not decode: each became '?'. A character that
// decodes but that GBK lacks also becomes '?', as in every conversion, and
// is not counted: comments in the data files hold a few.
struct DecodedText {
    std::string text;
    bool utf8 = false;
    std::vector<int> undecodedLines;
};
DecodedText DecodeTextLines(std::string_view bytes);

// DecodeTextLines' text alone.
std::string DecodeText(std::string_view bytes);

// Decodes a text file's bytes and reports each line that did not decode
// as a warning naming the file and the line.
std::string DecodeTextReported(std::string_view bytes, const CString& file);

// Every file-system call takes its path from here: GBK text to UTF-8, and
// backslashes (never a GBK trail byte) to the native separator.
std::filesystem::path ToFsPath(const CString& path);
CString FromFsPath(const std::filesystem::path& path);

}  // namespace codepage
