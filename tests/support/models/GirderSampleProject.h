#pragma once
// The shipped three-span girder built into a new project by the host's
// jobs, as a user builds it: the project, its model "主桥", the end and
// pier section templates, then the girder "主梁" itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/HostRun.h"

namespace host_test {

inline const fs::path kSamples = test_paths::AppDir() / "samples";
inline const std::string kSampleModel = Utf8(u8"主桥");
inline const std::string kSampleGirder = Utf8(u8"主梁");

// Call under ASSERT_NO_FATAL_FAILURE: a job that fails stops the test.
inline void AddGirderSample(const fs::path& folder, const std::string& project) {
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder, arguments); };
    ASSERT_EQ(run({"new", project}).status, kDone);
    ASSERT_EQ(run({"add-model", project, kSampleModel}).status, kDone);
    for (const char* file : {"girder-end-section.json", "girder-pier-section.json"})
        ASSERT_EQ(run({"add-section", project, kSampleModel, (kSamples / file).string()}).status, kDone) << file;
    ASSERT_EQ(run({"add-component", project, kSampleModel, (kSamples / "girder.json").string()}).status, kDone);
}

}  // namespace host_test
