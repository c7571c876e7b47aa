// The stored forms of an earthquake stage and its records (the general
// settings, the model changes, the response spectrum and its functions, the
// time histories, the supplementary seismic forces, the push-over cases and
// their monitored nodes), of the model's general settings and of the model
// table's entries that hold them and a stage's seismic properties, at the newest
// archive version and at each older one the readers know, against the files
// written by the code before their fields were tables.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SeismicGoldenFills.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "modelkeeper/fem/design/CVND_SynModelGeneral.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeBasic.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"
#include "support/bytes/GoldenFiles.h"

// A named namespace, so that the file-local names meet no other test's in
// a batch of the unity build.
namespace earthquake_stage_golden {

using namespace seismic_golden;

// The golden records are filled from base 100; the records that older files
// and sparse documents are read into hold base 500, so that a field they
// leave alone shows as 5xx.
constexpr int kGolden = 100;
// The gap of 400 has to stay wider than the offsets the fillers add, or golden and held numbers
// could meet. The deepest one here is the second expanded case of a stage: base + 95, then + 15 in
// the push-over, so 210 for golden records against a start of 500 for held ones.
constexpr int kHeld = 500;

// ---- Filled records -------------------------------------------------------

CVND_Concload FilledConcload(int base) {
    // Only four members are set; the rest keep what the constructor gives them. Fx and Mz differ
    // in sign and in fraction, so 100.5 and -100.25 cannot be taken for each other in the stored
    // bytes.
    CVND_Concload load;
    load.m_strName = Text("集中力", base);
    load.m_Fx = base + 0.5;
    load.m_Mz = -(base + 0.25);
    load.m_strMemo = Text("备注", base);
    return load;
}

CVND_LinearLoad FilledLinearLoad(int base) {
    CVND_LinearLoad load;
    load.m_strName = Text("线荷载", base);
    // The direction is a fixed number, not one counted from the base, so it is the same in golden
    // and held records. The two end values below do follow the base and differ by 1, which shows a
    // swap of start and end.
    load.m_Dir = 2;
    load.m_StartLoadValue = base + 1.5;
    load.m_EndLoadValue = base + 2.5;
    return load;
}

CVND_UniformLoad FilledUniformLoad(int base) {
    CVND_UniformLoad load;
    load.m_strName = Text("均布", base);
    load.m_Dir = 1;
    load.m_LoadValue = base + 3.5;
    return load;
}

// The offsets run on from 2 to 19 in the order of assignment, so a number in a stored form names
// its field: with base 100, 108 is m_bPermanentStiffness and 119 is m_nCheckOption. The members
// from m_sAuxText on are those the newer archive versions appended, and the older-version test
// measures their sizes from this record.
CVND_EarthQuakeGeneral FilledGeneral(int base) {
    CVND_EarthQuakeGeneral general;
    general.m_bAutoCalcEffRigi = 1;
    general.m_nModeNum = base + 2;
    general.m_dSpectReduFactor = base + 0.3;
    general.m_dInterForceReduFactor = base + 0.4;
    general.m_eHistPrinc = base + 5;
    general.m_sDynAnalysisCheck = {FilledConstructSet(base + 6), FilledConstructSet(base + 7)};
    // Switches kept as integers get numbers beyond 1 on purpose: 108 comes back only if the full
    // integer is stored, not just whether it is set.
    general.m_bPermanentStiffness = base + 8;
    general.m_dDampRatio = base + 0.09;
    general.m_eNormSectCheck = base + 10;
    general.m_sReferStage = Text("阶段", base + 11);
    general.m_dAuxFactor = base + 0.12;
    general.m_vecAuxFactorPairs = {{Text("对", base + 13), base + 0.13}, {Text("对", base + 14), base + 0.14}};
    general.m_vecAuxNames = {Text("名", base + 15)};
    general.m_sAuxText = Text("文字", base + 16);
    general.m_bConstAxialForce = base + 17;
    general.m_vecAuxFactorPairs2 = {{Text("二", base + 18), base + 0.18}};
    general.m_nCheckOption = base + 19;
    return general;
}

CVND_EarthQuakeModelModify FilledModelModify(int base) {
    CVND_EarthQuakeModelModify modify;
    // The elements of these lists are made by resize and then given one or two members each, so
    // the golden files also hold the defaults of the members left unset. Of the two masses the
    // first has only a number and the second only a text, which pins their order.
    modify.m_vecNodeQuality.resize(2);
    modify.m_vecNodeQuality[0].m_M = base + 0.5;
    modify.m_vecNodeQuality[1].m_sAuxText = Text("质量", base);
    modify.m_vecComponentQuality.resize(1);
    modify.m_vecComponentQuality[0].m_sComponent = FilledConstructSet(base + 1);
    modify.m_vecComponentQuality[0].m_StartLoadValue = base + 1.5;
    modify.m_vecBendRigiRdjust = {FilledBendRigiRdjust(base + 2)};
    modify.m_vecAnalogDamper.resize(1);
    modify.m_vecAnalogDamper[0].m_name = Text("阻尼器", base + 3);
    modify.m_vecPlasticHinge.resize(1);
    modify.m_vecPlasticHinge[0].m_name = Text("铰", base + 4);
    modify.m_vecPlasticHinge[0].m_P0 = base + 4.5;
    modify.m_vecSupportConstrian.resize(2);
    modify.m_vecSupportConstrian[1].m_strName = Text("支座", base + 5);
    modify.m_vecNonlinearSupportConstrian.resize(1);
    modify.m_vecNonlinearSupportConstrian[0].m_strName = Text("非线性", base + 6);
    modify.m_vecRestrainConstrian.resize(1);
    modify.m_vecRestrainConstrian[0].m_name = Text("主从", base + 7);
    modify.m_vecNodeConnection.resize(1);
    modify.m_vecNodeConnection[0].m_sName = Text("连接", base + 8);
    modify.m_vecNodeConnection[0].m_bGround = 1;
    // This entry is kept for the record's own golden files and for the comparison case that clears
    // the list. FilledStage empties it again.
    modify.m_vecFreedomRelease.resize(1);
    modify.m_vecFreedomRelease[0].m_strName = Text("释放", base + 9);
    return modify;
}

CVND_EarthQuakeResponseSpectrumFunc FilledSpectrumFunc(int base) {
    CVND_EarthQuakeResponseSpectrumFunc function;
    function.m_bCustom = 1;
    function.m_eRespSpecType = Text("反应谱", base);
    // The order of the two pairs matters: the comparison test changes the value of the second one
    // by its index. With base 100 that value is built from "1." and 100, while the first pair has
    // the base in its key instead.
    function.m_left_param = {{Text("Tg", base), "0.45"}, {"Ci", Text("1.", base)}};
    function.m_HorSpectrumPoint = {{base + 0.1, 0.2}, {base + 1.1, 0.15}};
    return function;
}

CVND_EarthQuakeResponseSpectrum FilledSpectrum(int base) {
    CVND_EarthQuakeResponseSpectrum spectrum;
    spectrum.m_HorSpectrumFunc = FilledSpectrumFunc(base);
    // The vertical function starts one higher than the horizontal one, so the two cannot be
    // exchanged in a stored form without the golden files showing it.
    spectrum.m_VerSpectrumFunc = FilledSpectrumFunc(base + 1);
    spectrum.m_dLongiAngle = base + 0.5;
    spectrum.m_eEqDir = {"0", "2"};
    spectrum.m_eVibrCombMethod = base + 2;
    spectrum.m_eDirCombMethod = base + 3;
    spectrum.m_eEffectNegativeRule = base + 4;
    spectrum.m_vecCaseValue = {base + 0.0, 45.0, 90.5};
    // Both keys are one character followed by the same base, and must stay equal in byte length:
    // the repeated-key test overwrites one with the other inside the archive bytes. Their values,
    // 105.5 and 106.5 for base 100, tell which entry survived.
    spectrum.m_mapAuxValue = {{Text("甲", base), base + 5.5}, {Text("乙", base), base + 6.5}};
    CVND_EarthQuakeResponseSpectrum::AuxRecord record;
    record.m_dValue = base + 7.5;
    record.m_strName = Text("记录", base);
    record.m_nID = base + 7;
    spectrum.m_vecAuxRecord = {record};
    spectrum.m_sAuxText = Text("补充", base);
    spectrum.m_nAuxOption = base + 8;
    return spectrum;
}

CVND_EarthQuakeTimeHistory FilledTimeHistory(int base) {
    CVND_EarthQuakeTimeHistory history;
    history.m_sLoadCase = Text("时程", base);
    history.m_nMethod = base + 1;
    history.m_dLongEqAngle = base + 0.2;
    // The three wave names share their character and differ only in the number, 103, 104 and 105
    // for base 100, so a mix-up of the directions shows in the text.
    history.m_Longitudinal = Text("波", base + 3);
    history.m_Transverse = Text("波", base + 4);
    history.m_Vertical = Text("波", base + 5);
    history.m_dTotalTime = base + 0.6;
    history.m_dAnalysisStepTime = base + 0.07;
    history.m_dOutputStepTime = base + 0.8;
    history.m_bNonLinear = base + 9;
    history.m_nMaxIterNum = base + 10;
    history.m_dRayleDampPeriod1 = base + 0.11;
    history.m_dRayleDampPeriod2 = base + 0.12;
    history.m_step = base + 13;
    history.m_Tol = base + 0.014;
    history.m_Ksi = {base + 0.05, 0.02};
    // These are the longitudinal angles that version 2 of the history appended. They count in the
    // record's comparison, unlike m_nAuxOption below.
    history.m_vecAuxValues = {base + 15.0, 30.0};
    history.m_nAuxOption = base + 16;
    return history;
}

CVND_EarthQuakeSupplementSeismicForce FilledSupplement(int base) {
    CVND_EarthQuakeSupplementSeismicForce force(Text("补充力", base));
    // The list lengths here are 2, 1 and 1, and in FilledPushOver 1, 1 and 2. A reader that takes
    // one list's count for another's would therefore not come out right in both records.
    force.m_vecConcload = {FilledConcload(base + 1), FilledConcload(base + 2)};
    force.m_vecLinearLoad = {FilledLinearLoad(base + 3)};
    force.m_vecUniformLoad = {FilledUniformLoad(base + 4)};
    force.m_nAuxOption = base + 5;
    return force;
}

CVND_MonitoredNode FilledMonitoredNode(int base) {
    CVND_MonitoredNode node;
    node.m_MonitoredNodeID = FilledNodeSet(base);
    node.m_Monitoredir = base + 1;
    node.m_DispMag = base + 0.25;
    // The factor is the last stored field and all that version 2 of the node added: 8 bytes, which
    // the older-version test cuts off.
    node.m_dAuxFactor = base + 0.5;
    return node;
}

// The record nests nearly every load and node filler, each with its own offset from 1 to 14, so a
// nested value still tells which list it belongs to: a concentrated load built on 101 is from
// m_vecConcload, one built on 114 from m_vecAuxConcload.
CVND_PushOver FilledPushOver(int base) {
    CVND_PushOver push;
    push.m_sLoadCase = Text("推覆", base);
    push.m_vecConcload = {FilledConcload(base + 1)};
    push.m_vecLinearLoad = {FilledLinearLoad(base + 2)};
    push.m_vecUniformLoad = {FilledUniformLoad(base + 3), FilledUniformLoad(base + 4)};
    push.m_vecInstalledComp = {FilledConstructSet(base + 5)};
    push.m_nAuxOption = base + 6;
    push.m_step = base + 7;
    push.m_bLD = base + 8;
    push.m_MonitoredNode = FilledMonitoredNode(base + 9);
    push.m_vecDispCheckNode = {FilledMonitoredNode(base + 10), FilledMonitoredNode(base + 11)};
    push.m_sDuctile = {FilledConstructSet(base + 12)};
    push.m_eNormSectCheck = base + 13;
    push.m_bAuxFlag = true;
    push.m_vecAuxConcload = {FilledConcload(base + 14)};
    push.m_bStrengthRequest = 0;
    push.m_nAuxOption2 = base + 15;
    // This must be a kind other than kUserCase, because the comparison test switches to kUserCase
    // and expects the change to go unnoticed; with the same kind here that case would prove
    // nothing.
    push.m_nCaseKind = CVND_PushOver::kStrengthCase;
    push.m_bGenerated = true;
    return push;
}

CVND_EarthQuakeStage FilledStage(int base) {
    CVND_EarthQuakeStage stage;
    // Each part starts at its own ten, so a number leads back to its part: the general settings
    // take base + 0 to 19, the model changes 20 to 29, the spectrum 30 to 38. The histories start
    // at 50 and 60 and overlap a little, as one of them runs to + 16.
    stage.m_General = FilledGeneral(base);
    stage.m_ModelModify = FilledModelModify(base + 20);
    // The stage writes its JSON form without warning when neither the waves
    // nor the model changes hold what it leaves out.
    stage.m_ModelModify.m_vecFreedomRelease.clear();
    stage.m_ResponseSpectrum = FilledSpectrum(base + 30);
    CVND_SeismicWave wave = FilledWave(base + 40);
    wave.m_vecTime.clear();
    stage.m_vecSeismicWave = {wave};
    stage.m_vecTimeHistory = {FilledTimeHistory(base + 50), FilledTimeHistory(base + 60)};
    stage.m_vecSupplementSeismicForce = {FilledSupplement(base + 70)};
    stage.m_vecPushOver = {FilledPushOver(base + 80)};
    return stage;
}

// With what the JSON form leaves out: the expanded cases.
CVND_EarthQuakeStage FilledStageWithCases(int base) {
    CVND_EarthQuakeStage stage = FilledStage(base);
    // The expanded cases are the field that version 2 of the stage appended. Callers that need a
    // JSON form use FilledStage instead; this one serves the archives, the comparison of older
    // versions and the held record of the sparse reads.
    stage.m_vecPushOverCalc = {FilledPushOver(base + 90), FilledPushOver(base + 95)};
    return stage;
}

CVND_SynModelGeneral FilledModelGeneral(int base) {
    CVND_SynModelGeneral general;
    general.m_strDescription = Text("说明", base);
    general.m_strCurCode = Text("规范", base);
    general.m_dGama0 = base + 0.1;
    general.m_dRH = base + 0.2;
    general.m_corrosion = Text("环境", base);
    general.m_modeType = Text("模型", base);
    general.m_strExtra = Text("附加", base);
    int next = base;
    // The counter is raised before each assignment, so with base 100 the members get 101 for m_bFx
    // up to 128 for m_nCalcSwitch, in the order of this list. That is the order of assignment and
    // not of storage: m_nExtSwitch and m_nCalcSwitch belong to later archive versions. A new entry
    // in the middle shifts the numbers after it and so changes the golden files.
    for (int* flag : {&general.m_bFx, &general.m_bFy, &general.m_bFz, &general.m_bMx, &general.m_bMy,
                      &general.m_bMz, &general.m_bPreStress, &general.m_bShrink, &general.m_bCreep,
                      &general.m_bLiveLoad, &general.m_bStable, &general.m_bVibration, &general.m_bCheck,
                      &general.m_bAdjustTendon, &general.m_bAdjustCable, &general.m_bLongForce, &general.m_bSeismic,
                      &general.m_bMomentReduce, &general.m_bOverturn, &general.m_nExtSwitch, &general.m_nMaxLostMode,
                      &general.m_nMaxVibrationMode, &general.m_bInitPos, &general.m_bGeoNolinear, &general.m_bGeoRigid,
                      &general.m_nBarStressPointLimit, &general.m_bLiveLoadNonlinear, &general.m_nCalcSwitch})
        *flag = ++next;
    general.m_dVerticalStep = base + 0.3;
    general.m_dHorizontalStep = base + 0.4;
    // The mode has to be one the archive accepts, so it cannot follow the base. The test of the
    // unknown mode also looks for exactly this 2 in the bytes before it replaces it.
    general.m_nSubDivMode = 2;
    general.m_vecSubDiv = {{base + 30, 2}, {base + 90, 3}};
    CVND_ComponentGroup group;
    group.m_strName = Text("组", base);
    group.m_vecComponent = {Text("主梁", base), Text("桥墩", base)};
    general.m_vecComponentGroup = {group};
    // The empty group stands between two filled ones, so that an empty inner list has to keep its
    // place: if it were dropped, the third group would move to index 1.
    general.m_vecRigidConnect = {{FilledNodeSet(base + 1), FilledNodeSet(base + 2)}, {}, {FilledNodeSet(base + 3)}};
    general.m_dExtFactor = base + 0.5;
    general.m_dRigidStiffFactor = base + 0.6;
    general.m_dExtLimit1 = base + 0.7;
    general.m_dExtLimit2 = base + 0.8;
    general.m_dExtTolerance = base + 0.9;
    general.m_vecNamedValues = {{Text("值", base), base + 1}, {Text("值", base + 1), base + 2}};
    general.m_strDefaultGroup = Text("默认组", base);
    general.m_vecNameList = {Text("名", base), Text("名", base + 1)};
    return general;
}

// ---- Helpers ---------------------------------------------------------------

template <class Record>
Bytes Archive(Record record) {
    // The record comes in by value, so callers can pass const records and temporaries while
    // Serialize gets an object it may modify.
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

// Sizes are found by storing the value and counting the bytes, not by a formula, so they follow
// whatever the archive really writes.
template <class Write>
std::size_t SizeOf(Write write) {
    return StoreBytes([&](CArchive& ar) { write(ar); }).size();
}

// The result covers everything the archive writes for the text, a length before the characters
// included, and is therefore not the same as the text's own length.
std::size_t TextSize(const CString& text) {
    return SizeOf([&](CArchive& ar) { ar << text; });
}

Bytes AsVersion(Bytes bytes, int version) {
    bytes.replace(0, 4, ByteBuilder().Int32(version).bytes());
    return bytes;
}

// The older versions of a record whose versions each added fields at its
// end, from version 1 to the one before the newest, one after another: the
// newest bytes numbered as the version, less what later versions added.
// added[i] is the number of bytes that version i + 2 added. For a record
// whose archive begins with its base's, the version stands at versionAt.
Bytes OlderVersions(const Bytes& newest, const std::vector<std::size_t>& added, std::size_t versionAt = 0) {
    // The result joins versions 1 to added.size(), oldest first, with no separator, so a reader
    // has to find each end by itself. With added = {a, 4, p, 4}, version 1 loses a + 4 + p + 4
    // bytes, version 3 loses p + 4 and version 4 only the last 4.
    Bytes older;
    for (std::size_t version = 1; version <= added.size(); ++version) {
        std::size_t later = 0;
        // added[version - 1] is what version + 1 brought, so the sum starts with the first step
        // this version does not know. The steps must be listed in version order and lie at the
        // very end of the archive, and their sum must not exceed its size, as the subtraction
        // below is unsigned.
        for (std::size_t i = version - 1; i < added.size(); ++i) later += added[i];
        Bytes bytes = newest.substr(0, newest.size() - later);
        // Only the outer record's version number is changed. Records nested in it keep the newest
        // version they were stored with, so a version 1 push-over here still holds monitored nodes
        // of version 2.
        bytes.replace(versionAt, 4, ByteBuilder().Int32(static_cast<int>(version)).bytes());
        older += bytes;
    }
    return older;
}

// The older versions kept under stem-older.archive, each read into a copy
// of held; what they leave is stored at the newest version, one after
// another, and kept under stem-older-read.archive.
template <class Record>
void ExpectOlderVersions(const std::string& stem, const Bytes& older, const Record& held, std::size_t count) {
    // The built bytes are checked first, so a wrong size in the list of added bytes fails here,
    // before any reading is judged.
    golden_files::ExpectGoldenBytes(stem + "-older.archive", older);
    // While golden files are being written, the bytes just built are read back; otherwise the
    // reading starts from the kept file, so that it is tested on the stored bytes even if the ones
    // built above differ.
    const Bytes kept = golden_files::Writing() ? older : golden_files::Golden(stem + "-older.archive");
    // count must equal the number of versions joined in older. With fewer records some bytes are
    // left over and the check for 0 fails; with more, the last ones would read past the end.
    std::vector<Record> read(count, held);
    EXPECT_EQ(LoadBytes(kept,
                        [&](CArchive& ar) {
                            // All versions are read through one archive, so a reader that takes a
                            // byte too many or too few for its version also upsets the versions
                            // after it.
                            for (Record& record : read) record.Serialize(ar);
                        }),
              0u)
        << stem << ": bytes left unread";
    // Storing at the newest version writes the fields the old version lacked as well. For the
    // general settings read at version 1, m_nModeNum should be 102 from the file, while
    // m_nCheckOption shows 519 if the reader left it alone.
    golden_files::ExpectGoldenBytes(stem + "-older-read.archive", StoreBytes([&](CArchive& ar) {
                                        for (Record& record : read) record.Serialize(ar);
                                    }));
}

// A document without the keys, and one of a new record (its lists null),
// read into a filled record: the archive of what is left, which holds every
// stored member, those without a JSON form too.
template <class Record>
void ExpectSparseReads(const std::string& stem, const Record& held) {
    Record fromNothing = held;
    fromNothing.FromJsonValue(Json::Value(Json::objectValue));
    golden_files::ExpectGoldenBytes("earthquakestage/" + stem + "-absent-read.archive", Archive(fromNothing));
    // The second read starts from a fresh copy of held, so nothing the first one changed can hide
    // in its result.
    Record fromNulls = held;
    fromNulls.FromJsonValue(stored_forms::JsonOf(Record()));
    golden_files::ExpectGoldenBytes("earthquakestage/" + stem + "-nulls-read.archive", Archive(fromNulls));
}

// The filled record is checked in both forms; a newly constructed one only as JSON, which pins how
// defaults and empty lists are written there.
template <class Record>
void ExpectFormsGolden(const std::string& stem, Record filled) {
    golden_files::ExpectArchiveGolden("earthquakestage/" + stem + ".archive", filled);
    golden_files::ExpectJsonGolden("earthquakestage/" + stem + ".json", filled);
    golden_files::ExpectJsonGolden("earthquakestage/" + stem + "-empty.json", Record());
}

// ---- Tests -----------------------------------------------------------------

TEST(EarthQuakeStageGolden, ArchivesAndDocumentsAsWrittenBefore) {
    ExpectFormsGolden("general", FilledGeneral(kGolden));
    ExpectFormsGolden("modify", FilledModelModify(kGolden));
    ExpectFormsGolden("spectrumfunc", FilledSpectrumFunc(kGolden));
    ExpectFormsGolden("spectrum", FilledSpectrum(kGolden));
    ExpectFormsGolden("history", FilledTimeHistory(kGolden));
    ExpectFormsGolden("supplement", FilledSupplement(kGolden));
    ExpectFormsGolden("monitored", FilledMonitoredNode(kGolden));
    ExpectFormsGolden("pushover", FilledPushOver(kGolden));
    ExpectFormsGolden("stage", FilledStage(kGolden));
    // The expanded cases have no JSON form, so this stage is checked as an archive only, next to
    // the plain stage that is checked in both forms.
    CVND_EarthQuakeStage withCases = FilledStageWithCases(kGolden);
    golden_files::ExpectArchiveGolden("earthquakestage/stage-cases.archive", withCases);
    ExpectFormsGolden("modelgeneral", FilledModelGeneral(kGolden));
}

// For each record the test works out how many bytes each version added and lets OlderVersions cut
// them from the newest archive. The sizes are taken from the same filled record that is archived,
// as texts and lists vary in length. The last argument is the number of older versions and has to
// match the list of sizes.
TEST(EarthQuakeStageGolden, OlderVersionsReadAsBefore) {
    const CVND_EarthQuakeGeneral general = FilledGeneral(kGolden);
    const auto pairsSize = [](const std::vector<std::pair<CString, double>>& pairs) {
        // A list is stored as a count of 4 bytes and then its elements; a pair takes its text and
        // 8 bytes for the double.
        std::size_t size = 4;
        for (const auto& pair : pairs) size += TextSize(pair.first) + 8;
        return size;
    };
    // Versions 2 to 5 added the host text, the constant-axial-force switch,
    // the second host pairs and the check option.
    ExpectOlderVersions("earthquakestage/general",
                        OlderVersions(Archive(general),
                                      {TextSize(general.m_sAuxText), 4, pairsSize(general.m_vecAuxFactorPairs2), 4}),
                        FilledGeneral(kHeld), 4);

    const CVND_EarthQuakeResponseSpectrum spectrum = FilledSpectrum(kGolden);
    // The map is laid out like the list of pairs above: a count, then text and double for each
    // key. The three case values come to 4 + 3 * 8 = 28 bytes.
    std::size_t mapSize = 4;
    for (const auto& [key, value] : spectrum.m_mapAuxValue) mapSize += TextSize(key) + 8;
    std::size_t recordsSize = 4;
    // Each host record takes 4 bytes for its number, the text, and 8 bytes for its value.
    for (const auto& record : spectrum.m_vecAuxRecord) recordsSize += 4 + TextSize(record.m_strName) + 8;
    // Versions 2 to 6 added the case values, the host map, the host records,
    // the host text and the host option.
    ExpectOlderVersions("earthquakestage/spectrum",
                        OlderVersions(Archive(spectrum), {4 + 8 * spectrum.m_vecCaseValue.size(), mapSize, recordsSize,
                                                          TextSize(spectrum.m_sAuxText), 4}),
                        FilledSpectrum(kHeld), 5);

    // Two angles make the cut 4 + 2 * 8 = 20 bytes, and as there is only one step, the older file
    // holds a single record.
    const CVND_EarthQuakeTimeHistory history = FilledTimeHistory(kGolden);
    // Version 2 added the longitudinal angles.
    ExpectOlderVersions("earthquakestage/history",
                        OlderVersions(Archive(history), {4 + 8 * history.m_vecAuxValues.size()}),
                        FilledTimeHistory(kHeld), 1);

    // Version 2 of the monitored node added the host factor.
    ExpectOlderVersions("earthquakestage/monitored", OlderVersions(Archive(FilledMonitoredNode(kGolden)), {8}),
                        FilledMonitoredNode(kHeld), 1);

    const CVND_PushOver push = FilledPushOver(kGolden);
    // Each load is measured with its own archive, its version number included, because it is
    // stored in the list the same way. The two flags of this record take 1 byte each, unlike the
    // 4-byte switches of the general settings.
    std::size_t auxLoadsSize = 4;
    for (const CVND_Concload& load : push.m_vecAuxConcload) auxLoadsSize += Archive(load).size();
    // Versions 2 to 5 added the host flag, the host loads, the case kind and
    // the generated flag.
    ExpectOlderVersions("earthquakestage/pushover", OlderVersions(Archive(push), {1, auxLoadsSize, 4, 1}),
                        FilledPushOver(kHeld), 4);

    // The stage must have expanded cases on both sides: in the golden one so that there is
    // something to cut, in the held one so that a list left alone shows up with numbers from 590
    // on.
    const CVND_EarthQuakeStage stage = FilledStageWithCases(kGolden);
    std::size_t casesSize = 4;
    for (const CVND_PushOver& calc : stage.m_vecPushOverCalc) casesSize += Archive(calc).size();
    // Version 2 of the stage added the expanded cases.
    ExpectOlderVersions("earthquakestage/stage", OlderVersions(Archive(stage), {casesSize}),
                        FilledStageWithCases(kHeld), 1);

    const CVND_SynModelGeneral model = FilledModelGeneral(kGolden);
    // The named values are integers, so each takes 4 bytes after its text, not 8 as in the pairs
    // of doubles above. The first step of 16 bytes is two doubles, and the last step joins two
    // fields because one version brought both.
    std::size_t namedSize = 4;
    for (const auto& [name, value] : model.m_vecNamedValues) namedSize += TextSize(name) + 4;
    std::size_t namesSize = 4;
    for (const CString& name : model.m_vecNameList) namesSize += TextSize(name);
    // Versions 2 to 6 added the second limit and the tolerance, the extra
    // switch, the calculation switch, the named values, and the default
    // group with the name list.
    ExpectOlderVersions("earthquakestage/modelgeneral",
                        OlderVersions(Archive(model), {16, 4, 4, namedSize, TextSize(model.m_strDefaultGroup) + namesSize}),
                        FilledModelGeneral(kHeld), 5);
}

TEST(EarthQuakeStageGolden, SparseDocumentsReadAsBefore) {
    ExpectSparseReads("general", FilledGeneral(kHeld));
    ExpectSparseReads("modify", FilledModelModify(kHeld));
    ExpectSparseReads("spectrumfunc", FilledSpectrumFunc(kHeld));
    ExpectSparseReads("spectrum", FilledSpectrum(kHeld));
    ExpectSparseReads("history", FilledTimeHistory(kHeld));
    ExpectSparseReads("supplement", FilledSupplement(kHeld));
    ExpectSparseReads("monitored", FilledMonitoredNode(kHeld));
    ExpectSparseReads("pushover", FilledPushOver(kHeld));
    // The held stage carries expanded cases although no document has them, so the archive written
    // afterwards shows what a JSON read does to them.
    ExpectSparseReads("stage", FilledStageWithCases(kHeld));
    ExpectSparseReads("modelgeneral", FilledModelGeneral(kHeld));
}

// A subdivision mode that names no rule is a damaged file, and is never
// written: the archive's error either way, the record read into as it was.
TEST(EarthQuakeStageGolden, AModelGeneralWithAnUnknownSubdivisionModeIsRefused) {
    CVND_SynModelGeneral general = FilledModelGeneral(kGolden);
    Bytes bytes = Archive(general);
    // The mode follows the version, two texts, two doubles, three texts, 19
    // switches, two doubles and five ints.
    const std::size_t modeAt = 4 + TextSize(general.m_strDescription) + TextSize(general.m_strCurCode) + 16 +
                               TextSize(general.m_corrosion) + TextSize(general.m_modeType) +
                               TextSize(general.m_strExtra) + 19 * 4 + 16 + 5 * 4;
    // This guards the offset: if a field is ever added before the mode, the test stops here and
    // does not go on to damage some other field.
    ASSERT_EQ(bytes.substr(modeAt, 4), ByteBuilder().Int32(2).bytes());
    bytes.replace(modeAt, 4, ByteBuilder().Int32(3).bytes());
    CVND_SynModelGeneral read = FilledModelGeneral(kHeld);
    EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { read.Serialize(ar); }));
    // The same record is now given a mode below the known ones and stored, to cover the writing
    // side. Only the fact that an error comes is checked, not which cause it carries.
    general.m_nSubDivMode = -1;
    EXPECT_GE(ArchiveErrorCause([&] { Archive(general); }), 0);
}

