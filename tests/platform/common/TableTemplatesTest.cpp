// The host's table templates read from the application folder.
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "platform/afx/CodePage.h"
#include "platform/cellview/CQVDataBase.h"
#include "platform/common/TableTemplates.h"
#include "platform/hostlink/HostLink.h"
#include "support/AppFolder.h"
#include "support/CapturingSink.h"

namespace {

void WriteTableTemplate(const AppFolder& app, const std::string& name, const std::string& text) {
    const std::filesystem::path folder = app.path() / "template" / "tables";
    std::filesystem::create_directories(folder);
    // The name is GBK, as the callers pass it; file names are UTF-8.
    std::ofstream(folder / (codepage::GbkToUtf8(name) + ".csv"), std::ios::binary | std::ios::trunc) << text;
}

TEST(TableTemplates, RowsAndPropertiesOfATemplate) {
    AppFolder app;
    CapturingSink sink;
    WriteTableTemplate(app, "设置",
                       "# comment\r\nheader,名称,单位\r\n\r\nrow,力,kN,小数,3\r\nrow,应力\r\n"
                       "prop,var_title_fontheight,24\r\nprop,var_dim_dmtag,\"a,b\"\r\nheader,late\r\nodd,1\r\n");
    const std::unique_ptr<CQVDataBase> grid(vn_table_templates::create_data_base("设置"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetFixedRows(), 1);
    EXPECT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetCellText(0, 1), CString("单位"));
    EXPECT_EQ(grid->GetCellText(1, 0), CString("力"));
    EXPECT_EQ(grid->GetCellText(1, 3), CString("3"));
    EXPECT_EQ(grid->GetCellText(2, 1), CString());
    EXPECT_EQ(grid->Get_Prop("var_title_fontheight"), CString("24"));
    EXPECT_EQ(grid->Get_Prop("var_dim_dmtag"), CString("a,b"));
    // A header after the data and a line of no known kind are refused by
    // their line numbers.
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, "表格模板“设置”第8行无法识别，已跳过"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, "表格模板“设置”第9行无法识别，已跳过"));
}

TEST(TableTemplates, EachFileIsReadOnceAndEveryCallGetsItsOwnCopy) {
    AppFolder app;
    WriteTableTemplate(app, "一次", "row,a\n");
    std::unique_ptr<CQVDataBase> first(vn_table_templates::create_data_base("一次"));
    ASSERT_NE(first, nullptr);
    first->SetCellText(0, 0, "changed");
    WriteTableTemplate(app, "一次", "row,b\n");
    const std::unique_ptr<CQVDataBase> second(vn_table_templates::create_data_base("一次"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetCellText(0, 0), CString("a"));
}

TEST(TableTemplates, MissingTemplatesAndNamesThatAreNoFileNameGiveNull) {
    AppFolder app;
    WriteTableTemplate(app, "ok", "row,a\n");
    EXPECT_EQ(vn_table_templates::create_data_base("没有"), nullptr);
    EXPECT_EQ(vn_table_templates::create_data_base(""), nullptr);
    EXPECT_EQ(vn_table_templates::create_data_base("../tables/ok"), nullptr);
}

TEST(TableTemplates, TheShippedTemplatesAreThere) {
    for (const char* name : {"设置输出单位及精度", "设置效应图显示"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<CQVDataBase> grid(vn_table_templates::create_data_base(name));
        EXPECT_NE(grid, nullptr);
    }
}

}  // namespace
