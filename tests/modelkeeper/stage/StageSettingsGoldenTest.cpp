// The archive forms of the stage display settings (the settings of all
// stages, those of each stage kind and their saved view) and of the
// construction-stage cycle dialog's data and remembered inputs, at the newest
// version and at each older one the readers know, against the files written
// by the code before their fields were tables. The records have no block
// and no JSON form.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "modelkeeper/stage/settings/CVND_ConsStageCycleDlg.h"
#include "modelkeeper/stage/settings/CVND_ConsStageCycleDlg_Setting.h"
#include "modelkeeper/stage/settings/CVND_StageKindSettings.h"
#include "modelkeeper/stage/settings/CVND_StageSetting.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using View = CVND_ConsStage_ViewSetting;
using Cons = CVND_ConsStage_Setting;
using Earth = CVND_EarthStage_Setting;
using Impact = CVND_ImpactStage_Setting;
using Oper = CVND_OperStage_Setting;
using OverLoad = CVND_OverLoadStage_Setting;
using Stage = CVND_StageSetting;
using CycleTab = CVND_ConsStageCycleTab;
using CycleDialog = CVND_ConsStageCycleDlg;
using CycleRow = CVND_ConsStageCycleTab_Setting;
using CycleInputs = CVND_ConsStageCycleDlg_Setting;

// The golden records are filled from base 100; the records that older files
// are read into hold base 500, so that a field an older file leaves alone
// shows as 5xx, one it resets as its reset value.
constexpr int kGolden = 100;
constexpr int kHeld = 500;

CString SettingText(const char* stem, int number) { return CString(std::string(stem) + std::to_string(number)); }

// The members in turn set to first, first + 1, and so on.
template <class Record, class Value>
void Counted(Record& record, std::initializer_list<Value Record::*> members, Value first) {
    for (Value Record::*member : members) {
        record.*member = first;
        first += 1;
    }
}

template <class Record>
void FillTexts(Record& record, std::initializer_list<CString Record::*> members, int base) {
    int number = base;
    for (CString Record::*member : members) record.*member = SettingText("文字", ++number);
}

View FilledView(int base) {
    View view;
    view.m_nItem01 = base + 1;
    double next = base + 0.25;
    for (auto& row : view.m_dMatrix) {
        for (double& value : row) value = (next += 1);
    }
    for (double* triple : {view.m_dTriple1, view.m_dTriple2, view.m_dTriple3}) {
        for (int i = 0; i < 3; ++i) triple[i] = (next += 1);
    }
    view.m_nItem06 = base + 6;
    view.m_strItem07 = SettingText("视图", base);
    return view;
}

std::vector<CString> TextList(int base, int count) {
    std::vector<CString> texts;
    for (int i = 1; i <= count; ++i) texts.push_back(SettingText("名", base + i));
    return texts;
}

std::map<CString, std::vector<int>> NumberMap(int base) {
    return {{SettingText("主梁", base), {base + 1, base + 2}}, {SettingText("桥墩", base), {base + 3}}};
}

Cons FilledCons(int base) {
    Cons cons;
    Counted(cons,
            {&Cons::m_nItem01, &Cons::m_nItem02, &Cons::m_nItem03, &Cons::m_nItem04, &Cons::m_nItem05, &Cons::m_nItem06,
             &Cons::m_nItem07, &Cons::m_nItem08, &Cons::m_nItem09, &Cons::m_nItem10, &Cons::m_nItem11, &Cons::m_nItem12,
             &Cons::m_nItem13, &Cons::m_nItem14, &Cons::m_nItem15, &Cons::m_nItem16, &Cons::m_nItem17, &Cons::m_nItem18,
             &Cons::m_nItem19, &Cons::m_nItem20, &Cons::m_nItem21, &Cons::m_nItem22, &Cons::m_nItem23, &Cons::m_nItem24,
             &Cons::m_nItem29, &Cons::m_nItem30, &Cons::m_nItem31, &Cons::m_nItem34, &Cons::m_nItem35},
            base + 1);
    cons.m_vecItem25 = TextList(base + 25, 2);
    cons.m_vecItem26 = TextList(base + 26, 1);
    cons.m_vecItem27 = TextList(base + 27, 3);
    cons.m_ViewSetting = FilledView(base + 28);
    cons.m_mapItem32 = NumberMap(base + 32);
    cons.m_mapItem33 = {{SettingText("主梁", base), TextList(base + 33, 2)}};
    return cons;
}

