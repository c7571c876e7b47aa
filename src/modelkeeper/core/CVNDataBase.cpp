#include "modelkeeper/core/CVNDataBase.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include <json/json.h>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/core/CVNUndoRedoCommand.h"
#include "modelkeeper/core/CVNUndoRedoManager.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/CVnScriptInterface.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/core/ui_response_interface.h"
#include "modelkeeper/model/CVNM_SynModel.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CodePage.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/command_line_interface.h"
#include "platform/win32/AtomicFile.h"
#include "platform/win32/FileServices.h"
#include "platform/win32/Profile.h"

using hostlink::kMessageDetail;
using hostlink::kMessageError;
using hostlink::kMessageInformation;
using hostlink::kMessageWarning;

CVNDataBase* CVNDataBase::m_pSingltonDataBase = nullptr;

namespace {

// Constant-initialised, so it outlives every object that a static
// destructor of this library may still use.
std::mutex g_mutexSaveFile;

constexpr int kArchiveBufferSize = 4096;
constexpr UINT kMaxErrorText = 256;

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
    char text[kMaxErrorText] = {};
    exception->GetErrorMessage(text, kMaxErrorText);
    return text;
}

bool HostCountedErrors() {
    const command_line_interface* commandLine = GetCommandLineInterface();
    return commandLine && commandLine->get_total_error_count() > 0;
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

// Clears the saving flag and reports the end of the save on every way out.
class SaveFileGuard {
public:
    SaveFileGuard(std::atomic<bool>& flag, int level) : m_flag(flag), m_level(level) {}
    ~SaveFileGuard() { VnHostMessage(m_level, "保存文件结束。"); }
    SaveFileGuard(const SaveFileGuard&) = delete;
    SaveFileGuard& operator=(const SaveFileGuard&) = delete;

private:
    SavingFlagGuard m_flag;
    int m_level;
};

CVNMTableObject* AsTable(CVNMObject* object) {
    return object && object->IsKindOf(RUNTIME_CLASS(CVNMTableObject)) ? static_cast<CVNMTableObject*>(object) : nullptr;
}

// The key number of a recorded path: the text after the table path and its
// backslash, read as a decimal number (0 when it is none).
unsigned RecordedKey(const CString& tablePath, const CString& recordedPath) {
    CString key = recordedPath;
    const CString prefix = tablePath + "\\";
    if (recordedPath.Left(prefix.GetLength()) == prefix) key = recordedPath.Mid(prefix.GetLength());
    return static_cast<unsigned>(std::strtoul(key.GetString(), nullptr, 10));
}

// Writes bytes as the whole new file; the old file stays untouched when
// anything fails.
bool WriteWholeFile(const CString& path, const std::string& bytes, CString& errorText) {
    const CString folder = file_tools::get_path_from_file_path_name(path);
    if (!folder.IsEmpty()) file_tools::create_directory_nested(folder);
    const DWORD attributes = GetFileAttributes(path.GetString());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributes(path.GetString(), FILE_ATTRIBUTE_NORMAL);
    errno = 0;
    if (win32::WriteFileAtomically(codepage::ToFsPath(path), bytes)) return true;
    const int error = errno != 0 ? errno : EACCES;
    errorText = CFileException(CFileException::OsErrorToException(error), error, path.GetString()).GetErrorMessage();
    return false;
}

std::string MemoryBytes(CMemFile& memory) {
    const auto length = static_cast<size_t>(memory.GetLength());
    return std::string(reinterpret_cast<const char*>(memory.GetData()), length);
}

}  // namespace

std::mutex& get_mutex_SaveFile() { return g_mutexSaveFile; }

CVNDataBase* GetWorkingDataBase() { return CVNDataBase::Instance(); }

CVNDataBase* CVNDataBase::Instance() {
    if (!m_pSingltonDataBase) m_pSingltonDataBase = new CVNDataBase;
    return m_pSingltonDataBase;
}

void CVNDataBase::DestroyInstance() {
    delete m_pSingltonDataBase;
    m_pSingltonDataBase = nullptr;
}

