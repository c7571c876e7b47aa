#pragma once
// The record of which groups of target components a source reinforcement
// entry is applied to, and the placement of distributed-steel sets on
// target components from the location texts of their items.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/afx/CString.h"

class CArchive;
class CVNM_Steel;
class CVNM_SynModel;
class CVNM_Tendon;
class CVnGuJin;
class CVnManager;
class CVnJiaJinLei;
class CVnKangJian;
class CVnSteel;
class CVnVerticalTendon;

class RefComponentManager {
public:
    using Pair = std::pair<RefComList, CVnSteel*>;
    static const unsigned m_sVersion;

    RefComponentManager() = default;
    RefComponentManager(const RefComponentManager& other);
    RefComponentManager& operator=(const RefComponentManager& other);
    ~RefComponentManager();

    // Deletes every cached applied object, then empties the map.
    void Clear();
    virtual void Serialize(CArchive& ar);
    std::vector<RefComList> GetRefComponentList(const CString& sourcePath) const;
    void UpdateCompnentNameAndPath(CVNM_SynModel* model);
    // Replaces the target lists of a source and rebuilds its copies; false
    // for a path the project lacks and for an empty list vector.
    bool SetRefComponentList(CVNM_SynModel* model, const CString& sourcePath, const std::vector<RefComList>& lists);
    // Rebuilds the copies of every source, or of one.
    void CreateRealTreeNodes(CVNM_SynModel* model);
    void UpdateSpecialVnSteel(CVNM_SynModel* model, const CString& sourcePath);
    // Drops sources without lists or whose object the project lacks.
    void UpdateData();
    // Removes the first list that holds the component: 1, else 0.
    int DeleteCompnent(const CString& name);
    int ReplaceCompnent(const CString& oldName, const CString& newName);
    // Moves sources and component paths into a copied model by the entry
    // names of the old and new tables (path to name); a path the maps do
    // not translate stays as it was.
    void ReplacePath(const CString& modelPath, const std::map<CString, CString>& oldNames,
                     const std::map<CString, CString>& newNames);
    void SetStretchBatchMap(const std::map<CString, std::map<CString, CString>>& maps);
    void GetAllSrcName(std::vector<CString>& names, CString extraPath) const;
    void GetApplyedName(std::vector<CString>& names, CString excludedPath) const;
    CVNM_Steel* GetSteelSrcObjectManager(CVnManager* project, const CString& component, RefComList& out) const;
    CVNM_Tendon* GetTendonSrcObjectManager(CVnManager* project, const CString& component, RefComList& out) const;

    static RefComponentManager* GetSteelRefComponentManager(CVNM_SynModel* model);
    static RefComponentManager* GetJiaJinRefComponentManager(CVNM_SynModel* model);
    static RefComponentManager* GetTendonRefComponentManager(CVNM_SynModel* model);
    // Layout instance ids and bar-line ids start again from 1.
    static void ResetSteelIDBase();

    // The applied copies of a source on a list, made new or refreshed.
    static CVNM_Steel* NewSteel(CVNM_SynModel* model, CVNM_Steel* source, const RefComList& list);
    static CVNM_Steel* NewJiaJin(CVNM_SynModel* model, CVNM_Steel* source, const RefComList& list);
    static CVNM_Tendon* NewTendon(CVNM_SynModel* model, CVNM_Tendon* source, const RefComList& list);
    static void CopyFromApplySteel(CVNM_SynModel* model, CVNM_Steel* source, const RefComList& list, CVNM_Steel* copy);
    static void CopyFromApplyJiaJin(CVNM_SynModel* model, CVNM_Steel* source, const RefComList& list,
                                    CVNM_Steel* copy);
    static void CopyFromApplyTendon(CVNM_SynModel* model, CVNM_Tendon* source, const RefComList& list,
                                    CVNM_Tendon* copy);

    // Places the items of a set on the components of the list.
    static void UpdateGJLocation(CVnGuJin* set, const RefComList& list, int alongMirror);
    static void UpdateJJLLocation(CVnJiaJinLei* set, const RefComList& list, int alongMirror);
    static void UpdateKJLocation(CVnKangJian* set, const RefComList& list, int alongMirror);
    static void UpdateVerTendonLocation(CVnVerticalTendon* set, const RefComList& list, int alongMirror);
    // Joins the stirrup runs placed by support names up to the right end.
    static void UpdateGJLocationEx(CVnGuJin* set, const RefComList& list);

    std::map<CString, std::vector<Pair>> m_mapSrcRefList;
    CString m_strTextA;
    CString m_strTextB;

private:
    void CopyFrom(const RefComponentManager& other);
    // Whether one of the source's lists holds a component of the list.
    bool AppliesTo(const CString& sourcePath, const RefComList& list) const;
    void CreateRealTreeNodesImp(CVNM_SynModel* model, const CString& sourcePath, std::vector<Pair>& pairs);
    // Deletes the applied copies named after the lists, in one undo step.
    void DelTreeNodesTmp(CVNM_SynModel* model, const std::vector<Pair>& pairs, int tendon);
    static void DeleteCached(std::vector<Pair>& pairs);
};

// "CVnTendon", "CVnSteelBar" for any other object, "NULL" for none.
CString GetSteelClassTag(const CVnSteel* steel);
// A new empty object of the tag; null for any other text.
CVnSteel* CreateSteelByClassTag(const CString& tag);