Earth FilledEarth(int base) {
    Earth earth;
    Counted(earth, {&Earth::m_nItem01, &Earth::m_nItem02, &Earth::m_nItem03, &Earth::m_nItem04, &Earth::m_nItem05,
                    &Earth::m_nItem06, &Earth::m_nItem07, &Earth::m_nItem08, &Earth::m_nItem09, &Earth::m_nItem10,
                    &Earth::m_nItem11, &Earth::m_nItem12, &Earth::m_nItem13, &Earth::m_nItem14, &Earth::m_nItem15,
                    &Earth::m_nItem16, &Earth::m_nItem17, &Earth::m_nItem21, &Earth::m_nItem22, &Earth::m_nItem23,
                    &Earth::m_nItem24, &Earth::m_nItem27},
            base + 1);
    earth.m_vecItem18 = TextList(base + 18, 2);
    earth.m_strItem19 = SettingText("地震", base);
    earth.m_ViewSetting = FilledView(base + 20);
    earth.m_mapItem25 = NumberMap(base + 25);
    earth.m_mapItem26 = NumberMap(base + 26);
    return earth;
}

Impact FilledImpact(int base) {
    Impact impact;
    Counted(impact,
            {&Impact::m_nItem01, &Impact::m_nItem02, &Impact::m_nItem03, &Impact::m_nItem04, &Impact::m_nItem05,
             &Impact::m_nItem06, &Impact::m_nItem07, &Impact::m_nItem08, &Impact::m_nItem09, &Impact::m_nItem10,
             &Impact::m_nItem13, &Impact::m_nItem14, &Impact::m_nItem17},
            base + 1);
    impact.m_vecItem11 = TextList(base + 11, 2);
    impact.m_ViewSetting = FilledView(base + 12);
    impact.m_mapItem15 = NumberMap(base + 15);
    impact.m_mapItem16 = NumberMap(base + 16);
    return impact;
}

Oper FilledOper(int base) {
    Oper oper;
    Counted(oper,
            {&Oper::m_nItem01, &Oper::m_nItem02, &Oper::m_nItem03, &Oper::m_nItem04, &Oper::m_nItem05, &Oper::m_nItem06,
             &Oper::m_nItem07, &Oper::m_nItem08, &Oper::m_nItem09, &Oper::m_nItem10, &Oper::m_nItem11, &Oper::m_nItem12,
             &Oper::m_nItem13, &Oper::m_nItem14, &Oper::m_nItem15, &Oper::m_nItem16, &Oper::m_nItem17, &Oper::m_nItem18,
             &Oper::m_nItem19, &Oper::m_nItem20, &Oper::m_nItem21, &Oper::m_nItem22, &Oper::m_nItem23, &Oper::m_nItem24,
             &Oper::m_nItem25, &Oper::m_nItem26, &Oper::m_nItem32, &Oper::m_nItem33, &Oper::m_nItem34, &Oper::m_nItem38,
             &Oper::m_nItem42},
            base + 1);
    oper.m_vecItem27 = TextList(base + 27, 2);
    FillTexts(oper, {&Oper::m_strItem28, &Oper::m_strItem29, &Oper::m_strItem31}, base + 28);
    oper.m_vecItem30 = TextList(base + 30, 2);
    oper.m_vecItem35 = TextList(base + 35, 1);
    oper.m_vecItem36 = TextList(base + 36, 2);
    oper.m_vecItem37 = TextList(base + 37, 2);
    oper.m_mapItem39 = NumberMap(base + 39);
    oper.m_mapItem40 = NumberMap(base + 40);
    oper.m_ViewSetting = FilledView(base + 41);
    return oper;
}

OverLoad FilledOverLoad(int base) {
    OverLoad overLoad;
    Counted(
        overLoad,
        {&OverLoad::m_nItem01, &OverLoad::m_nItem02, &OverLoad::m_nItem03, &OverLoad::m_nItem04, &OverLoad::m_nItem05,
         &OverLoad::m_nItem06, &OverLoad::m_nItem07, &OverLoad::m_nItem08, &OverLoad::m_nItem09, &OverLoad::m_nItem10,
         &OverLoad::m_nItem11, &OverLoad::m_nItem12, &OverLoad::m_nItem18, &OverLoad::m_nItem19, &OverLoad::m_nItem22},
        base + 1);
    overLoad.m_vecItem13 = TextList(base + 13, 2);
    FillTexts(overLoad, {&OverLoad::m_strItem14, &OverLoad::m_strItem15, &OverLoad::m_strItem16}, base + 14);
    overLoad.m_ViewSetting = FilledView(base + 17);
    overLoad.m_mapItem20 = NumberMap(base + 20);
    overLoad.m_mapItem21 = NumberMap(base + 21);
    return overLoad;
}

