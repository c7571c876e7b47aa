// "varnel rebar-bars" on the shipped girder with an empty steel entry:
// section bars imported from a CSV file are saved with the project, go out
// again to CSV and DXF, and DWG paths are refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "support/bytes/DxfContents.h"
#include "support/rebar/GirderSampleBars.h"
#include "support/bytes/FileBytes.h"
#include "support/models/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

// The girder's steel entry, holding nothing yet.
void AddRebarBarsSteelEntry(const std::filesystem::path& project) {
    const CString path = project.string().c_str();
    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile(path), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    auto* entry = new CVNM_Steel;
    entry->SetName("主梁");
    std::unique_ptr<CVnSteelBar> bars = NewGirderSampleBars(model);
    entry->SetSteel(std::move(bars));
    model->m_SteelTable.push_back(entry);
    ASSERT_EQ(db->SaveFile(path, false, false), 1);
}

TEST(RebarBarsJob, ImportedBarsAreSavedAndGoOutAgainAsCsvAndDxf) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    ASSERT_NO_FATAL_FAILURE(AddRebarBarsSteelEntry(folder.path() / "g.vnr"));
    // A row 50 above the bottom line "LHB", its owner bar 100 in from the
    // left end and 200 short of the right one (the top edge runs from x 0
    // to 100000).
    const std::string bars = "LHB,50,100,-200\r\n-400,-200,0,200,400\r\n";
    WriteBytes(folder.path() / "in.csv", bars);
    const HostRun import =
        RunHost(folder.path(), {"rebar-bars", "g.vnr", kSampleModel, kSampleGirder, "import", "in.csv"});
    ASSERT_EQ(import.status, kDone) << import.err;
    EXPECT_THAT(import.out, HasSubstr(Utf8(u8"请选择导入的格式[DXF格式(D)/CSV格式(C)]<D>")));
    EXPECT_THAT(import.out, HasSubstr(Utf8(u8"    构造线 LHB  偏移 50  位置 -400,-200,0,200,400")));

    // Read back from the saved project.
    const HostRun csv = RunHost(folder.path(), {"rebar-bars", "g.vnr", kSampleModel, kSampleGirder, "export", "out.csv"});
    ASSERT_EQ(csv.status, kDone) << csv.err;
    EXPECT_EQ(ReadBytes(folder.path() / "out.csv"), bars);

    const HostRun dxf = RunHost(folder.path(), {"rebar-bars", "g.vnr", kSampleModel, kSampleGirder, "export", "out.DXF"});
    ASSERT_EQ(dxf.status, kDone) << dxf.err;
    DxfContents contents;
    ASSERT_TRUE(ReadDxf(folder.path() / "out.DXF", contents));
    // The section plane's lines on "构造线": LHB, LHT, PCL, PHB, PHT and
    // the four sides of the outline (1000 + 2000 + 1000 + 2000 = 6000). A row read back from the
    // project has no items until it is laid out again, so it draws no
    // circles here (the editor's own tests draw them).
    ASSERT_NE(contents.Layer("构造线"), nullptr);
    EXPECT_EQ(contents.lines.size(), 9u);
}

TEST(RebarBarsJob, DwgPathsUnknownEndingsAndImportsWithoutAnEntryFailWithoutTouchingAnything) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const auto before = std::filesystem::last_write_time(folder.path() / "g.vnr");
    const struct {
        const char* direction;
        const char* path;
        const char8_t* error;
        int status = kFailed;  // a command line of a form the usage lacks: kUsage
    } cases[] = {{"export", "out.dwg", u8"DWG文件无法在此读写: out.dwg"},
                 {"import", "OUT.DWG", u8"DWG文件无法在此读写: OUT.DWG"},
                 {"export", "out.txt", u8"钢筋交换文件须以.csv或.dxf结尾: out.txt"},
                 {"copy", "out.csv", u8"用法: rebar-bars", kUsage},
                 // The girder has no steel entry to take imported bars.
                 {"import", "in.csv", u8"构件\"主梁\"没有钢筋数据, 导入的钢筋无法保存"}};
    WriteBytes(folder.path() / "in.csv", "LHB,50,100,-200\r\n0\r\n");
    for (const auto& row : cases) {
        const HostRun run =
            RunHost(folder.path(), {"rebar-bars", "g.vnr", kSampleModel, kSampleGirder, row.direction, row.path});
        EXPECT_EQ(run.status, row.status) << row.path;
        EXPECT_THAT(run.err, HasSubstr(Utf8(row.error))) << row.path;
        if (std::string(row.path) != "in.csv") {
            EXPECT_FALSE(std::filesystem::exists(folder.path() / row.path)) << row.path;
        }
    }
    EXPECT_EQ(std::filesystem::last_write_time(folder.path() / "g.vnr"), before);
}

// A row whose line the section lacks is named by its file row and the job
// fails before the save: the project keeps what it had, and the bar made
// of the good row is said to be new.
TEST(RebarBarsJob, AnImportWithARowItCannotPlaceFailsNamingTheRowAndSavesNothing) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    ASSERT_NO_FATAL_FAILURE(AddRebarBarsSteelEntry(folder.path() / "g.vnr"));
    const auto before = std::filesystem::last_write_time(folder.path() / "g.vnr");
    WriteBytes(folder.path() / "in.csv", "LHB,50,100,-200\r\n0,200\r\n无此线,50\r\n0\r\n");
    const HostRun import =
        RunHost(folder.path(), {"rebar-bars", "g.vnr", kSampleModel, kSampleGirder, "import", "in.csv"});
    EXPECT_EQ(import.status, kFailed) << import.err;
    EXPECT_THAT(import.err, HasSubstr(Utf8(u8"第3行的截面钢筋未导入: 断面中没有参考线\"无此线\"")));
    EXPECT_THAT(import.out + import.err, HasSubstr(Utf8(u8"第1行: 新建截面钢筋")));
    EXPECT_EQ(std::filesystem::last_write_time(folder.path() / "g.vnr"), before);
}

}  // namespace