CVNDataBase::CVNDataBase() : m_pProject(new CVnManager), m_pUndoManager(new CVNUndoRedoManager) {}

CVNDataBase::~CVNDataBase() {
    WaitForBackgroundSave();
    delete m_pUndoManager;
    delete m_pProject;
    for (ui_response_interface* reactor : m_vecReactor) delete reactor;
    delete m_pVnScript;
}

CString CVNDataBase::GetFullPath() const {
    std::lock_guard lock(m_pathMutex);
    return m_strFullPath;
}

void CVNDataBase::SetFullPath(const CString& path) {
    std::lock_guard lock(m_pathMutex);
    m_strFullPath = path;
}

void CVNDataBase::SetVnScript(CVnScriptInterface* script) {
    if (script == m_pVnScript) return;
    delete m_pVnScript;
    m_pVnScript = script;
}

bool CVNDataBase::RegeditReactor(ui_response_interface* reactor) {
    if (!reactor) return false;
    if (std::find(m_vecReactor.begin(), m_vecReactor.end(), reactor) == m_vecReactor.end())
        m_vecReactor.push_back(reactor);
    return true;
}

bool CVNDataBase::UnRegeditReactor(ui_response_interface* reactor) {
    if (!reactor) return false;
    const auto found = std::find(m_vecReactor.begin(), m_vecReactor.end(), reactor);
    if (found != m_vecReactor.end()) m_vecReactor.erase(found);
    return true;
}

bool CVNDataBase::SetImmediateFlag(bool immediate) {
    const bool previous = m_bImmediate;
    m_bImmediate = immediate;
    return previous;
}

void CVNDataBase::GetFileFilter(std::vector<std::pair<CString, CString>>& filters) const {
    filters.clear();
    filters.emplace_back("vnr", "Varnel4文件");
}

int CVNDataBase::bContinueDispose(CVNMObject* object, int check) {
    if (!m_bCheckEffectResultHub || check == 0 || !object) return 1;
    const CVNM_SynModel* model = object->GetModel();
    if (model && model->GetCalcMode() == 1) {
        VnWarn("现在处于后处理模式，无法修改数据，要修改数据请先切换数据模式");
        return 0;
    }
    return 1;
}

int CVNDataBase::bContinueDispose(std::vector<CVNMObject*> objects, int check) {
    for (CVNMObject* object : objects) {
        if (object && bContinueDispose(object, check) == 0) return 0;
    }
    return 1;
}

void CVNDataBase::Clear() {
    WaitForBackgroundSave();
    delete m_pProject;
    m_pProject = new CVnManager;
    m_pUndoManager->Clear();
    SetFullPath(CString());
    m_nModified = 0;
}

// Reactors ---------------------------------------------------------------

template <class Hook>
bool CVNDataBase::AskReactors(Hook hook) {
    for (ui_response_interface* reactor : m_vecReactor) {
        if (reactor && !(reactor->*hook)()) return false;
    }
    return true;
}

template <class Notice>
void CVNDataBase::NotifyReactors(Notice notice) {
    if (m_bDisableReactor) return;
    for (ui_response_interface* reactor : m_vecReactor) {
        if (reactor) notice(*reactor);
    }
}

void CVNDataBase::NameProjectSettings() {
    const CString name = file_tools::get_name_from_file_path_name(GetFullPath());
    if (m_pProject && !name.IsEmpty()) m_pProject->m_ManagerSetting.SetName(name);
}

bool CVNDataBase::PreNewFile() { return AskReactors(&ui_response_interface::OnPreNewFile); }
bool CVNDataBase::PreOpenFile() { return AskReactors(&ui_response_interface::OnPreOpenFile); }
bool CVNDataBase::PreSaveFile() { return AskReactors(&ui_response_interface::OnPreSaveFile); }
bool CVNDataBase::PreCloseFile() { return AskReactors(&ui_response_interface::OnPreCloseFile); }
bool CVNDataBase::PostCloseFile() { return AskReactors(&ui_response_interface::OnPostCloseFile); }

bool CVNDataBase::PostNewFile() {
    NameProjectSettings();
    return AskReactors(&ui_response_interface::OnPostNewFile);
}

