#include "host/DesignCodeJobs.h"

#include <cstdio>

#include "platform/afx/CodePage.h"
#include "platform/rules/CVLGuiFanRule.h"

namespace host {

namespace {

void PrintLine(const CString& text) { std::printf("%s\n", codepage::GbkToUtf8(text.str()).c_str()); }

}  // namespace

bool RunCodesJob(const std::vector<CString>&) {
    const CVLGuiFanRule& library = *GetVLGuiFanRule();
    PrintLine("规范库目录: " + codepage::FromFsPath(CVLGuiFanRule::DefaultFolder()));
    const std::vector<CString> names = library.DoUI(false);
    CString count;
    count.Format("规范: %d", static_cast<int>(names.size()));
    PrintLine(count);
    for (const CString& name : names) {
        PrintLine("  " + name + "  " + codepage::FromFsPath(library.GetDataFile(name).filename()));
    }
    const std::vector<CString>& refused = library.GetLoadErrors();
    if (refused.empty()) return true;
    count.Format("未加载: %d", static_cast<int>(refused.size()));
    PrintLine(count);
    for (const CString& reason : refused) PrintLine("  " + reason);
    return false;
}

}  // namespace host
