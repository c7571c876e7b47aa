#include "host/PrintLine.h"

#include <cstdio>

#include "platform/afx/CodePage.h"

namespace host {

void PrintLine(const CString& text) { std::printf("%s\n", codepage::GbkToUtf8(text.str()).c_str()); }

void PrintField(const char* name, double value) {
    CString line;
    line.Format("%s = %.6G", name, value);
    PrintLine(line);
}

void PrintField(const char* name, int value) {
    CString line;
    line.Format("%s = %d", name, value);
    PrintLine(line);
}

}  // namespace host
