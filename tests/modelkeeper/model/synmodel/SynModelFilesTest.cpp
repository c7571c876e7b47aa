// Models in the project's files: project file and cache saved and reopened,
// damaged files refused, the JSON form through jq and the XML export
// through xmllint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/model/tables/CVNM_GlobalDrawSetting.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/SynModelJsonLeftOut.h"
#include "modelkeeper/model/stages/CVNM_TransLoadMission.h"
#include "modelkeeper/model/stages/CVNM_TransLoadModel.h"
#include "modelkeeper/model/stages/VNM_SeismicWaveModel.h"
#include "platform/macro/ModelScript.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/command_line_interface.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

#include <json/json.h>

namespace {

bool HasTool(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

class ModelFilesTest : public ::testing::Test {
protected:
    ModelFilesTest() { Db().Clear(); }
    ~ModelFilesTest() override { Db().Clear(); }
    static CVNDataBase& Db() { return *GetWorkingDataBase(); }
    static CVNM_SynModel* Model(const char* name) { return Db().DirectGetProject()->GetModelByName(name); }

    // A project of two models, each made new and given fields and a
    // component of its own, saved at the path. As a project opened once,
    // its models' query settings hold their component names unless told.
    void SaveTwoModels(const CString& path, bool withComponentNames = true) {
        ASSERT_EQ(Db().NewFile(path, CString(), CString()), 1);
        Db().BeginTransanction("添加模型");
        for (const char* name : {"主桥", "引桥"}) {
            CVNM_SynModel* model = NewModel(name);
            model->Init();
            model->m_mapSelectSets["全部"] = {name};
            model->m_ConsStageTable.push_back(new CVNM_ConstructStage);
            auto* component = new CVNM_Component;
            component->SetName(CString(name) + "主梁");
            model->GetComponentTable().push_back(component);
            Db().TransAddObject(model, kModelTablePath, -1, 0, nullptr);
        }
        Db().Commit();
        Model("引桥")->SetCalcMode(1);
        if (withComponentNames) Db().DirectGetProject()->m_GlobalDrawSetting.m_QueryGlobalSet.GetCompNames();
        ASSERT_EQ(Db().SaveFile(path, false, false), 1);
    }

    // A seismic wave model and a transverse load model with the default
    // task and one made from a script, added to the open project.
    static void AddSeismicWaveAndTransLoadModels() {
        auto* seismic = new VNM_SeismicWaveModel;
        seismic->SetName("地震波");
        auto* transLoad = new CVNM_TransLoadModel;
        transLoad->SetName("横向分布");
        transLoad->Init();
        ModelScript::VN4TLModel script;
        script.m_nKind = 101;
        script.m_strName = "主梁";
        script.m_vecEccData3 = {4};
        script.m_LoadInfo.m_nLoadCode = 40002;
        script.m_LoadInfo.m_vecDeckLayout = {ModelScript::TL_DeckLayout{"行车道", 3.5, 2, 1.2, 0}};
        auto* task = new CVNM_TransLoadMission;
        task->GenTranLoadMissionFromScript(script);
        transLoad->push_back(task);
        Db().BeginTransanction("添加模型");
        Db().TransAddObject(seismic, kModelTablePath, -1, 0, nullptr);
        Db().TransAddObject(transLoad, kModelTablePath, -1, 0, nullptr);
        Db().Commit();
    }

    // The archive and cache bytes of every entry of the model table.
    static std::vector<Bytes> EntryBytes() {
        std::vector<Bytes> bytes;
        const CVNM_ModelTable& table = Db().DirectGetProject()->GetModelTable();
        for (int position = 0; position < table.size(); ++position) {
            CVNMObject* entry = table[position];
            bytes.push_back(StoreBytes([&](CArchive& ar) { entry->Serialize(ar); }) +
                            StoreBytes([&](CArchive& ar) { entry->SerializeCacheData(ar); }));
        }
        return bytes;
    }
    static std::vector<std::string> EntryKinds() {
        std::vector<std::string> kinds;
        const CVNM_ModelTable& table = Db().DirectGetProject()->GetModelTable();
        for (int position = 0; position < table.size(); ++position)
            kinds.push_back(table[position]->GetRuntimeClass()->m_lpszClassName);
        return kinds;
    }

    static std::map<CString, std::map<CString, QueryCompItem>>& ComponentNames(const char* model) {
        return Model(model)->m_QueryTable.m_GlobalSet.m_mapCompNames;
    }

    // The JSON members of the models.
    static Json::Value ModelsJson() {
        Json::Value value;
        Db().DirectGetProject()->GetModelTable().ToJsonValue(value);
        return value;
    }

    CString Path(const char* name) const { return InFolder(m_folder.path(), name); }

    CapturingSink m_sink;
    TempFolder m_folder;
};

}  // namespace

TEST_F(ModelFilesTest, EveryModelKindReopensWithItsArchiveAndCache) {
    SaveTwoModels(Path("工程.vnr"));
    AddSeismicWaveAndTransLoadModels();
    ASSERT_EQ(Db().SaveFile(Path("工程.vnr"), false, false), 1);
    // A read model counts as modified whatever its file held.
    // So does a read component entry, until its cache restores what its
    // installation made.
    for (const char* name : {"主桥", "引桥"}) {
        Model(name)->SetModifiedFlag(1);
        CVNM_ComponentTable& components = Model(name)->GetComponentTable();
        for (int position = 0; position < components.size(); ++position) components[position]->SetModifiedFlag(1);
    }
    const std::vector<Bytes> entries = EntryBytes();
    ASSERT_EQ(entries.size(), 4u);
    const std::vector<std::string> kinds = EntryKinds();
    Db().Clear();
    ASSERT_EQ(Db().OpenFile(Path("工程.vnr")), 1);
    EXPECT_EQ(EntryKinds(), kinds);
    EXPECT_EQ(ModelNames(Db()), (std::vector<CString>{"主桥", "引桥", "地震波", "横向分布"}));
    EXPECT_EQ(EntryBytes(), entries);
    EXPECT_EQ(Model("引桥")->GetCalcMode(), 1);
    EXPECT_EQ(Model("主桥")->m_ConsStageTable.size(), 1);
    const CVNMObject* transLoad = Db().DirectGetProject()->GetModelTable()[3];
    ASSERT_EQ(static_cast<const CVNMTableObject*>(transLoad)->size(), 2);
    const auto* task = static_cast<const CVNM_TransLoadMission*>((*static_cast<const CVNMTableObject*>(transLoad))[1]);
    EXPECT_EQ(task->GetName(), "偏压 主梁");
    EXPECT_EQ(task->m_TransLoadMission.m_LiveLoad.m_nLoadCode, 40002);
}

TEST_F(ModelFilesTest, OpeningGivesEveryComponentAQuerySettingsEntryAndKeepsTheHeldOnes) {
    SaveTwoModels(Path("工程.vnr"), false);
    EXPECT_TRUE(ComponentNames("主桥").empty());
    Db().Clear();
    ASSERT_EQ(Db().OpenFile(Path("工程.vnr")), 1);
    for (const char* name : {"主桥", "引桥"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(ComponentNames(name).size(), 1u);
        const std::map<CString, QueryCompItem>& entries = ComponentNames(name).at(name);
        ASSERT_EQ(entries.size(), 1u);
        const QueryCompItem& entry = entries.at(CString(name) + "主梁");
        EXPECT_TRUE(entry.m_bFlag);
        EXPECT_EQ(entry.m_dValue, 0.0);
    }
    // What the host keeps in an entry, and the entry of a component gone
    // since, survive the next save and open.
    ComponentNames("主桥")["主桥"]["主桥主梁"].m_dValue = 4;
    ComponentNames("主桥")["主桥"]["旧梁"].m_strText = "已删";
    ASSERT_EQ(Db().SaveFile(Path("工程.vnr"), false, false), 1);
    Db().Clear();
    ASSERT_EQ(Db().OpenFile(Path("工程.vnr")), 1);
    const std::map<CString, QueryCompItem>& entries = ComponentNames("主桥").at("主桥");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("主桥主梁").m_dValue, 4.0);
    EXPECT_EQ(entries.at("旧梁").m_strText, "已删");
    // The project's own settings are not filled.
    EXPECT_TRUE(Db().DirectGetProject()->m_GlobalDrawSetting.m_QueryGlobalSet.m_mapCompNames.empty());
}

TEST_F(ModelFilesTest, ADamagedProjectFileFailsTheOpenAndKeepsTheOpenProject) {
    SaveTwoModels(Path("工程.vnr"));
    const std::string whole = ReadBytes(codepage::ToFsPath(Path("工程.vnr")));
    const Bytes start = ByteBuilder().Int32(13).Int32(1).NewClass("CVND_SynModel");
    const size_t version = whole.find(start);
    ASSERT_NE(version, std::string::npos);
    // The name of the second model, early in its tables.
    const size_t second = whole.find(ByteBuilder().Int32(1).Text("引桥").bytes());
    ASSERT_NE(second, std::string::npos);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut in the first model", whole.substr(0, version + 200)},
        {"cut in the second model", whole.substr(0, second + 200)},
        {"model version 0", std::string(whole).replace(version, 4, ByteBuilder().Int32(0).bytes())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(codepage::ToFsPath(Path("坏.vnr")), c.bytes);
        GetCommandLineInterface()->reset_total_error_count();
        ASSERT_EQ(Db().OpenFile(Path("工程.vnr")), 1);
        m_sink.Clear();
        EXPECT_EQ(Db().OpenFile(Path("坏.vnr")), 0);
        bool reported = false;
        for (const CString& text : m_sink.Texts(hostlink::kMessageError)) reported |= text.Find("项目文件打不开") == 0;
        EXPECT_TRUE(reported);
        EXPECT_EQ(Db().GetFullPath(), Path("工程.vnr"));
        EXPECT_EQ(ModelNames(Db()), (std::vector<CString>{"主桥", "引桥"}));
    }
}

TEST_F(ModelFilesTest, ADamagedCacheIsDroppedWholeAndTheModelsStayAsRead) {
    SaveTwoModels(Path("工程.vnr"));
    const auto cachePath = codepage::ToFsPath(Path("工程.cache"));
    const std::string cache = ReadBytes(cachePath);
    // One byte changed in the middle may still read as an archive: only
    // the cache's checksum tells it from the bytes its save wrote.
    std::string changed = cache;
    changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x01);
    for (const std::string& damaged : {cache.substr(0, cache.size() - 7), cache.substr(0, cache.size() / 2), changed}) {
        WriteBytes(cachePath, damaged);
        m_sink.Clear();
        Db().OpenFile(Path("工程.vnr"));
        EXPECT_TRUE(m_sink.Contains(hostlink::kMessageWarning, "缓存数据文件打开失败"));
        ASSERT_NE(Model("引桥"), nullptr);
        EXPECT_EQ(Model("引桥")->GetCalcMode(), 0);
        EXPECT_TRUE(Model("主桥")->m_ConsStageTable.empty());
        EXPECT_EQ(Model("主桥")->GetModifiedFlag(), 1);
    }
}

