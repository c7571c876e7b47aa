// The tendons job on the shipped three-span girder, which holds no tendon
// entry: no rows, and an entry it lacks or a model it lacks is an error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/HostRun.h"
#include "support/models/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

TEST(TendonsJob, AModelWithoutEntriesListsNoRowsAndAnUnknownEntryFails) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const HostRun run = RunHost(folder.path(), {"tendons", "g.vnr", kSampleModel});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, testing::Not(HasSubstr(Utf8(u8"竖弯 "))));
    const HostRun missing = RunHost(folder.path(), {"tendons", "g.vnr", kSampleModel, Utf8(u8"无")});
    EXPECT_EQ(missing.status, kFailed);
    EXPECT_THAT(missing.err + missing.out, HasSubstr(Utf8(u8"没有钢束数据")));
    EXPECT_EQ(RunHost(folder.path(), {"tendons", "g.vnr", Utf8(u8"无此模型")}).status, kFailed);
}

}  // namespace
