// The small classes around the model: the model table's post-processing
// run, the general information, the folders and the analysis-stage tables.
#include <gtest/gtest.h>

#include <json/json.h>

#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "modelkeeper/FakeResultHub.h"
#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"
#include "support/bytes/XmlText.h"

namespace {

// Hands out a fresh fake post-processor per model and remembers them.
struct HubMaker {
    static CVnResultHubBase* Create() {
        auto* hub = new FakeResultHub;
        s_made.push_back(hub);
        return hub;
    }
    static inline std::vector<FakeResultHub*> s_made;
};

class WorkingDatabaseTest : public ::testing::Test {
protected:
    WorkingDatabaseTest() : m_previous(Db().m_pfnCreateResultHub) { Db().Clear(); }
    ~WorkingDatabaseTest() override {
        Db().Clear();
        Db().m_pfnCreateResultHub = m_previous;
        HubMaker::s_made.clear();
    }
    static CVNDataBase& Db() { return *GetWorkingDataBase(); }
    CVNM_SynModel* Model(int index) {
        return static_cast<CVNM_SynModel*>(Db().DirectGetProject()->GetModelTable()[index]);
    }

    CapturingSink m_sink;
    TempFolder m_folder;
    CVnResultHubBase* (*m_previous)();
};

}  // namespace

TEST_F(WorkingDatabaseTest, ResultHubCalcRunsTheShapeFoundCopyWithTheFlags) {
    Db().m_pfnCreateResultHub = &HubMaker::Create;
    AddModels(Db(), {"主桥", "引桥", "主桥"});
    Model(2)->ResetMainCableShapeFindingModel(true);
    Model(2)->set_main_cable_shape_finding_status(1);
    ResultHubCalcFlag flags;
    flags.m_uStageFilter = 3;
    Db().DirectGetProject()->GetModelTable().ResultHubCalc("主桥", flags);

    auto* first = static_cast<FakeResultHub*>(Model(0)->GetResultHubBase());
    auto* shapeFound = static_cast<FakeResultHub*>(Model(2)->main_cable_shape_finding_model()->GetResultHubBase());
    EXPECT_EQ(first->m_reloads, std::vector<bool>{true});
    EXPECT_EQ(first->m_CalcFlag.m_uStageFilter, 3u);
    EXPECT_EQ(shapeFound->m_reloads, std::vector<bool>{true});
    EXPECT_EQ(shapeFound->m_CalcFlag.m_uStageFilter, 3u);
    auto* original = static_cast<FakeResultHub*>(Model(2)->GetResultHubBase());
    EXPECT_TRUE(original->m_reloads.empty());
    // The other model was left alone.
    EXPECT_EQ(HubMaker::s_made.size(), 3u);
    Db().DirectGetProject()->GetModelTable().ResultHubCalc("无此模型", flags);
    EXPECT_EQ(HubMaker::s_made.size(), 3u);
}

TEST_F(WorkingDatabaseTest, FoldersFollowTheProjectAndTheCleanedModelName) {
    const CString project = InFolder(m_folder.path(), "bridge.ext");
    ASSERT_EQ(Db().NewFile(project, CString(), CString()), 1);
    const CString base = InFolder(m_folder.path(), "bridge/");
    CVNM_SynModel model;
    model.SetName(" A/B ");
    EXPECT_EQ(model.GetModelFullFolderRef(), "");
    EXPECT_EQ(model.GetModelFullFolder(), base + "AB");
    EXPECT_EQ(model.GetResultFileName(), base + "AB/计算结果/AB.vn");
    EXPECT_EQ(model.GetModelCalcBookFullFolder(), base + "AB/计算书");
    EXPECT_EQ(model.GetModelEarthQuakeResultFullFolder(2), base + "AB/地震分析/2");
    model.SetModelFullFolder();
    EXPECT_EQ(model.GetModelFullFolderRef(), base + "AB");

    model.CreateModelCalcFolder();
    model.CreateModelEarthQuakeCalcFolder(2);
    for (const char* folder : {"bridge/AB/计算结果", "bridge/AB/计算书", "bridge/AB/地震分析/2"})
        EXPECT_TRUE(std::filesystem::is_directory(codepage::ToFsPath(InFolder(m_folder.path(), folder)))) << folder;

    // Nothing, or nothing but dots, may name a folder: it would be the
    // project's folder or the one above it.
    for (const char* name : {" ", "\\/:*?\"<>|", ".", "..", " ... "}) {
        model.SetName(name);
        EXPECT_EQ(model.GetModelName_ForFile(), "非法模型名") << name;
    }
    model.SetName("a..b");
    EXPECT_EQ(model.GetModelName_ForFile(), "a..b");
}

