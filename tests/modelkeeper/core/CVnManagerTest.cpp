#include "modelkeeper/core/CVnManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "modelkeeper/ProjectTestSupport.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnSectionExportList.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveErrors.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

TEST(CVnManager, FindObjectWalksPathsFromTheProject) {
    CVNDataBase db;
    AddModels(db, {"主桥"});
    CVnManager& project = *db.DirectGetProject();
    CVNMObject* model = project.GetModelTable()[0];
    struct Case {
        const char* path;
        const CVNMObject* expected;
    };
    const Case cases[] = {
        {"project", &project},
        {"Project", nullptr},
        {"other\\m_GuiFan", nullptr},
        {"project\\m_GuiFan", &project.m_GuiFan},
        {"project\\m_ModelTable\\project\\m_GuiFan", &project.m_GuiFan},
        {"project\\m_ModelTable\\0", model},
        {"project\\m_ModelTable\\0\\m_Basic", &static_cast<CVNM_SynModel*>(model)->m_Basic},
        {"project\\", nullptr},
        {"project\\\\m_GuiFan", nullptr},
        {"project\\m_ModelTable\\7", nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(project.FindObject(test.path), test.expected);
    }
    EXPECT_EQ(project.GetModelManagerByPath("project"), nullptr);
    EXPECT_EQ(project.GetModelManagerByPath("project\\m_GuiFan"), &project.m_GuiFan);
    EXPECT_EQ(project.GetModelManagerByPath("project\\m_ModelTable\\0\\m_Basic"), model);
    EXPECT_EQ(project.FindRootObject(nullptr, "project\\x"), &project);
    EXPECT_EQ(project.FindRootObject(&project, "m_GuiFan\\x"), &project.m_GuiFan);
    EXPECT_EQ(project.FindRootObject(&project, "m_GuiFan"), nullptr);
    EXPECT_EQ(project.GetModelByName("主桥"), model);
    EXPECT_EQ(project.GetLatestModel(), model);  // one model, whatever the path says
    project.SetLatestModelPath("project\\nothing");
    EXPECT_EQ(project.GetLatestModel(), model);

    std::unique_ptr<CVNMObject> clone(project.GetCloneObject("project\\m_ModelTable\\0"));
    ASSERT_TRUE(clone);
    stored_forms::ExpectSameStoredForms<CVNMObject>(*model, *clone);
    EXPECT_EQ(project.GetCloneObject("project\\none"), nullptr);
}

TEST(CVnManager, IdsStartAtOne) {
    CVnManager project;
    EXPECT_EQ(project.createUniqueID(), 1u);
    EXPECT_EQ(project.createUniqueID(), 2u);
}

TEST(CVnManager, LightFormKeepsModelsAndLatestPath) {
    CVNDataBase db;
    AddModels(db, {"主桥", "引桥"});
    db.DirectGetProject()->SetLatestModelPath("project\\m_ModelTable\\1");
    const Bytes bytes = StoreBytes([&](CArchive& ar) { db.DirectGetProject()->Serialize_Lite(ar); });
    EXPECT_EQ(bytes.substr(0, 8), std::string("VN4\0", 4) + ByteBuilder().Int32(2).bytes());
    CVnManager read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize_Lite(ar); }), 0u);
    EXPECT_EQ(read.GetModelTable().size(), 2);
    EXPECT_EQ(read.GetLatestModelPath(), CString("project\\m_ModelTable\\1"));

    CapturingSink sink;
    CVnManager other;
    LoadBytes("XN4" + std::string(1, '\0'), [&](CArchive& ar) { other.Serialize_Lite(ar); });
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "不是Varnel4文件，打开失败"));
    EXPECT_TRUE(other.IsNotProjectFile());
}

