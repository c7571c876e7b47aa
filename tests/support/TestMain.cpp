#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#if VARNEL_TESTS_LOAD_CODES
#include "codes/rules/CVLGuiFanRule.h"
#endif

namespace {

// Suites that ctest's shards keep in one process: each entry of the list
// names suites that share what one process prepares once (the sample
// bridge solved and post-processed), separated by ',', entries by spaces.
std::map<std::string, std::string> ShardTogetherOf(const char* list) {
    std::map<std::string, std::string> first;
    std::stringstream entries(list == nullptr ? "" : list);
    std::string entry;
    while (entries >> entry) {
        std::stringstream names(entry);
        std::string name, lead;
        while (std::getline(names, name, ',')) {
            if (name.empty()) continue;
            if (lead.empty()) lead = name;
            first[name] = lead;
        }
    }
    return first;
}

// A shard (GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX, as ctest's entries set
// them) runs whole test suites rather than every Nth test, so that a suite's
// setup (SetUpTestSuite: a sample solved and post-processed) runs in one
// process and not once in each: the suites, largest first, each go to the
// shard with the fewest tests so far. Every test still runs in exactly one
// shard. A filter given on the command line keeps GoogleTest's own sharding.
void ShardByTestSuite() {
    const char* total = std::getenv("GTEST_TOTAL_SHARDS");
    const char* index = std::getenv("GTEST_SHARD_INDEX");
    if (total == nullptr || index == nullptr || std::string(GTEST_FLAG_GET(filter)) != "*") return;
    const int shards = std::atoi(total);
    const int shard = std::atoi(index);
    if (shards < 2 || shard < 0 || shard >= shards) return;
    const std::map<std::string, std::string> together = ShardTogetherOf(std::getenv("VARNEL_SHARD_TOGETHER"));
    struct Unit {
        std::vector<std::string> suites;
        int tests = 0;
    };
    std::vector<Unit> units;
    std::map<std::string, std::size_t> unitOfLead;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *all.GetTestSuite(i);
        const auto named = together.find(suite.name());
        const std::string lead = named == together.end() ? suite.name() : named->second;
        const auto [at, added] = unitOfLead.emplace(lead, units.size());
        if (added) units.emplace_back();
        units[at->second].suites.push_back(suite.name());
        units[at->second].tests += suite.total_test_count();
    }
    std::vector<std::size_t> order(units.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return units[a].tests > units[b].tests; });
    std::vector<int> load(shards, 0);
    std::string filter;
    for (const std::size_t unit : order) {
        const int lightest = static_cast<int>(std::min_element(load.begin(), load.end()) - load.begin());
        load[lightest] += units[unit].tests;
        if (lightest != shard) continue;
        for (const std::string& suite : units[unit].suites) filter += (filter.empty() ? "" : ":") + suite + ".*";
    }
    // No suite of its own: a shard runs nothing rather than everything.
    GTEST_FLAG_SET(filter, filter.empty() ? std::string("-*") : filter);
    ::unsetenv("GTEST_TOTAL_SHARDS");
    ::unsetenv("GTEST_SHARD_INDEX");
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ShardByTestSuite();
    // The user's configuration folder of the tests and of the host runs they
    // start is a fresh one: no test reads or changes the tester's settings.
    std::string config = (std::filesystem::temp_directory_path() / "varnel-test-config-XXXXXX").string();
    const bool ownConfig = ::mkdtemp(config.data()) != nullptr;
    if (ownConfig) ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // The design-code library loads once, from the application folder of its
    // first use. Loading it here, as the host does at its start, keeps a test
    // that runs first under a temporary application folder from leaving the
    // codes out for every later test of the same process. The layers below
    // the codes have no code library to load.
#if VARNEL_TESTS_LOAD_CODES
    GetVLGuiFanRule();
#endif
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (ownConfig) std::filesystem::remove_all(config, ignored);
    return result;
}
