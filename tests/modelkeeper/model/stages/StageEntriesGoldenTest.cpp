// The stored forms of the model's stage entries (the impact, overload and
// operation stages, with their names and setting objects) and of a
// transverse distribution task, against the files written by the code
// before their fields were tables: the archive, read back and written again,
// the copy's archive, the JSON documents filled and new, sparse documents
// read into a filled entry, and what the operation stage's comparison tells
// apart.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/loads/earthquake/SeismicGoldenFills.h"
#include "modelkeeper/model/stages/CVNM_ImpactStage.h"
#include "modelkeeper/model/stages/CVNM_OperationStage.h"
#include "modelkeeper/model/stages/CVNM_OverLoadStage.h"
#include "modelkeeper/model/stages/CVNM_TransLoadMission.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/GoldenFiles.h"

// A named namespace, so that the file-local names meet no other test's in
// a batch of the unity build.
namespace stage_entries_golden {

using seismic_golden::Text;

// The golden entries are filled from base 100; the entries that sparse
// documents are read into hold base 500, so that a member they leave alone
// shows as 5xx.
constexpr int kGolden = 100;
constexpr int kHeld = 500;

// ---- Filled entries --------------------------------------------------------

CVND_Concload FilledConcload(int base) {
    CVND_Concload load;
    load.m_strName = Text("集中力", base);
    load.m_Fx = base + 0.5;
    load.m_nID = base + 1;
    return load;
}

// The object headers of the entry, its name and its setting object each
// carry an id of their own, so that one archived in another's place shows.
template <class Entry>
void FillEntryHeaders(Entry& entry, int base) {
    entry.set_id(base + 1);
    entry.m_Basic.set_id(base + 2);
    entry.m_Basic.m_strName = Text("阶段", base);
    entry.m_Setting.set_id(base + 3);
    entry.m_Setting.SetModifiedFlag(0);
}

void FillImpactEntry(CVNM_ImpactStage& entry, int base) {
    FillEntryHeaders(entry, base);
    entry.GetImpactStage().m_vecConcload = {FilledConcload(base + 10), FilledConcload(base + 20)};
}

void FillOverLoadEntry(CVNM_OverLoadStage& entry, int base) {
    FillEntryHeaders(entry, base);
    CVND_OverLoadStage first;
    first.m_vecZxLiveLoad.resize(1);
    first.m_vecZxLiveLoad[0].m_strName = Text("纵向", base);
    first.m_vecZxLiveLoad[0].m_dImpactFactor = base / 1000.0;
    first.m_Overturning.m_nCheckMethod = 3;
    CVND_OverLoadStage second;
    second.m_vecHxLiveLoad.resize(1);
    second.m_vecHxLiveLoad[0].m_strName = Text("横向", base);
    second.m_vecHxLiveLoad[0].m_dFactor1 = base / 10.0;
    entry.m_vecOverLoadStage = {first, second};
}

void FillOperationEntry(CVNM_OperationStage& entry, int base) {
    FillEntryHeaders(entry, base);
    CVND_OperStage& stage = entry.GetVNDOperStage();
    stage.m_General.m_nCSDuration = base + 4;
    stage.m_General.m_dIncreTemp = base + 0.5;
    stage.m_vecConcload = {FilledConcload(base + 30)};
    stage.m_Bucking.m_nModeNum = base + 5;
    stage.m_vecBidirLoadName = {Text("双向", base)};
}

// The task's own records have golden files of their own: here, that the
// entry stores its name and its task, and copies both.
void FillTransLoadTask(CVNM_TransLoadMission& entry, int base) {
    entry.set_id(base + 1);
    entry.m_Basic.set_id(base + 2);
    entry.SetName(Text("任务", base));
    CVND_TransLoadMission& task = entry.m_TransLoadMission;
    task.m_nMethod = 101;
    task.m_strName = Text("主梁", base);
    task.m_vecEccData1 = {base + 0.25};
    task.m_dEccValue1 = base + 0.5;
    task.m_dEccValue2 = base + 0.75;
    task.m_vecList = {base + 1.5};
    task.m_LiveLoad.m_nLoadCode = 40002;
}

// ---- Helpers ---------------------------------------------------------------

// Storing leaves the entry as it is; the model's objects cannot be copied.
template <class Entry>
Bytes Archive(const Entry& entry) {
    return StoreBytes([&](CArchive& ar) { const_cast<Entry&>(entry).Serialize(ar); });
}

// The entry's archive (read back and written again the same) and its copy's
// archive; with withJson, for an entry with a JSON form, its documents filled and new, and
// the document of a new entry read into a filled one: the archive of what is
// left, which holds the members without a JSON form too.
template <class Entry>
void ExpectEntryGolden(const std::string& stem, void (*fill)(Entry&, int), bool withJson = true) {
    SCOPED_TRACE(stem);
    Entry entry;
    fill(entry, kGolden);
    golden_files::ExpectArchiveGolden("stageentries/" + stem + ".archive", entry);
    Entry copied;
    copied.Copy(entry);
    golden_files::ExpectGoldenBytes("stageentries/" + stem + ".archive", Archive(copied));
    if (withJson) {
        golden_files::ExpectJsonGolden("stageentries/" + stem + ".json", entry);
        golden_files::ExpectJsonGolden("stageentries/" + stem + "-empty.json", Entry());
        Entry fromNulls;
        fill(fromNulls, kHeld);
        fromNulls.FromJsonValue(stored_forms::JsonOf(Entry()));
        golden_files::ExpectGoldenBytes("stageentries/" + stem + "-nulls-read.archive", Archive(fromNulls));
        // The name's text is read from null, which holds none: a document
        // without the name is refused before anything is read.
        Entry fromNothing;
        fill(fromNothing, kHeld);
        const Bytes held = Archive(fromNothing);
        EXPECT_THROW(fromNothing.FromJsonValue(Json::Value(Json::objectValue)), Json::LogicError);
        EXPECT_TRUE(Archive(fromNothing) == held);
    }
}

// ---- Tests -----------------------------------------------------------------

TEST(StageEntriesGolden, EntriesAsWrittenBefore) {
    ExpectEntryGolden("impact", &FillImpactEntry);
    ExpectEntryGolden("overload", &FillOverLoadEntry);
    ExpectEntryGolden("operation", &FillOperationEntry);
    ExpectEntryGolden("transloadtask", &FillTransLoadTask, false);
}

// The operation stage compares its name and its stage; the object headers
// and the setting object are no part of it.
TEST(StageEntriesGolden, TheOperationStageComparesItsNameAndItsStage) {
    CVNM_OperationStage entry;
    FillOperationEntry(entry, kGolden);
    const auto differs = [&entry](const std::function<void(CVNM_OperationStage&)>& change) {
        CVNM_OperationStage changed;
        FillOperationEntry(changed, kGolden);
        change(changed);
        return !changed.IsDataSame(&entry);
    };
    EXPECT_FALSE(differs([](CVNM_OperationStage&) {}));
    EXPECT_TRUE(differs([](auto& e) { e.m_Basic.m_strName = "别的"; }));
    EXPECT_TRUE(differs([](auto& e) { e.GetVNDOperStage().m_General.m_nCSDuration = 0; }));
    EXPECT_FALSE(differs([](auto& e) { e.set_id(0); }));
    EXPECT_FALSE(differs([](auto& e) { e.m_Basic.set_id(0); }));
    EXPECT_FALSE(differs([](auto& e) { e.m_Setting.set_id(0); }));
    CVNM_ImpactStage other;
    EXPECT_FALSE(entry.IsDataSame(&other));
    EXPECT_FALSE(entry.IsDataSame(nullptr));
}

}  // namespace stage_entries_golden
