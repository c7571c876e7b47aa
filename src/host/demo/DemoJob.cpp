#include "host/demo/DemoJob.h"

#include "host/JobMessages.h"
#include "host/demo/DemoBlockFills.h"
#include "host/demo/DemoGirderProject.h"
#include "host/demo/SampleBridgeProject.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CodePage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/ProgressSink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "platform/win32/SystemServices.h"
#include "resulthub/records/containers/BlockTypes.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"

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

// One value of every type the archive carries, written and read in one order.
struct ArchiveSample {
    BYTE byteValue = 0;
    WORD wordValue = 0;
    short shortValue = 0;
    int intValue = 0;
    unsigned unsignedValue = 0;
    LONGLONG longLongValue = 0;
    ULONGLONG unsignedLongLongValue = 0;
    float floatValue = 0;
    double doubleValue = 0;
    bool boolValue = false;
    char charValue = 0;
    CString text;

    void Serialize(CArchive& archive) {
        if (archive.IsStoring()) {
            archive << byteValue << wordValue << shortValue << intValue << unsignedValue << longLongValue
                    << unsignedLongLongValue << floatValue << doubleValue << boolValue << charValue << text;
        } else {
            archive >> byteValue >> wordValue >> shortValue >> intValue >> unsignedValue >> longLongValue >>
                unsignedLongLongValue >> floatValue >> doubleValue >> boolValue >> charValue >> text;
        }
    }
};

bool SerializeSample(const CString& path, UINT fileMode, UINT archiveMode, ArchiveSample& sample) {
    CFile file;
    if (!file.Open(path, fileMode)) {
        vn_print_info(hostlink::kMessageError, "无法打开\"%s\"", path.GetString());
        return false;
    }
    try {
        CArchive archive(&file, archiveMode);
        sample.Serialize(archive);
        archive.Close();
    } catch (CException* exception) {
        const CString message = exception->GetErrorMessage();
        exception->Delete();
        vn_print_info(hostlink::kMessageError, "存档\"%s\": %s", path.GetString(), message.GetString());
        return false;
    }
    return true;
}

bool WriteAndReadArchive(const CString& folder) {
    const CString path = folder + "/demo.arc";
    ArchiveSample written{0xAB, 0xBEEF, -12345, -123456789, 4000000000u, -9007199254740993LL,
                          18446744073709551615ULL, 1.5f, 3.141592653589793, true, 'V',
                          "现在处于后处理模式，无法修改数据"};
    if (!SerializeSample(path, CFile::modeCreate | CFile::modeWrite, CArchive::store, written)) return false;
    ArchiveSample read;
    if (!SerializeSample(path, CFile::modeRead, CArchive::load, read)) return false;
    vn_print_info(hostlink::kMessageInformation,
                  "archive read back: BYTE 0x%02X, WORD 0x%04X, short %d, int %d, unsigned %u, LONGLONG %lld, "
                  "ULONGLONG %llu, float %g, double %.15g, bool %d, char '%c', CString \"%s\" (%d bytes)",
                  read.byteValue, read.wordValue, read.shortValue, read.intValue, read.unsignedValue,
                  static_cast<long long>(read.longLongValue), static_cast<unsigned long long>(read.unsignedLongLongValue),
                  read.floatValue, read.doubleValue, read.boolValue ? 1 : 0, read.charValue, read.text.GetString(),
                  read.text.GetLength());
    return read.text == written.text && read.doubleValue == written.doubleValue &&
           read.unsignedLongLongValue == written.unsignedLongLongValue;
}

CVnDataIndex DemoBlockPath(const char* key) {
    CVnDataIndex path;
    path.AddField("演示");
    path.AddField(key);
    return path;
}

std::vector<BYTE> BlockBytes(const CVnDataBlock& block) {
    CVnBlockFile bytes;
    block.Write(&bytes);
    return bytes.GetPayload();
}

// A block whose stored form is not built yet fails its own write.
bool HasStoredForm(const CVnDataBlock& block) {
    CVnBlockFile bytes;
    block.Write(&bytes);
    return !bytes.IsFailed();
}

