#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <json/value.h>

#include "modelkeeper/component/base/CVNM_CompTemplate.h"
#include "modelkeeper/component/base/CVNM_CompTemplateTable.h"
#include "platform/afx/CodePage.h"
#include "platform/common/CsvTools.h"
#include "platform/hostlink/HostLink.h"
#include "support/AppFolder.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"
#include "support/bytes/StoredForms.h"

namespace {

const CVNM_CompTemplate& TemplateAt(const CVNM_CompTemplateTable& table, int position) {
    return *static_cast<const CVNM_CompTemplate*>(table[position]);
}

std::vector<int> Switches(const CVNM_CompTemplate& item) {
    return {item.m_bShearArea, item.m_nSwitch2, item.m_nSwitch3, item.m_bTempGradient, item.m_nSwitch5,
            item.m_nSwitch6,   item.m_nSwitch7, item.m_bCompositeBeam, item.m_nSwitch9, item.m_nSwitch10};
}

// The file is written as UTF-8, as the repository keeps it.
void WriteUtf8(const std::filesystem::path& path, const std::string& utf8) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << utf8;
}

TEST(CsvTools, QuotedCellsAndBlankLines) {
    std::vector<std::vector<CString>> rows;
    csv_tools::parse_csv_text("a,\"b,c\",\"d\"\"e\"\r\n\r\n f ,\n", rows, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<CString>{"a", "b,c", "d\"e"}));
    EXPECT_EQ(rows[1], (std::vector<CString>{" f ", ""}));
    csv_tools::parse_csv_text("a\n\nb", rows, 0);
    EXPECT_EQ(rows.size(), 3u);
}

TEST(CsvTools, ReadsUtf8AndGbkFilesAlike) {
    TempFolder folder;
    const std::string gbk = CString("梁,否").str();  // literals are GBK in memory
    WriteUtf8(folder / "gbk.csv", gbk);
    WriteUtf8(folder / "utf8.csv", "\xEF\xBB\xBF" + codepage::GbkToUtf8(gbk));
    for (const char* name : {"gbk.csv", "utf8.csv"}) {
        std::vector<std::vector<CString>> rows;
        ASSERT_TRUE(csv_tools::import_data_from_csv(codepage::FromFsPath(folder / name), rows, 1)) << name;
        EXPECT_EQ(rows, (std::vector<std::vector<CString>>{{"梁", "否"}})) << name;
    }
    std::vector<std::vector<CString>> rows{{"x"}};
    EXPECT_FALSE(csv_tools::import_data_from_csv(codepage::FromFsPath(folder / "missing.csv"), rows, 1));
    EXPECT_TRUE(rows.empty());
}

