#pragma once
// The root object of a project: its four tables, the relations between its
// models, the id counter and the identity of its last written state. It
// finds any object of the project by path and writes and reads the project
// file, its light form, its cache file and its JSON form.
#include <vector>

#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/core/CVnModelRelation.h"
#include "modelkeeper/model/tables/CVNM_GlobalDrawSetting.h"
#include "modelkeeper/model/tables/CVNM_GuiFanTable.h"
#include "modelkeeper/model/tables/CVNM_ManagerSetting.h"
#include "modelkeeper/model/tables/CVNM_ModelTable.h"

class CVnManager : public CVNMObject {
    DECLARE_SERIAL(CVnManager)

public:
    // The version of the project file this system writes.
    static const int kAppVer = 411;
    static const LONGLONG kBuildStamp = 20210831000000LL;

    CVnManager();
    ~CVnManager() override;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    bool IsDataSame(const CVNMObject* other) const override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    // The light form: the model table and the two settings without header,
    // design codes, id counter, GUID and relations.
    void Serialize_Lite(CArchive& ar);

    CVNM_ModelTable& GetModelTable() { return m_ModelTable; }
    const CVNM_ModelTable& GetModelTable() const { return m_ModelTable; }

    CVNMObject* FindObject(const CString& path) const;
    CVNMObject* FindRootObject(CVNMObject* object, const CString& path) const;
    CVNMObject* GetModelManagerByPath(const CString& path) const;
    // A clone of the object at the path owned by the caller; null when none.
    CVNMObject* GetCloneObject(const CString& path) const;
    CVNM_SynModel* GetModelByName(const CString& name) const;
    CVNM_SynModel* GetLatestModel() const;
    const CString& GetLatestModelPath() const { return m_strLatestModelPath; }
    void SetLatestModelPath(const CString& path) { m_strLatestModelPath = path; }
    void GetUsingRuleNames(std::vector<CString>& names) const;
    void UpdateObject(const CString& path, CVNMObject* object, void* data) { (void)path, (void)object, (void)data; }

    unsigned createUniqueID() { return static_cast<unsigned>(++m_nIdCounter); }
    int vnver() const { return m_nStoredVersion; }
    const CString& GetGuid() const { return m_strGuid; }
    const CString& GetCacheGuid() const { return m_strCacheGuid; }
    // True when the last load stopped because the archive is not a project
    // file (no exception is raised for that).
    bool IsNotProjectFile() const { return m_bNotProjectFile; }

    // Exports the section files that each model's "exportsect.txt" lists.
    void TestExportDataFile();

    CVNM_ModelTable m_ModelTable;
    CVNM_GuiFanTable m_GuiFan;
    CVNM_ManagerSetting m_ManagerSetting;
    CVNM_GlobalDrawSetting m_GlobalDrawSetting;
    std::vector<CVnModelRelation> m_vecModelRelation;

private:
    void AttachMember(CVNMObject& member, const char* name);
    void SerializeTables(CArchive& ar);

    CString m_strLatestModelPath;
    int m_nIdCounter = 0;
    CString m_strGuid;
    CString m_strCacheGuid;
    int m_nStoredVersion = 0;
    bool m_bNotProjectFile = false;
};