// A host map whose key a damaged file holds twice keeps the later value.
TEST(EarthQuakeStageGolden, ASpectrumHostKeyReadTwiceKeepsTheLaterValue) {
    const CVND_EarthQuakeResponseSpectrum spectrum = FilledSpectrum(kGolden);
    Bytes bytes = Archive(spectrum);
    const std::string first = Text("甲", kGolden).GetString();
    const std::string second = Text("乙", kGolden).GetString();
    // The replacement must keep the length, or the text's stored length would no longer fit and
    // everything behind it would shift.
    ASSERT_EQ(first.size(), second.size());
    const std::size_t at = bytes.find(second);
    ASSERT_NE(at, Bytes::npos);
    bytes.replace(at, second.size(), first);
    CVND_EarthQuakeResponseSpectrum read;
    // The record starts out new, so the map holds only what the file gives. A result of 0 means
    // that the repeated key neither stops the reading nor leaves bytes behind.
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    // One entry is left, with 106.5, the value that was written beside the overwritten key; 105.5
    // belonged to the entry whose key was there already.
    const std::map<CString, double> expected = {{Text("甲", kGolden), kGolden + 6.5}};
    EXPECT_EQ(read.m_mapAuxValue, expected);
}

// The model's texts are read by the document's string conversion: null as
// empty, a number as its text.
TEST(EarthQuakeStageGolden, AModelGeneralReadsItsTextsByTheStringConversion) {
    // The document is complete except for the two texts changed below, so the rest of the record
    // is read in the normal way.
    Json::Value document = stored_forms::JsonOf(FilledModelGeneral(kGolden));
    document["m_strCurCode"] = Json::Value();
    document["m_corrosion"] = 3;
    CVND_SynModelGeneral read = FilledModelGeneral(kHeld);
    read.FromJsonValue(document);
    // The held text was built from 500, so an empty one here proves that null clears the field and
    // does not leave it alone.
    EXPECT_EQ(read.m_strCurCode, CString());
    EXPECT_EQ(read.m_corrosion, CString("3"));
    // A text with an untouched key serves as the control: it must come from the document, built
    // from 100, and not from the held record.
    EXPECT_EQ(read.m_modeType, FilledModelGeneral(kGolden).m_modeType);
}

