// The working database's file operations: new, open, repair, save, the
// cache file and close.
#include "modelkeeper/core/CVNDataBase.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <memory>
#include <string>
#include <string_view>

#include <json/json.h>

#include "modelkeeper/core/CacheFileReader.h"
#include "modelkeeper/core/CVNUndoRedoManager.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/CVnScriptInterface.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/model/tables/CVNM_GlobalDrawSetting.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CodePage.h"
#include "platform/blockstore/PayloadChecksum.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/command_line_interface.h"
#include "platform/win32/AtomicFile.h"
#include "platform/win32/FileServices.h"
#include "platform/win32/Profile.h"
#include "platform/win32/SystemServices.h"

using hostlink::kMessageDetail;
using hostlink::kMessageError;
using hostlink::kMessageInformation;
using hostlink::kMessageWarning;

namespace {

constexpr int kArchiveBufferSize = 4096;
constexpr UINT kCVNDataBaseFilesMaxErrorText = 256;

enum LoadFailure { kLoadNone, kLoadCannotOpen, kLoadNotProject, kLoadException };

bool HasExtension(const CString& path, const char* extension) {
    return file_tools::get_ext_from_file_path_name(path).CompareNoCase(extension) == 0;
}

// The folder and title of a path with another extension (".bak", ".cache").
CString WithExtension(const CString& path, const char* extension) {
    CString folder;
    CString title;
    CString oldExtension;
    file_tools::get_file_path_info(path, folder, title, oldExtension);
    return folder + title + extension;
}

// A switch of the application's "varnel.ini": on only when it reads 1.
bool IniSwitch(const char* key) {
    const CString ini = file_tools::get_app_path_with_xg() + "varnel.ini";
    if (!PathFileExists(ini.GetString())) return false;
    return GetPrivateProfileInt("varnel", key, 0, ini.GetString()) == 1;
}

CString ErrorText(const CException* exception) {
    char text[kCVNDataBaseFilesMaxErrorText] = {};
    exception->GetErrorMessage(text, kCVNDataBaseFilesMaxErrorText);
    return text;
}

// The errors the host has counted so far. An opening fails on the errors
// reported while it ran, not on those of earlier work in the same process.
int HostErrorCount() {
    const command_line_interface* commandLine = GetCommandLineInterface();
    return commandLine ? commandLine->get_total_error_count() : 0;
}

// Sets the flag for its lifetime and puts back what it was.
class SavingFlagGuard {
public:
    explicit SavingFlagGuard(std::atomic<bool>& flag) : m_flag(flag), m_previous(flag.exchange(true)) {}
    ~SavingFlagGuard() { m_flag = m_previous; }
    SavingFlagGuard(const SavingFlagGuard&) = delete;
    SavingFlagGuard& operator=(const SavingFlagGuard&) = delete;

private:
    std::atomic<bool>& m_flag;
    bool m_previous;
};

// Clears the saving flag on every way out, and reports the end of the save
// only when the file has been put in place: a failed save never ends with
// the words of a finished one.
class SaveFileGuard {
public:
    SaveFileGuard(std::atomic<bool>& flag, int level) : m_flag(flag), m_level(level) {}
    ~SaveFileGuard() {
        if (m_written) VnHostMessage(m_level, "保存文件结束。");
    }
    SaveFileGuard(const SaveFileGuard&) = delete;
    SaveFileGuard& operator=(const SaveFileGuard&) = delete;
    void FileWritten() { m_written = true; }

private:
    SavingFlagGuard m_flag;
    int m_level;
    bool m_written = false;
};

// The platform's file-error text for path and the system's words for error.
CString FileErrorText(const CString& path, int error) {
    return CFileException(CFileException::OsErrorToException(error), error, path.GetString()).GetErrorMessage() +
           " (" + win32::SystemErrorText(error) + ")";
}

// A read-only file is the user's way of keeping it: it is never replaced.
bool RefuseReadOnly(const CString& path, CString& errorText) {
    const DWORD attributes = GetFileAttributes(path.GetString());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0) return false;
    errorText.Format("文件\"%s\"为只读，不会覆盖", path.GetString());
    return true;
}