Stage FilledStage(int base) {
    Stage stage;
    Counted(stage, {&Stage::m_nItem01,  &Stage::m_nItem03,  &Stage::m_nItem05,  &Stage::m_nItem06,  &Stage::m_nItem07,
                    &Stage::m_nItem08,  &Stage::m_nItem10,  &Stage::m_nItem11,  &Stage::m_nItem12,  &Stage::m_nItem13,
                    &Stage::m_nItem14,  &Stage::m_nItem15,  &Stage::m_nItem16,  &Stage::m_nItem17,  &Stage::m_nItem18,
                    &Stage::m_nItem19,  &Stage::m_nItem24,  &Stage::m_nItem25,  &Stage::m_nItem26,  &Stage::m_nItem27,
                    &Stage::m_nItem28,  &Stage::m_nItem29,  &Stage::m_nItem30,  &Stage::m_nItem33,  &Stage::m_nItem34,
                    &Stage::m_nItem50,  &Stage::m_nItem60,  &Stage::m_nItem63,  &Stage::m_nItem64,  &Stage::m_nItem65,
                    &Stage::m_nItem66,  &Stage::m_nItem69,  &Stage::m_nItem70,  &Stage::m_nItem71,  &Stage::m_nItem72,
                    &Stage::m_nItem78,  &Stage::m_nItem79,  &Stage::m_nItem80,  &Stage::m_nItem81,  &Stage::m_nItem82,
                    &Stage::m_nItem83,  &Stage::m_nItem84,  &Stage::m_nItem85,  &Stage::m_nItem87,  &Stage::m_nItem88,
                    &Stage::m_nItem92,  &Stage::m_nItem93,  &Stage::m_nItem95,  &Stage::m_nItem96,  &Stage::m_nItem97,
                    &Stage::m_nItem99,  &Stage::m_nItem100, &Stage::m_nItem103, &Stage::m_nItem104, &Stage::m_nItem109,
                    &Stage::m_nItem110, &Stage::m_nItem115, &Stage::m_nItem117, &Stage::m_nItem118, &Stage::m_nItem120,
                    &Stage::m_nItem121},
            base + 1);
    Counted(stage, {&Stage::m_dItem02,  &Stage::m_dItem04,  &Stage::m_dItem20,  &Stage::m_dItem21,  &Stage::m_dItem22,
                    &Stage::m_dItem23,  &Stage::m_dItem31,  &Stage::m_dItem32,  &Stage::m_dItem35,  &Stage::m_dItem36,
                    &Stage::m_dItem37,  &Stage::m_dItem38,  &Stage::m_dItem39,  &Stage::m_dItem40,  &Stage::m_dItem41,
                    &Stage::m_dItem42,  &Stage::m_dItem43,  &Stage::m_dItem44,  &Stage::m_dItem45,  &Stage::m_dItem46,
                    &Stage::m_dItem47,  &Stage::m_dItem48,  &Stage::m_dItem51,  &Stage::m_dItem52,  &Stage::m_dItem53,
                    &Stage::m_dItem54,  &Stage::m_dItem55,  &Stage::m_dItem56,  &Stage::m_dItem57,  &Stage::m_dItem58,
                    &Stage::m_dItem61,  &Stage::m_dItem62,  &Stage::m_dItem67,  &Stage::m_dItem68,  &Stage::m_dItem73,
                    &Stage::m_dItem74,  &Stage::m_dItem75,  &Stage::m_dItem76,  &Stage::m_dItem77,  &Stage::m_dItem86,
                    &Stage::m_dItem89,  &Stage::m_dItem90,  &Stage::m_dItem91,  &Stage::m_dItem94,  &Stage::m_dItem98,
                    &Stage::m_dItem101, &Stage::m_dItem102, &Stage::m_dItem105, &Stage::m_dItem106, &Stage::m_dItem107,
                    &Stage::m_dItem108, &Stage::m_dItem111, &Stage::m_dItem112, &Stage::m_dItem113, &Stage::m_dItem114,
                    &Stage::m_dItem116, &Stage::m_dItem119, &Stage::m_dItem122},
            base + 0.5);
    FillTexts(stage, {&Stage::m_strItem09, &Stage::m_strItem49, &Stage::m_strItem59}, base);
    return stage;
}

