#include <gtest/gtest.h>

#include "host/HostRun.h"
#include "modelkeeper/component/general/CVND_UserDefinedComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "support/models/ComponentFrameFixture.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;

const std::string kComponentsJobCode = Utf8(u8"2018公路规范");

class ComponentsJob : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        ASSERT_EQ(Run({"add-model", "p.vnr", Utf8(u8"主桥"), kComponentsJobCode}).status, kDone);
    }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    TempFolder m_folder;
};

TEST_F(ComponentsJob, ListsTheModelsEntries) {
    const HostRun listing = Run({"components", "p.vnr", Utf8(u8"主桥")});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    EXPECT_NE(listing.out.find(Utf8(u8"模型: 主桥  构件: 0")), std::string::npos) << listing.out;
}

TEST_F(ComponentsJob, UnknownModelOrComponentFails) {
    const HostRun model = Run({"components", "p.vnr", Utf8(u8"引桥")});
    EXPECT_EQ(model.status, kFailed);
    EXPECT_NE(model.err.find(Utf8(u8"项目中没有模型\"引桥\"")), std::string::npos) << model.err;
    const HostRun component = Run({"components", "p.vnr", Utf8(u8"主桥"), Utf8(u8"拱肋")});
    EXPECT_EQ(component.status, kFailed);
    EXPECT_NE(component.err.find(Utf8(u8"模型\"主桥\"中没有构件\"拱肋\"")), std::string::npos) << component.err;
}

// The project's design-code rules are stored by the host's code manager,
// which this process registers too: without it the rules the host wrote
// could not be read here.
TEST_F(ComponentsJob, ListsAUserDefinedComponentAddedToTheHostsProject) {
    const CString path = (m_folder.path() / "p.vnr").string().c_str();
    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile(path), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    auto* entry = new CVNM_Component;
    entry->SetName("主梁");
    auto design = std::make_unique<CVND_UserDefinedComponent>();
    design->m_strName = "主梁";
    component_frame_fixture::FillFrame(*design);
    entry->SetComponent(std::move(design));
    model->GetComponentTable().push_back(entry);
    ASSERT_EQ(db->SaveFile(path, false, false), 1);

    const HostRun listing = Run({"components", "p.vnr", Utf8(u8"主桥")});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    EXPECT_NE(listing.out.find(Utf8(u8"主梁 [自定义构件] 节点 3  单元 2  截面 2")), std::string::npos) << listing.out;
    const HostRun details = Run({"components", "p.vnr", Utf8(u8"主桥"), Utf8(u8"主梁")});
    ASSERT_EQ(details.status, kDone) << details.err;
    EXPECT_NE(details.out.find(Utf8(u8"单元 2  节点 2-3")), std::string::npos) << details.out;
}

}  // namespace
