// The elements job on the shipped three-span girder: a model that cannot
// be analysed, a stage number the model lacks or a model the project lacks
// fails with the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HostRun.h"
#include "support/FileBytes.h"
#include "support/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

TEST(ElementsJob, ModelsThatCannotBeListedFailWithTheReason) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const HostRun noStages = RunHost(folder.path(), {"elements", "g.vnr", kSampleModel});
    EXPECT_EQ(noStages.status, kFailed);
    EXPECT_THAT(noStages.err, HasSubstr(Utf8(u8"没有定义施工阶段")));

    WriteBytes(folder.path() / "empty.json", "{}");
    ASSERT_EQ(RunHost(folder.path(), {"add-stage", "g.vnr", kSampleModel, Utf8(u8"一期"), "empty.json"}).status,
              kDone);
    const HostRun beyond = RunHost(folder.path(), {"elements", "g.vnr", kSampleModel, "2"});
    EXPECT_EQ(beyond.status, kFailed);
    EXPECT_THAT(beyond.err, HasSubstr(Utf8(u8"中没有第\"2\"个施工阶段 (共1个)")));
    EXPECT_EQ(RunHost(folder.path(), {"elements", "g.vnr", Utf8(u8"无此模型")}).status, kFailed);
}

}  // namespace
