// The operation stage: its stored and JSON forms, the bidirectional split
// and grouped load lists, the live-load queries, the load checks and the
// upkeep of its component references.
#include <memory>
#include <unordered_map>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/loads/liveload/CVND_DeckTransLine.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "modelkeeper/stage/construction/StageLoadGroups.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/models/GirderModel.h"

namespace {

// Sets the name and Fy and leaves the rest at their defaults, so loads built here differ in
// nothing but those two values unless a test changes more.
CVND_Concload OperStageConcload(const char* name, double fy) {
    CVND_Concload load;
    load.m_strName = name;
    load.m_Fy = fy;
    return load;
}

// Names its component by text only. Tests that compare component ids call RebuildNodeSetInfo
// first, which looks the id up from the name.
CVND_Position OperStagePosition(const char* component, const char* node) {
    CVND_Position position;
    position.SetExpression(component, "", node, 0, "0", "0", "0");
    return position;
}

// The ends sit on nodes 1 and 2, so a load with the same component at both ends still has two
// distinct positions. CheckLoadName reports a load whose ends coincide.
CVND_LinearLoad OperStageLinear(const char* name, const char* start, const char* end) {
    CVND_LinearLoad load;
    load.m_strName = name;
    load.m_strLoadType = "风荷载";
    load.m_StartPos = OperStagePosition(start, "1");
    load.m_EndPos = OperStagePosition(end, "2");
    return load;
}

TEST(OperStage, BidirectionalLoadsSplitOnACopyIntoTheirTwoDirections) {
    CVND_OperStage stage;
    stage.m_vecConcload = {OperStageConcload("风", 10), OperStageConcload("风", 20), OperStageConcload("X", 5)};
    // The second name matches no load and must add nothing: three loads plus two reversed copies
    // give five.
    stage.m_vecBidirLoadName = {"风", "无此荷载"};
    const CVND_OperStage stored = stage;

    // BuildBidirLoad changes the stage it is called on, so the split runs on a copy and the stored
    // lists stay as the user entered them.
    CVND_OperStage split = stage;
    split.BuildBidirLoad();
    // The originals keep their places and are renamed to the positive direction. Their copies,
    // with Fy negated, follow at the end in the same order. X is not in the name list and keeps
    // both its name and its value.
    const char* names[] = {"风_正向", "风_正向", "X", "风_负向", "风_负向"};
    const double fy[] = {10, 20, 5, -10, -20};
    ASSERT_EQ(split.m_vecConcload.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(split.m_vecConcload[i].m_strName, names[i]) << i;
        EXPECT_DOUBLE_EQ(split.m_vecConcload[i].m_Fy, fy[i]) << i;
    }

    // The grouping is asked of the unsplit stage, yet it returns the split names. Five loads fall
    // into three groups: the positive pair 10 and 20, X with 5, and the negative pair -10 and -20.
    // Groups stand in the order their names first appear.
    std::vector<ConcLinearUniLoad> groups;
    stage.GetConcLinearUniLoad(groups);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].m_strLoadName, "风_正向");
    EXPECT_EQ(groups[0].m_vecConc.size(), 2u);
    EXPECT_EQ(groups[2].m_strLoadName, "风_负向");
    EXPECT_DOUBLE_EQ(groups[2].m_vecConc[1].m_Fy, -20);
    {
        SCOPED_TRACE("the stored stage is never split");
        stored_forms::ExpectSameStoredForms(stored, stage);
    }

    // A linear load splits its start and end values.
    stage.m_vecLinearLoad = {OperStageLinear("风", "主梁", "主梁")};
    stage.m_vecLinearLoad[0].m_StartLoadValue = 2;
    stage.m_vecLinearLoad[0].m_EndLoadValue = 3;
    // This call splits the stage itself, so from here on it no longer equals the stored copy. The
    // reversed load is appended at index 1, with 2 and 3 turned into -2 and -3.
    stage.BuildBidirLoad();
    ASSERT_EQ(stage.m_vecLinearLoad.size(), 2u);
    EXPECT_DOUBLE_EQ(stage.m_vecLinearLoad[1].m_StartLoadValue, -2);
    EXPECT_DOUBLE_EQ(stage.m_vecLinearLoad[1].m_EndLoadValue, -3);
}