// Writes bytes as the whole new file; the old file stays untouched when
// anything fails, and a read-only file is refused.
bool WriteWholeFile(const CString& path, std::string_view bytes, CString& errorText) {
    const CString folder = file_tools::get_path_from_file_path_name(path);
    if (!folder.IsEmpty()) file_tools::create_directory_nested(folder);
    if (RefuseReadOnly(path, errorText)) return false;
    errno = 0;
    if (win32::WriteFileAtomically(codepage::ToFsPath(path), bytes)) return true;
    errorText = FileErrorText(path, errno != 0 ? errno : EACCES);
    return false;
}

// Copies the file that a save to targetPath replaces to its ".bak"; false
// with the cause when the target is read-only or the copy fails.
bool BackupReplacedFile(const CString& targetPath, bool keepExistingBackup, CString& errorText) {
    // The backup keeps the bytes that the save is about to replace: those of
    // the target, whichever file the project was read from. A target that
    // is not there loses nothing, and any earlier backup stays; a folder in
    // its place is refused by the write.
    const DWORD attributes = GetFileAttributes(targetPath.GetString());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
    if (RefuseReadOnly(targetPath, errorText)) return false;
    const CString backup = WithExtension(targetPath, ".bak");
    const bool backupExists = PathFileExists(backup.GetString());
    if (backupExists && keepExistingBackup) return true;
    if (backupExists && (GetFileAttributes(backup.GetString()) & FILE_ATTRIBUTE_READONLY))
        SetFileAttributes(backup.GetString(), FILE_ATTRIBUTE_NORMAL);
    errno = 0;
    if (win32::CopyFileAtomically(codepage::ToFsPath(targetPath), codepage::ToFsPath(backup))) return true;
    // Without its backup the replaced file would be lost: no save.
    errorText = "无法写入备份文件，保存已取消：" + FileErrorText(backup, errno != 0 ? errno : EACCES);
    return false;
}

// The bytes written so far, in place.
std::string_view MemoryBytes(const CMemFile& memory) {
    const auto length = static_cast<size_t>(memory.GetLength());
    return std::string_view(reinterpret_cast<const char*>(memory.GetData()), length);
}

// The cache on its way to its file while the archive is still being made:
// the archive writes into a block lent to it, each full block goes to a
// thread of its own that writes it and sums the checksum, and the block
// comes back to be lent again. Neither the writing nor a buffer the size
// of the whole cache (hundreds of megabytes for a long girder) waits on
// the archive's thread. A storing archive never seeks back.
constexpr std::size_t kCacheBlockBytes = std::size_t{8} << 20;
constexpr std::size_t kCacheBlocksHeld = 3;

class CacheFileStream : public CFile {
public:
    explicit CacheFileStream(int descriptor) : m_descriptor(descriptor), m_writer([this] { WriteBlocks(); }) {}
    ~CacheFileStream() override { Stop(); }

    bool LendBytes(bool forWrite, size_t minimum, BYTE*& start, BYTE*& end) override {
        if (!forWrite) return false;
        if (m_block.size() - m_used < std::max<size_t>(minimum, 1)) TakeBlock(minimum);
        start = m_block.data() + m_used;
        end = m_block.data() + m_block.size();
        return true;
    }
    void ReturnBytes(bool forWrite, size_t count) override {
        if (!forWrite) return;
        m_used += count;
        m_length += count;
    }
    void Write(const void* bytes, UINT count) override {
        BYTE* start = nullptr;
        BYTE* end = nullptr;
        LendBytes(true, count, start, end);
        std::memcpy(start, bytes, count);
        ReturnBytes(true, count);
    }
    ULONGLONG GetPosition() const override { return m_length; }
    ULONGLONG GetLength() const override { return m_length; }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    // Writes what is left and, when the archive was made whole, the
    // checksum trailer after it; false with errno of the write that failed.
    bool Finish(bool whole) {
        HandOver();
        Stop();
        if (m_error != 0) {
            errno = m_error;
            return false;
        }
        if (!whole) return false;
        char trailer[kCacheTrailerBytes];
        for (int shift = 0; shift < 32; shift += 8) trailer[shift / 8] = static_cast<char>((m_checksum >> shift) & 0xFF);
        std::copy(std::begin(kCacheChecksumMark), std::end(kCacheChecksumMark), trailer + 4);
        return WriteAll(trailer, sizeof trailer);
    }

private:
    struct Block {
        std::vector<BYTE> bytes;
        size_t used = 0;
    };

