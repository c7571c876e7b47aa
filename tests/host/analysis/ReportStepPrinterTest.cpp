// A report printed in parts on several threads reads as the same steps
// printed one after another: the parts join in the steps' order, and none
// is left beside the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/analysis/ReportStepPrinter.h"
#include "modelkeeper/cases/VnMessage.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"

namespace {

// Steps of very different lengths (empty ones, a long one among short
// ones, as an element with many stress points stands among plain ones),
// each printing its number; the expected text written out beside them.
std::vector<host::ReportStep> ReportStepCases(int count, std::string& expected) {
    std::vector<host::ReportStep> steps;
    for (int step = 0; step < count; ++step) {
        const int repeat = step % 7 == 0 ? 0 : step % 97 == 0 ? 5000 : step % 5 + 1;
        for (int line = 0; line < repeat; ++line) expected += "<步 ID=\"" + std::to_string(step) + "\"/>\n";
        steps.push_back([step, repeat] {
            for (int line = 0; line < repeat; ++line) VnPrint("<步 ID=\"%d\"/>\n", step);
        });
    }
    return steps;
}

// The runs holding costly steps print first, yet join in the steps' order:
// none named, the long steps, and the first and last step with one past
// the end (which names no step and is passed over).
TEST(ReportStepPrinter, EveryThreadCountJoinsThePartsInTheStepsOrder) {
    std::string expected;
    const std::vector<host::ReportStep> steps = ReportStepCases(3001, expected);
    std::vector<std::size_t> longSteps;
    for (std::size_t step = 97; step < steps.size(); step += 97)
        if (step % 7 != 0) longSteps.push_back(step);
    const std::vector<std::vector<std::size_t>> costlyCases{{}, longSteps, {0, steps.size() - 1, steps.size()}};
    for (const int threads : {1, 2, 3, 8, 64}) {
        for (std::size_t costly = 0; costly < costlyCases.size(); ++costly) {
            SCOPED_TRACE(testing::Message() << threads << " threads, costly case " << costly);
            TempFolder folder;
            const std::filesystem::path text = folder / "report.xml";
            ASSERT_TRUE(host::PrintReportSteps(steps, text, threads, costlyCases[costly]));
            EXPECT_TRUE(ReadBytes(text) == expected);
            // Only the text is left: every part was joined and removed.
            int files = 0;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
                ++files;
                EXPECT_EQ(entry.path().filename(), "report.xml");
            }
            EXPECT_EQ(files, 1);
        }
    }
}

// A text whose folder does not exist cannot be written: reported as
// failed on one thread and on several, with nothing left there.
TEST(ReportStepPrinter, ATextThatCannotBeWrittenIsAFailure) {
    std::string expected;
    const std::vector<host::ReportStep> steps = ReportStepCases(50, expected);
    TempFolder folder;
    const std::filesystem::path text = folder / "missing" / "report.xml";
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        EXPECT_FALSE(host::PrintReportSteps(steps, text, threads));
        EXPECT_FALSE(std::filesystem::exists(text));
    }
}

}  // namespace