// Gives the storage tests values that differ from the defaults, so a field lost on the way shows
// up. The gradient temperatures, the influence surfaces and the vibration settings are left
// untouched, and the JSON test relies on that.
CVND_OperStage OperStageFilled() {
    CVND_OperStage stage;
    stage.m_General.m_dIncreTemp = 20;
    stage.m_vecConcload = {OperStageConcload("风", 10)};
    stage.m_vecLinearLoad = {OperStageLinear("L1", "主梁", "主梁")};
    stage.m_vecUniformLoad.emplace_back().m_strName = "U";
    stage.m_vecForcedDisplace.emplace_back().m_strName = "沉降";
    stage.m_vecZxLiveLoad.emplace_back().m_strName = "汽车";
    // The two numbers make up one lane; the archive and JSON tests both expect a single entry in
    // m_vecTransLane.
    stage.m_vecZxLiveLoad[0].SetTransLanes("0,3.75");
    stage.m_vecHxLiveLoad.emplace_back().m_dImpactFactor = 0.3;
    stage.m_Bucking.m_nModeNum = 4;
    // Must not be zero: the JSON test recognises the dropped overturning definition by reading 0
    // where 1 was set.
    stage.m_Overturning.m_nCheckMethod = 1;
    stage.m_vecConcurrentReaction.emplace_back().m_strName = "墩1";
    stage.m_vecConcurrentReaction[0].m_vecSupportName = {"A", "B"};
    stage.m_vecConcurrentReaction[0].m_vecSupportID = {3, 4};
    stage.m_vecBidirLoadName = {"风"};
    return stage;
}