    // The current block to the writer, and a free one (at least minimum
    // long) in its place.
    void TakeBlock(size_t minimum) {
        HandOver();
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_free.empty() || m_held < kCacheBlocksHeld; });
        if (!m_free.empty()) {
            m_block = std::move(m_free.back());
            m_free.pop_back();
        } else {
            ++m_held;
        }
        lock.unlock();
        if (m_block.size() < std::max(minimum, kCacheBlockBytes)) m_block.resize(std::max(minimum, kCacheBlockBytes));
    }
    void HandOver() {
        if (m_used == 0) return;
        {
            std::lock_guard lock(m_mutex);
            m_full.push_back(Block{std::move(m_block), m_used});
        }
        m_changed.notify_all();
        m_block.clear();
        m_used = 0;
    }
    void Stop() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        if (m_writer.joinable()) m_writer.join();
    }
    // The writer's side: each full block written and summed in turn; after
    // a failed write the blocks are only given back.
    void WriteBlocks() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return m_done || !m_full.empty(); });
            if (m_full.empty()) return;
            Block block = std::move(m_full.front());
            m_full.pop_front();
            lock.unlock();
            if (m_error == 0) {
                m_checksum = PayloadChecksumContinued(m_checksum, block.bytes.data(), block.used);
                if (!WriteAll(block.bytes.data(), block.used)) m_error = errno != 0 ? errno : EIO;
            }
            lock.lock();
            m_free.push_back(std::move(block.bytes));
            m_changed.notify_all();
        }
    }
    bool WriteAll(const void* bytes, size_t count) {
        const auto* at = static_cast<const char*>(bytes);
        while (count > 0) {
            const ssize_t written = ::write(m_descriptor, at, count);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                if (written == 0) errno = ENOSPC;
                return false;
            }
            at += written;
            count -= static_cast<size_t>(written);
        }
        return true;
    }

    const int m_descriptor;
    std::vector<BYTE> m_block;
    size_t m_used = 0;
    ULONGLONG m_length = 0;
    // Shared with the writer under the mutex; the checksum and the error
    // are the writer's until it is joined.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Block> m_full;
    std::vector<std::vector<BYTE>> m_free;
    size_t m_held = 0;
    bool m_done = false;
    std::uint32_t m_checksum = 0;
    int m_error = 0;
    std::thread m_writer;
};

// Why the project file could not be opened, by its cause: a missing file
// is named as missing, a folder or a file without read access as such.
void ReportUnopenedProject(const CString& path, const CFileException& error) {
    const int cause = static_cast<int>(error.m_lOsError);
    if (cause == ENOENT) {
        VnHostMessage(kMessageError, "项目文件\"%s\"不存在", path.GetString());
        return;
    }
    const CString reason = CFileException(error.m_cause, error.m_lOsError, "").GetErrorMessage();
    VnHostMessage(kMessageError, "读入文件\"%s\"错误：%s(%s)", path.GetString(), reason.GetString(),
                  win32::SystemErrorText(cause).GetString());
}

// The project's JSON form written as the whole file at path; false after
// the message when it cannot be made or written.
bool WriteJsonProject(CVnManager& project, const CString& path) {
    std::string text;
    try {
        Json::Value value;
        project.ToJsonValue(value);
        text = JsonGbkToUtf8(value).toStyledString();
    } catch (const std::exception& exception) {
        VnError("写入JSON文件\"%s\"失败: %s", path.GetString(), exception.what());
        return false;
    }
    CString errorText;
    if (WriteWholeFile(path, text, errorText)) return true;
    VnHostMessage(kMessageError, "%s", errorText.GetString());
    return false;
}

// What reading a project's cache found: none beside it, a whole one read,
// or one that cannot be read or is not whole (warned).
enum class CacheBytes { kNone, kRead, kBroken };

CacheBytes OpenCache(const CString& projectPath, CacheFileReader& cache, CString& cachePath) {
    cachePath = WithExtension(projectPath, ".cache");
    const std::filesystem::path fsPath = codepage::ToFsPath(cachePath);
    std::error_code error;
    if (!std::filesystem::exists(fsPath, error)) return CacheBytes::kNone;
    // A cache that cannot be read, or whose bytes are not those its save
    // wrote, is dropped whole: the models are rebuilt from the project as
    // though there were none.
    if (!cache.OpenChecked(cachePath)) {
        VnWarn("缓存数据文件打开失败");
        return CacheBytes::kBroken;
    }
    return CacheBytes::kRead;
}