TEST(CompTemplateTable, InitReadsTheDefaultFileRowByRow) {
    AppFolder app;
    const std::string text = codepage::GbkToUtf8(
        CString("名称,单元,1,2,3,4,平面,内力,5,6,7,8,9\n"
                "梁,梁单元,否,是,否,是,XOZ平面,弯矩,否,否,否,是,否,多余\n"
                "短,杆单元, 否,,否,否,XOY平面,轴力\n"
                "组合梁,梁单元,是,是,是,是,双向耦合,轴力,是,是,是,是,是\n")
            .str());
    WriteUtf8(app.path() / "template" / "ComponentTemplate" / "default.csv", text);
    CVNM_CompTemplateTable table;
    table.Init();
    ASSERT_EQ(table.size(), 3);
    const CVNM_CompTemplate& beam = TemplateAt(table, 0);
    EXPECT_EQ(beam.GetName(), "梁");
    EXPECT_EQ(beam.m_strElementKind, "梁单元");
    EXPECT_EQ(beam.m_strCheckPlane, "XOZ平面");
    EXPECT_EQ(beam.m_strGoverningForce, "弯矩");
    EXPECT_EQ(Switches(beam), (std::vector<int>{0, 1, 0, 1, 0, 0, 0, 1, 0, 0}));
    // Eight cells: the missing switches 5 to 9 count as yes, " 否" too.
    const CVNM_CompTemplate& shortRow = TemplateAt(table, 1);
    EXPECT_EQ(Switches(shortRow), (std::vector<int>{1, 1, 0, 0, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(TemplateAt(table, 2).GetName(), "组合梁");
}

TEST(CompTemplateTable, MissingFileLeavesTheTableEmpty) {
    AppFolder app;
    CVNM_CompTemplateTable table;
    table.push_back(new CVNM_CompTemplate);
    table.Init();
    EXPECT_TRUE(table.empty());
}

TEST(CompTemplateTable, ShippedDefaultsHoldBeamTrussAndCompositeBeam) {
    // The build copies the application folder next to the tests.
    CVNM_CompTemplateTable table;
    table.Init();
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(TemplateAt(table, 0).m_strElementKind, "梁单元");
    EXPECT_EQ(TemplateAt(table, 0).m_bCompositeBeam, 0);
    EXPECT_EQ(TemplateAt(table, 1).GetName(), "桁架");
    EXPECT_EQ(TemplateAt(table, 1).m_strGoverningForce, "轴力");
    EXPECT_EQ(TemplateAt(table, 2).m_bCompositeBeam, 1);
}

TEST(CompTemplateTable, LookUpReportsEmptyAndUnknownNames) {
    CVNM_CompTemplateTable table;
    for (const char* kind : {"第一", "第二"}) {
        auto* item = new CVNM_CompTemplate;
        item->SetName("梁");
        item->m_strElementKind = kind;
        table.push_back(item);
    }
    CapturingSink sink;
    EXPECT_EQ(table.GetCompTemplate("梁", "主梁")->m_strElementKind, "第一");
    EXPECT_EQ(table.GetCompTemplate("", "主梁"), nullptr);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageDetail, "构件[主梁]的构件模板为空，请在结构建模窗口中的构件属性中指定。"));
    EXPECT_EQ(table.GetCompTemplate("拱", "主梁"), nullptr);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "构件[主梁]的构件模板不正确，请在结构建模窗口中的构件属性中指定。"));
}

void FillTemplate(CVNM_CompTemplate& item) {
    item.SetName("组合梁");
    item.m_strElementKind = "梁单元";
    item.m_strCheckPlane = "双向独立";
    item.m_strGoverningForce = "轴力";
    item.m_nSwitch3 = 1;
    item.m_bCompositeBeam = 1;
    item.m_nSwitch10 = 1;
}

TEST(CompTemplate, ArchiveCopyJsonAndComparison) {
    CVNM_CompTemplate item;
    FillTemplate(item);
    CVNM_CompTemplate back;
    EXPECT_EQ(LoadBytes(StoreBytes([&](CArchive& ar) { item.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); }),
              0u);
    stored_forms::ExpectSameStoredForms(item, back);

    CVNM_CompTemplate copy;
    copy.Copy(item);
    stored_forms::ExpectSameStoredForms(item, copy);
    copy.m_nSwitch10 = 0;
    EXPECT_FALSE(copy.IsDataSame(&item));

    Json::Value value;
    item.ToJsonValue(value);
    CVNM_CompTemplate fromJson;
    fromJson.FromJsonValue(value);
    stored_forms::ExpectSameStoredForms(item, fromJson);

    // Another class is never the same template.
    CVNM_Basic other;
    EXPECT_FALSE(item.IsDataSame(&other));
}

TEST(CompTemplate, VersionOneKeepsSwitchTen) {
    CVNM_CompTemplate item;
    FillTemplate(item);
    Bytes bytes = StoreBytes([&](CArchive& ar) { item.Serialize(ar); });
    // Drop the trailing switch 10 and mark the record version 1.
    const Bytes header = StoreBytes([&](CArchive& ar) { item.CVNMObject::Serialize(ar); });
    bytes.resize(bytes.size() - 4);
    bytes[header.size()] = 1;
    CVNM_CompTemplate back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_nSwitch10, 0);
    EXPECT_EQ(back.m_bCompositeBeam, 1);
}

}  // namespace
