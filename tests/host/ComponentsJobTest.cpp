#include <gtest/gtest.h>

#include "HostRun.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;

const std::string kCode = Utf8(u8"2018公路规范");

class ComponentsJob : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        ASSERT_EQ(Run({"add-model", "p.vnr", Utf8(u8"主桥"), kCode}).status, kDone);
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

}  // namespace