// The archive's buffer over the cache: the file is read a block at a time
// straight into it.
constexpr int kCacheArchiveBufferSize = 64 << 10;

// Reads the cache from its first byte into the project (or a copy of it);
// false, warned, when its bytes do not fit it or are no longer those
// checked, and the project then holds part of them.
bool ReadCacheInto(CVNMObject& target, CacheFileReader& cache, const CString& cachePath) {
    try {
        cache.Rewind();
        CArchive archive(&cache, CArchive::load, kCacheArchiveBufferSize);
        archive.m_strFileName = cachePath;
        target.SerializeCacheData(archive);
        archive.Close();
        if (cache.ReadBytesWereChecked()) return true;
    } catch (CException* exception) {
        exception->Delete();
    } catch (...) {
    }
    VnWarn("缓存数据文件打开失败");
    return false;
}

// The project's archive in memory; false with the cause in errorText.
bool ArchiveProject(CVnManager& project, const CString& path, bool withInterchange, CMemFile& memory,
                    CString& errorText) {
    const bool packaged = CVNMObject::package_p1obj();
    try {
        CVNMObject::set_package_p1obj(withInterchange && packaged);
        CArchive archive(&memory, CArchive::store, kArchiveBufferSize);
        archive.m_strFileName = path;
        project.Serialize(archive);
        archive.Close();
    } catch (CException* exception) {
        errorText = ErrorText(exception);
        exception->Delete();
    } catch (...) {
        errorText = "发生未知错误。";
    }
    CVNMObject::set_package_p1obj(packaged);
    return errorText.IsEmpty();
}

