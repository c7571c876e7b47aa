// The stored forms of a tendon object: the project form with the design
// data and the cache form with the computed data and the patch cache.

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/steel/base/SteelArchive.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int kTendonCacheVersion = 2;

void TendonArchiveStoreBends(CArchive& ar, const std::vector<std::unique_ptr<CVnTendonWan>>& bends) {
    ar << static_cast<int>(bends.size());
    for (const auto& bend : bends) {
        ar << (bend ? 1 : 0);
        if (bend) bend->Serialize(ar);
    }
}

void TendonArchiveLoadBends(CArchive& ar, std::vector<std::unique_ptr<CVnTendonWan>>& bends) {
    bends.clear();
    const int count = ReadSteelCount(ar);
    for (int i = 0; i < count; ++i) {
        int present = 0;
        ar >> present;
        if (!present) continue;
        auto bend = std::make_unique<CVnTendonWan>();
        bend->Serialize(ar);
        bends.push_back(std::move(bend));
    }
}

void TendonCacheStoreBends(CArchive& ar, const std::vector<std::unique_ptr<CVnTendonWan>>& bends) {
    ar << static_cast<LONGLONG>(bends.size());
    for (const auto& bend : bends) {
        CVnTendonWan scratch;
        (bend ? *bend : scratch).SerializeCacheData(ar);
    }
}

// Records of a list that has changed since they were written are read
// and dropped, so that the bends keep their previous cache.
void TendonCacheLoadBends(CArchive& ar, std::vector<std::unique_ptr<CVnTendonWan>>& bends) {
    LONGLONG count = 0;
    ar >> count;
    const bool matches = count == static_cast<LONGLONG>(bends.size());
    for (LONGLONG i = 0; i < count; ++i) {
        CVnTendonWan scratch;
        CVnTendonWan* target = matches ? bends[static_cast<std::size_t>(i)].get() : nullptr;
        (target ? *target : scratch).SerializeCacheData(ar);
    }
}

}  // namespace

void CVnTendon::Serialize(CArchive& ar) {
    CVnSteel::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_sVersion);
        m_UserParam.Serialize(ar);
        ar << static_cast<int>(m_mapItemTable.size());
        for (auto& [name, table] : m_mapItemTable) {
            ar << name << (table ? 1 : 0);
            if (table) table->Serialize(ar);
        }
        TendonArchiveStoreBends(ar, m_vecPWWan);
        TendonArchiveStoreBends(ar, m_vecSWWan);
        return;
    }
    int version = 0;
    ar >> version;
    if (version != 1 && version != 2) ThrowUnknownVersion(ar);
    if (version == 2) m_UserParam.Serialize(ar);
    m_mapItemTable.clear();
    m_mapInstance.clear();
    const int groups = ReadSteelCount(ar);
    for (int i = 0; i < groups; ++i) {
        CString name;
        int present = 0;
        ar >> name >> present;
        std::unique_ptr<CVnTendonItemTable> table;
        if (present) {
            table = std::make_unique<CVnTendonItemTable>();
            table->Serialize(ar);
        }
        m_mapItemTable[name] = std::move(table);
    }
    TendonArchiveLoadBends(ar, m_vecPWWan);
    TendonArchiveLoadBends(ar, m_vecSWWan);
    UpdateOtherCacheData();
}

void CVnTendon::SerializeCacheData(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kTendonCacheVersion;
        TendonCacheStoreBends(ar, m_vecPWWan);
        TendonCacheStoreBends(ar, m_vecSWWan);
        ar << static_cast<LONGLONG>(m_mapItemTable.size());
        for (auto& [name, table] : m_mapItemTable) {
            ar << name;
            CVnTendonItemTable scratch;
            (table ? *table : scratch).SerializeCacheData(ar);
        }
        ar << static_cast<int>(m_mapPatch.size());
        for (auto& [name, patch] : m_mapPatch) {
            ar << name;
            patch.Serialize(ar);
        }
        return;
    }
    int version = 0;
    ar >> version;
    TendonCacheLoadBends(ar, m_vecPWWan);
    TendonCacheLoadBends(ar, m_vecSWWan);
    LONGLONG groups = 0;
    ar >> groups;
    for (LONGLONG i = 0; i < groups; ++i) {
        CString name;
        ar >> name;
        const auto found = m_mapItemTable.find(name);
        CVnTendonItemTable scratch;
        CVnTendonItemTable* table = found != m_mapItemTable.end() ? found->second.get() : nullptr;
        (table ? *table : scratch).SerializeCacheData(ar);
    }
    m_mapPatch.clear();
    const int batches = ReadSteelCount(ar);
    for (int i = 0; i < batches; ++i) {
        CString name;
        ar >> name;
        m_mapPatch[name].Serialize(ar);
    }
}
