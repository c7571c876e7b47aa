#pragma once
// Prints a report's steps into one text file on the cores the process may
// use: the steps are cut into runs that follow one another, each run printed
// by a worker thread into a part file of its own beside the text, and the
// parts joined into the text in the steps' order, so that the text is the
// same to the byte whatever the number of threads.
#include <filesystem>
#include <functional>
#include <vector>

namespace host {

using ReportStep = std::function<void()>;

// False, reported, when a part or the text cannot be written. With one
// thread the steps print straight into the text. The runs holding one of
// the costly steps (a whole block printed in one step), by their positions
// in steps, are printed first, so that none of them begins last and prints
// alone; the text is joined in the steps' order all the same.
bool PrintReportSteps(const std::vector<ReportStep>& steps, const std::filesystem::path& textPath, int threads,
                      const std::vector<std::size_t>& costlySteps = {});

}  // namespace host
