#pragma once
// Helpers of the working-database tests: a database of the test's own with
// reactors that log what they hear, models with a name, file bytes.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/ui_response_interface.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CodePage.h"
#include "support/bytes/FileBytes.h"

inline const CString kModelTablePath = "project\\m_ModelTable";

// Logs every notice, in order; the database owns the reactor, the test
// keeps the log.
class LoggingReactor : public ui_response_interface {
public:
    explicit LoggingReactor(std::shared_ptr<std::vector<std::string>> log) : m_log(std::move(log)) {}

    bool OnPreOpenFile() override { return Log("PreOpen", m_bAllowOpen); }
    bool OnPostOpenFile() override { return Log("PostOpen", true); }
    bool OnPreSaveFile() override { return Log("PreSave", true); }
    bool OnPostSaveFile() override { return Log("PostSave", true); }
    void OnObjectAdded(CVNMObject*, const CString& tablePath, int, CWnd*) override {
        m_log->push_back("Added " + tablePath.str());
    }
    void OnPreDeleteObject(CVNMObject* object, CWnd*) override { m_log->push_back("PreDelete " + object->GetPath().str()); }
    void OnPostDeleteObject(const CString& path, CWnd*) override { m_log->push_back("PostDelete " + path.str()); }
    void OnPreUpdateObject(CVNMObject* object, CWnd*) override { m_log->push_back("PreUpdate " + object->GetPath().str()); }
    void OnPostUpdateObject(CVNMObject* object, CWnd*) override {
        m_log->push_back("PostUpdate " + object->GetPath().str());
    }

    bool m_bAllowOpen = true;

private:
    bool Log(const char* what, bool answer) {
        m_log->push_back(what);
        return answer;
    }
    std::shared_ptr<std::vector<std::string>> m_log;
};

// Puts the model on the library's road code, so that whatever binds design
// codes to it finds one and reports nothing.
inline void OnRoadCode(CVNM_SynModel& model) { model.m_SynModelGeneral.m_General.m_strCurCode = "2018公路规范"; }

inline CVNM_SynModel* NewModel(const CString& name) {
    auto* model = new CVNM_SynModel;
    model->SetName(name);
    OnRoadCode(*model);
    return model;
}

// A model made new as the host makes one: with its design-model object,
// whose absence a project file reports as an error.
inline CVNM_SynModel* NewInitModel(const CString& name) {
    CVNM_SynModel* model = NewModel(name);
    model->Init();
    OnRoadCode(*model);
    return model;
}

// Adds named models to the project in one committed transaction; made new
// as the host makes them (initModels) or bare.
inline void AddModels(CVNDataBase& db, std::initializer_list<const char*> names, bool initModels = false) {
    db.BeginTransanction("添加模型");
    for (const char* name : names)
        db.TransAddObject(initModels ? NewInitModel(name) : NewModel(name), kModelTablePath, -1, 0, nullptr);
    db.Commit();
}

// Models of a project that is saved and opened again.
inline void AddSavedModels(CVNDataBase& db, std::initializer_list<const char*> names) { AddModels(db, names, true); }

inline std::vector<CString> ModelNames(const CVNDataBase& db) {
    std::vector<CString> names;
    db.DirectGetProject()->GetModelTable().GetObjectNames(names);
    return names;
}

// A path text (GBK, as the system keeps paths) of a file in a folder; the
// name is a literal and so GBK already.
inline CString InFolder(const std::filesystem::path& folder, const char* name) {
    return CString(codepage::Utf8ToGbk(folder.string()).c_str()) + "/" + name;
}

inline bool FileExists(const CString& path) { return std::filesystem::exists(codepage::ToFsPath(path)); }

inline std::string FileBytes(const CString& path) { return ReadBytes(codepage::ToFsPath(path)); }

inline void WriteBytes(const CString& path, const std::string& bytes) { WriteBytes(codepage::ToFsPath(path), bytes); }
