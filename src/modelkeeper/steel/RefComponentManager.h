#pragma once
// The record of which groups of target components a source reinforcement
// entry is applied to, and the placement of distributed-steel sets on
// target components from the location texts of their items.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/steel/RefComList.h"
#include "platform/afx/CString.h"

class CArchive;
class CVNM_SynModel;
class CVnGuJin;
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
    // Renewing the copies of a source and moving paths after a model copy
    // come with the applied copies; until then both leave everything alone.
    void UpdateSpecialVnSteel(CVNM_SynModel* model, const CString& sourcePath);
    void ReplacePath(const CString& modelPath, const std::map<CString, CString>& oldNames,
                     const std::map<CString, CString>& newNames);

    static RefComponentManager* GetSteelRefComponentManager(CVNM_SynModel* model);
    static RefComponentManager* GetJiaJinRefComponentManager(CVNM_SynModel* model);
    static RefComponentManager* GetTendonRefComponentManager(CVNM_SynModel* model);
    // Layout instance ids and bar-line ids start again from 1.
    static void ResetSteelIDBase();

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
};

// "CVnTendon", "CVnSteelBar" for any other object, "NULL" for none.
CString GetSteelClassTag(const CVnSteel* steel);
// A new empty object of the tag; null for any other text.
CVnSteel* CreateSteelByClassTag(const CString& tag);