bool CVNDataBase::PostSaveFile() {
    NameProjectSettings();
    return AskReactors(&ui_response_interface::OnPostSaveFile);
}

bool CVNDataBase::PostOpenFile() {
    NameProjectSettings();
    const bool answer = AskReactors(&ui_response_interface::OnPostOpenFile);
    ClearSectionCaches();
    return answer;
}

void CVNDataBase::ClearSectionCaches() {
    // The section classes keep their geometry and mesh caches with them;
    // of those caches only the effective widths exist yet.
    CVNM_SynModel::clear_effective_widths();
}

// Edit primitives ----------------------------------------------------------

CString CVNDataBase::AddObject(CVNMObject* object, const CString& tablePath, int position, CWnd* window) {
    CVNMTableObject* table = AsTable(m_pProject->FindObject(tablePath));
    if (!object || !table) return CString();
    if (position == -1)
        table->push_back(object);
    else
        table->insert(position, object);
    NotifyReactors([&](ui_response_interface& reactor) { reactor.OnObjectAdded(object, tablePath, 0, window); });
    object->PostAdd();
    m_nModified = 1;
    return object->GetPath();
}

CString CVNDataBase::AddObject(CVNMObject* object, const CString& tablePath, const CString& recordedPath,
                               CWnd* window) {
    CVNMTableObject* table = AsTable(m_pProject->FindObject(tablePath));
    if (!object || !table || recordedPath.IsEmpty()) return CString();
    table->insert_withpath(RecordedKey(tablePath, recordedPath), object);
    NotifyReactors([&](ui_response_interface& reactor) { reactor.OnObjectAdded(object, tablePath, 0, window); });
    object->PostAdd();
    m_nModified = 1;
    return object->GetPath();
}

CString CVNDataBase::AddObjectAt(CVNMObject* object, const CString& tablePath, const CString& recordedPath,
                                 int index, CWnd* window) {
    if (index < 0) return AddObject(object, tablePath, recordedPath, window);
    CVNMTableObject* table = AsTable(m_pProject->FindObject(tablePath));
    if (!object || !table || recordedPath.IsEmpty()) return CString();
    table->insert_withpath(RecordedKey(tablePath, recordedPath), object, index);
    NotifyReactors([&](ui_response_interface& reactor) { reactor.OnObjectAdded(object, tablePath, 0, window); });
    object->PostAdd();
    m_nModified = 1;
    return object->GetPath();
}

bool CVNDataBase::DeleteObject(const CString& path, CWnd* window) {
    CVNMObject* object = m_pProject->FindObject(path);
    CVNMTableObject* table = object ? AsTable(object->GetParent()) : nullptr;
    if (!table) return false;
    NotifyReactors([&](ui_response_interface& reactor) { reactor.OnPreDeleteObject(object, window); });
    object->PreDelete();
    table->erase(object);
    NotifyReactors([&](ui_response_interface& reactor) { reactor.OnPostDeleteObject(path, window); });
    m_nModified = 1;
    return true;
}

void CVNDataBase::UpdateObject(const CString& path, CVNMObject* data, CWnd* window) {
    CVNMObject* object = data ? m_pProject->FindObject(path) : nullptr;
    if (!object) return;
    NotifyReactors([&](ui_response_interface& reactor) { reactor.OnPreUpdateObject(object, window); });
    object->PreUpdate(data);
    object->Copy(*data);
    object->SetRelationPointer();
    object->PostUpdate();
    m_nModified = 1;
    NotifyReactors([&](ui_response_interface& reactor) { reactor.OnPostUpdateObject(object, window); });
}

// Transactions, undo and redo -------------------------------------------

bool CVNDataBase::CanUndo() const { return m_pUndoManager && m_pUndoManager->CanUndo(); }

bool CVNDataBase::CanRedo() const { return m_pUndoManager && m_pUndoManager->CanRedo(); }

bool CVNDataBase::Undo(int steps) {
    std::lock_guard lock(get_mutex_SaveFile());
    const bool previous = SetImmediateFlag(true);
    m_pUndoManager->Undo(steps);
    m_bImmediate = previous;
    return true;
}