// The model table's entries, which cannot be copied, filled in place.
void FillModelGeneralEntry(CVNM_SynModelGeneral& entry, int base) {
    entry.m_General = FilledModelGeneral(base);
    entry.m_nModelType = base + 1;
}

void FillQuakeBasicEntry(CVNM_EarthQuakeBasic& entry, int base) {
    // The two ductile sets lie 10 apart and the protected one 20 from the base, so neither their
    // order nor the two lists can be mixed up unseen.
    entry.m_EarthQuakeProperty.m_sDuctile = {FilledConstructSet(base), FilledConstructSet(base + 10)};
    entry.m_EarthQuakeProperty.m_sCapacityProtection = {FilledConstructSet(base + 20)};
    entry.m_EarthQuakeProperty.m_bPermanentStiffness = 1;
    // The division keeps the ratio small: base 100 gives 0.1.
    entry.m_EarthQuakeProperty.m_dDampRatio = base / 1000.0;
}

void FillQuakeStageEntry(CVNM_EarthQuakeStage& entry, int base) {
    entry.m_Basic.m_strName = Text("E", base);
    // The stage is assigned through the reference that the entry hands out. It is the one without
    // expanded cases, as the entry is also written as JSON.
    entry.GetEarthquakeStage() = FilledStage(base);
}