// Two projects built alike are the same; each row changes one thing in the
// second, which must make them differ.
TEST(CVnManager, IsDataSameComparesTablesAndRelations) {
    const auto build = [](CVNDataBase& db) {
        AddModels(db, {"主桥", "引桥"});
        CVnManager& project = *db.DirectGetProject();
        project.m_vecModelRelation.resize(2);
        CVnModelRelation& relation = project.m_vecModelRelation[1];
        relation.m_strText2 = "连续梁";
        relation.m_dValue3 = 2.5;
        relation.m_vecText1 = {"a", "b"};
        relation.m_vecValue = {1.0, 2.0};
        relation.m_vecBridgeItem = {{"墩", 3.0, 4}};
        return &project;
    };
    struct Case {
        const char* change;
        std::function<void(CVnManager&)> apply;
    };
    const Case cases[] = {
        {"a relation text", [](CVnManager& p) { p.m_vecModelRelation[1].m_strText2 = "简支梁"; }},
        {"a relation number", [](CVnManager& p) { p.m_vecModelRelation[1].m_dValue3 = 2.5 + 1e-5; }},
        {"a relation list entry", [](CVnManager& p) { p.m_vecModelRelation[1].m_vecValue[1] = 3.0; }},
        {"a relation list length", [](CVnManager& p) { p.m_vecModelRelation[1].m_vecText1.pop_back(); }},
        {"a bridge item", [](CVnManager& p) { p.m_vecModelRelation[1].m_vecBridgeItem[0].m_nValue = 5; }},
        {"a third relation", [](CVnManager& p) { p.m_vecModelRelation.emplace_back(); }},
        {"a model's name", [](CVnManager& p) { p.GetModelTable()[1]->SetName("副桥"); }},
        {"the latest model", [](CVnManager& p) { p.SetLatestModelPath("project\\m_ModelTable\\1"); }},
    };
    CVNDataBase firstDb;
    const CVnManager* first = build(firstDb);
    {
        CVNDataBase secondDb;
        CVnManager* second = build(secondDb);
        EXPECT_TRUE(first->IsDataSame(second));
        second->m_vecModelRelation[1].m_dValue3 += 1e-7;  // within the data tolerance
        EXPECT_TRUE(first->IsDataSame(second));
    }
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        CVNDataBase secondDb;
        CVnManager* second = build(secondDb);
        test.apply(*second);
        EXPECT_FALSE(first->IsDataSame(second));
        EXPECT_FALSE(second->IsDataSame(first));
    }
}

TEST(CVnModelRelation, TableAndRecordForms) {
    std::vector<CVnModelRelation> empty;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { SeriazlieModelRelationtable(ar, empty); }),
              ByteBuilder().Int32(1).Int32(0).bytes());

    std::vector<CVnModelRelation> table(1);
    table[0].m_strText3 = "连续梁";
    table[0].m_dValue5 = 2.5;
    table[0].m_vecText1 = {"a", "b"};
    table[0].m_vecValue = {1.0};
    table[0].m_vecBridgeItem = {{"墩", 3.0, 4}};
    table[0].m_vecText3 = {"c"};
    const Bytes bytes = StoreBytes([&](CArchive& ar) { SeriazlieModelRelationtable(ar, table); });
    std::vector<CVnModelRelation> read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { SeriazlieModelRelationtable(ar, read); }), 0u);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].m_strText3, CString("连续梁"));
    EXPECT_EQ(read[0].m_dValue5, 2.5);
    EXPECT_EQ(read[0].m_vecText1, (std::vector<CString>{"a", "b"}));
    ASSERT_EQ(read[0].m_vecBridgeItem.size(), 1u);
    EXPECT_EQ(read[0].m_vecBridgeItem[0].m_nValue, 4);
    EXPECT_EQ(read[0].m_vecText3, (std::vector<CString>{"c"}));

    // A table of another version is left alone and nothing after it is read.
    std::vector<CVnModelRelation> kept(2);
    EXPECT_EQ(LoadBytes(ByteBuilder().Int32(2).Int32(7).bytes(),
                        [&](CArchive& ar) { SeriazlieModelRelationtable(ar, kept); }),
              4u);
    EXPECT_EQ(kept.size(), 2u);

    // A record of version 1 ends after its bridge items.
    ByteBuilder version1;
    version1.Int32(1);
    for (int i = 0; i < 6; ++i) version1.Text("t");
    for (int i = 0; i < 5; ++i) version1.Int32(0).Int32(0);  // five zero doubles
    version1.Int32(0).Int32(0).Int32(0);
    CVnModelRelation record;
    record.m_vecText2 = {"old"};
    EXPECT_EQ(LoadBytes(version1.bytes(), [&](CArchive& ar) { record.Serialize(ar); }), 0u);
    EXPECT_EQ(record.m_strText6, CString("t"));
    EXPECT_EQ(record.m_vecText2, (std::vector<CString>{"old"}));
}