TEST(SynModelGeneral, ArchiveKeepsTheModelTypeAndJsonDoesNot) {
    CVNM_SynModelGeneral general;
    general.m_nModelType = 7;
    general.m_General.Init();
    general.m_General.m_strDescription = "说明";
    general.m_General.m_vecComponentGroup.push_back({"组", {"主梁", "桥墩"}});
    general.m_General.m_vecNamedValues = {{"值", 3}};
    general.m_General.m_vecNameList = {"名"};
    const Bytes bytes = StoreBytes([&](CArchive& ar) { general.Serialize(ar); });
    CVNM_SynModelGeneral read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_nModelType, 7);
    stored_forms::ExpectSameStoredForms(general, read);
    EXPECT_EQ(read.m_General.m_vecNameList, general.m_General.m_vecNameList);

    Json::Value value;
    general.ToJsonValue(value);
    CVNM_SynModelGeneral fromJson;
    fromJson.FromJsonValue(value);
    EXPECT_EQ(fromJson.m_nModelType, 0);
    EXPECT_EQ(fromJson.m_General.m_strCurCode, general.m_General.m_strCurCode);
    EXPECT_FALSE(value["m_General"].isMember("m_strDescription"));
    EXPECT_FALSE(general.IsDataSame(&fromJson));
    EXPECT_FALSE(general.IsDataSame(nullptr));
}

TEST(SynModelGeneral, ComponentGroupsCheckAndDamagedForms) {
    CVND_SynModelGeneral general;
    general.m_vecComponentGroup = {{"甲", {"主梁"}}, {"乙", {"主梁", "桥墩"}}};
    CString group;
    std::vector<CString> members;
    // Of two groups that list the component, the first one answers.
    general.GetComponentGroup(group, members, "主梁");
    EXPECT_EQ(group, "甲");
    EXPECT_EQ(members, (std::vector<CString>{"主梁"}));
    general.GetComponentGroup(group, members, "拱肋");
    EXPECT_TRUE(group.IsEmpty() && members.empty());

    EXPECT_EQ(general.Check(), 0);  // no model
    CVNM_SynModel model;
    general.SetModel(&model);
    CapturingSink sink;
    EXPECT_EQ(general.Check(), 1);
    general.m_dRigidStiffFactor = 0.0;
    EXPECT_EQ(general.Check(), 0);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "刚性单元刚度调整系数必须大于0, 请在总体信息中进行修改"));

    // A subdivision mode outside its three rules is damage.
    CVND_SynModelGeneral damaged = general;
    damaged.m_nSubDivMode = 3;
    EXPECT_GE(ArchiveErrorCause([&] { StoreBytes([&](CArchive& ar) { damaged.Serialize(ar); }); }), 0);
}

namespace {

CVND_NodeSet SynModelGeneralNodeSet(const char* component, const char* nodes) {
    CVND_NodeSet set;
    set.SetExpression(component, "", nodes, 0, 0);
    return set;
}

}  // namespace