TEST(OperStage, ArchivesOfBothVersionsReadWhatTheyHold) {
    CVND_OperStage stage = OperStageFilled();
    const CVND_OperStage back =
        ArchiveRoundTrip<CVND_OperStage>(stage, [](CVND_OperStage& s, CArchive& ar) { s.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(stage);
    EXPECT_EQ(back.m_vecBidirLoadName, std::vector<CString>{"风"});
    EXPECT_EQ(back.m_Overturning.m_nCheckMethod, 1);

    // Version 1 ends after the concurrent-reaction groups.
    stage.m_vecBidirLoadName.clear();
    Bytes bytes = StoreBytes([&](CArchive& ar) { stage.Serialize(ar); });
    // The stream opens with its version, so overwriting the first byte is enough to make the
    // reader take the version 1 path.
    bytes[0] = 1;
    // The name list was cleared before storing, so all it leaves at the end of the stream is its
    // four-byte count. Cutting that off gives the shorter layout; with names still in the list,
    // four bytes would not be enough.
    bytes.resize(bytes.size() - 4);
    CVND_OperStage old;
    // The name put in beforehand shows that reading version 1 leaves this list alone. A reader
    // that cleared it would fail the comparison below.
    old.m_vecBidirLoadName = {"保留"};
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_vecBidirLoadName, std::vector<CString>{"保留"});
    ASSERT_EQ(old.m_vecConcurrentReaction.size(), 1u);
    EXPECT_EQ(old.m_vecConcurrentReaction[0].m_vecSupportID, (std::vector<unsigned>{3, 4}));
    EXPECT_EQ(old.m_vecZxLiveLoad[0].m_vecTransLane.size(), 1u);
}

TEST(OperStage, AJsonRoundTripKeepsTheListsTheBucklingTheGroupsAndTheBidirectionalNames) {
    const CVND_OperStage stage = OperStageFilled();
    Json::Value value;
    stage.ToJsonValue(value);
    // On a non-const Json::Value, operator[] adds a null member when the key is absent, so this
    // holds for a missing key as well as for a stored null. The check for m_Overturning uses
    // isMember, which adds nothing and does tell the two apart.
    EXPECT_TRUE(value["m_vecGradientTemperature"].isNull());
    EXPECT_TRUE(value["m_vecInfluenceSurface"].isNull());
    EXPECT_FALSE(value.isMember("m_Overturning"));
    CVND_OperStage read;
    read.FromJsonValue(value);
    EXPECT_EQ(read.m_vecConcload.size(), 1u);
    EXPECT_EQ(read.m_vecLinearLoad.size(), 1u);
    EXPECT_EQ(read.m_vecUniformLoad.size(), 1u);
    EXPECT_EQ(read.m_vecForcedDisplace.size(), 1u);
    ASSERT_EQ(read.m_vecZxLiveLoad.size(), 1u);
    EXPECT_EQ(read.m_vecZxLiveLoad[0].m_vecTransLane.size(), 1u);
    ASSERT_EQ(read.m_vecHxLiveLoad.size(), 1u);
    EXPECT_DOUBLE_EQ(read.m_vecHxLiveLoad[0].m_dImpactFactor, 0.3);
    EXPECT_EQ(read.m_Bucking.m_nModeNum, 4);
    EXPECT_DOUBLE_EQ(read.m_General.m_dIncreTemp, 20);
    EXPECT_EQ(read.m_Overturning.m_nCheckMethod, 0) << "the overturning definition has no JSON form";
    // OperStageFilled never sets the vibration settings, so a default object is the expected value
    // here.
    stored_forms::ExpectSameStoredForms(CVND_Vibration(), read.m_Vibration);
    EXPECT_EQ(read.m_vecBidirLoadName, std::vector<CString>{"风"});
    ASSERT_EQ(read.m_vecConcurrentReaction.size(), 1u);
    stored_forms::ExpectSameStoredForms(stage.m_vecConcurrentReaction[0], read.m_vecConcurrentReaction[0]);

    // JSON written before the groups and names had keys keeps them as they are.
    value.removeMember("m_vecBidirLoadName");
    value.removeMember("m_vecConcurrentReaction");
    // Starts from a fresh stage, whose lists are empty, so leaving them as they are reads as empty
    // below.
    CVND_OperStage older;
    older.FromJsonValue(value);
    EXPECT_TRUE(older.m_vecBidirLoadName.empty());
    EXPECT_TRUE(older.m_vecConcurrentReaction.empty());
}

TEST(OperStage, SupportsSharingAnIdUnderDifferentNamesAreReportedOnce) {
    CapturingSink sink;
    CVND_OperStage stage;
    // Id 5 is used by B, then A, then B again, which is one conflict between two names. Id 6
    // repeats with the same name C, which is no conflict. Id 0 is shared by D and E and still
    // draws no report.
    const struct {
        const char* load;
        const char* support;
        unsigned id;
    } rows[] = {{"沉降1", "B", 5}, {"沉降1", "A", 5}, {"沉降2", "B", 5}, {"沉降2", "C", 6}, {"沉降2", "C", 6},
                {"沉降3", "D", 0}, {"沉降3", "E", 0}};
    for (const auto& row : rows) {
        CVND_ForcedDisplace& displace = stage.m_vecForcedDisplace.emplace_back();
        displace.m_strName = row.load;
        displace.m_strSupportName = row.support;
        displace.set_support_id(row.id);
    }
    std::vector<ConcForcedDisplace> groups;
    stage.GetConcForcedDisplace(groups);
    // The whole list of errors is compared, so a second report for id 5 would fail. The message
    // lists A before B although B comes first in the rows.
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              std::vector<CString>{"运营分析的强迫位移中支座[A B]的内部ID相同, 需要删除相关支座并重新添加"});
    // Groups follow the load name, not the support, and the conflict removes nothing: the second
    // group keeps all three of its rows, including the repeated C.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[1].m_vecDisplace.size(), 3u);
}