// An entry's archive (read back and written again the same), its documents
// filled and new, and its copy's archive.
template <class Entry>
void ExpectEntryGolden(const std::string& stem, void (*fill)(Entry&, int)) {
    // The entry is filled by a function pointer because it cannot be returned by value; the
    // pointer's parameter type also tells the compiler which Entry is meant.
    Entry entry;
    fill(entry, kGolden);
    golden_files::ExpectArchiveGolden("earthquakestage/" + stem + ".archive", entry);
    golden_files::ExpectJsonGolden("earthquakestage/" + stem + ".json", entry);
    golden_files::ExpectJsonGolden("earthquakestage/" + stem + "-empty.json", Entry());
    // The copy starts as a new entry and is checked against the same file as its source, so a
    // stored member that Copy forgets would appear with its default and break the match.
    Entry copied;
    copied.Copy(entry);
    golden_files::ExpectGoldenBytes("earthquakestage/" + stem + ".archive",
                                    StoreBytes([&](CArchive& ar) { copied.Serialize(ar); }));
}

TEST(EarthQuakeStageGolden, ModelTableEntriesAsWrittenBefore) {
    ExpectEntryGolden("modelgeneralentry", &FillModelGeneralEntry);
    ExpectEntryGolden("quakebasicentry", &FillQuakeBasicEntry);
    ExpectEntryGolden("quakestageentry", &FillQuakeStageEntry);

    // The model type is no part of the comparison or of the document.
    CVNM_SynModelGeneral general;
    FillModelGeneralEntry(general, kGolden);
    CVNM_SynModelGeneral otherType;
    FillModelGeneralEntry(otherType, kGolden);
    // The types are now 0 and 101 and nothing else differs, so the entries must still compare as
    // the same. The description is changed afterwards with the type left at 0, which shows that
    // the description alone turns the result.
    otherType.m_nModelType = 0;
    EXPECT_TRUE(general.IsDataSame(&otherType));
    otherType.m_General.m_strDescription = "别的";
    EXPECT_FALSE(general.IsDataSame(&otherType));
    CVNM_SynModelGeneral fromNothing;
    FillModelGeneralEntry(fromNothing, kHeld);
    fromNothing.FromJsonValue(Json::Value(Json::objectValue));
    golden_files::ExpectGoldenBytes("earthquakestage/modelgeneralentry-absent-read.archive",
                                    StoreBytes([&](CArchive& ar) { fromNothing.Serialize(ar); }));
}