bool CVNDataBase::Redo(int steps) {
    std::lock_guard lock(get_mutex_SaveFile());
    const bool previous = SetImmediateFlag(true);
    m_pUndoManager->Redo(steps);
    m_bImmediate = previous;
    return true;
}

bool CVNDataBase::BeginTransanction(const CString& name) {
    if (!m_pUndoManager->m_dequeTransaction.empty()) return false;
    m_pUndoManager->m_dequeTransaction.push_back(new CVNUndoRedoListCommand(name));
    return true;
}

bool CVNDataBase::Commit() {
    std::lock_guard lock(get_mutex_SaveFile());
    auto& transactions = m_pUndoManager->m_dequeTransaction;
    if (transactions.empty()) return true;
    CVNUndoRedoListCommand* list = transactions.back();
    transactions.pop_back();
    if (list->IsEmpty()) {
        delete list;
        return true;
    }
    list->Excute();
    m_pUndoManager->AddCommand(list);
    return true;
}

void CVNDataBase::AddCommand(CVNUndoRedoCommand* command) {
    if (!command) return;
    if (CVNUndoRedoListCommand* list = GetCurCommandList())
        list->AddCommand(command);
    else
        m_pUndoManager->AddCommand(command);
}

CVNUndoRedoListCommand* CVNDataBase::GetCurCommandList() const {
    const auto& transactions = m_pUndoManager->m_dequeTransaction;
    return transactions.empty() ? nullptr : transactions.back();
}

void CVNDataBase::ClearCommandList() {
    auto& transactions = m_pUndoManager->m_dequeTransaction;
    for (CVNUndoRedoListCommand* list : transactions) delete list;
    transactions.clear();
}

namespace {

void MarkAdded(CVNMObject* object) {
    object->SetRelationPointer();
    object->SetModifiedFlag(2);
    object->SendRelationModifyFlag();
}

void MarkDeleted(CVNMObject* object) {
    object->SetRelationPointer();
    object->SetModifiedFlag(3);
    object->SendRelationModifyFlag();
}

void MarkUpdated(CVNMObject* live, CVNMObject* newData) {
    live->SetModifiedFlag(1);
    live->SendRelationModifyFlag();
    newData->SetModifiedFlag(live->GetModifiedFlag());
    newData->SetNeedSynchronizeFlag(live->GetNeedSynchronizeFlag());
}

}  // namespace

// A change recorded outside a transaction would sit on the undo stack
// without ever having run, so every Trans operation needs an open one.

bool CVNDataBase::TransAddObject(CVNMObject* object, const CString& tablePath, int position, int check,
                                 CWnd* window) {
    (void)check;
    if (!object || !GetCurCommandList()) return false;
    MarkAdded(object);
    auto* command = new CVNUndoRedoAddDataCommand(object, tablePath, position, window);
    command->SetProjectDataBase(this);
    AddCommand(command);
    return true;
}

bool CVNDataBase::TransAddObject(const std::vector<CVNMObject*>& objects, const std::vector<CString>& tablePaths,
                                 int position, int check, CWnd* window) {
    (void)check;
    if (!GetCurCommandList()) return false;
    auto* list = new CVNUndoRedoListCommand;
    const size_t count = std::min(objects.size(), tablePaths.size());
    for (size_t i = 0; i < count; ++i) {
        if (!objects[i]) continue;
        MarkAdded(objects[i]);
        auto* command = new CVNUndoRedoAddDataCommand(objects[i], tablePaths[i], position, window);
        command->SetProjectDataBase(this);
        list->AddCommand(command);
    }
    AddCommand(list);
    return true;
}

bool CVNDataBase::TransUpdateObject(CVNMObject* newData, const CString& path, int check, CWnd* window) {
    (void)check;
    if (!newData || !GetCurCommandList()) return false;
    CVNMObject* live = m_pProject->FindObject(path);
    if (!live) return false;
    MarkUpdated(live, newData);
    auto* command = new CVNUndoRedoModifyDataCommand(path, newData, window);
    command->SetProjectDataBase(this);
    AddCommand(command);
    return true;
}

