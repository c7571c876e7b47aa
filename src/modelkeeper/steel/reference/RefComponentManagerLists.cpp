// The target lists of the sources: setting them, rebuilding and deleting the
// applied copies, keeping the lists in step with the components and the
// copied models, and the readers.
#include <algorithm>
#include <set>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/reference/RefComponentManager.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"

namespace {

CVnManager* ListsProject() {
    CVNDataBase* database = GetWorkingDataBase();
    return database ? database->DirectGetProject() : nullptr;
}

CVNMObject* ListsFindSource(const CString& path) {
    CVnManager* project = ListsProject();
    return project ? project->FindObject(path) : nullptr;
}

// An entry whose deletion waits in an open transaction is no copy to
// refresh.
bool ListsIsPendingDelete(const CVNMObject& entry) { return entry.GetModifiedFlag() == 3; }

// The first entry of the table whose object stands on exactly the list's
// components.
template <class Entry, class Table, class ObjectOf>
Entry* ListsFindCopy(const Table& table, const RefComList& list, ObjectOf objectOf) {
    for (int position = 0; position < table.size(); ++position) {
        auto* entry = dynamic_cast<Entry*>(table[position]);
        if (!entry || ListsIsPendingDelete(*entry) || !objectOf(*entry)) continue;
        std::vector<CString> names;
        objectOf(*entry)->GetComponentList(names);
        if (names == list.GetComponentNames()) return entry;
    }
    return nullptr;
}

CVNM_Steel* ListsFindSteelCopy(CVNM_SynModel& model, const RefComList& list) {
    return ListsFindCopy<CVNM_Steel>(model.m_SteelTable, list,
                                     [](const CVNM_Steel& entry) { return entry.GetSteel(); });
}

CVNM_Tendon* ListsFindTendonCopy(CVNM_SynModel& model, const RefComList& list) {
    return ListsFindCopy<CVNM_Tendon>(model.m_TendonTable, list,
                                      [](const CVNM_Tendon& entry) { return entry.GetTendon(); });
}

// The applied copies among the entries of a table that bear one of the
// names; an entry the user edits is never one, whatever its name.
template <class Table, class IsApplied>
void ListsCollectCopies(const Table& table, const std::set<CString>& names, IsApplied isApplied,
                        std::vector<CString>& paths) {
    for (int position = 0; position < table.size(); ++position) {
        CVNMObject* entry = table[position];
        if (entry && names.count(entry->GetName()) && isApplied(*entry)) paths.push_back(entry->GetPath());
    }
}

bool ListsIsAppliedSteel(const CVNMObject& object) {
    const auto* entry = dynamic_cast<const CVNM_Steel*>(&object);
    return entry && (entry->IsReadOnly() || entry->m_bAppliedJiaJin);
}

bool ListsIsAppliedTendon(const CVNMObject& object) {
    const auto* entry = dynamic_cast<const CVNM_Tendon*>(&object);
    return entry && entry->IsReadOnly();
}

// The path of the first new entry that bears the old entry's name; the
// path itself when the maps do not know it.
CString ListsTranslatePath(const CString& path, const std::map<CString, CString>& oldNames,
                           const std::map<CString, CString>& newNames) {
    const auto old = oldNames.find(path);
    if (old == oldNames.end()) return path;
    for (const auto& [newPath, name] : newNames)
        if (name == old->second) return newPath;
    return path;
}

template <class Entry>
Entry* ListsSourceOf(const std::map<CString, std::vector<RefComponentManager::Pair>>& sources, CVnManager* project,
                     const CString& component, RefComList& out) {
    if (!project || component.IsEmpty()) return nullptr;
    for (const auto& [path, pairs] : sources)
        for (const RefComponentManager::Pair& pair : pairs) {
            if (!pair.first.IsContainCompnent(component)) continue;
            if (auto* entry = dynamic_cast<Entry*>(project->FindObject(path))) {
                out = pair.first;
                return entry;
            }
        }
    return nullptr;
}

}  // namespace

void RefComponentManager::DeleteCached(std::vector<Pair>& pairs) {
    for (Pair& pair : pairs) {
        delete pair.second;
        pair.second = nullptr;
    }
}

