#include "curveworks/curves/CurveText.h"

#include <cstdio>
#include <cstdlib>

namespace CurveText {

std::vector<CString> SplitParts(const CString& text, int count)
{
    std::vector<CString> parts;
    int start = 0;
    while (true) {
        const CString part = text.Tokenize(" ,;", start);
        if (start < 0) {
            break;
        }
        if (!part.IsEmpty()) {
            parts.push_back(part);
        }
    }
    parts.resize(static_cast<size_t>(count > 0 ? count : 0));
    return parts;
}

double ReadNumber(const CString& text)
{
    return std::strtod(text, nullptr);
}

int ReadInteger(const CString& text)
{
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

CString NumToString(double x, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, x);
    if (text.Find('.') >= 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    if (text == "-0") {
        text = "0";
    }
    return text;
}

} // namespace CurveText