TEST_F(ModelFilesTest, TheJsonFormPassesThroughJqAndReopensEqual) {
    if (!HasTool("jq")) GTEST_SKIP() << "jq is not installed";
    SaveTwoModels(Path("工程.vnr"));
    ASSERT_EQ(Db().SaveFile(Path("工程.Json"), false, false), 1);
    const Json::Value saved = ModelsJson();
    const std::string in = codepage::ToFsPath(Path("工程.Json")).string();
    const std::string out = codepage::ToFsPath(Path("重排.Json")).string();
    ASSERT_EQ(std::system(("jq -S . '" + in + "' > '" + out + "'").c_str()), 0);
    const std::string names = (m_folder.path() / "names.txt").string();
    ASSERT_EQ(std::system(("jq -r '.m_ModelTable.m_vecObject[].m_Basic.m_strName' '" + out + "' > '" + names + "'").c_str()), 0);
    EXPECT_EQ(codepage::Utf8ToGbk(ReadBytes(names)), "主桥\n引桥\n");

    Db().Clear();
    ASSERT_EQ(Db().OpenFile(Path("重排.Json")), 1);
    EXPECT_EQ(ModelNames(Db()), (std::vector<CString>{"主桥", "引桥"}));
    EXPECT_EQ(ModelsJson(), saved);
    EXPECT_NE(Model("主桥")->GetDesignModel(), nullptr);
}