TEST(OperStage, LiveLoadQueriesWalkLongitudinalThenTransverseThenSurfaces) {
    CVND_OperStage stage;
    stage.m_vecZxLiveLoad.resize(2);
    stage.m_vecZxLiveLoad[0].m_strName = "汽车";
    stage.m_vecZxLiveLoad[0].m_dImpactFactor = 1.1;
    // The second entry keeps an empty pattern name, and the pattern query below returns no item
    // for it.
    stage.m_vecZxLiveLoad[0].m_vecHxfbLive.resize(2);
    stage.m_vecZxLiveLoad[0].m_vecHxfbLive[0].m_strLiveGuiFan = "公路-I级";
    stage.m_vecZxLiveLoad[1].m_strName = "人群";
    stage.m_vecHxLiveLoad.resize(1);
    // The same name as the first longitudinal load but with another factor. The factor query stops
    // at the first match and gives 1.1, not 1.2, while the pattern query collects from both loads.
    stage.m_vecHxLiveLoad[0].m_strName = "汽车";
    stage.m_vecHxLiveLoad[0].m_dImpactFactor = 1.2;
    stage.m_vecHxLiveLoad[0].m_vecHxfbLive.resize(1);
    stage.m_vecHxLiveLoad[0].m_vecHxfbLive[0].m_strLiveGuiFan = "公路-II级";
    stage.m_vecInfluenceSurface.resize(1);
    stage.m_vecInfluenceSurface[0].m_strName = "面";
    stage.m_vecInfluenceSurface[0].m_dImpactFactor = 1.3;
    // An influence surface carries its pattern name in this text field, where the other two kinds
    // hold theirs in m_vecHxfbLive.
    stage.m_vecInfluenceSurface[0].m_strText2 = "城-A级";

    EXPECT_DOUBLE_EQ(stage.GetImpactFactor("汽车"), 1.1);
    EXPECT_DOUBLE_EQ(stage.GetImpactFactor("面"), 1.3);
    // An unknown name gives 0.0, so a caller that multiplies by the result must expect zero rather
    // than a neutral 1.
    EXPECT_DOUBLE_EQ(stage.GetImpactFactor("无"), 0.0);
    std::vector<CString> names;
    stage.GetLiveLoadGroup(names);
    // A name used by both a longitudinal and a transverse load is listed twice; the query does not
    // merge duplicates.
    EXPECT_EQ(names, (std::vector<CString>{"汽车", "人群", "汽车", "面"}));
    // The vector still holds four group names here. The query replaces them instead of appending
    // to them.
    stage.GetLiveLoadPattern("汽车", names);
    EXPECT_EQ(names, (std::vector<CString>{"公路-I级", "公路-II级"}));
    stage.GetLiveLoadPattern("面", names);
    EXPECT_EQ(names, std::vector<CString>{"城-A级"});

    CVNM_SynModel model;
    // With live loads switched off in the bound model, the group query returns an empty list even
    // though the stage still holds its loads.
    model.GetSynModelGeneral().m_General.m_bLiveLoad = 0;
    stage.SetModel(&model);
    stage.GetLiveLoadGroup(names);
    EXPECT_TRUE(names.empty());
    CString text;
    EXPECT_FALSE(stage.GetLiveLoadType(&model, "无", text));
}

// A model with a girder "主梁" of nodes 1 to 3. It names a design code this
// machine's library lacks, which reports itself; only the stage's own
// reports are looked at.
class OperStageChecks : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the girder model exists before the
    // stage is pointed at it, and the stage is destroyed before that model.
    OperStageChecks() : m_girder({0, 10, 20}, {}) { m_stage.SetModel(&m_girder.m_model); }

    std::vector<CString> StageErrors() const {
        std::vector<CString> errors;
        for (const CString& text : m_sink.Texts(hostlink::kMessageError)) {
            // Find returns 0 only when the text begins with the prefix, so a message that merely
            // contains it further on is left out.
            if (text.Find("运营分析") == 0) errors.push_back(text);
        }
        return errors;
    }

    GirderModel m_girder;
    CVND_OperStage m_stage;
    CapturingSink m_sink;
};

