// A project file holding a record of a version this build does not know is
// refused with the archive's error, and the project opened before stays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "modelkeeper/ProjectDesign.h"
#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/tables/CVNM_CtrlLine.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"

using hostlink::kMessageError;

namespace {

CVND_Curve VersionGateStraight() {
    CVND_Curve curve;
    curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(40, 0, 0)});
    return curve;
}

// A saved project of one model with one control line; the path of its file.
CString SaveProjectWithControlLine(CVNDataBase& db, const TempFolder& folder, const char* name) {
    AddSavedModels(db, {"主桥"});
    auto* line = new CVNM_CtrlLine;
    line->SetName("L1");
    line->m_CtrlLine.m_Curve = VersionGateStraight();
    CVNM_SynModel* model = db.DirectGetProject()->GetModelByName("主桥");
    db.BeginTransanction("添加控制线");
    db.TransAddObject(line, model->GetCtrlLineTable().GetPath(), -1, 0, nullptr);
    db.Commit();
    const CString path = InFolder(folder.path(), name);
    EXPECT_EQ(db.SaveFile(path, false, false), 1);
    return path;
}

TEST(ProjectVersionGate, CurveOfALaterVersionRefusesTheOpenAndKeepsTheOpenProject) {
    TempFolder folder;
    CapturingSink quiet;
    CVNDataBase writer;
    const CString newer = SaveProjectWithControlLine(writer, folder, "新版.vnr");
    // The control line's curve as it stands in the file: its version first.
    CVND_Curve curve = VersionGateStraight();
    const std::string record = StoreBytes([&curve](CArchive& ar) { curve.Serialize(ar); });
    std::string bytes = FileBytes(newer);
    const size_t at = bytes.find(record);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find(record, at + 1), std::string::npos);
    bytes.replace(at, 4, ByteBuilder().Int32(99).bytes());
    WriteBytes(newer, bytes);

    CVNDataBase db;
    const CString opened = InFolder(folder.path(), "旧.vnr");
    AddSavedModels(db, {"引桥"});
    ASSERT_EQ(db.SaveFile(opened, false, false), 1);
    const std::unique_ptr<CVNMObject> before(db.DirectGetProject()->Clone());
    CapturingSink sink;
    EXPECT_EQ(db.OpenFile(newer), 0);
    CString expected;
    expected.Format("项目文件打不开，错误原因是:\"文件中的对象版本不受支持：%s\"", newer.GetString());
    EXPECT_THAT(sink.Texts(kMessageError), testing::Contains(expected));
    EXPECT_EQ(db.GetFullPath(), opened);
    ExpectSameProjectDesign(dynamic_cast<const CVnManager&>(*before), *db.DirectGetProject());
    EXPECT_EQ(ModelNames(db), (std::vector<CString>{"引桥"}));
}

}  // namespace
