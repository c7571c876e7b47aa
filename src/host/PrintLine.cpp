#include "host/PrintLine.h"

#include <cstdio>

#include "platform/afx/CodePage.h"

namespace host {

void PrintLine(const CString& text) { std::printf("%s\n", codepage::GbkToUtf8(text.str()).c_str()); }

}  // namespace host