TEST_F(ModelFilesTest, TheJsonFormHoldsTheDesignModelAndFourteenTables) {
    SaveTwoModels(Path("工程.vnr"));
    Json::Value value;
    Model("主桥")->ToJsonValue(value);
    const std::vector<std::string> expected = {
        "m_Basic",        "m_ComponentTable", "m_ConsStageTable", "m_EarthQuakeTable", "m_Impact",
        "m_Material",     "m_Operation",      "m_OverLoad",       "m_QueryTable",      "m_SectionTable",
        "m_SteelTable",   "m_SynModelGeneral", "m_TendonMaterial", "m_TendonTable",    "m_pModel"};
    EXPECT_EQ(value.getMemberNames(), expected);
    EXPECT_FALSE(value["m_pModel"]["nullptr"].asBool());
}

TEST_F(ModelFilesTest, WhatTheJsonFormLeavesOutIsNamed) {
    EXPECT_TRUE(GetJsonLeftOut(CVNM_SynModel()).empty());
    SaveTwoModels(Path("工程.vnr"));
    CVNM_SynModel& model = *Model("主桥");
    CVND_Soil soil;
    soil.m_strName = "粘土";
    model.m_Geology.m_Geology.m_vecSoil.push_back(soil);
    model.m_vecNamedValues.push_back({});
    const std::vector<CString> leftOut = GetJsonLeftOut(model);
    for (const char* name : {"m_Geology", "m_vecNamedValues", "m_mapSelectSets"})
        EXPECT_NE(std::find(leftOut.begin(), leftOut.end(), CString(name)), leftOut.end()) << name;
    for (const char* name : {"m_Water", "m_mapSectionFormulas", "m_ComponentTable"})
        EXPECT_EQ(std::find(leftOut.begin(), leftOut.end(), CString(name)), leftOut.end()) << name;
}

