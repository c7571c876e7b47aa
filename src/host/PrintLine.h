#pragma once
// One line of a job's output: the system's texts are GBK inside, the
// terminal reads UTF-8.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2D.h"

namespace host {

void PrintLine(const CString& text);
// One field of a result as "NAME = VALUE": "%.6G" for a number, "%d" for
// an integer.
void PrintField(const char* name, double value);
void PrintField(const char* name, int value);
// A curve as "NAME点数 = N" and one "NAME[i] = X Y" line per point.
void PrintCurve(const char* name, const std::vector<CVnPoint2D>& points);

}  // namespace host