bool RefComponentManager::AppliesTo(const CString& sourcePath, const RefComList& list) const {
    for (const RefComList& own : GetRefComponentList(sourcePath))
        for (const CString& name : list.GetComponentNames())
            if (own.IsContainCompnent(name)) return true;
    return false;
}

void RefComponentManager::CreateRealTreeNodesImp(CVNM_SynModel* model, const CString& sourcePath,
                                                 std::vector<Pair>& pairs) {
    if (!model) return;
    CVNMObject* source = ListsFindSource(sourcePath);
    if (auto* tendon = dynamic_cast<CVNM_Tendon*>(source)) {
        for (Pair& pair : pairs) {
            CVNM_Tendon* copy = ListsFindTendonCopy(*model, pair.first);
            if (copy)
                CopyFromApplyTendon(model, tendon, pair.first, copy);
            else
                copy = NewTendon(model, tendon, pair.first);
            if (copy && copy->GetTendon()) copy->GetTendon()->GetComponentPathList(pair.first.m_vecCompPath);
        }
        return;
    }
    auto* steel = dynamic_cast<CVNM_Steel*>(source);
    if (!steel) return;
    RefComponentManager* steelManager = GetSteelRefComponentManager(model);
    RefComponentManager* stiffenerManager = GetJiaJinRefComponentManager(model);
    for (Pair& pair : pairs) {
        CVNM_Steel* copy = ListsFindSteelCopy(*model, pair.first);
        if (steelManager->AppliesTo(sourcePath, pair.first)) {
            if (copy)
                CopyFromApplySteel(model, steel, pair.first, copy);
            else
                copy = NewSteel(model, steel, pair.first);
        }
        if (stiffenerManager->AppliesTo(sourcePath, pair.first)) {
            if (copy)
                CopyFromApplyJiaJin(model, steel, pair.first, copy);
            else
                copy = NewJiaJin(model, steel, pair.first);
        }
        if (copy && copy->GetSteel()) copy->GetSteel()->GetComponentPathList(pair.first.m_vecCompPath);
    }
}

void RefComponentManager::DelTreeNodesTmp(CVNM_SynModel* model, const std::vector<Pair>& pairs, int tendon) {
    CVNDataBase* database = GetWorkingDataBase();
    if (!model || !database) return;
    std::set<CString> names;
    for (const Pair& pair : pairs) names.insert(pair.first.GetName());
    std::vector<CString> paths;
    if (tendon)
        ListsCollectCopies(model->m_TendonTable, names, ListsIsAppliedTendon, paths);
    else
        ListsCollectCopies(model->m_SteelTable, names, ListsIsAppliedSteel, paths);
    if (paths.empty()) return;
    // Inside a caller's transaction the deletions join it and the caller
    // commits; only a transaction of our own is committed here.
    const bool own = database->BeginTransanction("删除对象");
    database->TransDeleteObject(paths, 1, nullptr);
    if (own) database->Commit();
}

bool RefComponentManager::SetRefComponentList(CVNM_SynModel* model, const CString& sourcePath,
                                              const std::vector<RefComList>& lists) {
    CVNMObject* source = ListsFindSource(sourcePath);
    if (!source) return false;
    const auto held = m_mapSrcRefList.find(sourcePath);
    if (held != m_mapSrcRefList.end()) {
        DeleteCached(held->second);
        if (dynamic_cast<CVNM_Tendon*>(source))
            DelTreeNodesTmp(model, held->second, 1);
        else if (dynamic_cast<CVNM_Steel*>(source))
            DelTreeNodesTmp(model, held->second, 0);
    }
    std::vector<Pair> pairs;
    for (const RefComList& list : lists) {
        RefComList fresh = list;
        fresh.UpdateCompnentNameAndPath(model);
        pairs.emplace_back(fresh, nullptr);
    }
    std::vector<Pair>& stored = m_mapSrcRefList[sourcePath];
    stored = std::move(pairs);
    CreateRealTreeNodesImp(model, sourcePath, stored);
    return !lists.empty();
}

