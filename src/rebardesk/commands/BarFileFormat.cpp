#include "rebardesk/commands/BarFileFormat.h"

bool TakeBarFileFormatAnswer(const CString& text, CString& remembered, bool& drawing) {
    const CString answer = text.IsEmpty() ? remembered : text;
    if (answer.CompareNoCase("D") != 0 && answer.CompareNoCase("C") != 0) return false;
    drawing = answer.CompareNoCase("D") == 0;
    remembered = drawing ? "D" : "C";
    return true;
}