TEST(SynModelGeneral, RigidConnectionsAndLaterSettingsTravelInBothForms) {
    CVND_SynModelGeneral general;
    general.m_vecRigidConnect = {{SynModelGeneralNodeSet("主梁", "1"), SynModelGeneralNodeSet("桥墩", "2")},
                                 {SynModelGeneralNodeSet("主梁", "5")}};
    const Bytes bytes = StoreBytes([&](CArchive& ar) { general.Serialize(ar); });
    CVND_SynModelGeneral read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    ASSERT_EQ(read.m_vecRigidConnect.size(), 2u);
    EXPECT_EQ(read.m_vecRigidConnect[0].size(), 2u);
    EXPECT_EQ(read.m_vecRigidConnect[1][0].GetUserExpression(), general.m_vecRigidConnect[1][0].GetUserExpression());
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { read.Serialize(ar); }) == bytes) << "stored again";
    stored_forms::ExpectSameJsonForm(general, read);
    read.m_vecRigidConnect[0][1] = SynModelGeneralNodeSet("桥墩", "3");
    EXPECT_FALSE(read.IsDataSame(general));
    read.m_vecRigidConnect.pop_back();
    EXPECT_FALSE(read.IsDataSame(general));

    general.m_bMomentReduce = 1;
    general.m_bSeismic = 1;
    general.m_bOverturn = 1;
    general.m_bLongForce = 1;
    general.m_nBarStressPointLimit = 4;
    general.m_dRigidStiffFactor = 0.5;
    Json::Value value;
    general.ToJsonValue(value);
    CVND_SynModelGeneral fromJson;
    fromJson.FromJsonValue(value);
    EXPECT_EQ(fromJson.m_bMomentReduce + fromJson.m_bSeismic + fromJson.m_bOverturn + fromJson.m_bLongForce, 4);
    EXPECT_EQ(fromJson.m_nBarStressPointLimit, 4);
    EXPECT_EQ(fromJson.m_dRigidStiffFactor, 0.5);
    // A node set's JSON form is its expression alone.
    ASSERT_EQ(fromJson.m_vecRigidConnect.size(), 2u);
    ASSERT_EQ(fromJson.m_vecRigidConnect[0].size(), 2u);
    EXPECT_EQ(fromJson.m_vecRigidConnect[0][1].GetComponentName(), "桥墩");
    EXPECT_EQ(fromJson.m_vecRigidConnect[1].size(), 1u);

    // A form written before these keys existed leaves the members as they are.
    for (const char* key : {"m_bMomentReduce", "m_bSeismic", "m_bOverturn", "m_bLongForce", "m_nBarStressPointLimit",
                            "m_dRigidStiffFactor", "m_vecRigidConnect"})
        value.removeMember(key);
    CVND_SynModelGeneral older;
    older.m_vecRigidConnect = {{SynModelGeneralNodeSet("拱肋", "7")}};
    older.m_dRigidStiffFactor = 2.0;
    older.FromJsonValue(value);
    EXPECT_EQ(older.m_bSeismic, 0);
    EXPECT_EQ(older.m_nBarStressPointLimit, 2);
    EXPECT_EQ(older.m_dRigidStiffFactor, 2.0);
    ASSERT_EQ(older.m_vecRigidConnect.size(), 1u);
}

TEST(SynModelGeneral, ExportOfANewModelWritesItsSwitchesAndCreepRule) {
    CVND_SynModelGeneral general;
    general.Init();
    const std::string text = XmlBody([&](CXmlFileWriter& writer) { general.ExportXml(&writer); });
    EXPECT_NE(text.find("<计算预应力>YES</计算预应力>"), std::string::npos) << text;
    EXPECT_EQ(text.find("调束"), std::string::npos);
    EXPECT_NE(text.find("<阶段徐变细分原则 方式=\"等差划分\">"), std::string::npos) << text;
    for (const char* row : {"<对照 天数=\"30\" 细分数=\"2\"", "<对照 天数=\"90\" 细分数=\"3\"",
                            "<对照 天数=\"1000\" 细分数=\"6\""})
        EXPECT_NE(text.find(row), std::string::npos) << row;
    // A mode that names no rule writes none.
    general.m_nSubDivMode = 3;
    const std::string unknown = XmlBody([&](CXmlFileWriter& writer) { general.ExportXml(&writer); });
    EXPECT_EQ(unknown.find("方式"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("对照表"), std::string::npos);
}

TEST(StageTables, NamesSettingsAndStoredForms) {
    CVNM_SynModel model;
    // The operation and earthquake stages register their name, the impact
    // and overload stages do not.
    EXPECT_NE(model.m_Operation.GetChlid("m_Basic"), nullptr);
    EXPECT_EQ(model.m_Impact.GetChlid("m_Basic"), nullptr);
    EXPECT_EQ(model.m_OverLoad.GetChlid("m_Basic"), nullptr);
    EXPECT_NE(model.m_Impact.GetChlid("m_Setting"), nullptr);
    CVNM_EarthQuakeStage quake;
    EXPECT_NE(quake.GetChlid("m_Basic"), nullptr);

    auto* first = new CVNM_EarthQuakeStage;
    first->SetName("E1");
    auto* second = new CVNM_EarthQuakeStage;
    second->SetName("E1");
    std::vector<unsigned> ids{9};
    EXPECT_TRUE(model.m_EarthQuakeTable.GetStageID(ids));
    EXPECT_TRUE(ids.empty());
    model.m_EarthQuakeTable.push_back(first);
    model.m_EarthQuakeTable.push_back(second);
    EXPECT_EQ(model.m_EarthQuakeTable.GetEarthQuakeStage("E1"), first);
    EXPECT_EQ(model.m_EarthQuakeTable.GetEarthQuakeStage("e1"), nullptr);
    EXPECT_TRUE(model.m_EarthQuakeTable.GetStageID(ids));
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 2}));

    model.m_Operation.SetRelationPointer();
    EXPECT_EQ(model.m_Operation.GetVNDOperStage().GetModel(), &model);
    Json::Value value;
    model.m_Operation.ToJsonValue(value);
    EXPECT_FALSE(value.isMember("m_Setting"));
    EXPECT_EQ(value["m_Basic"]["m_strName"].asString(), std::string("运营阶段"));

    model.m_OverLoad.m_vecOverLoadStage.resize(2);
    const Bytes overload = StoreBytes([&](CArchive& ar) { model.m_OverLoad.Serialize(ar); });
    CVNM_OverLoadStage read;
    EXPECT_EQ(LoadBytes(overload, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_vecOverLoadStage.size(), 2u);
}

