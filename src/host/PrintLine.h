#pragma once
// One line of a job's output: the system's texts are GBK inside, the
// terminal reads UTF-8.
#include "platform/afx/CString.h"

namespace host {

void PrintLine(const CString& text);
// One field of a result as "NAME = VALUE": "%.6G" for a number, "%d" for
// an integer.
void PrintField(const char* name, double value);
void PrintField(const char* name, int value);

}  // namespace host