CycleTab FilledCycleTab(int base) {
    CycleTab tab;
    FillTexts(tab,
              {&CycleTab::m_strText1, &CycleTab::m_strText2, &CycleTab::m_strText3, &CycleTab::m_strText4,
               &CycleTab::m_strText5, &CycleTab::m_strText6},
              base);
    tab.m_nValue = base + 7;
    return tab;
}

CycleDialog FilledCycleDialog(int base) {
    CycleDialog dialog;
    FillTexts(dialog,
              {&CycleDialog::m_strText1, &CycleDialog::m_strText2, &CycleDialog::m_strText3,
               &CycleDialog::m_strText4},
              base);
    dialog.m_nValue = base + 5;
    dialog.m_vecTab = {FilledCycleTab(base + 10), FilledCycleTab(base + 20)};
    return dialog;
}

CycleRow FilledCycleRow(int base) {
    CycleRow row;
    FillTexts(row,
              {&CycleRow::m_strItem01, &CycleRow::m_strItem02, &CycleRow::m_strItem03, &CycleRow::m_strItem04,
               &CycleRow::m_strItem05, &CycleRow::m_strItem06},
              base);
    return row;
}

CycleInputs FilledCycleInputs(int base) {
    CycleInputs inputs;
    FillTexts(inputs,
              {&CycleInputs::m_strItem01, &CycleInputs::m_strItem02, &CycleInputs::m_strItem03,
               &CycleInputs::m_strItem04},
              base);
    inputs.m_nItem06 = base + 6;
    inputs.m_vecTab = {FilledCycleRow(base + 10), FilledCycleRow(base + 20)};
    return inputs;
}

// ---- Older versions --------------------------------------------------------

// The archive of a list of texts and of a map from text to a list of ints.
Bytes ListBytes(const std::vector<CString>& texts) {
    ByteBuilder bytes;
    bytes.Int32(static_cast<int>(texts.size()));
    for (const CString& text : texts) bytes.Text(text.GetString());
    return bytes;
}

Bytes MapBytes(const std::map<CString, std::vector<int>>& entries) {
    ByteBuilder bytes;
    bytes.Int32(static_cast<int>(entries.size()));
    for (const auto& [key, values] : entries) {
        bytes.Text(key.GetString()).Int32(static_cast<int>(values.size()));
        for (int value : values) bytes.Int32(value);
    }
    return bytes;
}

Bytes MapBytes(const std::map<CString, std::vector<CString>>& entries) {
    ByteBuilder bytes;
    bytes.Int32(static_cast<int>(entries.size()));
    for (const auto& [key, values] : entries) bytes.Text(key.GetString()).Append(ListBytes(values));
    return bytes;
}

Bytes AsVersion(Bytes bytes, int version) {
    bytes.replace(0, 4, ByteBuilder().Int32(version).bytes());
    return bytes;
}

// The older versions of a record whose versions each added fields at its
// end, from version 1 to the one before the newest, one after another: the
// newest bytes numbered as the version, less what later versions added.
// added[i] is the number of bytes that version i + 2 added.
Bytes OlderVersions(const Bytes& newest, const std::vector<size_t>& added) {
    Bytes older;
    for (size_t version = 1; version <= added.size(); ++version) {
        size_t later = 0;
        for (size_t i = version - 1; i < added.size(); ++i) later += added[i];
        older += AsVersion(newest.substr(0, newest.size() - later), static_cast<int>(version));
    }
    return older;
}

