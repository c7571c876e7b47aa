#include "modelkeeper/component/base/Func_StringNum.h"

#include <cctype>

#include "platform/common/StringTools.h"

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The place where the range's first number starts; -1 when the piece is no
// range: it needs a "-" after a digit and only digits or "/" after it.
int RangeNumberStart(const CString& piece) {
    const int dash = piece.Find('-');
    if (dash < 1 || !IsDigit(piece[dash - 1])) return -1;
    for (int index = dash + 1; index < piece.GetLength(); ++index) {
        if (!IsDigit(piece[index]) && piece[index] != '/') return -1;
    }
    int start = dash - 1;
    while (start > 0 && IsDigit(piece[start - 1])) --start;
    return start;
}

}  // namespace

std::vector<CString> Func_StringNum(const CString& text) {
    std::vector<CString> names;
    for (const CString& piece : string_tools::split_string(text, " ,;", true)) {
        const int start = RangeNumberStart(piece);
        if (start < 0) {
            names.push_back(piece);
            continue;
        }
        const CString prefix = piece.Left(start);
        for (int number : string_tools::CalQVNumber(piece.Mid(start))) {
            CString name;
            name.Format("%s%d", prefix.GetString(), number);
            names.push_back(name);
        }
    }
    return names;
}
