#pragma once
// The shipped three-span prestressed box girder from its sample file through
// the demonstration's project, recalculated and solved, and a copy of that
// folder post-processed on all cores: once per test process. Each suite that
// reads it (SampleBridge, SampleBridgeRuns) works on copies of its own, so
// that none sees another's writes, and the sanitized build post-processes
// the sample once in a process instead of once for each suite.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "support/TempFolder.h"

namespace sample_bridge {

struct SolvedSampleBridge {
    TempFolder solved;         // demo, recalc and solve run in it; nothing writes it after
    TempFolder postProcessed;  // a copy of `solved`, post-processed; nothing writes it after
    std::map<std::string, host_test::HostRun> runs;  // "demo", "recalc", "solve", "postprocess"
    std::string failure;       // the first job that failed with its error; empty when none did
};

inline std::string SolvedSampleProject() {
    return "d/" + host_test::Utf8(u8"三跨预应力连续箱梁") + ".vnr";
}

inline void CopySampleFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

inline SolvedSampleBridge* SolveSampleBridge() {
    using namespace host_test;
    auto* sample = new SolvedSampleBridge;
    const auto ran = [sample](const fs::path& folder, const std::string& job, std::vector<std::string> arguments) {
        sample->runs[job] = RunHost(folder, arguments);
        if (sample->runs[job].status == kDone) return true;
        sample->failure = job + ": " + sample->runs[job].err;
        return false;
    };
    if (!ran(sample->solved.path(), "demo", {"demo", "d"})) return sample;
    for (const char* job : {"recalc", "solve"})
        if (!ran(sample->solved.path(), job, {job, SolvedSampleProject()})) return sample;
    CopySampleFolder(sample->solved.path(), sample->postProcessed.path());
    ran(sample->postProcessed.path(), "postprocess", {"postprocess", SolvedSampleProject()});
    return sample;
}

// Solved on the first call; the folders go when the process ends.
inline const SolvedSampleBridge& SharedSolvedSampleBridge() {
    static const std::unique_ptr<SolvedSampleBridge> shared(SolveSampleBridge());
    return *shared;
}

}  // namespace sample_bridge
