#pragma once
// One line of a job's output: the system's texts are GBK inside, the
// terminal reads UTF-8.
#include "platform/afx/CString.h"

namespace host {

void PrintLine(const CString& text);

}  // namespace host
