#include <gtest/gtest.h>

#include "HostRun.h"
#include "modelkeeper/component/CVNM_Component.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/CVNM_SynModel.h"
#include "platform/afx/CodePage.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;

const std::string kCode = Utf8(u8"2018公路规范");

class ComponentsJob : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        ASSERT_EQ(Run({"add-model", "p.vnr", Utf8(u8"主桥"), kCode}).status, kDone);
        // Two entries added through the libraries; entries whose design
        // objects have no stored form yet cannot be saved, so they hold none.
        CVNDataBase& db = *GetWorkingDataBase();
        const CString path = codepage::FromFsPath(m_folder / "p.vnr");
        ASSERT_EQ(db.OpenFile(path), 1);
        CVNM_SynModel* model = db.DirectGetProject()->GetModelByName("主桥");
        ASSERT_NE(model, nullptr);
        for (const char* name : {"主梁", "桥墩"}) {
            auto* entry = new CVNM_Component;
            entry->SetName(name);
            model->GetComponentTable().push_back(entry);
        }
        ASSERT_EQ(db.SaveFile(path, false, false), 1);
        db.Clear();
    }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    TempFolder m_folder;
};

TEST_F(ComponentsJob, ListsTheEntriesAndOneByName) {
    const HostRun listing = Run({"components", "p.vnr", Utf8(u8"主桥")});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    EXPECT_NE(listing.out.find(Utf8(u8"构件: 2")), std::string::npos) << listing.out;
    EXPECT_NE(listing.out.find(Utf8(u8"主梁 [无设计对象]")), std::string::npos) << listing.out;
    EXPECT_NE(listing.out.find(Utf8(u8"桥墩 [无设计对象]")), std::string::npos) << listing.out;

    const HostRun one = Run({"components", "p.vnr", Utf8(u8"主桥"), Utf8(u8"桥墩")});
    ASSERT_EQ(one.status, kDone) << one.err;
    EXPECT_EQ(one.out.find(Utf8(u8"主梁")), std::string::npos) << one.out;
    EXPECT_NE(one.out.find(Utf8(u8"桥墩")), std::string::npos) << one.out;
}

TEST_F(ComponentsJob, UnknownModelOrComponentFails) {
    const HostRun model = Run({"components", "p.vnr", Utf8(u8"引桥")});
    EXPECT_EQ(model.status, kFailed);
    EXPECT_NE(model.err.find(Utf8(u8"项目中没有模型\"引桥\"")), std::string::npos) << model.err;
    const HostRun component = Run({"components", "p.vnr", Utf8(u8"主桥"), Utf8(u8"拱肋")});
    EXPECT_EQ(component.status, kFailed);
    EXPECT_NE(component.err.find(Utf8(u8"模型\"主桥\"中没有构件\"拱肋\"")), std::string::npos) << component.err;
}

}  // namespace
