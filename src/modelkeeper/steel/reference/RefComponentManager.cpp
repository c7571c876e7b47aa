// The records of a reference-component manager and their stored form.
#include "modelkeeper/steel/reference/RefComponentManager.h"

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/CVnLayoutItem.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarLine.h"
#include "modelkeeper/steel/base/SteelArchive.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/afx/CArchive.h"

const unsigned RefComponentManager::m_sVersion = 1;

RefComponentManager::RefComponentManager(const RefComponentManager& other) { CopyFrom(other); }

RefComponentManager& RefComponentManager::operator=(const RefComponentManager& other) {
    if (this != &other) {
        Clear();
        CopyFrom(other);
    }
    return *this;
}

RefComponentManager::~RefComponentManager() { Clear(); }

void RefComponentManager::CopyFrom(const RefComponentManager& other) {
    // The cached objects belong to the manager that read them: a copy holds
    // its own.
    for (const auto& [path, pairs] : other.m_mapSrcRefList) {
        std::vector<Pair>& own = m_mapSrcRefList[path];
        for (const Pair& pair : pairs) own.emplace_back(pair.first, pair.second ? pair.second->Clone() : nullptr);
    }
    m_strTextA = other.m_strTextA;
    m_strTextB = other.m_strTextB;
}

void RefComponentManager::Clear() {
    for (auto& [path, pairs] : m_mapSrcRefList)
        for (Pair& pair : pairs) delete pair.second;
    m_mapSrcRefList.clear();
}

std::vector<RefComList> RefComponentManager::GetRefComponentList(const CString& sourcePath) const {
    std::vector<RefComList> lists;
    const auto found = m_mapSrcRefList.find(sourcePath);
    if (found == m_mapSrcRefList.end()) return lists;
    for (const Pair& pair : found->second) lists.push_back(pair.first);
    return lists;
}

void RefComponentManager::UpdateCompnentNameAndPath(CVNM_SynModel* model) {
    for (auto& [path, pairs] : m_mapSrcRefList)
        for (Pair& pair : pairs) pair.first.UpdateCompnentNameAndPath(model);
}

RefComponentManager* RefComponentManager::GetSteelRefComponentManager(CVNM_SynModel* model) {
    return model ? &model->m_SteelTable.m_SteelRefManager : nullptr;
}

RefComponentManager* RefComponentManager::GetJiaJinRefComponentManager(CVNM_SynModel* model) {
    return model ? &model->m_SteelTable.m_JiaJinRefManager : nullptr;
}

RefComponentManager* RefComponentManager::GetTendonRefComponentManager(CVNM_SynModel* model) {
    return model ? &model->m_TendonTable.m_TendonRefManager : nullptr;
}

void RefComponentManager::ResetSteelIDBase() {
    CVnLayoutItem::m_sLayoutInstanceID = 1;
    CVnSteelBarLine::m_sSteelLineID = 1;
}

void RefComponentManager::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_sVersion) << m_strTextA << m_strTextB << static_cast<int>(m_mapSrcRefList.size());
        for (auto& [path, pairs] : m_mapSrcRefList) {
            ar << path << static_cast<int>(pairs.size());
            for (Pair& pair : pairs) {
                pair.first.Serialize(ar);
                ar << GetSteelClassTag(pair.second);
                if (pair.second) pair.second->Serialize(ar);
            }
        }
        return;
    }
    Clear();
    int version = 0;
    ar >> version >> m_strTextA >> m_strTextB;
    const int sources = ReadSteelCount(ar);
    for (int source = 0; source < sources; ++source) {
        CString path;
        ar >> path;
        std::vector<Pair> pairs;
        const int count = ReadSteelCount(ar);
        for (int index = 0; index < count; ++index) {
            RefComList list;
            list.Serialize(ar);
            CString tag;
            ar >> tag;
            CVnSteel* cached = CreateSteelByClassTag(tag);
            if (cached) cached->Serialize(ar);
            pairs.emplace_back(list, cached);
        }
        if (m_mapSrcRefList.count(path)) {
            for (Pair& pair : pairs) delete pair.second;
            continue;
        }
        m_mapSrcRefList.emplace(path, std::move(pairs));
    }
}

CString GetSteelClassTag(const CVnSteel* steel) {
    if (!steel) return "NULL";
    return dynamic_cast<const CVnTendon*>(steel) ? "CVnTendon" : "CVnSteelBar";
}

CVnSteel* CreateSteelByClassTag(const CString& tag) {
    if (tag == "CVnTendon") return new CVnTendon;
    if (tag == "CVnSteelBar") return new CVnSteelBar;
    return nullptr;
}