// The function returned does its work only when called: it builds a filled record, changes it and
// compares it with a second one built afresh, so no case can affect another. Record has to be
// named at each use, as it cannot be deduced from a lambda passed as std::function.
template <class Record>
std::function<bool()> Differs(std::function<Record()> filled, std::function<void(Record&)> change) {
    return [filled, change] {
        Record record = filled();
        change(record);
        return !record.IsDataSame(filled());
    };
}

// What each comparison tells apart: the host members, the members that
// only the analysis sets and a number within its tolerance are not told
// apart, everything else is.
TEST(EarthQuakeStageGolden, ComparisonsTellTheirMembersApart) {
    // expected is true where the comparison must notice the change. A change that does nothing
    // would pass for an unnoticed one, so each has to alter something the filler really set.
    struct Case {
        const char* what;
        std::function<bool()> differs;
        bool expected;
    };
    using Modify = CVND_EarthQuakeModelModify;
    using Function = CVND_EarthQuakeResponseSpectrumFunc;
    using Spectrum = CVND_EarthQuakeResponseSpectrum;
    using History = CVND_EarthQuakeTimeHistory;
    using Supplement = CVND_EarthQuakeSupplementSeismicForce;
    using Monitored = CVND_MonitoredNode;
    using Push = CVND_PushOver;
    using Model = CVND_SynModelGeneral;
    const auto modify = [] { return FilledModelModify(kGolden); };
    const auto function = [] { return FilledSpectrumFunc(kGolden); };
    const auto spectrum = [] { return FilledSpectrum(kGolden); };
    const auto history = [] { return FilledTimeHistory(kGolden); };
    const auto supplement = [] { return FilledSupplement(kGolden); };
    const auto monitored = [] { return FilledMonitoredNode(kGolden); };
    const auto push = [] { return FilledPushOver(kGolden); };
    const auto model = [] { return FilledModelGeneral(kGolden); };
    // Tolerance depends on the field: single doubles such as the spectrum angle accept 1e-7 and
    // notice 1e-5, while numbers in lists, such as the case values and m_Ksi, already differ at
    // 1e-9. Names do not tell which members count either: m_nAuxOption of the push-over is
    // compared, but that of the spectrum, the history and the supplement is not.
    const Case cases[] = {
        {"modify masses", Differs<Modify>(modify, [](auto& m) { m.m_vecNodeQuality[0].m_M += 1; }), true},
        {"modify hinges", Differs<Modify>(modify, [](auto& m) { m.m_vecPlasticHinge.clear(); }), true},
        {"modify releases", Differs<Modify>(modify, [](auto& m) { m.m_vecFreedomRelease.clear(); }), true},
        {"modify connections", Differs<Modify>(modify, [](auto& m) { m.m_vecNodeConnection[0].m_bGround = 0; }),
         true},
        {"function type", Differs<Function>(function, [](auto& f) { f.m_eRespSpecType = "别的"; }), true},
        {"function parameter", Differs<Function>(function, [](auto& f) { f.m_left_param[1].second = "2"; }), true},
        {"function point within 1e-6",
         Differs<Function>(function, [](auto& f) { f.m_HorSpectrumPoint[0].m_x += 1e-7; }), false},
        {"function point", Differs<Function>(function, [](auto& f) { f.m_HorSpectrumPoint[0].m_x += 1e-3; }), true},
        {"spectrum vertical function", Differs<Spectrum>(spectrum, [](auto& s) { s.m_VerSpectrumFunc.m_bCustom = 0; }),
         true},
        {"spectrum angle within 1e-6", Differs<Spectrum>(spectrum, [](auto& s) { s.m_dLongiAngle += 1e-7; }), false},
        {"spectrum angle", Differs<Spectrum>(spectrum, [](auto& s) { s.m_dLongiAngle += 1e-5; }), true},
        {"spectrum directions", Differs<Spectrum>(spectrum, [](auto& s) { s.m_eEqDir.pop_back(); }), true},
        {"spectrum case value", Differs<Spectrum>(spectrum, [](auto& s) { s.m_vecCaseValue[1] += 1e-9; }), true},
        {"spectrum host map", Differs<Spectrum>(spectrum, [](auto& s) { s.m_mapAuxValue.clear(); }), false},
        {"spectrum host option", Differs<Spectrum>(spectrum, [](auto& s) { s.m_nAuxOption = 0; }), false},
        {"history time within 1e-6", Differs<History>(history, [](auto& h) { h.m_dTotalTime += 1e-7; }), false},
        {"history time", Differs<History>(history, [](auto& h) { h.m_dTotalTime += 1e-5; }), true},
        {"history damping", Differs<History>(history, [](auto& h) { h.m_Ksi[0] += 1e-9; }), true},
        {"history angles", Differs<History>(history, [](auto& h) { h.m_vecAuxValues.clear(); }), true},
        {"history host option", Differs<History>(history, [](auto& h) { h.m_nAuxOption = 0; }), false},
        {"supplement name", Differs<Supplement>(supplement, [](auto& s) { s.m_sLoadCase = "别的"; }), true},
        {"supplement uniform loads", Differs<Supplement>(supplement, [](auto& s) { s.m_vecUniformLoad.clear(); }),
         true},
        {"supplement host option", Differs<Supplement>(supplement, [](auto& s) { s.m_nAuxOption = 0; }), false},
        {"monitored node set", Differs<Monitored>(monitored, [](auto& m) { m.m_MonitoredNodeID = CVND_NodeSet(); }),
         true},
        {"monitored magnitude within 1e-6", Differs<Monitored>(monitored, [](auto& m) { m.m_DispMag += 1e-7; }),
         false},
        {"monitored host factor", Differs<Monitored>(monitored, [](auto& m) { m.m_dAuxFactor = 0; }), false},
        {"push-over loads", Differs<Push>(push, [](auto& p) { p.m_vecConcload[0].m_Fx += 1; }), true},
        {"push-over host option", Differs<Push>(push, [](auto& p) { p.m_nAuxOption = 0; }), true},
        {"push-over check nodes", Differs<Push>(push, [](auto& p) { p.m_vecDispCheckNode.pop_back(); }), true},
        {"push-over ductile sets", Differs<Push>(push, [](auto& p) { p.m_sDuctile.clear(); }), true},
        {"push-over second host option", Differs<Push>(push, [](auto& p) { p.m_nAuxOption2 = 0; }), false},
        {"push-over case kind", Differs<Push>(push, [](auto& p) { p.m_nCaseKind = CVND_PushOver::kUserCase; }),
         false},
        {"push-over host loads", Differs<Push>(push, [](auto& p) { p.m_vecAuxConcload.clear(); }), false},
        {"model description", Differs<Model>(model, [](auto& m) { m.m_strDescription = "别的"; }), true},
        {"model extra text", Differs<Model>(model, [](auto& m) { m.m_strExtra = "别的"; }), true},
        {"model calculation switch", Differs<Model>(model, [](auto& m) { m.m_nCalcSwitch = 0; }), true},
        {"model subdivision mode", Differs<Model>(model, [](auto& m) { m.m_nSubDivMode = 0; }), true},
        {"model tolerance within 1e-6", Differs<Model>(model, [](auto& m) { m.m_dExtTolerance += 1e-7; }), false},
        {"model tolerance", Differs<Model>(model, [](auto& m) { m.m_dExtTolerance += 1e-5; }), true},
        {"model subdivision", Differs<Model>(model, [](auto& m) { m.m_vecSubDiv[1].m_nDays = 1; }), true},
        {"model groups", Differs<Model>(model, [](auto& m) { m.m_vecComponentGroup[0].m_strName = "别的"; }), true},
        {"model rigid connection", Differs<Model>(model, [](auto& m) { m.m_vecRigidConnect[2].clear(); }), true},
        {"model named values", Differs<Model>(model, [](auto& m) { m.m_vecNamedValues.pop_back(); }), true},
        {"model default group", Differs<Model>(model, [](auto& m) { m.m_strDefaultGroup = "别的"; }), false},
        {"model name list", Differs<Model>(model, [](auto& m) { m.m_vecNameList.clear(); }), false},
    };
    // A failing row does not stop the loop, and its label is printed with the failure, so one run
    // shows every comparison that has changed.
    for (const Case& c : cases) EXPECT_EQ(c.differs(), c.expected) << c.what;
}

}  // namespace earthquake_stage_golden
