#pragma once
// One calculation report of a model: its name, the settings that the host's
// report generator reads, and the name under which its document files were
// last stored in the model's calculation-report folder. A renamed report
// carries its ".docx" document along to the new name.
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/model/tables/CVNReportSetting.h"

class CVNM_Report : public CVNMObject {
    DECLARE_SERIAL(CVNM_Report)

public:
    CVNM_Report();
    ~CVNM_Report() override = default;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    // Brings the stored file name up to the report's name, renaming the
    // ".docx" document of the old name when there is one. A document is
    // never renamed over an existing file: then the stored name stays, so
    // that the next call tries again.
    void ResetReportFileName() const;
    CString GetReportFileName() const;
    // The ".docx" path of a document name in the model's calculation-report
    // folder; empty without an owning model, and for a name that holds a
    // path separator, which could reach outside that folder.
    CString GetReportFullPath(const CString& name) const;
    CString GetReportFullPath() const;
    CString GetDocFilename() const;
    CString GetPdfFilename() const;
    CString GetDocFullpath() const;
    CString GetPdfFullpath() const;

    CVNM_Basic m_Basic;
    std::vector<CVNReportSetting> m_vecSetting;
    // Changed by the constant name queries as the document follows the name.
    mutable CString m_strReportFileName;

private:
    CString FolderPath(const CString& name, const char* extension) const;
};
