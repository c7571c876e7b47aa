// A project saved in its JSON form and read back is the project it was:
// the JSON written from the project read back from JSON is the JSON it was
// read from, and the project opens and recalculates as the original does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <json/json.h>

#include "host/HostRun.h"
#include "support/models/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;
using testing::Not;

// Member order does not count, as with `jq -S`.
Json::Value ParsedJson(const fs::path& path) {
    std::istringstream in(ReadBytes(path));
    Json::Value value;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors)) << path << errors;
    return value;
}

TEST(ProjectJson, TheGirderSampleComesBackWholeFromItsJsonForm) {
    TempFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const HostRun saved = run({"save-as", "g.vnr", "a.Json"});
    ASSERT_EQ(saved.status, kDone) << saved.err;
    // The component templates that a new model gets have no JSON form.
    EXPECT_THAT(saved.err, HasSubstr(Utf8(u8"JSON格式不能保存模型\"主桥\"的这些数据，未写入: 构件模板表")));
    const HostRun reopened = run({"save-as", "a.Json", "b.vnr"});
    ASSERT_EQ(reopened.status, kDone) << reopened.err;
    ASSERT_EQ(run({"save-as", "b.vnr", "b.Json"}).status, kDone);

    const Json::Value first = ParsedJson(folder / "a.Json");
    EXPECT_EQ(first, ParsedJson(folder / "b.Json"));
    const Json::Value& girder = first["m_ModelTable"]["m_vecObject"][0]["m_ComponentTable"]["m_vecObject"][0];
    EXPECT_EQ(girder["m_pComponent"]["m_vecConsElementsLoadAge"][0]["m_strName"], "J1") << girder.toStyledString();

    const HostRun info = run({"info", "b.vnr"});
    ASSERT_EQ(info.status, kDone) << info.err;
    // Both projects stop at their missing construction stages, after their
    // girder is laid out in its segments.
    for (const char* project : {"g.vnr", "b.vnr"}) {
        const HostRun recalc = run({"recalc", project});
        EXPECT_THAT(recalc.err, HasSubstr(Utf8(u8"没有定义施工阶段"))) << project;
        EXPECT_THAT(recalc.err, Not(HasSubstr(Utf8(u8"不存在施工段")))) << project << recalc.err;
    }
}

TEST(ProjectJson, TwoModelsOfOneNameAreRefused) {
    TempFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    ASSERT_EQ(run({"new", "p.vnr"}).status, kDone);
    ASSERT_EQ(run({"add-model", "p.vnr", kSampleModel}).status, kDone);
    ASSERT_EQ(run({"save-as", "p.vnr", "p.Json"}).status, kDone);
    Json::Value project = ParsedJson(folder / "p.Json");
    Json::Value& models = project["m_ModelTable"]["m_vecObject"];
    models.append(models[0]);
    WriteBytes(folder / "twice.Json", project.toStyledString());

    for (const auto& arguments : std::vector<std::vector<std::string>>{{"info", "twice.Json"},
                                                                        {"save-as", "twice.Json", "twice.vnr"}}) {
        const HostRun refused = run(arguments);
        EXPECT_EQ(refused.status, kFailed) << arguments[0];
        EXPECT_THAT(refused.err, HasSubstr(Utf8(u8"项目中已有模型\"主桥\""))) << arguments[0];
    }
    EXPECT_FALSE(fs::exists(folder / "twice.vnr"));
}

}  // namespace
