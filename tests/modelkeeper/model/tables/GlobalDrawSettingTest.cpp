// The project's draw settings and the stage and cycle-dialog settings they
// hold: versions, the keyed map, copying and refused versions.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "modelkeeper/model/tables/CVNM_GlobalDrawSetting.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

// The leading object header of a model object without interchange object.
constexpr size_t kDrawSettingHeaderSize = 21;

Bytes DrawSettingWithInt32At(Bytes bytes, size_t offset, int value) {
    bytes.replace(offset, 4, ByteBuilder().Int32(value).bytes());
    return bytes;
}

template <class Record>
Bytes RecordBytes(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

template <class Record>
void LoadRecord(const Bytes& bytes, Record& record) {
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { record.Serialize(ar); }), 0u);
}

CVND_ConsStageCycleDlg_Setting CycleDialog(const char* title, int number) {
    CVND_ConsStageCycleDlg_Setting setting;
    setting.m_strItem01 = title;
    setting.m_strItem04 = "第四";
    setting.m_nItem06 = number;
    CVND_ConsStageCycleTab_Setting row;
    row.m_strItem01 = "1号块";
    row.m_strItem06 = "张拉";
    setting.m_vecTab = {row, CVND_ConsStageCycleTab_Setting()};
    return setting;
}

// A settings object with a value off its default in each of its parts.
void FillSettings(CVNM_GlobalDrawSetting& setting) {
    setting.SetName("绘图设置");
    setting.m_Data.m_nValue[21] = 7;
    setting.m_Data.m_strTail = "尾";
    setting.m_StageSetting.m_nItem08 = 12;
    setting.m_StageSetting.m_strItem59 = "等比例";
    setting.m_StageSetting.m_dItem122 = 2.5;
    setting.m_ConsStageSetting.m_vecItem25 = {"阶段1", "阶段2"};
    setting.m_ConsStageSetting.m_mapItem32["主梁"] = {1, 2, 3};
    setting.m_ConsStageSetting.m_mapItem33["主梁"] = {"甲", "乙"};
    setting.m_ConsStageSetting.m_nItem35 = 9;
    setting.m_ConsStageSetting.m_ViewSetting.m_dMatrix[3][1] = 1.25;
    setting.m_ConsStageSetting.m_ViewSetting.m_strItem07 = "视图";
    setting.m_OperStageSetting.m_vecItem30 = {"汽车"};
    setting.m_OperStageSetting.m_nItem22 = 4;
    setting.m_OperStageSetting.m_mapItem40["墩"] = {5};
    setting.m_EarthStageSetting.m_nItem23 = 3;
    setting.m_EarthStageSetting.m_nItem24 = 8;
    setting.m_EarthStageSetting.m_mapItem26["桩"] = {6};
    setting.m_ImpactStageSetting.m_nItem17 = 2;
    setting.m_OverLoadStageSetting.m_strItem16 = "横向加载";
    setting.m_OverLoadStageSetting.m_mapItem21["梁"] = {7, 8};
    setting.m_ConsStageCycleDlgSetting = CycleDialog("循环", 3);
    setting.m_mapConsStageCycleDlgSetting["甲"] = CycleDialog("甲", 1);
    setting.m_mapConsStageCycleDlgSetting["乙"] = CycleDialog("乙", 2);
}

void ExpectSameStageSettings(const CVNM_GlobalDrawSetting& back, const CVNM_GlobalDrawSetting& setting) {
    EXPECT_EQ(back.GetName(), setting.GetName());
    EXPECT_TRUE(back.m_Data == setting.m_Data);
    EXPECT_TRUE(back.m_StageSetting == setting.m_StageSetting);
    EXPECT_TRUE(back.m_ConsStageSetting == setting.m_ConsStageSetting);
    EXPECT_TRUE(back.m_OperStageSetting == setting.m_OperStageSetting);
    EXPECT_TRUE(back.m_EarthStageSetting == setting.m_EarthStageSetting);
    EXPECT_TRUE(back.m_ImpactStageSetting == setting.m_ImpactStageSetting);
    EXPECT_TRUE(back.m_OverLoadStageSetting == setting.m_OverLoadStageSetting);
}

}  // namespace

TEST(GlobalDrawSetting, EveryPartSurvivesTheArchive) {
    CVNM_GlobalDrawSetting setting;
    FillSettings(setting);
    const Bytes bytes = RecordBytes(setting);
    EXPECT_EQ(bytes.substr(kDrawSettingHeaderSize, 4), ByteBuilder().Int32(3).bytes());
    CVNM_GlobalDrawSetting back;
    LoadRecord(bytes, back);
    ExpectSameStageSettings(back, setting);
    EXPECT_TRUE(back.m_ConsStageCycleDlgSetting == setting.m_ConsStageCycleDlgSetting);
    EXPECT_TRUE(back.m_mapConsStageCycleDlgSetting == setting.m_mapConsStageCycleDlgSetting);
}