// The cache's archive into the file; false when it cannot be made.
bool ArchiveCacheTo(CVnManager& project, const CString& path, CFile& file) {
    try {
        CArchive archive(&file, CArchive::store, kArchiveBufferSize);
        archive.m_strFileName = path;
        project.SerializeCacheData(archive);
        archive.Close();
    } catch (CException* exception) {
        exception->Delete();
        return false;
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace

// Opening ------------------------------------------------------------------

CVnManager* CVNDataBase::LoadProject(const CString& path, bool damaged, int& failure) {
    failure = kLoadNone;
    CFile file;
    CFileException openError;
    if (!file.Open(path.GetString(), CFile::modeRead | CFile::shareDenyWrite, &openError)) {
        ReportUnopenedProject(path, openError);
        failure = kLoadCannotOpen;
        return nullptr;
    }
    // Read into a project of its own: the open project stays as it was
    // until the file has been read.
    auto project = std::make_unique<CVnManager>();
    CString errorText;
    bool threw = false;
    try {
        CArchive archive(&file, CArchive::load, kArchiveBufferSize);
        archive.m_strFileName = path;
        project->Serialize(archive);
        archive.Close();
        file.Close();
    } catch (CException* exception) {
        errorText = ErrorText(exception);
        exception->Delete();
        threw = true;
    } catch (...) {
        errorText = "发生未知错误。";
        threw = true;
    }
    if (threw) {
        file.Abort();
        if (damaged && !project->IsNotProjectFile()) {
            VnHostMessage(kMessageWarning, "项目文件已损坏, 仅能加载部分数据");
            return project.release();
        }
        VnHostMessage(kMessageError, "项目文件打不开，错误原因是:\"%s\"", errorText.GetString());
        failure = kLoadException;
        return nullptr;
    }
    if (project->IsNotProjectFile()) {
        failure = kLoadNotProject;
        return nullptr;
    }
    return project.release();
}

void CVNDataBase::ReplaceProject(CVnManager* project, const CString& path) {
    WaitForBackgroundSave();
    delete m_pProject;
    m_pProject = project;
    m_pUndoManager->Clear();
    SetFullPath(path);
    m_nModified = 0;
}

void CVNDataBase::CreatePostProcessors() {
    // Without the post-processor library there is nothing to create, and
    // the project opens for editing. The models make their post-processors
    // through the creator of the working database, so that is the one asked.
    if (!GetWorkingDataBase()->m_pfnCreateResultHub) return;
    try {
        CVNM_ModelTable& models = m_pProject->GetModelTable();
        for (int i = 0; i < models.size(); ++i) {
            CVNMObject* entry = models[i];
            if (!entry || !entry->IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) continue;
            auto* model = static_cast<CVNM_SynModel*>(entry);
            model->SetResultHub();
            if (model->IsMainCableShapeFindingSucceeded()) model->main_cable_shape_finding_model()->SetResultHub();
        }
    } catch (...) {
        VnWarn("后处理数据打开失败。");
    }
}

int CVNDataBase::OpenFile(const CString& path) {
    if (HasExtension(path, "Json")) return OpenJsonFile(path);
    if (HasExtension(path, "vnscript")) return OpenScriptFile(path);
    const int errorsBefore = HostErrorCount();
    if (!PreOpenFile()) return 0;
    int failure = kLoadNone;
    CVnManager* project = LoadProject(path, false, failure);
    if (!project) {
        if (failure == kLoadException && IniSwitch("repair_file")) RepairFile(path);
        return 0;
    }
    ReplaceProject(project, path);
    // Every model's query settings hold an entry per component once the
    // project has been opened; they are stored with the model.
    m_pProject->m_GlobalDrawSetting.m_QueryGlobalSet.GetCompNames();
    m_bCacheLoaded = false;
    if (m_pProject->vnver() == CVnManager::kAppVer) {
        // The project was just read from its file: the cache is read into
        // it once (a copy read first would hold a second cache in memory,
        // hundreds of megabytes for a long girder), and a cache that does
        // not fit leaves the project to be read again from its file,
        // without the cache.
        CacheFileReader cache;
        CString cachePath;
        const CacheBytes read = OpenCache(path, cache, cachePath);
        m_bCacheLoaded = read == CacheBytes::kNone;
        if (read == CacheBytes::kRead) {
            m_bCacheLoaded = ReadCacheInto(*m_pProject, cache, cachePath);
            cache.Abort();
            if (!m_bCacheLoaded) {
                CVnManager* fresh = LoadProject(path, false, failure);
                if (!fresh) return 0;
                ReplaceProject(fresh, path);
                m_pProject->m_GlobalDrawSetting.m_QueryGlobalSet.GetCompNames();
            }
        }
    }
    PostOpenFile();
    if (m_pProject->vnver() == CVnManager::kAppVer) CreatePostProcessors();
    return HostErrorCount() > errorsBefore ? 0 : 1;
}

int CVNDataBase::OpenDamagedFile(const CString& path) {
    if (!PreOpenFile()) return 0;
    int failure = kLoadNone;
    CVnManager* project = LoadProject(path, true, failure);
    if (!project) return 0;
    ReplaceProject(project, path);
    m_bCacheLoaded = false;
    PostOpenFile();
    return 1;
}

int CVNDataBase::RepairFile(const CString& path) {
    int result = OpenDamagedFile(path);
    if (result == 1) {
        // Written at once, so that the message tells the truth and the
        // project is closed only after the write; the last good backup is
        // not replaced by the damaged file.
        result = SaveFileMaybeInBackground(path, false, true, true);
        if (result == 1) VnHostMessage(kMessageInformation, "项目文件已修复, 请重新打开");
    }
    if (!PreCloseFile()) return result;
    Clear();
    PostCloseFile();
    if (command_line_interface* commandLine = GetCommandLineInterface()) commandLine->on_project_closed();
    return result;
}

int CVNDataBase::OpenFileP0(const CString& path) {
    const int errorsBefore = HostErrorCount();
    if (!PreOpenFile()) return 0;
    int failure = kLoadNone;
    CVnManager* project = LoadProject(path, false, failure);
    if (!project) return 0;
    ReplaceProject(project, path);
    m_bCacheLoaded = false;
    PostOpenFile();
    return HostErrorCount() > errorsBefore ? 0 : 1;
}

int CVNDataBase::OpenScriptFile(const CString& path) {
    if (!m_pVnScript || !PreOpenFile()) return 0;
    Clear();
    if (!m_pVnScript->OpenScriptFile(this, path)) {
        Clear();
        return 0;
    }
    m_pProject->m_GuiFan.RefreshGuiFan(CString());
    SetFullPath(WithExtension(path, ".vnr"));
    PostOpenFile();
    return 1;
}

int CVNDataBase::OpenJsonFile(const CString& path) {
    const int errorsBefore = HostErrorCount();
    if (!PreOpenFile()) return 0;
    auto project = std::make_unique<CVnManager>();
    // Reports its own failures: a missing file, bad JSON, a value that
    // does not fit a project.
    if (project->OpenJsonFile(path) != 1) return 0;
    ReplaceProject(project.release(), path);
    m_bCacheLoaded = true;
    PostOpenFile();
    return HostErrorCount() > errorsBefore ? 0 : 1;
}

int CVNDataBase::LoadCacheData() {
    if (m_bCacheLoaded || !m_pProject) return 1;
    CacheFileReader cache;
    CString cachePath;
    const CacheBytes read = OpenCache(GetFullPath(), cache, cachePath);
    if (read != CacheBytes::kRead) {
        m_bCacheLoaded = read == CacheBytes::kNone;
        return read == CacheBytes::kNone ? 1 : 0;
    }
    // The project may hold edits that no file has: a cache that does not
    // fit it is read into a copy first, so that it is dropped whole and
    // never read half into the project.
    std::unique_ptr<CVNMObject> scratch(m_pProject->Clone());
    if (scratch && !ReadCacheInto(*scratch, cache, cachePath)) return 0;
    if (!ReadCacheInto(*m_pProject, cache, cachePath)) return 0;
    m_bCacheLoaded = true;
    return 1;
}

int CVNDataBase::CloseFile() {
    if (!PreCloseFile()) return 0;
    Clear();
    if (!PostCloseFile()) return 0;
    if (command_line_interface* commandLine = GetCommandLineInterface()) commandLine->on_project_closed();
    return 1;
}

// Saving -------------------------------------------------------------------

void CVNDataBase::WaitForBackgroundSave() {
    if (!m_saveThread.joinable() || m_saveThread.get_id() == std::this_thread::get_id()) return;
    m_saveThread.join();
}

int CVNDataBase::SaveFile(const CString& path, bool background, bool show) {
    return SaveFileMaybeInBackground(path, background, show, false);
}

int CVNDataBase::SaveFileMaybeInBackground(const CString& path, bool background, bool show,
                                           bool keepExistingBackup) {
    if (m_bSavingFile) return 0;
    VnHostMessage(show ? kMessageInformation : kMessageDetail, "开始保存文件...");
    if (GetCurCommandList()) {
        VnHostMessage(show ? kMessageError : kMessageDetail, "数据同步未结束，保存文件失败。");
        return 0;
    }
    if (!PreSaveFile()) return 0;
    // One save at a time: a background save still running finishes first,
    // so its file is complete before it is copied to the backup.
    WaitForBackgroundSave();
    CString backupError;
    if (!BackupReplacedFile(path, keepExistingBackup, backupError)) {
        VnHostMessage(kMessageError, "%s", backupError.GetString());
        return 0;
    }
    const CString previousPath = GetFullPath();
    SetFullPath(path);
    if (background && !m_bTestMode) {
        m_saveThread = std::thread(SaveFileThreadProc, this, path, previousPath, show);
        return 1;
    }
    std::lock_guard lock(get_mutex_SaveFile());
    const int result = SaveFileImplAt(path, show);
    if (result == 0) SetFullPath(previousPath);
    return result;
}

void CVNDataBase::SaveFileThreadProc(CVNDataBase* dataBase, CString path, CString previousPath, bool show) {
    std::lock_guard lock(get_mutex_SaveFile());
    if (dataBase->SaveFileImplAt(path, show) != 0) return;
    // The save failed: the project belongs to its old file again, unless
    // the path has been changed meanwhile.
    std::lock_guard pathLock(dataBase->m_pathMutex);
    if (dataBase->m_strFullPath == path) dataBase->m_strFullPath = previousPath;
}

int CVNDataBase::SaveFileImpl(bool show) {
    std::lock_guard lock(get_mutex_SaveFile());
    return SaveFileImplAt(GetFullPath(), show);
}

int CVNDataBase::WriteProjectFile(const CString& path, bool withInterchange) {
    CMemFile memory;
    CString errorText;
    if (ArchiveProject(*m_pProject, path, withInterchange, memory, errorText) &&
        WriteWholeFile(path, MemoryBytes(memory), errorText))
        return 1;
    VnHostMessage(kMessageError, "%s", errorText.GetString());
    return 0;
}


int CVNDataBase::SaveFileImplAt(const CString& path, bool show) {
    SaveFileGuard guard(m_bSavingFile, show ? kMessageInformation : kMessageDetail);
    if (HasExtension(path, "Json")) {
        if (!WriteJsonProject(*m_pProject, path)) return 0;
        guard.FileWritten();
        SetFullPath(path);
        m_nModified = 0;
        return PostSaveFile() ? 1 : 0;
    }
    CMemFile project;
    CString errorText;
    if (!ArchiveProject(*m_pProject, path, true, project, errorText)) {
        VnHostMessage(kMessageError, "%s", errorText.GetString());
        return 0;
    }
    // The project file is written and flushed to disk on another thread
    // while the cache is made from the same project and streamed to a
    // temporary file of its own: the flushes wait on the disk, not on a
    // core. The cache takes its name only once the project file is in
    // place, and not at all when it could not be.
    const CString folder = file_tools::get_path_from_file_path_name(path);
    if (!folder.IsEmpty()) file_tools::create_directory_nested(folder);
    std::future<bool> projectWritten = std::async(std::launch::async, [&] {
        return WriteWholeFile(path, MemoryBytes(project), errorText);
    });
    std::optional<bool> projectInPlace;
    const auto awaitProject = [&] {
        if (!projectInPlace) projectInPlace = projectWritten.get();
        return *projectInPlace;
    };
    const CString cachePath = WithExtension(path, ".cache");
    CString cacheError;
    bool archiveFailed = false;
    bool cacheWritten = false;
    if (!RefuseReadOnly(cachePath, cacheError)) {
        errno = 0;
        cacheWritten = win32::WriteFileThrough(codepage::ToFsPath(cachePath), [&](const std::filesystem::path& temporary) {
            const int descriptor =
                ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (descriptor < 0) return false;
            bool streamed = false;
            {
                CacheFileStream stream(descriptor);
                const bool made = ArchiveCacheTo(*m_pProject, cachePath, stream);
                archiveFailed = !made;
                streamed = stream.Finish(made);
            }
            const int streamError = errno;
            const bool closed = ::close(descriptor) == 0;
            const int failedStep = streamed ? errno : streamError;
            const bool projectInPlaceNow = awaitProject();
            errno = failedStep;
            return projectInPlaceNow && streamed && closed;
        });
        if (!cacheWritten) cacheError = FileErrorText(cachePath, errno != 0 ? errno : EACCES);
    }
    if (!awaitProject()) {
        VnHostMessage(kMessageError, "%s", errorText.GetString());
        return 0;
    }
    guard.FileWritten();
    // The cache only saves rebuilding: when it cannot be written the old
    // one stays, and its GUID no longer matches the project file; the user
    // learns why it is missing. One that could not be made is left out
    // without a word.
    if (!cacheWritten && !archiveFailed)
        VnHostMessage(kMessageWarning, "缓存数据文件\"%s\"未能写入: %s", cachePath.GetString(), cacheError.GetString());
    m_nModified = 0;
    if (!PostSaveFile()) return 0;
    if (IniSwitch("save_as_P0")) SaveFileP0(WithExtension(path, ".P0"));
    return 1;
}

int CVNDataBase::SaveFileNoModifyFullPath(const CString& path) {
    const CString remembered = GetFullPath();
    const int result = SaveFile(path, true, false);
    SetFullPath(remembered);
    return result;
}

int CVNDataBase::SaveFileP0(const CString& path) {
    SaveFileGuard guard(m_bSavingFile, kMessageDetail);
    if (GetCurCommandList() || !PreSaveFile()) return 0;
    if (!WriteProjectFile(path, false)) return 0;
    guard.FileWritten();
    return PostSaveFile() ? 1 : 0;
}

int CVNDataBase::SaveJsonFile(const CString& path) {
    const CString target = path;  // path may be the project's own, which changes
    if (!WriteJsonProject(*m_pProject, target)) return 0;
    SetFullPath(target);
    m_nModified = 0;
    return PostSaveFile() ? 1 : 0;
}

int CVNDataBase::NewFile(const CString& path, const CString& unused, const CString& codeName) {
    (void)unused;
    if (!PreNewFile()) return 0;
    SetFullPath(path);
    if (!PostNewFile()) return 0;
    m_pProject->m_GuiFan.RefreshGuiFan(codeName);
    return 1;
}