bool CVNDataBase::TransUpdateObject(const std::vector<CVNMObject*>& newData, const std::vector<CString>& paths,
                                    int check, CWnd* window) {
    (void)check;
    if (!GetCurCommandList()) return false;
    auto* list = new CVNUndoRedoListCommand;
    const size_t count = std::min(newData.size(), paths.size());
    for (size_t i = 0; i < count; ++i) {
        CVNMObject* live = newData[i] ? m_pProject->FindObject(paths[i]) : nullptr;
        if (!live) continue;
        MarkUpdated(live, newData[i]);
        auto* command = new CVNUndoRedoModifyDataCommand(paths[i], newData[i], window);
        command->SetProjectDataBase(this);
        list->AddCommand(command);
    }
    AddCommand(list);
    return true;
}

bool CVNDataBase::TransDeleteObject(const CString& path, int check, CWnd* window) {
    (void)check;
    if (!GetCurCommandList()) return false;
    CVNMObject* live = m_pProject->FindObject(path);
    if (!live) return false;
    MarkDeleted(live);
    auto* command = new CVNUndoRedoDelDataCommand(path, window);
    command->SetProjectDataBase(this);
    AddCommand(command);
    return true;
}

bool CVNDataBase::TransDeleteObject(const std::vector<CString>& paths, int check, CWnd* window) {
    (void)check;
    if (!GetCurCommandList()) return false;
    std::vector<CVNMObject*> found;
    for (const CString& path : paths) {
        if (CVNMObject* live = m_pProject->FindObject(path)) found.push_back(live);
    }
    if (found.empty()) return false;
    for (CVNMObject* live : found) MarkDeleted(live);
    auto* list = new CVNUndoRedoListCommand;
    for (const CString& path : paths) {
        auto* command = new CVNUndoRedoDelDataCommand(path, window);
        command->SetProjectDataBase(this);
        list->AddCommand(command);
    }
    AddCommand(list);
    return true;
}

// Opening ------------------------------------------------------------------

