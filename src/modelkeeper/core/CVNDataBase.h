#pragma once
// The one working database of the process: the open project, its
// transactions with undo and redo, the registered view reactors, the
// model-script interface and the creator of the post-processor. Every edit
// of the project passes through its edit primitives, which keep the
// reactors informed; every file operation on the project runs here.
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVnManager;
class CVNMObject;
class CVNUndoRedoManager;
class CVNUndoRedoCommand;
class CVNUndoRedoListCommand;
class CVnResultHubBase;
class CVnScriptInterface;
class CWnd;
class ui_response_interface;
struct VnModelPreprocessingOptions;

// The process-wide save mutex: a save holds it for its whole write, and
// commits, undos and redos wait for it.
std::mutex& get_mutex_SaveFile();

class CVNDataBase {
public:
    CVNDataBase();
    virtual ~CVNDataBase();
    CVNDataBase(const CVNDataBase&) = delete;
    CVNDataBase& operator=(const CVNDataBase&) = delete;

    static CVNDataBase* Instance();
    // Destroys the singleton (when the library is unloaded).
    static void DestroyInstance();

    CVnManager* DirectGetProject() const { return m_pProject; }
    CVNUndoRedoManager* GetUndo() const { return m_pUndoManager; }
    CString GetFullPath() const;
    int IsProjectLoaded() const { return GetFullPath().IsEmpty() ? 0 : 1; }

    CVnScriptInterface* GetVnScript() const { return m_pVnScript; }
    void SetVnScript(CVnScriptInterface* script);
    bool RegeditReactor(ui_response_interface* reactor);
    bool UnRegeditReactor(ui_response_interface* reactor);

    int GetModifiedFlag() const { return m_nModified; }
    void SetModifiedFlag(int flag) { m_nModified = flag; }
    bool GetSavingFileFlag() const { return m_bSavingFile; }
    bool GetDisableUpdateview() const { return m_bDisableUpdateView; }
    void SetDisableUpdateView(bool disable) { m_bDisableUpdateView = disable; }
    bool GetDisableReactor() const { return m_bDisableReactor; }
    void SetDisableReactor(bool disable) { m_bDisableReactor = disable; }
    bool GetImmediateFlag() const { return m_bImmediate; }
    bool SetImmediateFlag(bool immediate);
    bool GetTestMode() const { return m_bTestMode; }
    void SetTestMode(bool testMode) { m_bTestMode = testMode; }
    bool GetScriptCalcFlag() const { return m_bScriptCalc; }
    void SetScriptCalcFlag(bool scriptCalc) { m_bScriptCalc = scriptCalc; }
    void EnableCheckEffectResultHub(int enable) { m_bCheckEffectResultHub = enable != 0; }
    bool IsEnableCheckEffectResultHub() const { return m_bCheckEffectResultHub; }
    bool IsCacheLoaded() const { return m_bCacheLoaded; }

    void GetFileFilter(std::vector<std::pair<CString, CString>>& filters) const;

    // Refuses (0, with a warning) a change to an object of a model in
    // post-processing mode; 1 otherwise.
    int bContinueDispose(CVNMObject* object, int check);
    int bContinueDispose(std::vector<CVNMObject*> objects, int check);

    void Clear();

    // Re-installs the components of every synthesis model of the project,
    // in table order.
    void ReInstall_Component(const VnModelPreprocessingOptions& options);

    // Transactions, undo and redo.
    bool CanUndo() const;
    bool CanRedo() const;
    bool Undo(int steps);
    bool Redo(int steps);
    bool BeginTransanction(const CString& name);
    bool Commit();
    void AddCommand(CVNUndoRedoCommand* command);
    CVNUndoRedoListCommand* GetCurCommandList() const;
    void ClearCommandList();
    bool TransAddObject(CVNMObject* object, const CString& tablePath, int position, int check, CWnd* window);
    bool TransAddObject(const std::vector<CVNMObject*>& objects, const std::vector<CString>& tablePaths, int position,
                        int check, CWnd* window);
    bool TransUpdateObject(CVNMObject* newData, const CString& path, int check, CWnd* window);
    bool TransUpdateObject(const std::vector<CVNMObject*>& newData, const std::vector<CString>& paths, int check,
                           CWnd* window);
    bool TransDeleteObject(const CString& path, int check, CWnd* window);
    bool TransDeleteObject(const std::vector<CString>& paths, int check, CWnd* window);