TEST(StageTables, AnOverloadCountAboveAMillionIsDamageNotAnEmptyList) {
    CVNM_OverLoadStage overload;
    Bytes huge = StoreBytes([&](CArchive& ar) { overload.Serialize(ar); });
    const std::int32_t tooMany = 1000001;
    huge.replace(huge.size() - 4, 4, reinterpret_cast<const char*>(&tooMany), 4);
    EXPECT_TRUE(RaisesArchiveError(huge, [&](CArchive& ar) { overload.Serialize(ar); }));
}

namespace {

// Two operation stages that differ in one record each; the bidirectional
// names count as a record, so that an edit of them alone is not lost.
TEST(StageTables, OperationStagesCompareTheirRecords) {
    CVND_OperStage base;
    base.m_vecConcload.push_back(CVND_Concload{});
    base.m_vecConcload.back().m_strName = "集中1";
    CVND_ZXMovingLoad live;
    live.m_strName = "公路-I级";
    live.m_dImpactFactor = 1.2;
    base.m_vecZxLiveLoad.push_back(live);
    const struct {
        const char* what;
        void (*change)(CVND_OperStage&);
        bool same;
    } rows[] = {
        {"itself", [](CVND_OperStage&) {}, true},
        {"bidirectional names", [](CVND_OperStage& s) { s.m_vecBidirLoadName = {"集中1"}; }, false},
        {"impact factor 1.2 vs 1.2 + 1e-7", [](CVND_OperStage& s) { s.m_vecZxLiveLoad[0].m_dImpactFactor += 1e-7; },
         true},
        {"impact factor 1.2 vs 1.3", [](CVND_OperStage& s) { s.m_vecZxLiveLoad[0].m_dImpactFactor = 1.3; }, false},
        {"load name", [](CVND_OperStage& s) { s.m_vecConcload[0].m_strName = "集中2"; }, false},
        {"load type", [](CVND_OperStage& s) { s.m_vecConcload[0].m_strLoadType = "风荷载"; }, false},
        {"one more linear load", [](CVND_OperStage& s) { s.m_vecLinearLoad.emplace_back(); }, false},
        {"temperature rise", [](CVND_OperStage& s) { s.m_General.m_dIncreTemp = 20.0; }, false},
        {"buckling modes", [](CVND_OperStage& s) { s.m_Bucking.m_nModeNum = 3; }, false},
        {"influence surface", [](CVND_OperStage& s) { s.m_vecInfluenceSurface.emplace_back(); }, false},
        {"transverse factors",
         [](CVND_OperStage& s) {
             s.m_vecZxLiveLoad[0].m_vecHxfbLive.emplace_back();
             s.m_vecZxLiveLoad[0].m_vecHxfbLive.back().m_FactorList.resize(1);
         },
         false},
    };
    for (const auto& row : rows) {
        CVND_OperStage other = base;
        row.change(other);
        EXPECT_EQ(base.IsDataSame(other), row.same) << row.what;
        EXPECT_EQ(other.IsDataSame(base), row.same) << row.what;
    }
}

}  // namespace
