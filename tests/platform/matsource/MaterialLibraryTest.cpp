#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/matsource/MaterialLibrary.h"
#include "support/CapturingSink.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

TEST(MaterialLibrary, LoadsAModelsMaterialsAndKeepsThemWhenAFileIsBad) {
    TempFolder folder;
    WriteBytes(folder / "m.qvm", reinterpret_cast<const char*>(
                                     u8R"({"materials": [{"name": "C40", "kind": 1, "properties": {"E": 32500}},
                                                         {"name": "HRB400", "kind": 3}]})"));
    MaterialLibrary& library = MaterialLibrary::GetMaterialLibrary();
    ASSERT_TRUE(library.LoadMaterialLibraryV3(codepage::FromFsPath(folder / "m.qvm")));
    EXPECT_EQ(library.GetCount(), 2);
    LibraryMaterial concrete;
    ASSERT_TRUE(library.Find("C40", concrete));
    EXPECT_EQ(concrete.m_nKind, 1);
    EXPECT_DOUBLE_EQ(concrete.m_mapProperty.at("E"), 32500.0);
    EXPECT_FALSE(library.Find("C50", concrete));

    struct Row {
        const char* what;
        std::string text;
        const char* fault;
    };
    const Row rows[] = {
        {"not JSON", "[1]", "不是有效的JSON对象"},
        {"no list", "{}", "缺少材料列表(materials)"},
        {"no kind", R"({"materials": [{"name": "C50"}]})", "材料须给出名称(name)和类型(kind)"},
        {"a property not a number", R"({"materials": [{"name": "C50", "kind": 1, "properties": {"E": "x"}}]})",
         "材料[C50]的性质[E]不是数"},
    };
    for (const Row& row : rows) {
        CapturingSink sink;
        WriteBytes(folder / "bad.qvm", row.text);
        const CString file = codepage::FromFsPath(folder / "bad.qvm");
        EXPECT_FALSE(library.LoadMaterialLibraryV3(file)) << row.what;
        EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, "材料库文件[" + file + "]无法读取: " + row.fault))
            << row.what;
        EXPECT_EQ(library.GetCount(), 2) << row.what;
    }
    CapturingSink sink;
    EXPECT_FALSE(library.LoadMaterialLibraryV3(codepage::FromFsPath(folder / "missing.qvm")));
    EXPECT_EQ(library.GetCount(), 2);
}

}  // namespace