TEST(GlobalDrawSetting, EarlierVersionsEndBeforeTheCycleDialogSettings) {
    CVNM_GlobalDrawSetting setting;
    FillSettings(setting);
    setting.m_mapConsStageCycleDlgSetting.clear();
    const Bytes whole = RecordBytes(setting);
    const size_t dialogSize = RecordBytes(setting.m_ConsStageCycleDlgSetting).size();
    const size_t mapSize = 4;  // the count of the empty map
    const struct {
        int version;
        size_t cut;
        bool dialogRead;
    } cases[] = {{2, mapSize, true}, {1, mapSize + dialogSize, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Bytes bytes = DrawSettingWithInt32At(whole, kDrawSettingHeaderSize, c.version);
        bytes.resize(bytes.size() - c.cut);
        CVNM_GlobalDrawSetting back;
        back.m_mapConsStageCycleDlgSetting["留"] = CycleDialog("留", 5);
        LoadRecord(bytes, back);
        ExpectSameStageSettings(back, setting);
        EXPECT_EQ(back.m_ConsStageCycleDlgSetting == setting.m_ConsStageCycleDlgSetting, c.dialogRead);
        EXPECT_EQ(back.m_mapConsStageCycleDlgSetting.count("留"), 1u) << "a version without the map keeps it";
    }
}

TEST(GlobalDrawSetting, ARepeatedKeyOfTheCycleDialogMapKeepsTheLaterRecord) {
    CVNM_GlobalDrawSetting setting;
    setting.m_mapConsStageCycleDlgSetting["甲"] = CycleDialog("甲", 1);
    Bytes bytes = RecordBytes(setting);
    // The one entry again, under the same key with another number.
    CVND_ConsStageCycleDlg_Setting later = CycleDialog("甲", 2);
    const Bytes entry = ByteBuilder().Text("甲").Append(RecordBytes(later));
    const size_t countAt = bytes.size() - entry.size() - 4;
    bytes = DrawSettingWithInt32At(bytes, countAt, 2) + entry;
    CVNM_GlobalDrawSetting back;
    LoadRecord(bytes, back);
    ASSERT_EQ(back.m_mapConsStageCycleDlgSetting.size(), 1u);
    EXPECT_EQ(back.m_mapConsStageCycleDlgSetting["甲"].m_nItem06, 2);
}

TEST(GlobalDrawSetting, CopyTakesTheStageSettingsButNotTheCycleDialogSettings) {
    CVNM_GlobalDrawSetting source;
    FillSettings(source);
    CVNM_GlobalDrawSetting target;
    target.m_mapConsStageCycleDlgSetting["留"] = CycleDialog("留", 5);
    target.Copy(source);
    ExpectSameStageSettings(target, source);
    EXPECT_TRUE(target.m_ConsStageCycleDlgSetting == CVND_ConsStageCycleDlg_Setting());
    ASSERT_EQ(target.m_mapConsStageCycleDlgSetting.size(), 1u);
    EXPECT_EQ(target.m_mapConsStageCycleDlgSetting.begin()->first, "留");
}

TEST(GlobalDrawSetting, UnknownVersionsRaiseTheArchiveError) {
    CVNM_GlobalDrawSetting setting;
    GlobalDrawSettingData data;
    CVND_StageSetting stage;
    CVND_ConsStageCycleTab_Setting row;
    CVND_ConsStageCycleDlg_Setting dialog;
    const struct {
        const char* what;
        Bytes bytes;
        std::function<void(CArchive&)> read;
    } cases[] = {
        {"draw settings 0", DrawSettingWithInt32At(RecordBytes(setting), kDrawSettingHeaderSize, 0), [&](CArchive& ar) { setting.Serialize(ar); }},
        {"draw settings 4", DrawSettingWithInt32At(RecordBytes(setting), kDrawSettingHeaderSize, 4), [&](CArchive& ar) { setting.Serialize(ar); }},
        {"drawing values 3", DrawSettingWithInt32At(RecordBytes(data), 0, 3), [&](CArchive& ar) { data.Serialize(ar); }},
        {"stage settings 3", DrawSettingWithInt32At(RecordBytes(stage), 0, 3), [&](CArchive& ar) { stage.Serialize(ar); }},
        {"cycle row 2", DrawSettingWithInt32At(RecordBytes(row), 0, 2), [&](CArchive& ar) { row.Serialize(ar); }},
        {"cycle dialog 3", DrawSettingWithInt32At(RecordBytes(dialog), 0, 3), [&](CArchive& ar) { dialog.Serialize(ar); }},
    };
    for (const auto& c : cases) EXPECT_TRUE(RaisesArchiveError(c.bytes, c.read)) << c.what;
}

TEST(GlobalDrawSettingData, VersionOneLeavesItemTwentyOneOfTheValues) {
    GlobalDrawSettingData data;
    data.m_nValue[21] = 5;
    data.m_nValue[22] = 9;
    Bytes bytes = DrawSettingWithInt32At(RecordBytes(data), 0, 1);
    // Item 21 sits after the text, the head values, the head flag and the
    // values 0 to 10 and 12 to 20.
    const size_t item21 = 4 + 1 + 6 * 4 + 1 + 11 * 4 + 9 * 4;
    bytes.erase(item21, 4);
    GlobalDrawSettingData back;
    LoadRecord(bytes, back);
    EXPECT_EQ(back.m_nValue[21], 0);
    EXPECT_EQ(back.m_nValue[22], 9);
}

TEST(StageSettings, OlderVersionsReadWhatTheyHold) {
    // Version 1 of the stage settings lacks member 08, stored after 05.
    CVND_StageSetting stage;
    stage.m_nItem08 = 17;
    stage.m_nItem06 = 33;
    Bytes stageBytes = DrawSettingWithInt32At(RecordBytes(stage), 0, 1);
    stageBytes.erase(4 + 4 + 8 + 4 + 8 + 4, 4);
    CVND_StageSetting stageBack;
    LoadRecord(stageBytes, stageBack);
    EXPECT_EQ(stageBack.m_nItem08, 240);
    EXPECT_EQ(stageBack.m_nItem06, 33);

    // A construction-stage setting of version 6 holds what version 7 holds,
    // but its member 30 is read as 0.
    CVND_ConsStage_Setting cons;
    cons.m_nItem30 = 1;
    cons.m_nItem34 = 4;
    const Bytes consBytes = DrawSettingWithInt32At(RecordBytes(cons), 0, 6);
    CVND_ConsStage_Setting consBack;
    LoadRecord(consBytes, consBack);
    EXPECT_EQ(consBack.m_nItem30, 0);
    EXPECT_EQ(consBack.m_nItem34, 4);

    // An earthquake-stage setting of version 2 empties the maps it lacks.
    CVND_EarthStage_Setting earth;
    earth.m_nItem22 = 6;
    Bytes earthBytes = DrawSettingWithInt32At(RecordBytes(earth), 0, 2);
    earthBytes.resize(earthBytes.size() - 5 * 4);
    CVND_EarthStage_Setting earthBack;
    earthBack.m_mapItem25["留"] = {1};
    LoadRecord(earthBytes, earthBack);
    EXPECT_TRUE(earthBack.m_mapItem25.empty());
    EXPECT_EQ(earthBack.m_nItem27, 0);
    EXPECT_EQ(earthBack.m_nItem22, 6);

    // A view of version 1 has no text.
    CVND_ConsStage_ViewSetting view;
    view.m_nItem06 = 2;
    Bytes viewBytes = DrawSettingWithInt32At(RecordBytes(view), 0, 1);
    viewBytes.resize(viewBytes.size() - 1);
    CVND_ConsStage_ViewSetting viewBack;
    LoadRecord(viewBytes, viewBack);
    EXPECT_EQ(viewBack.m_nItem06, 2);
    EXPECT_TRUE(viewBack.m_strItem07.IsEmpty());
}

TEST(StageSettings, TheWorkingListOfTheOperationStageIsNotStored) {
    CVND_OperStage_Setting oper;
    oper.m_nItem16 = 2;
    oper.m_strItem29 = "二";
    oper.m_vecItem30 = {"三"};
    oper.m_vecItem37 = {"工作"};
    const CVND_OperStage_Setting back = ArchiveRoundTrip<CVND_OperStage_Setting>(
        oper, [](CVND_OperStage_Setting& record, CArchive& ar) { record.Serialize(ar); });
    EXPECT_TRUE(back.m_vecItem37.empty());
    oper.m_vecItem37.clear();
    EXPECT_TRUE(back == oper);
}

TEST(StageSettings, ACycleRowOfBlanksIsEmpty) {
    const struct {
        const char* text;
        bool empty;
    } cases[] = {{"", true}, {"  \t ", true}, {" 甲 ", false}, {"x", false}};
    for (const auto& c : cases) {
        CVND_ConsStageCycleTab_Setting row;
        row.m_strItem04 = c.text;
        EXPECT_EQ(row.IsEmpty(), c.empty) << c.text;
        EXPECT_EQ(row.m_strItem04, c.text);
    }
}

TEST(StageSettings, AListCountAboveAMillionRaisesTheArchiveError) {
    CVND_ImpactStage_Setting impact;
    // The list follows the version and ten ints.
    const Bytes bytes = DrawSettingWithInt32At(RecordBytes(impact), 4 + 10 * 4, 1000001);
    EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { impact.Serialize(ar); }));
}
