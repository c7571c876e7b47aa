#include "platform/cellview/SplitString.h"

void SplitString(const CString& text, const CString& separator, std::vector<CString>& parts) {
    parts.clear();
    if (separator.IsEmpty()) {
        parts.push_back(text);
        return;
    }
    int start = 0;
    for (int found = text.Find(separator.GetString(), 0); found >= 0;
         found = text.Find(separator.GetString(), start)) {
        parts.push_back(text.Mid(start, found - start));
        start = found + separator.GetLength();
    }
    parts.push_back(text.Mid(start));
}
