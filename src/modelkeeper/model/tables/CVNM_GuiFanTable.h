#pragma once
// The project's design-code table, its child "m_GuiFan": the design codes of
// the project as entries with a name index. The design codes themselves live
// in the code manager that the host registers; the table tells it which codes
// the project's models use and has it write them into the project file
// behind a marker text and read them back.
#include <map>
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_GuiFan;

class CVNM_GuiFanTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_GuiFanTable)

public:
    CVNM_GuiFanTable() = default;
    ~CVNM_GuiFanTable() override = default;

    // The version, the marker and the code manager's part. A failure is
    // reported; storing then tries the two fall-back saves. Either way the
    // archive's error goes on, so that the save or the open fails and
    // nothing after the marker is read from the wrong place. Without a code
    // manager the part is the version and the marker alone.
    void Serialize(CArchive& ar) override;
    // The plain table form followed by the version.
    void Serialize0(CArchive& ar);

    // False, changing nothing, when a code of that name is in the table.
    bool Add(const CVNM_GuiFan& guiFan);
    // A name ending in a backslash stands for every entry; both always true.
    bool Del(const CString& name);
    bool Rename(const CString& oldName, const CString& newName);
    // Null when the name is not indexed.
    CVNM_GuiFan* Get(const CString& name) const;
    void ClearData();
    bool IsNeedRefresh(bool clear);
    // Resets the project to one design code: the library's first code whose
    // name contains the given name (an empty one stands for the current road
    // code), else its first code.
    void RefreshGuiFan(CString name);

    // Adds the code of that name to the codes the project's models use.
    static void DoModGuifan(CString name);
    // The design-code table of the working database's project.
    static CVNM_GuiFanTable& GetVNMTable();
    // The project's own folder: the project file's folder and cleaned title
    // with a backslash, created when missing.
    static CString GetPrjPath();

    // The design codes the project's models use; the project fills it right
    // before it stores the table.
    std::vector<CString> m_vecUsingRuleNames;

    static double m_time;

protected:
    // The design codes alone into a ".vnrguifan" file; another extension
    // writes nothing.
    void SaveGuiFan(const CString& path);

private:
    std::vector<CString> Find(const CString& name) const;
    void StoreGuiFan(CArchive& ar);
    void LoadGuiFan(CArchive& ar);
    void SaveFallBacks();

    bool m_bNeedRefresh = false;
    // Not owning: the table base owns the entries.
    std::map<CString, CVNM_GuiFan*> m_mapGuiFan;
};
