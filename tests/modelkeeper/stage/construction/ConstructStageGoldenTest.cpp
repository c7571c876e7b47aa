// The stored forms of a construction stage and of its buckling and
// vibration analyses (the buckling load cases, the vibration mass cases),
// of the impact and overload stages, and of the stage table's entries of a
// construction stage and of its cable forces, against the files written by
// the code before their fields were tables:
// the archive, the first layout of a buckling load case, the JSON documents
// filled and new, sparse documents read into filled records, and what the
// comparisons tell apart.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"
#include "modelkeeper/stage/analyses/CVND_Buckling.h"
#include "modelkeeper/stage/analyses/CVND_ImpactStage.h"
#include "modelkeeper/stage/analyses/CVND_OverLoadStage.h"
#include "modelkeeper/stage/analyses/CVND_Vibration.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "modelkeeper/stage/records/SupportRecordsGolden.h"
#include "modelkeeper/stage/table/CVNM_CableForce.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/GoldenFiles.h"

// A named namespace, so that the file-local names meet no other test's in
// a batch of the unity build.
namespace construct_stage_golden {

using namespace support_records_golden;

// The golden records are filled from base 100; the records that older files
// and sparse documents are read into hold base 500, so that a field they
// leave alone shows as 5xx.
constexpr int kGolden = 100;
constexpr int kHeld = 500;

CString Text(const char* stem, int number) { return CString(std::string(stem) + std::to_string(number)); }

// ---- Filled records -------------------------------------------------------

CVND_Concload FilledConcload(int base) {
    CVND_Concload load;
    load.m_strName = Text("集中力", base);
    load.m_Position = Position("主梁", "3");
    load.m_Fx = base + 0.5;
    load.m_Mz = -(base + 0.25);
    load.m_strLoadType = "施工荷载";
    load.m_strMemo = Text("备注", base);
    load.m_nID = base + 1;
    return load;
}

CVND_LinearLoad FilledLinearLoad(int base) {
    CVND_LinearLoad load;
    load.m_strName = Text("线荷载", base);
    load.m_Dir = 2;
    load.m_StartPos = Position("主梁", "1");
    load.m_StartLoadValue = base + 1.5;
    load.m_EndPos = Position("主梁", "4");
    load.m_EndLoadValue = base + 2.5;
    load.m_nID = base + 2;
    return load;
}

CVND_UniformLoad FilledUniformLoad(int base) {
    CVND_UniformLoad load;
    load.m_strName = Text("均布", base);
    load.m_Dir = 1;
    load.m_StartPos = Position("主梁", "2");
    load.m_EndPos = Position("主梁", "5");
    load.m_LoadValue = base + 3.5;
    load.m_nID = base + 3;
    return load;
}

CVND_ForcedDisplace FilledDisplace(int base) {
    CVND_ForcedDisplace displace;
    displace.m_strName = Text("位移", base);
    displace.m_strSupportName = Text("支座", base);
    displace.m_Dz = -(base + 0.125);
    displace.m_Ry = base + 0.0625;
    return displace;
}

CVND_GradientTemperature FilledGradient(int base) {
    CVND_GradientTemperature gradient;
    gradient.m_strName = Text("梯度", base);
    gradient.m_sComponent = ElementSet("主梁", "1-4");
    gradient.m_bVertical = 0;
    gradient.m_strPattern = Text("模式", base);
    gradient.SetIsotherm(true);
    gradient.set_id(base + 4);
    return gradient;
}

CVND_BucklingLoad FilledBucklingLoad(int base) {
    CVND_BucklingLoad load;
    load.m_strName = Text("屈曲", base);
    load.m_vecConcload = {FilledConcload(base + 1), FilledConcload(base + 2)};
    load.m_vecLinearLoad = {FilledLinearLoad(base + 3)};
    load.m_vecUniformLoad = {FilledUniformLoad(base + 4)};
    load.m_vecForcedDisplace = {FilledDisplace(base + 5)};
    load.set_id(base + 6);
    return load;
}

CVND_Buckling FilledBuckling(int base) {
    CVND_Buckling buckling;
    buckling.m_nModeNum = base + 1;
    buckling.m_vecLoad = {FilledBucklingLoad(base + 10), FilledBucklingLoad(base + 20)};
    buckling.m_nIndex = base + 2;
    buckling.m_vecNames = {Text("名", base), Text("名", base + 1)};
    return buckling;
}

CVND_VibrationLoad FilledVibrationLoad(int base) {
    CVND_VibrationLoad load;
    load.m_strName = Text("振动", base);
    load.m_vecNodeQuality = {GoldenNodeMass(), GoldenNodeMass()};
    load.m_vecNodeQuality[1].m_M = base + 0.5;
    load.m_vecComponentQuality = {GoldenComponentMass()};
    load.set_id(base + 1);
    return load;
}

CVND_Vibration FilledVibration(int base) {
    CVND_Vibration vibration;
    vibration.m_nVibrationFlag = base + 1;
    vibration.m_vecVibrationLoad = {FilledVibrationLoad(base + 10), FilledVibrationLoad(base + 20)};
    vibration.m_vecText = {Text("文字", base)};
    return vibration;
}

// Every list holds a record of its own, so that a list stored in another's
// place shows in the bytes.
CVND_ConstructStage FilledStage(int base) {
    CVND_ConstructStage stage;
    stage.m_General = GoldenStageGeneral();
    stage.m_General.m_nDurationDay = base + 1;
    stage.m_vecInstalledComp = {ElementSet("主梁", "1-4"), ElementSet("桥墩", "1-2")};
    stage.m_vecUnInstalledComp = {ElementSet("支架", "1-9")};
    stage.m_vecSupportConstrian = {GoldenSupport()};
    stage.m_vecNonlinearSupportConstrian = {GoldenNonlinearSupport()};
    stage.m_vecRestrainConstrian = {GoldenRestrain()};
    stage.m_vecConcload = {FilledConcload(base + 10)};
    stage.m_vecConcload_Inr = {FilledConcload(base + 20)};
    stage.m_vecLinearLoad = {FilledLinearLoad(base + 30)};
    stage.m_vecUniformLoad = {FilledUniformLoad(base + 40)};
    stage.m_vecForcedDisplace = {FilledDisplace(base + 50)};
    stage.m_vecGradientTemperature = {FilledGradient(base + 60)};
    stage.m_vecTensiledTendon = {GoldenTendonBatch()};
    stage.m_vecGroutedTendon = {GoldenTendonBatch()};
    stage.m_vecGroutedTendon[0].m_nValue1 = base + 70;
    stage.m_vecRemovedTendon = {GoldenTendonBatch()};
    stage.m_vecRemovedTendon[0].m_nValue1 = base + 71;
    stage.m_vecInstallSection = {GoldenInstallSection()};
    stage.m_vecNodeConnection = {GoldenConnection()};
    stage.m_Bucking = FilledBuckling(base + 80);
    stage.m_BasketOper = GoldenTravellerLists();
    stage.m_Overturning.m_nCheckMethod = 2;
    stage.m_StageCableForce.m_vecForceItem = {GoldenCableForce()};
    stage.m_Script = GoldenStageScript();
    stage.m_vecFreedomRelease = {GoldenRelease()};
    return stage;
}

CVND_ImpactStage FilledImpactStage(int base) {
    CVND_ImpactStage stage;
    stage.m_vecConcload = {FilledConcload(base + 1), FilledConcload(base + 2)};
    return stage;
}

CVND_OverLoadStage FilledOverLoadStage(int base) {
    CVND_OverLoadStage stage;
    stage.m_vecZxLiveLoad.resize(2);
    stage.m_vecZxLiveLoad[0].m_strName = Text("纵向", base);
    stage.m_vecZxLiveLoad[0].m_dImpactFactor = base / 1000.0;
    stage.m_vecZxLiveLoad[1].m_strName = Text("纵向", base + 1);
    stage.m_vecHxLiveLoad.resize(1);
    stage.m_vecHxLiveLoad[0].m_strName = Text("横向", base);
    stage.m_vecHxLiveLoad[0].m_dFactor1 = base / 10.0;
    stage.m_vecInfluenceSurface.resize(1);
    stage.m_vecInfluenceSurface[0].m_strName = Text("影响面", base);
    stage.m_Overturning.m_nCheckMethod = 3;
    return stage;
}

// The stage table's objects cannot be copied: filled in place.
void FillStageEntry(CVNM_ConstructStage& entry, int base) {
    entry.m_Basic.m_strName = Text("CS", base);
    entry.m_ConsStage = FilledStage(base);
    entry.m_strDefinePath = Text("定义/", base);
}

void FillCableForces(CVNM_CableForce& forces, int base) {
    CVND_CableForce first;
    first.m_vecForceItem = {GoldenCableForce()};
    CVND_CableForce second;
    second.m_vecForceItem = {GoldenCableForce(), GoldenCableForce()};
    second.m_vecForceItem[1].m_dForce = base + 0.5;
    forces.m_mapCableForce = {{base + 1, first}, {base + 2, second}};
}

// ---- Helpers ---------------------------------------------------------------

// Storing leaves the record as it is; the stage table's objects cannot be
// copied.
template <class Record>
Bytes Archive(const Record& record) {
    return StoreBytes([&](CArchive& ar) { const_cast<Record&>(record).Serialize(ar); });
}

// The JSON documents too, for a record that has a JSON form.
template <class Record>
void ExpectFormsGolden(const std::string& stem, Record filled) {
    golden_files::ExpectArchiveGolden("stagerecords/" + stem + ".archive", filled);
    if constexpr (requires(const Record& record, Json::Value& value) { record.ToJsonValue(value); }) {
        golden_files::ExpectJsonGolden("stagerecords/" + stem + ".json", filled);
        golden_files::ExpectJsonGolden("stagerecords/" + stem + "-empty.json", Record());
    }
}

// A document without the keys, and one of a new record (its lists null),
// read into a filled record: the archive of what is left, which holds every
// stored member, those without a JSON form too.
template <class Record>
void ExpectSparseReads(const std::string& stem, const Record& held) {
    Record fromNothing = held;
    fromNothing.FromJsonValue(Json::Value(Json::objectValue));
    golden_files::ExpectGoldenBytes("stagerecords/" + stem + "-absent-read.archive", Archive(fromNothing));
    Record fromNulls = held;
    fromNulls.FromJsonValue(stored_forms::JsonOf(Record()));
    golden_files::ExpectGoldenBytes("stagerecords/" + stem + "-nulls-read.archive", Archive(fromNulls));
}

template <class Record>
std::function<bool()> Differs(std::function<Record()> filled, std::function<void(Record&)> change) {
    return [filled, change] {
        Record record = filled();
        change(record);
        return !record.IsDataSame(filled());
    };
}

// ---- Tests -----------------------------------------------------------------

TEST(ConstructStageGolden, ArchivesAndDocumentsAsWrittenBefore) {
    ExpectFormsGolden("bucklingload", FilledBucklingLoad(kGolden));
    ExpectFormsGolden("buckling", FilledBuckling(kGolden));
    ExpectFormsGolden("vibrationload", FilledVibrationLoad(kGolden));
    ExpectFormsGolden("vibration", FilledVibration(kGolden));
    ExpectFormsGolden("stage", FilledStage(kGolden));
    ExpectFormsGolden("impact", FilledImpactStage(kGolden));
    ExpectFormsGolden("overload", FilledOverLoadStage(kGolden));
}

// The stage table's entries of a construction stage and of its cable
// forces: their archives (read back and written again the same), the
// entry's documents, sparse documents read into a filled entry, their
// copies and what the entry's comparison tells apart.
TEST(ConstructStageGolden, StageTableEntriesAsWrittenBefore) {
    CVNM_ConstructStage entry;
    FillStageEntry(entry, kGolden);
    golden_files::ExpectArchiveGolden("stagerecords/stageentry.archive", entry);
    golden_files::ExpectJsonGolden("stagerecords/stageentry.json", entry);
    golden_files::ExpectJsonGolden("stagerecords/stageentry-empty.json", CVNM_ConstructStage());
    CVNM_CableForce forces;
    FillCableForces(forces, kGolden);
    golden_files::ExpectArchiveGolden("stagerecords/cableforces.archive", forces);

    CVNM_ConstructStage copied;
    copied.Copy(entry);
    golden_files::ExpectGoldenBytes("stagerecords/stageentry.archive", Archive(copied));
    CVNM_CableForce forcesCopied;
    forcesCopied.Copy(forces);
    golden_files::ExpectGoldenBytes("stagerecords/cableforces.archive", Archive(forcesCopied));

    CVNM_ConstructStage fromNothing;
    FillStageEntry(fromNothing, kHeld);
    // The name's text is read from null, which holds none: the document is
    // refused before anything is read.
    EXPECT_THROW(fromNothing.FromJsonValue(Json::Value(Json::objectValue)), Json::LogicError);
    golden_files::ExpectGoldenBytes("stagerecords/stageentry-absent-read.archive", Archive(fromNothing));

    const auto differs = [&entry](const std::function<void(CVNM_ConstructStage&)>& change) {
        CVNM_ConstructStage changed;
        FillStageEntry(changed, kGolden);
        change(changed);
        return !changed.IsDataSame(&entry);
    };
    EXPECT_TRUE(differs([](auto& e) { e.m_ConsStage.m_vecConcload.clear(); }));
    EXPECT_FALSE(differs([](auto& e) { e.m_Basic.m_strName = "别的"; }));
    EXPECT_FALSE(differs([](auto& e) { e.m_strDefinePath = "别的"; }));
    EXPECT_FALSE(entry.IsDataSame(&forces));
}

// The first layout of a buckling load case holds 8 bytes after the name,
// which no member takes.
TEST(ConstructStageGolden, TheFirstBucklingLoadLayoutReadsAsBefore) {
    const CVND_BucklingLoad load = FilledBucklingLoad(kGolden);
    const Bytes newest = Archive(load);
    const std::size_t nameEnd = 4 + StoreBytes([&](CArchive& ar) { ar << load.m_strName; }).size();
    const Bytes first = ByteBuilder().Int32(1).bytes() + newest.substr(4, nameEnd - 4) +
                        ByteBuilder().Double(kGolden + 0.75).bytes() + newest.substr(nameEnd);
    golden_files::ExpectGoldenBytes("stagerecords/bucklingload-older.archive", first);
    const Bytes kept = golden_files::Writing() ? first : golden_files::Golden("stagerecords/bucklingload-older.archive");
    CVND_BucklingLoad read = FilledBucklingLoad(kHeld);
    EXPECT_EQ(LoadBytes(kept, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    golden_files::ExpectGoldenBytes("stagerecords/bucklingload-older-read.archive", Archive(read));
}

TEST(ConstructStageGolden, SparseDocumentsReadAsBefore) {
    ExpectSparseReads("bucklingload", FilledBucklingLoad(kHeld));
    ExpectSparseReads("buckling", FilledBuckling(kHeld));
    ExpectSparseReads("stage", FilledStage(kHeld));
    ExpectSparseReads("impact", FilledImpactStage(kHeld));
    ExpectSparseReads("overload", FilledOverLoadStage(kHeld));
}

// What each comparison tells apart.
TEST(ConstructStageGolden, ComparisonsTellTheirMembersApart) {
    struct Case {
        const char* what;
        std::function<bool()> differs;
        bool expected;
    };
    using Load = CVND_BucklingLoad;
    using Buckling = CVND_Buckling;
    using VibrationLoad = CVND_VibrationLoad;
    using Vibration = CVND_Vibration;
    using Stage = CVND_ConstructStage;
    const auto load = [] { return FilledBucklingLoad(kGolden); };
    const auto buckling = [] { return FilledBuckling(kGolden); };
    const auto vibrationLoad = [] { return FilledVibrationLoad(kGolden); };
    const auto vibration = [] { return FilledVibration(kGolden); };
    const auto stage = [] { return FilledStage(kGolden); };
    using Impact = CVND_ImpactStage;
    const auto impact = [] { return FilledImpactStage(kGolden); };
    const Case cases[] = {
        {"load name", Differs<Load>(load, [](auto& l) { l.m_strName = "别的"; }), true},
        {"load concentrated", Differs<Load>(load, [](auto& l) { l.m_vecConcload[1].m_Fx += 1; }), true},
        {"load displacements", Differs<Load>(load, [](auto& l) { l.m_vecForcedDisplace.clear(); }), true},
        {"load id", Differs<Load>(load, [](auto& l) { l.set_id(1); }), true},
        {"buckling modes", Differs<Buckling>(buckling, [](auto& b) { b.m_nModeNum = 0; }), true},
        {"buckling cases", Differs<Buckling>(buckling, [](auto& b) { b.m_vecLoad[1].m_strName = "别的"; }), true},
        {"buckling index", Differs<Buckling>(buckling, [](auto& b) { b.m_nIndex = 0; }), true},
        {"buckling names", Differs<Buckling>(buckling, [](auto& b) { b.m_vecNames.pop_back(); }), true},
        {"vibration load name", Differs<VibrationLoad>(vibrationLoad, [](auto& l) { l.m_strName = "别的"; }), true},
        {"vibration load masses", Differs<VibrationLoad>(vibrationLoad, [](auto& l) { l.m_vecNodeQuality[1].m_M += 1; }),
         true},
        {"vibration load id", Differs<VibrationLoad>(vibrationLoad, [](auto& l) { l.set_id(1); }), false},
        {"vibration flag", Differs<Vibration>(vibration, [](auto& v) { v.m_nVibrationFlag = 0; }), true},
        {"vibration cases", Differs<Vibration>(vibration, [](auto& v) { v.m_vecVibrationLoad.pop_back(); }), true},
        {"vibration texts", Differs<Vibration>(vibration, [](auto& v) { v.m_vecText.clear(); }), true},
        {"stage general", Differs<Stage>(stage, [](auto& s) { s.m_General.m_nDurationDay = 1; }), true},
        {"stage uninstalled", Differs<Stage>(stage, [](auto& s) { s.m_vecUnInstalledComp.clear(); }), true},
        {"stage generated loads", Differs<Stage>(stage, [](auto& s) { s.m_vecConcload_Inr.clear(); }), true},
        {"stage gradients", Differs<Stage>(stage, [](auto& s) { s.m_vecGradientTemperature.clear(); }), true},
        {"stage removed tendons", Differs<Stage>(stage, [](auto& s) { s.m_vecRemovedTendon.clear(); }), true},
        {"stage buckling", Differs<Stage>(stage, [](auto& s) { s.m_Bucking.m_nIndex = 0; }), true},
        {"stage travellers", Differs<Stage>(stage, [](auto& s) { s.m_BasketOper.m_vecPour.clear(); }), true},
        // The overturning's own comparison leaves its check method out.
        {"stage overturning method", Differs<Stage>(stage, [](auto& s) { s.m_Overturning.m_nCheckMethod = 0; }),
         false},
        {"stage cable forces", Differs<Stage>(stage, [](auto& s) { s.m_StageCableForce.m_vecForceItem.clear(); }),
         true},
        {"stage script", Differs<Stage>(stage, [](auto& s) { s.m_Script.m_strScript = "别的"; }), true},
        {"stage releases", Differs<Stage>(stage, [](auto& s) { s.m_vecFreedomRelease.clear(); }), true},
        {"impact loads", Differs<Impact>(impact, [](auto& s) { s.m_vecConcload[1].m_Fx += 1; }), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.differs(), c.expected) << c.what;
}

}  // namespace construct_stage_golden
