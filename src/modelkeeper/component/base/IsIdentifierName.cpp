#include "modelkeeper/component/base/IsIdentifierName.h"

namespace {

bool IsLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_'; }

bool IsIdentifierDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

bool IsIdentifierName(const CString& text) {
    if (text.IsEmpty() || !IsLetter(text[0])) return false;
    for (int index = 1; index < text.GetLength(); ++index) {
        if (!IsLetter(text[index]) && !IsIdentifierDigit(text[index])) return false;
    }
    return true;
}
