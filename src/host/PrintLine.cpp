#include "host/PrintLine.h"

#include <cstdio>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/LineOutput.h"

namespace host {

// The line and its end go out in one write, so that no message of a
// working thread lands inside it.
void PrintLine(const CString& text) {
    hostlink::WriteLines(stdout, hostlink::ShownControls(codepage::GbkToUtf8(text.str())) + "\n");
}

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

void PrintCurve(const char* name, const std::vector<CVnPoint2D>& points) {
    PrintField((CString(name) + "点数").GetString(), static_cast<double>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        CString line;
        line.Format("%s[%zu] = %.6G %.6G", name, i + 1, points[i].x, points[i].y);
        PrintLine(line);
    }
}

}  // namespace host
