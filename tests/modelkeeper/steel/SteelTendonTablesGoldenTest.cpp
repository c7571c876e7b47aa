// The stored forms of the steel and tendon entries and of their two tables,
// against the files written by the code before their fields were tables:
// the archives of every version the readers branch on, the cache forms and
// the copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/core/CVNP1Obj.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/base/SteelArchive.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/table/CVNM_SteelTable.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"
#include "support/bytes/GoldenFiles.h"

// The helpers' namespace has a name of its own, so that no neighbour in a
// unity batch declares them again.
namespace steel_tendon_tables_golden {

using golden_files::ExpectGoldenBytes;
using golden_files::Golden;

// Where the two differ, by their sizes and the first byte that differs.
void ExpectSameBytes(const Bytes& expected, const Bytes& actual) {
    EXPECT_TRUE(expected == actual) << stored_forms::DescribeBytes(expected, actual);
}

template <class Record>
Bytes Archived(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

template <class Record>
Bytes Cached(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.SerializeCacheData(ar); });
}

// The present flag and the object, as an entry holds its owned objects.
template <class Held>
Bytes Owned(Held& held) {
    return ByteBuilder().Int32(1).bytes() + Archived(held);
}

Bytes ObjectHeader(CVNMObject& object) {
    return StoreBytes([&](CArchive& ar) { object.CVNMObject::Serialize(ar); });
}

Bytes NameOf(const char* name) {
    CVNM_Basic basic;
    basic.SetName(name);
    return Archived(basic);
}

// The cache written as version 1: the version after the object's cache
// part set to 1, the two tree maps at the end cut off.
Bytes FirstCacheVersion(const Bytes& cache, std::map<CString, CString> first, std::map<CString, CString> second) {
    const Bytes maps = StoreBytes([&](CArchive& ar) {
        SerializeSteelTextMap(ar, first);
        SerializeSteelTextMap(ar, second);
    });
    Bytes old = cache.substr(0, cache.size() - maps.size());
    return old.replace(4, 4, ByteBuilder().Int32(1).bytes());
}

// The name of the archive kept for the version (4, the newest, or older).
std::string ArchiveName(const std::string& stem, int version) {
    return version == 4 ? stem + ".archive" : stem + ".v" + std::to_string(version) + ".archive";
}