CVnManager* CVNDataBase::LoadProject(const CString& path, bool damaged, int& failure) {
    failure = kLoadNone;
    CFile file;
    CFileException openError;
    if (!file.Open(path.GetString(), CFile::modeRead | CFile::shareDenyWrite, &openError)) {
        VnHostMessage(kMessageError, "读入文件\"%s\"错误，该文件可能正在被其他程序占用。", path.GetString());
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
    if (!PreOpenFile()) return 0;
    int failure = kLoadNone;
    CVnManager* project = LoadProject(path, false, failure);
    if (!project) {
        if (failure == kLoadException && IniSwitch("repair_file")) RepairFile(path);
        return 0;
    }
    ReplaceProject(project, path);
    m_bCacheLoaded = false;
    if (m_pProject->vnver() == CVnManager::kAppVer) LoadCacheData();
    PostOpenFile();
    if (m_pProject->vnver() == CVnManager::kAppVer) CreatePostProcessors();
    return HostCountedErrors() ? 0 : 1;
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
    if (!PreOpenFile()) return 0;
    int failure = kLoadNone;
    CVnManager* project = LoadProject(path, false, failure);
    if (!project) return 0;
    ReplaceProject(project, path);
    m_bCacheLoaded = false;
    PostOpenFile();
    return HostCountedErrors() ? 0 : 1;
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
    if (!PreOpenFile()) return 0;
    auto project = std::make_unique<CVnManager>();
    // Reports its own failures: a missing file, bad JSON, a value that
    // does not fit a project.
    if (project->OpenJsonFile(path) != 1) return 0;
    ReplaceProject(project.release(), path);
    m_bCacheLoaded = true;
    PostOpenFile();
    return HostCountedErrors() ? 0 : 1;
}

int CVNDataBase::LoadCacheData() {
    if (m_bCacheLoaded || !m_pProject) return 1;
    const CString cachePath = WithExtension(GetFullPath(), ".cache");
    CFile file;
    if (!file.Open(cachePath.GetString(), CFile::modeRead | CFile::shareDenyWrite)) {
        m_bCacheLoaded = true;
        return 1;
    }
    // A cache that does not fit the project is read into a copy first, so
    // that it is dropped whole and never read half into the project.
    std::unique_ptr<CVNMObject> scratch(m_pProject->Clone());
    try {
        for (CVNMObject* target : {scratch.get(), static_cast<CVNMObject*>(m_pProject)}) {
            if (!target) continue;
            file.SeekToBegin();
            CArchive archive(&file, CArchive::load, kArchiveBufferSize);
            archive.m_strFileName = cachePath;
            target->SerializeCacheData(archive);
            archive.Close();
        }
        file.Close();
    } catch (CException* exception) {
        exception->Delete();
        file.Abort();
        VnWarn("缓存数据文件打开失败");
        return 0;
    } catch (...) {
        file.Abort();
        VnWarn("缓存数据文件打开失败");
        return 0;
    }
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

void CVNDataBase::MakeBackup(const CString& currentPath, const CString& newPath, bool keepExistingBackup) {
    if (currentPath.IsEmpty() || !PathFileExists(currentPath.GetString())) return;
    const CString backup = WithExtension(newPath, ".bak");
    const bool backupExists = PathFileExists(backup.GetString());
    if (backupExists && keepExistingBackup) return;
    if (backupExists && (GetFileAttributes(backup.GetString()) & FILE_ATTRIBUTE_READONLY))
        SetFileAttributes(backup.GetString(), FILE_ATTRIBUTE_NORMAL);
    win32::CopyFileAtomically(codepage::ToFsPath(currentPath), codepage::ToFsPath(backup));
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
    const CString previousPath = GetFullPath();
    MakeBackup(previousPath, path, keepExistingBackup);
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
    const bool packaged = CVNMObject::package_p1obj();
    try {
        CVNMObject::set_package_p1obj(withInterchange && packaged);
        CArchive archive(&memory, CArchive::store, kArchiveBufferSize);
        archive.m_strFileName = path;
        m_pProject->Serialize(archive);
        archive.Close();
    } catch (CException* exception) {
        errorText = ErrorText(exception);
        exception->Delete();
    } catch (...) {
        errorText = "发生未知错误。";
    }
    CVNMObject::set_package_p1obj(packaged);
    if (errorText.IsEmpty() && WriteWholeFile(path, MemoryBytes(memory), errorText)) return 1;
    VnHostMessage(kMessageError, "%s", errorText.GetString());
    return 0;
}

void CVNDataBase::WriteCacheFile(const CString& path) {
    // The cache only saves rebuilding: when it cannot be written the old
    // one stays, and its GUID no longer matches the project file.
    CMemFile memory;
    try {
        CArchive archive(&memory, CArchive::store, kArchiveBufferSize);
        archive.m_strFileName = path;
        m_pProject->SerializeCacheData(archive);
        archive.Close();
    } catch (CException* exception) {
        exception->Delete();
        return;
    } catch (...) {
        return;
    }
    CString ignored;
    WriteWholeFile(path, MemoryBytes(memory), ignored);
}

int CVNDataBase::SaveFileImplAt(const CString& path, bool show) {
    SaveFileGuard guard(m_bSavingFile, show ? kMessageInformation : kMessageDetail);
    if (HasExtension(path, "Json")) return SaveJsonFile(path);
    if (!WriteProjectFile(path, true)) return 0;
    WriteCacheFile(WithExtension(path, ".cache"));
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
    return PostSaveFile() ? 1 : 0;
}

int CVNDataBase::SaveJsonFile(const CString& path) {
    const CString target = path;
    std::string text;
    try {
        Json::Value value;
        m_pProject->ToJsonValue(value);
        text = JsonGbkToUtf8(value).toStyledString();
    } catch (const std::exception& exception) {
        VnError("写入JSON文件\"%s\"失败: %s", target.GetString(), exception.what());
        return 0;
    }
    CString errorText;
    if (!WriteWholeFile(target, text, errorText)) {
        VnHostMessage(kMessageError, "%s", errorText.GetString());
        return 0;
    }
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