    // Project files: 1 for success, 0 for failure.
    int NewFile(const CString& path, const CString& unused, const CString& codeName);
    int OpenFile(const CString& path);
    int OpenDamagedFile(const CString& path);
    int RepairFile(const CString& path);
    int OpenFileP0(const CString& path);
    int OpenScriptFile(const CString& path);
    int OpenJsonFile(const CString& path);
    int LoadCacheData();
    int CloseFile();
    int SaveFile(const CString& path, bool background, bool show);
    int SaveFileImpl(bool show);
    int SaveFileNoModifyFullPath(const CString& path);
    int SaveFileP0(const CString& path);
    int SaveJsonFile(const CString& path);
    // Waits until a background save has finished.
    void WaitForBackgroundSave();

    // The reactors' file hooks: false from the first reactor that refuses.
    bool PreNewFile();
    bool PostNewFile();
    bool PreOpenFile();
    bool PostOpenFile();
    bool PreSaveFile();
    bool PostSaveFile();
    bool PreCloseFile();
    bool PostCloseFile();
    // Empties the class-wide geometry and mesh caches of the sections, as
    // after a project is opened and at the end of a model recalculation.
    static void ClearSectionCaches();

    // Written once by the post-processor library when it is loaded.
    CVnResultHubBase* (*m_pfnCreateResultHub)() = nullptr;

protected:
    friend class CVNUndoRedoAddDataCommand;
    friend class CVNUndoRedoDelDataCommand;
    friend class CVNUndoRedoModifyDataCommand;

    CString AddObject(CVNMObject* object, const CString& tablePath, int position, CWnd* window);
    CString AddObject(CVNMObject* object, const CString& tablePath, const CString& recordedPath, CWnd* window);
    // Puts an object back under its recorded key at the index it had.
    CString AddObjectAt(CVNMObject* object, const CString& tablePath, const CString& recordedPath, int index,
                        CWnd* window);
    bool DeleteObject(const CString& path, CWnd* window);
    void UpdateObject(const CString& path, CVNMObject* data, CWnd* window);

private:
    static CVNDataBase* m_pSingltonDataBase;

    template <class Hook>
    bool AskReactors(Hook hook);
    template <class Notice>
    void NotifyReactors(Notice notice);
    void NameProjectSettings();
    void SetFullPath(const CString& path);
    // Reads a project file into a new project; null when it cannot be read.
    // failure tells why: kLoadCannotOpen, kLoadNotProject or kLoadException.
    CVnManager* LoadProject(const CString& path, bool damaged, int& failure);
    void ReplaceProject(CVnManager* project, const CString& path);
    int WriteProjectFile(const CString& path, bool withInterchange);
    int SaveFileImplAt(const CString& path, bool show);
    int SaveFileMaybeInBackground(const CString& path, bool background, bool show, bool keepExistingBackup);
    static void SaveFileThreadProc(CVNDataBase* dataBase, CString path, CString previousPath, bool show);
    void CreatePostProcessors();

    CVnManager* m_pProject;
    CVNUndoRedoManager* m_pUndoManager;
    CString m_strFullPath;
    std::atomic<int> m_nModified{0};
    bool m_bDisableUpdateView = false;
    bool m_bDisableReactor = false;
    bool m_bImmediate = false;
    bool m_bTestMode = false;
    bool m_bScriptCalc = false;
    std::atomic<bool> m_bSavingFile{false};
    bool m_bCheckEffectResultHub = true;
    std::vector<ui_response_interface*> m_vecReactor;
    CVnScriptInterface* m_pVnScript = nullptr;
    std::atomic<bool> m_bCacheLoaded{true};

    // The background save's thread and the lock of the project path, which
    // that thread puts back when its write fails.
    std::thread m_saveThread;
    mutable std::mutex m_pathMutex;
};

CVNDataBase* GetWorkingDataBase();