// Each archive kept reads back into the entry that expectedOf fills for its
// version; the newest was written with an attachment, which the header
// holds.
template <class Entry>
void ExpectEveryVersionReadsBack(const std::string& stem, void (*expectedOf)(Entry&, int)) {
    for (const int version : {1, 2, 3, 4}) {
        SCOPED_TRACE(version);
        Entry back;
        EXPECT_EQ(LoadBytes(Golden(ArchiveName(stem, version)), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
        Entry expected;
        expectedOf(expected, version);
        if (version == 4) expected.SetP1Obj(new CVNP1Obj);
        ExpectSameBytes(Archived(expected), Archived(back));
    }
}

// Both caches kept, read by the entry read from the newest archive, give
// the cache of the entry filled; a first cache brings no tree maps.
template <class Entry>
void ExpectCachesReadBack(const std::string& stem, void (*fill)(Entry&), std::map<CString, CString> Entry::*first,
                          std::map<CString, CString> Entry::*second) {
    for (const bool firstVersion : {false, true}) {
        SCOPED_TRACE(firstVersion ? "first cache version" : "newest cache version");
        Entry filled;
        fill(filled);
        filled.SetP1Obj(new CVNP1Obj);
        if (firstVersion) {
            (filled.*first).clear();
            (filled.*second).clear();
        }
        Entry back;
        LoadBytes(Golden(stem + ".archive"), [&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_EQ(LoadBytes(Golden(stem + (firstVersion ? ".v1.cache" : ".cache")),
                            [&](CArchive& ar) { back.SerializeCacheData(ar); }),
                  0u);
        ExpectSameBytes(Cached(filled), Cached(back));
    }
}

template <class Set>
Set SetOfItems(std::initializer_list<double> starts) {
    Set set;
    for (const double start : starts) set.m_vecItem.emplace_back().m_dStartPos = start;
    return set;
}

CVnSteelRatio Ratio(const char* line, double offset, double ratio) {
    CVnSteelRatio record;
    record.m_strRefLine = line;
    record.m_dOffset = offset;
    record.m_dRatio = ratio;
    return record;
}

// Every field of the entry a value of its own, each owned object present
// and told apart by its items.
void FillSteelEntry(CVNM_Steel& entry) {
    entry.set_id(41);
    entry.SetModifiedFlag(2);
    entry.SetName("主梁");
    entry.m_strAttachText = "附文";
    entry.m_bInvalid = 1;
    auto bars = std::make_unique<CVnSteelBar>();
    bars->SetReadOnly(1);
    entry.SetSteel(std::move(bars));
    entry.AddGuJin(SetOfItems<CVnGuJin>({100.5, 200.5}));
    entry.AddKangJian(SetOfItems<CVnKangJian>({300.5}));
    entry.AddJiaJinLei(SetOfItems<CVnJiaJinLei>({400.5, 500.5, 600.5}));
    entry.m_bAppliedJiaJin = 1;
    entry.m_vecSteelRatio = {Ratio("左端线", 1200.5, 0.0125), Ratio("右端线", -800.25, 0.02)};
    entry.m_mapTreeNodePath = {{"G1", "纵筋\\立面布置\\立面"}, {"G2", "箍筋\\视图"}};
    entry.m_mapObjectTreeNode = {{"CLMSteelRefDataObject:ZJ0", "G1"}};
}

// The entry's archive up to its bar object, as every version has it.
Bytes SteelEntryStart(CVNM_Steel& entry, int version) {
    return ObjectHeader(entry) + ByteBuilder().Int32(version).Text("附文").Int32(1).bytes() + NameOf("主梁") +
           Owned(*entry.m_pSteelBar);
}

Bytes SteelEntrySets(CVNM_Steel& entry) {
    return Owned(*entry.m_pGuJin) + Owned(*entry.m_pKangJian) + Owned(*entry.m_pJiaJinLei);
}

// The first version's maps: stirrups under two names stored out of name
// order, no connectors, one stiffener name without a set.
Bytes SteelEntryFirstMaps() {
    auto later = SetOfItems<CVnGuJin>({7.5});
    auto first = SetOfItems<CVnGuJin>({100.5, 200.5});
    return ByteBuilder().Int32(2).Text("乙").bytes() + Owned(later) + ByteBuilder().Text("甲").bytes() + Owned(first) +
           ByteBuilder().Int32(0).Int32(1).Text("丙").Int32(0).bytes();
}

// What each version reads into: the filled entry without the fields that
// came later.
void SteelEntryOfVersion(CVNM_Steel& entry, int version) {
    FillSteelEntry(entry);
    if (version < 4) entry.m_vecSteelRatio.clear();
    if (version < 3) entry.m_bAppliedJiaJin = 0;
    if (version < 2) {
        entry.m_pKangJian.reset();
        entry.m_pJiaJinLei.reset();
    }
}

Bytes OldSteelEntry(int version) {
    CVNM_Steel entry;
    FillSteelEntry(entry);
    Bytes bytes = SteelEntryStart(entry, version);
    if (version == 1) return bytes + SteelEntryFirstMaps();
    bytes += SteelEntrySets(entry);
    if (version >= 3) bytes += ByteBuilder().Int32(1).bytes();
    return bytes;
}

TEST(SteelEntryGolden, ArchiveAndCacheAsWrittenBefore) {
    CVNM_Steel entry;
    FillSteelEntry(entry);
    entry.SetP1Obj(new CVNP1Obj);
    ExpectGoldenBytes("steeltables/steel-entry.archive", Archived(entry));
    ExpectGoldenBytes("steeltables/steel-entry.cache", Cached(entry));
    ExpectGoldenBytes("steeltables/steel-entry.v1.cache",
                      FirstCacheVersion(Cached(entry), entry.m_mapTreeNodePath, entry.m_mapObjectTreeNode));
    for (const int version : {1, 2, 3})
        ExpectGoldenBytes(ArchiveName("steeltables/steel-entry", version), OldSteelEntry(version));
}

TEST(SteelEntryGolden, EveryVersionAndCacheReadsBackIntoItsFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    ExpectEveryVersionReadsBack<CVNM_Steel>("steeltables/steel-entry", SteelEntryOfVersion);
    ExpectCachesReadBack<CVNM_Steel>("steeltables/steel-entry", FillSteelEntry, &CVNM_Steel::m_mapTreeNodePath,
                                     &CVNM_Steel::m_mapObjectTreeNode);
}

// A copy stores what its source stores, but for the attached text, which
// the copy leaves as the target had it.
TEST(SteelEntryGolden, ACopyStoresWhatItsSourceStoresButTheAttachedText) {
    CVNM_Steel source;
    FillSteelEntry(source);
    CVNM_Steel copy;
    copy.m_strAttachText = "目标";
    copy.Copy(source);
    EXPECT_NE(copy.m_pGuJin.get(), source.m_pGuJin.get());
    EXPECT_EQ(copy.m_strAttachText, CString("目标"));
    source.m_strAttachText = "目标";
    ExpectSameBytes(Archived(source), Archived(copy));
    ExpectSameBytes(Cached(source), Cached(copy));
}

void FillTendonEntry(CVNM_Tendon& entry) {
    entry.set_id(42);
    entry.SetModifiedFlag(3);
    entry.SetName("边梁");
    entry.m_strAttachText = "钢束附文";
    entry.m_bInvalid = 1;
    auto tendon = std::make_unique<CVnTendon>();
    tendon->SetReadOnly(1);
    entry.SetTendon(std::move(tendon));
    entry.PostCalc();
    entry.GetTendon()->SetReadOnly(0);
    entry.AddVerTendon(SetOfItems<CVnVerticalTendon>({150.5, 250.5}));
    entry.m_mapIdValueA = {{5, 0.5}};
    entry.m_mapIdValueB = {{6, 1.5}, {7, -2.25}};
    entry.m_mapTreeNodePath = {{"T1", "钢束\\立面"}};
    entry.m_mapScriptObjectKey = {{"CVnTendon:N1", "T1"}, {"CVnTendon:N2", "T1"}};
}

Bytes IdValues(std::map<int, double> values) {
    return StoreBytes([&](CArchive& ar) { SerializeIdValueMap(ar, values); });
}

void TendonEntryOfVersion(CVNM_Tendon& entry, int version) {
    FillTendonEntry(entry);
    if (version < 3) entry.m_mapIdValueB.clear();
}

Bytes OldTendonEntry(int version) {
    CVNM_Tendon entry;
    FillTendonEntry(entry);
    Bytes bytes = ObjectHeader(entry) + ByteBuilder().Int32(version).Text("钢束附文").Int32(1).bytes() + NameOf("边梁") +
                  Owned(*entry.GetTendon()) + Owned(*entry.GetCalcTendon());
    if (version == 1) {
        // Vertical tendons under two names stored out of name order.
        auto later = SetOfItems<CVnVerticalTendon>({9.5});
        return bytes + ByteBuilder().Int32(2).Text("乙").bytes() + Owned(later) + ByteBuilder().Text("甲").bytes() +
               Owned(*entry.FindVerTendon());
    }
    bytes += Owned(*entry.FindVerTendon());
    if (version == 3) bytes += IdValues(entry.m_mapIdValueA) + IdValues(entry.m_mapIdValueB);
    return bytes;
}

TEST(TendonEntryGolden, ArchiveAndCacheAsWrittenBefore) {
    CVNM_Tendon entry;
    FillTendonEntry(entry);
    entry.SetP1Obj(new CVNP1Obj);
    ExpectGoldenBytes("steeltables/tendon-entry.archive", Archived(entry));
    ExpectGoldenBytes("steeltables/tendon-entry.cache", Cached(entry));
    ExpectGoldenBytes("steeltables/tendon-entry.v1.cache",
                      FirstCacheVersion(Cached(entry), entry.m_mapTreeNodePath, entry.m_mapScriptObjectKey));
    for (const int version : {1, 2, 3})
        ExpectGoldenBytes(ArchiveName("steeltables/tendon-entry", version), OldTendonEntry(version));
}

TEST(TendonEntryGolden, EveryVersionAndCacheReadsBackIntoItsFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    ExpectEveryVersionReadsBack<CVNM_Tendon>("steeltables/tendon-entry", TendonEntryOfVersion);
    ExpectCachesReadBack<CVNM_Tendon>("steeltables/tendon-entry", FillTendonEntry, &CVNM_Tendon::m_mapTreeNodePath,
                                      &CVNM_Tendon::m_mapScriptObjectKey);
    // Only the third version stores the first id map; no form writes it.
    for (const int version : {3, 4}) {
        CVNM_Tendon back;
        LoadBytes(Golden(ArchiveName("steeltables/tendon-entry", version)), [&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_EQ(back.m_mapIdValueA, (version == 3 ? std::map<int, double>{{5, 0.5}} : std::map<int, double>{}))
            << version;
    }
}

// A copy stores what its source stores, and holds its id maps: a copied
// entry used to come without them, its stored id values lost on the next
// save.
TEST(TendonEntryGolden, ACopyStoresWhatItsSourceStoresWithTheIdMaps) {
    CVNM_Tendon source;
    FillTendonEntry(source);
    CVNM_Tendon copy;
    copy.Copy(source);
    EXPECT_NE(copy.GetTendon(), source.GetTendon());
    EXPECT_EQ(copy.m_mapIdValueA, source.m_mapIdValueA);
    EXPECT_EQ(copy.m_mapIdValueB, source.m_mapIdValueB);
    ExpectSameBytes(Archived(source), Archived(copy));
    ExpectSameBytes(Cached(source), Cached(copy));
}

CVn_Rib Rib(const char* name, unsigned id, int type, double height) {
    CVn_Rib rib;
    rib.m_typeName = NameIDStruc(name, id);
    rib.m_nValue = static_cast<int>(id) + 10;
    rib.m_nType = type;
    rib.m_hs = height;
    rib.m_ts = 8.5;
    rib.m_bs = 160.25;
    rib.m_ts0 = 6.75;
    rib.m_bt = 300.5;
    return rib;
}

void FillManager(RefComponentManager& manager, const char* text) {
    manager.m_strTextA = text;
    manager.m_strTextB = CString(text) + "乙";
    manager.m_mapSrcRefList["项目\\模型\\m_SteelTable\\主梁"].emplace_back(RefComList(), nullptr);
}

void FillSteelTable(CVNM_SteelTable& table) {
    table.m_vecRib = {Rib("U1", 3, 3, 280.5), Rib("T2", 4, 2, 190.25)};
    FillManager(table.m_SteelRefManager, "钢筋");
    FillManager(table.m_JiaJinRefManager, "加劲");
}

TEST(SteelTablesGolden, ArchivesAsWrittenBefore) {
    CVNM_SteelTable steel;
    FillSteelTable(steel);
    ExpectGoldenBytes("steeltables/steel-table.archive", Archived(steel));
    ExpectGoldenBytes("steeltables/steel-table.cache", Cached(steel));
    // The first version: no stiffener manager.
    Bytes ribs = ByteBuilder().Int32(2).bytes();
    for (CVn_Rib& rib : steel.m_vecRib) ribs += Archived(rib);
    ExpectGoldenBytes("steeltables/steel-table.v1.archive",
                      StoreBytes([&](CArchive& ar) { steel.CVNMTableObject::Serialize(ar); }) +
                          ByteBuilder().Int32(1).bytes() + Archived(steel.m_SteelRefManager) + ribs);

    CVNM_TendonTable tendon;
    FillManager(tendon.m_TendonRefManager, "钢束");
    ExpectGoldenBytes("steeltables/tendon-table.archive", Archived(tendon));
    ExpectGoldenBytes("steeltables/tendon-table.cache", Cached(tendon));
}

TEST(SteelTablesGolden, ReadBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    CVNM_SteelTable expected;
    FillSteelTable(expected);
    for (const char* name : {"steeltables/steel-table.archive", "steeltables/steel-table.v1.archive"}) {
        SCOPED_TRACE(name);
        CVNM_SteelTable back;
        EXPECT_EQ(LoadBytes(Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
        EXPECT_EQ(LoadBytes(Golden("steeltables/steel-table.cache"), [&](CArchive& ar) { back.SerializeCacheData(ar); }),
                  0u);
        ExpectSameBytes(Archived(expected), Archived(back));
        expected.m_JiaJinRefManager = RefComponentManager();
    }
    CVNM_TendonTable tendonExpected;
    FillManager(tendonExpected.m_TendonRefManager, "钢束");
    CVNM_TendonTable tendon;
    EXPECT_EQ(LoadBytes(Golden("steeltables/tendon-table.archive"), [&](CArchive& ar) { tendon.Serialize(ar); }), 0u);
    EXPECT_EQ(LoadBytes(Golden("steeltables/tendon-table.cache"), [&](CArchive& ar) { tendon.SerializeCacheData(ar); }),
              0u);
    ExpectSameBytes(Archived(tendonExpected), Archived(tendon));
}

TEST(SteelTablesGolden, ACopyStoresWhatItsSourceStores) {
    CVNM_SteelTable steel;
    FillSteelTable(steel);
    CVNM_SteelTable steelCopy;
    steelCopy.Copy(steel);
    ExpectSameBytes(Archived(steel), Archived(steelCopy));
    CVNM_TendonTable tendon;
    FillManager(tendon.m_TendonRefManager, "钢束");
    CVNM_TendonTable tendonCopy;
    tendonCopy.Copy(tendon);
    ExpectSameBytes(Archived(tendon), Archived(tendonCopy));
}

}  // namespace steel_tendon_tables_golden
