// The stored forms of a tendon object, the project form with the design
// data and the cache form with the computed data and the patch cache, and
// its copy.

#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int kTendonCacheVersion = 2;

// A list of owned bends: an int count, then per bend a present flag and
// the bend. Loading skips absent bends; a copy owns copies of its own and
// leaves absent ones out.
struct OwnedBends {
    using Bends = std::vector<std::unique_ptr<CVnTendonWan>>;
    static void Archive(CArchive& ar, Bends& bends) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(bends.size());
            for (const auto& bend : bends) {
                ar << (bend ? 1 : 0);
                if (bend) bend->Serialize(ar);
            }
            return;
        }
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
    static void Copy(Bends& to, const Bends& from) {
        to.clear();
        for (const auto& bend : from)
            if (bend) to.push_back(std::make_unique<CVnTendonWan>(*bend));
    }
};

// The item tables by group, a group possibly without one: an int count,
// then per group its name, a present flag and the table. Loading replaces
// the groups, a name stored twice keeping its last table; a copy owns
// tables of its own.
struct GroupTables {
    using Tables = std::map<CString, std::unique_ptr<CVnTendonItemTable>>;
    static void Archive(CArchive& ar, Tables& tables) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(tables.size());
            for (auto& [name, table] : tables) {
                ar << name << (table ? 1 : 0);
                if (table) table->Serialize(ar);
            }
            return;
        }
        tables.clear();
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
            tables[name] = std::move(table);
        }
    }
    static void Copy(Tables& to, const Tables& from) {
        to.clear();
        for (const auto& [name, table] : from)
            to[name] = table ? std::make_unique<CVnTendonItemTable>(*table) : nullptr;
    }
};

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

// The second version added the design options; the stretch batches go
// with the cache form and are only copied here.
const auto& CVnTendon::FieldTable() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_UserParam", &CVnTendon::m_UserParam).Since(2),
                              Field("m_mapItemTable", &CVnTendon::m_mapItemTable).StoredAs<GroupTables>(),
                              Field("m_vecPWWan", &CVnTendon::m_vecPWWan).StoredAs<OwnedBends>(),
                              Field("m_vecSWWan", &CVnTendon::m_vecSWWan).StoredAs<OwnedBends>(),
                              Field("m_mapPatch", &CVnTendon::m_mapPatch).Without(record_fields::kArchive));
    return table;
}

CVnTendon& CVnTendon::operator=(const CVnTendon& other) {
    if (this == &other) return *this;
    CVnSteel::operator=(other);
    Clear();
    record_fields::CopyFields(*this, other, FieldTable());
    UpdateOtherCacheData();
    return *this;
}

// The instance index points into the tables: it is emptied before they go.
void CVnTendon::Serialize(CArchive& ar) {
    CVnSteel::Serialize(ar);
    const int version = steel_entry_forms::SerializeEntryVersion(ar, static_cast<int>(m_sVersion));
    steel_entry_forms::ArchiveFieldsAround(ar, *this, FieldTable(), version, "m_mapItemTable", [&] {
        if (!ar.IsStoring()) m_mapInstance.clear();
    });
    if (!ar.IsStoring()) UpdateOtherCacheData();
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
