#include <filesystem>

#include <gtest/gtest.h>

#include "host/HostRun.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;

const fs::path kSample = test_paths::AppDir() / "samples" / "truss.Json";

// The shipped truss saved as a project and listed, as the demonstration
// does.
TEST(TrussSample, SavesAsAProjectAndListsItsComponents) {
    TempFolder folder;
    const HostRun saved = RunHost(folder.path(), {"save-as", kSample.string(), "truss.vnr"});
    ASSERT_EQ(saved.status, kDone) << saved.err;
    const HostRun listing = RunHost(folder.path(), {"components", "truss.vnr", Utf8(u8"桁架")});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    EXPECT_NE(listing.out.find(Utf8(u8"腹杆 [腹杆]")), std::string::npos) << listing.out;
    EXPECT_NE(listing.out.find(Utf8(u8"吊杆 [索群]")), std::string::npos) << listing.out;
}

// The cache saved beside the project is the one its reopening reads: the
// JSON form holds no component templates, and the model read from it gets
// the defaults, as the reopened project does.
TEST(TrussSample, TheProjectSavedFromJsonReopensWithItsCache) {
    TempFolder folder;
    ASSERT_EQ(RunHost(folder.path(), {"save-as", kSample.string(), "truss.vnr"}).status, kDone);
    ASSERT_TRUE(fs::exists(folder / "truss.cache"));
    const HostRun reopened = RunHost(folder.path(), {"info", "truss.vnr"});
    ASSERT_EQ(reopened.status, kDone) << reopened.err;
    EXPECT_EQ(reopened.err.find(Utf8(u8"缓存数据文件打开失败")), std::string::npos) << reopened.err;
    EXPECT_NE(reopened.out.find(Utf8(u8"构件模板表               3")), std::string::npos) << reopened.out;
}

// Its chords, bars and hangers install: the sample holds no construction
// stage, which a recalculation needs, so one is given here.
TEST(TrussSample, ItsBarsAndHangersInstallOnItsChords) {
    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile(CString(kSample.string().c_str())), 1);
    auto* model = db->DirectGetProject()->GetModelByName("桁架");
    ASSERT_NE(model, nullptr);
    auto* stage = new CVNM_ConstructStage;
    stage->SetName("一期");
    model->m_ConsStageDefineTable.push_back(stage);
    VnModelPreprocessingOptions options;
    options.Set(true);
    model->Recalc(options);
    const auto design = [&](const char* name) {
        return model->GetComponentTable().GetComponent(name, 0)->GetComponent();
    };
    const CVND_Component* bar = design("腹杆");
    EXPECT_EQ(bar->m_vecCompNode.size(), 5u);
    EXPECT_EQ(bar->m_vecCompElement.size(), 3u);
    EXPECT_EQ(bar->m_mapCompSection.size(), 6u);
    const CVND_Component* hangers = design("吊杆");
    ASSERT_EQ(hangers->m_vecCompNode.size(), 6u);
    EXPECT_EQ(hangers->m_mapCompSection.size(), 4u);
    // "截取法" at both ends: each hanger runs from 400 below the upper
    // chord's axis to 400 above the lower one's.
    EXPECT_NEAR(hangers->m_vecCompNode[0]->m_z, -400, 1e-6);
    EXPECT_NEAR(hangers->m_vecCompNode[1]->m_z, -5600, 1e-6);
}

}  // namespace