TEST_F(ModelFilesTest, TheXmlExportIsWellFormedWithItsElementsInOrder) {
    SaveTwoModels(Path("工程.vnr"));
    CVNM_SynModel* model = Model("主桥");
    model->SetName("主桥/../外");
    model->CreateModelCalcFolder();
    ASSERT_TRUE(model->ExportXmlFile());
    const auto file = codepage::ToFsPath(model->GetModelCalcResultFullFolder() + "\\主桥..外_Model.xml");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::string xml = ReadBytes(file);
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>", 0), 0u);
    size_t at = 0;
    for (const char* element : {"<总体信息>", "<地质>", "<钻孔信息>", "<墩台>", "<材料表>", "<构件表>", "<钢筋表>", "<钢束表>",
                                "<截面表>"}) {
        const size_t found = xml.find(element, at);
        EXPECT_NE(found, std::string::npos) << element;
        if (found != std::string::npos) at = found;
    }
    if (!HasTool("xmllint")) GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "'").c_str()), 0);
}

TEST_F(ModelFilesTest, AnXmlNameWithAFolderIsRefused) {
    SaveTwoModels(Path("工程.vnr"));
    CVNM_SynModel* model = Model("主桥");
    model->CreateModelCalcFolder();
    for (const char* name : {"../外.xml", "..", "子\\外.xml", "/tmp/外.xml"}) {
        m_sink.Clear();
        EXPECT_FALSE(model->ExportXmlFile(name)) << name;
        EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, CString("XML文件名\"") + name + "\"不能含有路径")) << name;
    }
    EXPECT_TRUE(model->ExportXmlFile("汇总.xml"));
    EXPECT_TRUE(std::filesystem::exists(codepage::ToFsPath(model->GetModelCalcResultFullFolder() + "\\汇总.xml")));
    EXPECT_FALSE(std::filesystem::exists(codepage::ToFsPath(Path("工程/外.xml"))));
}
