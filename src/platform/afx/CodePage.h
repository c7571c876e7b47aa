#pragma once
// The one place where text changes code page: GBK in memory, UTF-8 at the
// edges that Linux needs (paths, JSON, the terminal, test output).
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/afx/CString.h"

namespace codepage {

// Bytes that are not valid in the source code page become '?', and the
// conversion carries on with the rest.
std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

bool IsValidUtf8(std::string_view bytes);

// Text files may be UTF-8 or GBK: valid UTF-8 is converted, anything else is
// taken to be GBK already. The result is GBK.
std::string DecodeText(std::string_view bytes);

// Every file-system call takes its path from here: GBK text to UTF-8, and
// backslashes (never a GBK trail byte) to the native separator.
std::filesystem::path ToFsPath(const CString& path);
CString FromFsPath(const std::filesystem::path& path);

}  // namespace codepage