void RefComponentManager::CreateRealTreeNodes(CVNM_SynModel* model) {
    for (auto& [path, pairs] : m_mapSrcRefList) {
        DeleteCached(pairs);
        CreateRealTreeNodesImp(model, path, pairs);
    }
}

void RefComponentManager::UpdateSpecialVnSteel(CVNM_SynModel* model, const CString& sourcePath) {
    const auto held = m_mapSrcRefList.find(sourcePath);
    if (held != m_mapSrcRefList.end()) CreateRealTreeNodesImp(model, sourcePath, held->second);
}

void RefComponentManager::UpdateData() {
    std::map<CString, std::vector<Pair>> kept;
    for (auto& [path, pairs] : m_mapSrcRefList) {
        if (pairs.empty() || !ListsFindSource(path)) continue;
        kept.emplace(path, std::move(pairs));
        pairs.clear();
    }
    if (kept.size() == m_mapSrcRefList.size()) {
        // Nothing dropped: the pairs go back where they were.
        m_mapSrcRefList = std::move(kept);
        return;
    }
    Clear();
    m_mapSrcRefList = std::move(kept);
}

int RefComponentManager::DeleteCompnent(const CString& name) {
    for (auto& [path, pairs] : m_mapSrcRefList)
        for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
            if (!pair->first.IsContainCompnent(name)) continue;
            delete pair->second;
            pairs.erase(pair);
            return 1;
        }
    return 0;
}

int RefComponentManager::ReplaceCompnent(const CString& oldName, const CString& newName) {
    for (auto& [path, pairs] : m_mapSrcRefList)
        for (Pair& pair : pairs) {
            std::vector<CString>& names = pair.first.m_vecCompName;
            const auto found = std::find(names.begin(), names.end(), oldName);
            if (found != names.end()) *found = newName;
        }
    return 0;
}

void RefComponentManager::ReplacePath(const CString&, const std::map<CString, CString>& oldNames,
                                      const std::map<CString, CString>& newNames) {
    std::map<CString, std::vector<Pair>> moved;
    for (const auto& [path, pairs] : m_mapSrcRefList) {
        const CString target = ListsTranslatePath(path, oldNames, newNames);
        if (moved.count(target)) continue;
        std::vector<Pair>& own = moved[target];
        for (const Pair& pair : pairs) {
            RefComList list = pair.first;
            for (CString& component : list.m_vecCompPath) component = ListsTranslatePath(component, oldNames, newNames);
            own.emplace_back(list, nullptr);
        }
    }
    Clear();
    m_mapSrcRefList = std::move(moved);
}

void RefComponentManager::SetStretchBatchMap(const std::map<CString, std::map<CString, CString>>& maps) {
    for (auto& [path, pairs] : m_mapSrcRefList)
        for (Pair& pair : pairs) {
            const auto found = maps.find(pair.first.GetName());
            if (found != maps.end()) pair.first.m_mapLayoutReplace = found->second;
        }
}

void RefComponentManager::GetAllSrcName(std::vector<CString>& names, CString extraPath) const {
    for (const auto& [path, pairs] : m_mapSrcRefList) {
        if (pairs.empty()) continue;
        if (CVNMObject* source = ListsFindSource(path)) names.push_back(source->GetName());
    }
    if (CVNMObject* extra = ListsFindSource(extraPath)) names.push_back(extra->GetName());
}

void RefComponentManager::GetApplyedName(std::vector<CString>& names, CString excludedPath) const {
    for (const auto& [path, pairs] : m_mapSrcRefList) {
        if (path == excludedPath) continue;
        for (const Pair& pair : pairs)
            names.insert(names.end(), pair.first.m_vecCompName.begin(), pair.first.m_vecCompName.end());
    }
}

CVNM_Steel* RefComponentManager::GetSteelSrcObjectManager(CVnManager* project, const CString& component,
                                                          RefComList& out) const {
    return ListsSourceOf<CVNM_Steel>(m_mapSrcRefList, project, component, out);
}

CVNM_Tendon* RefComponentManager::GetTendonSrcObjectManager(CVnManager* project, const CString& component,
                                                            RefComList& out) const {
    return ListsSourceOf<CVNM_Tendon>(m_mapSrcRefList, project, component, out);
}
