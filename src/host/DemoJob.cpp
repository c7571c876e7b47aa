#include "host/DemoJob.h"

#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/ProgressSink.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace host {

namespace {

// One step of the demonstration: it works inside the folder and reports
// through the host's messages; false ends the demonstration as failed.
struct DemoStep {
    const char* title;
    bool (*run)(const CString& folder);
};

bool ShowMessageLevels(const CString&) {
    vn_print_info(hostlink::kMessageInformation, "消息级别: 0 错误, 1 警告, 2 公式和数据错误, 3 信息, 4 详细");
    vn_print_info(hostlink::kMessageDetail, "中文消息以 GBK 保存, 在终端上转换为 UTF-8 显示");
    return true;
}

bool ShowProgressAndStop(const CString&) {
    constexpr int kSteps = 20;
    hostlink::ProgressSink& progress = *hostlink::GetProgressSink();
    progress.Begin("演示进度", kSteps);
    int step = 0;
    for (; step < kSteps && !vn_global_parameters::need_stop_calculate(); ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        progress.SetPosition(step + 1);
    }
    progress.End();
    vn_print_info(hostlink::kMessageInformation, "进度演示: %d/%d 步 (Ctrl-C 可中止)", step, kSteps);
    return true;
}

// The demonstration grows with the system: each new capability adds its step
// here (next: write an archive of every supported type into the folder and
// read it back, printing what was read).
const DemoStep kDemoSteps[] = {
    {"message output", ShowMessageLevels},
    {"progress and stop request", ShowProgressAndStop},
};

bool MakeFolder(const CString& folder) {
    std::error_code error;
    std::filesystem::create_directories(codepage::ToFsPath(folder), error);
    if (error) {
        vn_print_info(hostlink::kMessageError, "cannot create the folder \"%s\": %s", folder.GetString(),
                      codepage::Utf8ToGbk(error.message()).c_str());
        return false;
    }
    return true;
}

}  // namespace

bool RunDemoJob(const std::vector<CString>& arguments) {
    const CString& folder = arguments.at(0);
    if (!MakeFolder(folder)) return false;
    vn_print_info(hostlink::kMessageInformation, "varnel %s demo in \"%s\"", VARNEL_VERSION, folder.GetString());
    for (const DemoStep& step : kDemoSteps) {
        if (vn_global_parameters::need_stop_calculate()) return false;
        vn_print_info(hostlink::kMessageInformation, "demo: %s", step.title);
        if (!step.run(folder)) return false;
    }
    vn_print_info(hostlink::kMessageInformation, "demo finished");
    return true;
}

}  // namespace host