TEST(CVnModelRelation, DamagedCountHoldsOnlyWhatWasRead) {
    // A count below the limit but far beyond the data: the read ends at the
    // end of the file, holding the records that are there and no more.
    std::vector<CVnModelRelation> one(1);
    one[0].m_vecText1 = {"a"};
    const Bytes record = StoreBytes([&](CArchive& ar) { SeriazlieModelRelationtable(ar, one); }).substr(8);
    std::vector<CVnModelRelation> table;
    EXPECT_EQ(ArchiveErrorCause([&] {
                  LoadBytes(ByteBuilder().Int32(1).Int32(kVnMaxStoredCount).Append(record).bytes(),
                            [&](CArchive& ar) { SeriazlieModelRelationtable(ar, table); });
              }),
              CArchiveException::endOfFile);
    EXPECT_LE(table.size(), 2u);

    // The same for a list inside a record: an empty record ends with the
    // counts of its five lists; the first one is damaged here.
    CVnModelRelation relation;
    const Bytes empty = StoreBytes([&](CArchive& ar) { relation.Serialize(ar); });
    const size_t listsAt = empty.size() - 5 * sizeof(std::int32_t);
    const Bytes huge = empty.substr(0, listsAt) + ByteBuilder().Int32(kVnMaxStoredCount).Text("x").bytes();
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(huge, [&](CArchive& ar) { relation.Serialize(ar); }); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(relation.m_vecText1, (std::vector<CString>{"x"}));
}

TEST(VnSectionExportList, OutputNamesStayInsideTheModelFolder) {
    struct Case {
        const char* name;
        bool inside;
    };
    const Case cases[] = {
        {"截面1.txt", true},     {"子目录\\截面.txt", true}, {"..\\外面.txt", false}, {"a/../../b.txt", false},
        {"\\根.txt", false},     {"/etc/passwd", false},     {"C:\\x.txt", false},    {"", false},
        {"a..b.txt", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(IsNameInsideFolder(test.name), test.inside);
    }

    TempFolder folder;
    const CString list = InFolder(folder.path(), "exportsect.txt");
    WriteBytes(list, "主梁;a,b;1 2 3;7;截面.txt\n太短;x\n主梁;a;1;x;..\\..\\外面.txt\n");
    CapturingSink sink;
    std::vector<VnSectionExportEntry> entries;
    ASSERT_TRUE(ReadSectionExportList(list, "D:\\p\\桥\\主桥", entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].m_strComponent, CString("主梁"));
    EXPECT_EQ(entries[0].m_nValue, 7);
    EXPECT_EQ(entries[0].m_strOutputPath, CString("D:\\p\\桥\\主桥/截面.txt"));
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning).size(), 1u);
}

TEST(CVNDataBase, ReactorRegistrationAndFileFilter) {
    CVNDataBase db;
    auto log = std::make_shared<std::vector<std::string>>();
    auto* reactor = new LoggingReactor(log);
    EXPECT_FALSE(db.RegeditReactor(nullptr));
    EXPECT_TRUE(db.RegeditReactor(reactor));
    EXPECT_TRUE(db.RegeditReactor(reactor));
    LoggingReactor never(log);
    EXPECT_TRUE(db.UnRegeditReactor(&never));
    EXPECT_TRUE(db.PreSaveFile());
    EXPECT_EQ(*log, std::vector<std::string>{"PreSave"});
    EXPECT_TRUE(db.UnRegeditReactor(reactor));
    delete reactor;

    std::vector<std::pair<CString, CString>> filters{{"x", "y"}};
    db.GetFileFilter(filters);
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].first, CString("vnr"));
    EXPECT_EQ(filters[0].second, CString("Varnel4文件"));
    EXPECT_EQ(db.IsProjectLoaded(), 0);
    EXPECT_EQ(db.NewFile("D:\\桥\\新项目.vnr", "", ""), 1);
    EXPECT_EQ(db.IsProjectLoaded(), 1);
    EXPECT_EQ(db.DirectGetProject()->m_ManagerSetting.GetName(), CString("新项目"));
}

TEST(CVNM_SynModel, FolderAndFileName) {
    CVNDataBase& db = *GetWorkingDataBase();
    db.NewFile("D:\\p\\bridge.ext", "", "");
    CVNM_SynModel model;
    model.SetName(" A/B ");
    EXPECT_EQ(model.GetModelName_ForFile(), CString("AB"));
    EXPECT_EQ(model.GetModelFullFolder(), CString("D:\\p\\bridge/AB"));
    model.SetName(" :*? ");
    EXPECT_EQ(model.GetModelName_ForFile(), CString("非法模型名"));
    db.Clear();
}

}  // namespace