template <class Record>
Bytes Archive(Record record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

// The older versions kept under stem-older.archive, each read into a copy
// of held; what they leave is stored at the newest version, one after
// another, and kept under stem-older-read.archive.
template <class Record>
void ExpectOlderVersions(const std::string& stem, const Bytes& older, const Record& held, size_t count) {
    golden_files::ExpectGoldenBytes(stem + "-older.archive", older);
    const Bytes kept = golden_files::Golden(stem + "-older.archive");
    std::vector<Record> read(count, held);
    EXPECT_EQ(LoadBytes(kept,
                        [&](CArchive& ar) {
                            for (Record& record : read) record.Serialize(ar);
                        }),
              0u)
        << stem << ": bytes left unread";
    golden_files::ExpectGoldenBytes(stem + "-older-read.archive", StoreBytes([&](CArchive& ar) {
                                        for (Record& record : read) record.Serialize(ar);
                                    }));
}

constexpr size_t kInt = 4;

TEST(StageSettingsGolden, ArchivesAsWrittenBefore) {
    View view = FilledView(kGolden);
    golden_files::ExpectArchiveGolden("stagesettings/view.archive", view);
    Cons cons = FilledCons(kGolden);
    golden_files::ExpectArchiveGolden("stagesettings/cons.archive", cons);
    Earth earth = FilledEarth(kGolden);
    golden_files::ExpectArchiveGolden("stagesettings/earth.archive", earth);
    Impact impact = FilledImpact(kGolden);
    golden_files::ExpectArchiveGolden("stagesettings/impact.archive", impact);
    Oper oper = FilledOper(kGolden);
    golden_files::ExpectArchiveGolden("stagesettings/oper.archive", oper);
    OverLoad overLoad = FilledOverLoad(kGolden);
    golden_files::ExpectArchiveGolden("stagesettings/overload.archive", overLoad);
    Stage stage = FilledStage(kGolden);
    golden_files::ExpectArchiveGolden("stagesettings/stage.archive", stage);
    CycleDialog dialog = FilledCycleDialog(kGolden);
    golden_files::ExpectArchiveGolden("stagesettings/cycledialog.archive", dialog);
    CycleInputs inputs = FilledCycleInputs(kGolden);
    golden_files::ExpectArchiveGolden("stagesettings/cycleinputs.archive", inputs);
}

template <class Record>
Record ReadKept(const std::string& name) {
    Record back;
    EXPECT_EQ(LoadBytes(golden_files::Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u) << name;
    return back;
}

// Every member read back, by the records' whole equality; the working list
// of the operation stage is the one member no archive holds.
TEST(StageSettingsGolden, ArchivesReadBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    EXPECT_TRUE(ReadKept<View>("stagesettings/view.archive") == FilledView(kGolden));
    EXPECT_TRUE(ReadKept<Cons>("stagesettings/cons.archive") == FilledCons(kGolden));
    EXPECT_TRUE(ReadKept<Earth>("stagesettings/earth.archive") == FilledEarth(kGolden));
    EXPECT_TRUE(ReadKept<Impact>("stagesettings/impact.archive") == FilledImpact(kGolden));
    EXPECT_TRUE(ReadKept<OverLoad>("stagesettings/overload.archive") == FilledOverLoad(kGolden));
    EXPECT_TRUE(ReadKept<Stage>("stagesettings/stage.archive") == FilledStage(kGolden));
    EXPECT_TRUE(ReadKept<CycleInputs>("stagesettings/cycleinputs.archive") == FilledCycleInputs(kGolden));
    Oper oper = ReadKept<Oper>("stagesettings/oper.archive");
    EXPECT_TRUE(oper.m_vecItem37.empty());
    oper.m_vecItem37 = FilledOper(kGolden).m_vecItem37;
    EXPECT_TRUE(oper == FilledOper(kGolden));
}

// An archive cut short within its last field raises the archive's error and
// leaves the record as it was.
TEST(StageSettingsGolden, ACutArchiveLeavesTheRecordAsItWas) {
    if (golden_files::Writing()) GTEST_SKIP();
    const auto expectKept = [](const std::string& name, const auto& held) {
        const Bytes kept = golden_files::Golden(name);
        auto read = held;
        EXPECT_TRUE(RaisesArchiveError(kept.substr(0, kept.size() - 2), [&](CArchive& ar) { read.Serialize(ar); }))
            << name;
        EXPECT_TRUE(read == held) << name;
    };
    expectKept("stagesettings/view.archive", FilledView(kHeld));
    expectKept("stagesettings/cons.archive", FilledCons(kHeld));
    expectKept("stagesettings/earth.archive", FilledEarth(kHeld));
    expectKept("stagesettings/impact.archive", FilledImpact(kHeld));
    expectKept("stagesettings/oper.archive", FilledOper(kHeld));
    expectKept("stagesettings/overload.archive", FilledOverLoad(kHeld));
    expectKept("stagesettings/stage.archive", FilledStage(kHeld));
}

TEST(StageSettingsGolden, OlderVersionsReadAsBefore) {
    const View view = FilledView(kGolden);
    // Version 1 of the view ends before its text.
    const Bytes viewBytes = Archive(view);
    ExpectOlderVersions("stagesettings/view",
                        AsVersion(viewBytes.substr(0, viewBytes.size() - 1 - view.m_strItem07.GetLength()), 1),
                        FilledView(kHeld), 1);

    const Cons cons = FilledCons(kGolden);
    // Versions 2 to 7 added members 29 and 30, 31, the two maps, 34, 35 and
    // nothing (an older version reads member 30 as 0).
    ExpectOlderVersions(
        "stagesettings/cons",
        OlderVersions(
            Archive(cons),
            {2 * kInt, kInt, MapBytes(cons.m_mapItem32).size() + MapBytes(cons.m_mapItem33).size(), kInt, kInt, 0}),
        FilledCons(kHeld), 6);

    const Earth earth = FilledEarth(kGolden);
    // Versions 2 to 5 added members 21 and 22, the two maps, 27, 24 and 23.
    ExpectOlderVersions(
        "stagesettings/earth",
        OlderVersions(
            Archive(earth),
            {2 * kInt, MapBytes(earth.m_mapItem25).size() + MapBytes(earth.m_mapItem26).size(), kInt, 2 * kInt}),
        FilledEarth(kHeld), 4);

    const Impact impact = FilledImpact(kGolden);
    // Versions 2 to 4 added members 13 and 14, the two maps and 17.
    ExpectOlderVersions(
        "stagesettings/impact",
        OlderVersions(Archive(impact),
                      {2 * kInt, MapBytes(impact.m_mapItem15).size() + MapBytes(impact.m_mapItem16).size(), kInt}),
        FilledImpact(kHeld), 3);

    const Oper oper = FilledOper(kGolden);
    // Versions 2 to 6 added member 38, the two maps, 42, the six members 16,
    // 17, 18, 22, 23 and 24, and list 30.
    ExpectOlderVersions(
        "stagesettings/oper",
        OlderVersions(Archive(oper), {kInt, MapBytes(oper.m_mapItem39).size() + MapBytes(oper.m_mapItem40).size(), kInt,
                                      6 * kInt, ListBytes(oper.m_vecItem30).size()}),
        FilledOper(kHeld), 5);

    const OverLoad overLoad = FilledOverLoad(kGolden);
    // Versions 2 to 4 added members 18 and 19, the two maps and 22.
    ExpectOlderVersions(
        "stagesettings/overload",
        OlderVersions(Archive(overLoad),
                      {2 * kInt, MapBytes(overLoad.m_mapItem20).size() + MapBytes(overLoad.m_mapItem21).size(), kInt}),
        FilledOverLoad(kHeld), 3);

    // Version 1 of the stage settings lacks member 08, which sits after the
    // version and members 01 to 05 (int, double, int, double, int).
    Bytes stageBytes = AsVersion(Archive(FilledStage(kGolden)), 1);
    stageBytes.erase(kInt + 3 * kInt + 2 * 8, kInt);
    ExpectOlderVersions("stagesettings/stage", stageBytes, FilledStage(kHeld), 1);

    // Version 1 of a cycle tab lacks its number, which follows the version
    // and the first text; version 1 of the remembered inputs lacks theirs,
    // which follows the version and the four texts.
    const CycleTab tab = FilledCycleTab(kGolden);
    Bytes tabBytes = AsVersion(Archive(tab), 1);
    tabBytes.erase(kInt + 1 + tab.m_strText1.GetLength(), kInt);
    ExpectOlderVersions("stagesettings/cycletab", tabBytes, FilledCycleTab(kHeld), 1);
    const CycleInputs inputs = FilledCycleInputs(kGolden);
    Bytes inputBytes = AsVersion(Archive(inputs), 1);
    size_t textsEnd = kInt;
    for (const CString* text : {&inputs.m_strItem01, &inputs.m_strItem02, &inputs.m_strItem03, &inputs.m_strItem04})
        textsEnd += 1 + text->GetLength();
    inputBytes.erase(textsEnd, kInt);
    ExpectOlderVersions("stagesettings/cycleinputs", inputBytes, FilledCycleInputs(kHeld), 1);
}

}  // namespace