TEST_F(OperStageChecks, LoadNamesDrawTheirReportsAndTheStageStaysAsItIs) {
    m_stage.m_vecConcload = {OperStageConcload("附加重力", 1)};
    m_stage.m_vecConcload[0].m_strLoadType = "风荷载";
    m_stage.m_vecLinearLoad = {OperStageLinear("L1", "主梁", "主梁")};
    // Copying the start over the end puts both on node 1, which draws the coincidence report.
    m_stage.m_vecLinearLoad[0].m_EndPos = m_stage.m_vecLinearLoad[0].m_StartPos;
    m_stage.m_vecUniformLoad.emplace_back().m_strName = "";
    const CVND_OperStage before = m_stage;
    // The result is 1 here, with four reports, and 1 again below with none, so the number alone
    // does not tell whether a name was faulted. The reports start with the uniform load, and the
    // reserved name is reported twice in two wordings.
    EXPECT_EQ(m_stage.CheckLoadName(), 1);
    EXPECT_EQ(StageErrors(),
              (std::vector<CString>{"运营分析的均布荷载名称不能为空。", "运营分析中集中荷载不能采用系统荷载名称: 附加重力",
                                    "运营分析中集中荷载不能采用系统荷载名称: 附加重力 ,请修改荷载名称",
                                    "运营分析中线性荷载[L1]的起点和终点重合"}));
    stored_forms::ExpectSameStoredForms(before, m_stage);

    m_sink.Clear();
    // The copy holds the same faulty loads and loses only its model, so the missing reports below
    // come from the null model.
    CVND_OperStage unbound = m_stage;
    unbound.SetModel(nullptr);
    EXPECT_EQ(unbound.CheckLoadName(), 1);
    EXPECT_TRUE(StageErrors().empty());
}

TEST_F(OperStageChecks, ALoadTypeDifferingFromAConstructionStageIsReportedOnce) {
    CVNM_ConstructStage owner;
    owner.SetName("一期");
    CVND_ConstructStage& construction = owner.GetVNDConstructStage();
    construction.SetMConstructStage(&owner);
    construction.m_vecConcload = {OperStageConcload("风", 1)};
    construction.m_vecConcload[0].m_strLoadType = "风荷载";
    m_stage.m_vecConcload = {OperStageConcload("风", 1)};
    m_stage.m_vecConcload[0].m_strLoadType = "温度作用";
    // Shares the name but has no load type set, so it would count as a second mismatch if uniform
    // loads were compared.
    m_stage.m_vecUniformLoad.emplace_back().m_strName = "风";
    // Both checks share this record. The construction stage goes first and enters its load type;
    // the operation stage is then compared with that entry, and the message names the construction
    // stage and its type.
    LoadNameUses types;
    EXPECT_TRUE(construction.CheckIdenticalLoad(types));
    EXPECT_FALSE(m_stage.CheckIdenticalLoad(types));
    EXPECT_EQ(StageErrors(), std::vector<CString>{"运营分析中集中荷载[风]的荷载类型[温度作用]与施工分析\"一期\"中集中荷载[风]的"
                                                  "荷载类型[风荷载]不一致, 请修改荷载名称或荷载类型"})
        << "uniform loads take no part";
}