// Writes the blocks, then reads each back from the reopened file and
// compares its bytes with those written.
bool WriteResultFile(const CString& folder) {
    const CString path = folder + "/demo.vn";
    CVnDataFile::Remove(path);
    std::vector<std::pair<const char*, std::vector<BYTE>>> written;
    {
        CVnResultFile file;
        if (!file.OpenEx(path, CVnDataFile::modeCalculate, CVnFileVersion::nVersion, CVnDataFile::flagCreate)) {
            return false;
        }
        for (const BlockType& type : BlockTypes()) {
            std::unique_ptr<CVnDataBlock> created(type.create());
            auto* block = dynamic_cast<DataBlock*>(created.get());
            if (!block || !FillDemoBlock(*block)) {
                vn_print_info(hostlink::kMessageError, "演示结果块 %s 没有填写", type.key);
                return false;
            }
            if (!HasStoredForm(*block)) {
                vn_print_info(hostlink::kMessageInformation, "演示结果块 %s 的存储形式尚未建立, 不写入", type.key);
                continue;
            }
            if (!file.WriteObject(DemoBlockPath(type.key), *block)) return false;
            written.emplace_back(type.key, BlockBytes(*block));
        }
        // Whole once every block is in, as a solve marks its file.
        if (!file.MarkComplete({}, {})) return false;
    }
    CVnResultFile file;
    if (!file.OpenEx(path, CVnDataFile::modeQuery, CVnFileVersion::nVersion)) return false;
    for (const auto& [key, bytes] : written) {
        const DataBlock* read = file.ReadResult(DemoBlockPath(key), -1);
        if (!read || BlockBytes(*read) != bytes) {
            vn_print_info(hostlink::kMessageError, "演示结果块 %s 读回后与写入的不同", key);
            return false;
        }
    }
    vn_print_info(hostlink::kMessageInformation, "结果文件 \"%s\": %zu 个结果块, 读回无误", path.GetString(),
                  written.size());
    return true;
}

// The shipped three-span box girder, written as its project.
bool BuildSampleBridge(const CString& folder) {
    CString project;
    return BuildSampleBridgeProject(win32::ApplicationFolder() + "samples/三跨预应力连续箱梁.Json", folder, project);
}

// The demonstration grows with the system: each new capability adds its step.
const DemoStep kDemoSteps[] = {
    {"message output", ShowMessageLevels},
    {"progress and stop request", ShowProgressAndStop},
    {"archive of every supported type", WriteAndReadArchive},
    {"result file of every built block type", WriteResultFile},
    {"two-span girder project, solved stage by stage", BuildDemoGirderProject},
    {"three-span prestressed box girder project from the shipped sample", BuildSampleBridge},
};

// The demonstration writes its samples under their own names: into a
// folder the user keeps files in it could replace one of them, so it writes
// only into a new or empty folder, and names the first file it finds in
// any other.
bool MakeFolder(const CString& folder) {
    const std::filesystem::path path = codepage::ToFsPath(folder);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        vn_print_info(hostlink::kMessageError, "无法建立文件夹\"%s\": %s", folder.GetString(),
                      codepage::Utf8ToGbk(error.message()).c_str());
        return false;
    }
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
        entries.push_back(entry->path());
    if (error) {
        vn_print_info(hostlink::kMessageError, "无法读取文件夹\"%s\": %s", folder.GetString(),
                      codepage::Utf8ToGbk(error.message()).c_str());
        return false;
    }
    if (entries.empty()) return true;
    std::sort(entries.begin(), entries.end());
    vn_print_info(hostlink::kMessageError, "文件夹\"%s\"不是空的 (有\"%s\"): 演示只写入新的或空的文件夹, 不会覆盖已有的文件",
                  folder.GetString(), codepage::FromFsPath(entries.front()).GetString());
    return false;
}

}  // namespace

bool RunDemoJob(const std::vector<CString>& arguments) {
    const CString& folder = arguments.at(0);
    if (!MakeFolder(folder)) return false;
    // The demonstration's log lies beside its result file "demo.vn".
    LogBesideResults(folder + "/demo.vn");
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