TEST_F(OperStageChecks, RenamesReachBothEndsAndRemovalsTakeLoadsOnMissingComponents) {
    // The old name stands at the end of one load and at the start of the other, so a rename that
    // handled one end only would leave one of them behind.
    m_stage.m_vecLinearLoad = {OperStageLinear("L1", "主梁", "旧梁"), OperStageLinear("L2", "旧梁", "主梁")};
    m_stage.m_vecHxLiveLoad.emplace_back().m_DeckElement.emplace_back().SetExpression("旧梁", "", "1", 0);
    m_stage.m_vecHxLiveLoad[0].m_vecHxfbLive.emplace_back().m_FactorList.emplace_back().m_Pos =
        OperStagePosition("旧梁", "1");
    m_stage.ReplaceStageComponent("旧梁", "主梁", 0);
    EXPECT_EQ(m_stage.m_vecLinearLoad[0].m_EndPos.component_name(), "主梁");
    EXPECT_EQ(m_stage.m_vecLinearLoad[1].m_StartPos.component_name(), "主梁");
    EXPECT_EQ(m_stage.m_vecHxLiveLoad[0].m_DeckElement[0].component_name(), "主梁");
    EXPECT_EQ(m_stage.m_vecHxLiveLoad[0].m_vecHxfbLive[0].m_FactorList[0].m_Pos.component_name(), "主梁");

    const unsigned girderId = m_girder.m_model.m_ComponentTable.GetObjectId("主梁");
    // The ids are compared only after this call, which resolves them from the new names against
    // the model's component table.
    m_stage.RebuildNodeSetInfo();
    EXPECT_EQ(m_stage.m_vecLinearLoad[0].m_EndPos.component_id(), girderId);
    EXPECT_EQ(m_stage.m_vecLinearLoad[1].m_StartPos.component_id(), girderId);

    // A load that names a missing component at its end only goes.
    m_stage.m_vecLinearLoad.push_back(OperStageLinear("L3", "主梁", "桥墩"));
    m_stage.m_vecHxLiveLoad[0].m_vecHxfbLive[0].m_FactorList.emplace_back().m_Pos = OperStagePosition("桥墩", "1");
    m_stage.RemoveStageInvalidComponentName(&m_girder.m_model.m_ComponentTable);
    // L1 and L2 stay because the rename left both their ends on the existing girder. L3 goes
    // although its start is valid.
    ASSERT_EQ(m_stage.m_vecLinearLoad.size(), 2u);
    EXPECT_EQ(m_stage.m_vecLinearLoad[1].m_strName, "L2");
    EXPECT_EQ(m_stage.m_vecHxLiveLoad[0].m_DeckElement.size(), 1u);
    // Only the factor entry on the missing component is taken out, from two down to one; the live
    // load that holds it remains.
    EXPECT_EQ(m_stage.m_vecHxLiveLoad[0].m_vecHxfbLive[0].m_FactorList.size(), 1u);
}

// The positions the strength checks are made at and a transverse line's
// anchor are the user's input: a stage exchanged through JSON keeps them,
// and a document written before it held them leaves the texts as they were.
TEST(OperStage, JsonKeepsTheCheckPositionsAndTheTransverseLineAnchors) {
    CVND_OperStage stage;
    stage.m_General.m_strFlexibilityPos = "0|主梁|1|0|0|0~1.5";
    stage.m_General.m_strEnumStrengthPos = "1|主梁|2|1|0|0~0";
    CVND_DeckTransLine line;
    line.m_Position = OperStagePosition("主梁", "3");
    stage.m_vecHxLiveLoad.resize(1);
    stage.m_vecHxLiveLoad[0].m_vecTransInfo = {line};
    // Taken once and used twice: read as it stands first, then copied and stripped of the two
    // position texts.
    const Json::Value document = stored_forms::JsonOf(stage);

    CVND_OperStage read;
    read.FromJsonValue(document);
    EXPECT_EQ(read.m_General.m_strFlexibilityPos, stage.m_General.m_strFlexibilityPos);
    EXPECT_EQ(read.m_General.m_strEnumStrengthPos, stage.m_General.m_strEnumStrengthPos);
    ASSERT_EQ(read.m_vecHxLiveLoad.size(), 1u);
    ASSERT_EQ(read.m_vecHxLiveLoad[0].m_vecTransInfo.size(), 1u);
    const CVND_Position& anchor = read.m_vecHxLiveLoad[0].m_vecTransInfo[0].m_Position;
    EXPECT_EQ(anchor.m_strExpression, line.m_Position.m_strExpression);

    Json::Value older = document;
    older["m_General"].removeMember("m_strFlexibilityPos");
    older["m_General"].removeMember("m_strEnumStrengthPos");
    // Starts as a full copy, not a fresh stage, so a reader that blanked the texts when their keys
    // are absent would be noticed.
    CVND_OperStage held = stage;
    held.FromJsonValue(older);
    EXPECT_EQ(held.m_General.m_strFlexibilityPos, stage.m_General.m_strFlexibilityPos);
    EXPECT_EQ(held.m_General.m_strEnumStrengthPos, stage.m_General.m_strEnumStrengthPos);
}

}  // namespace
