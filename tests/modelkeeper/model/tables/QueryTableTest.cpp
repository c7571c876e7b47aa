// The model's queries, their sub-tables and the query settings.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/tables/CVNM_Query.h"
#include "modelkeeper/model/tables/CVNM_QueryTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "support/AppFolder.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/bytes/StoredForms.h"

namespace {

template <class Entry>
Entry* Named(const char* name) {
    auto* entry = new Entry;
    entry->SetName(name);
    return entry;
}

TEST(QueryTable, SubTablesComeFirstThenNamesInOrder) {
    std::unique_ptr<CVNMObject> a(Named<CVNM_Query>("a"));
    std::unique_ptr<CVNMObject> b(Named<CVNM_QuerySubTable>("b"));
    std::unique_ptr<CVNMObject> c(Named<CVNM_Query_Analyser>("c"));
    std::vector<CVNMObject*> order{a.get(), c.get(), b.get()};
    std::sort(order.begin(), order.end(),
              [](const CVNMObject* left, const CVNMObject* right) { return left->is_this_front(right); });
    EXPECT_EQ(order, (std::vector<CVNMObject*>{b.get(), a.get(), c.get()}));
}

TEST(QueryTable, GetQueryLooksAtDirectEntriesOnly) {
    CVNM_QueryTable table;
    CVNM_QuerySubTable* group = Named<CVNM_QuerySubTable>("组");
    group->push_back(Named<CVNM_Query>("内"));
    table.push_back(group);
    CVNM_Query* first = Named<CVNM_Query>("外");
    table.push_back(first);
    table.push_back(Named<CVNM_Query>("外"));
    EXPECT_EQ(table.GetQuery("外"), first);
    EXPECT_EQ(table.GetQuery("内"), nullptr);
    EXPECT_EQ(table.GetQuery("组"), nullptr);
}

TEST(QueryTable, RoundTripsQueriesSubTablesAndSettings) {
    CVNM_QueryTable table;
    CVNM_QuerySubTable* group = Named<CVNM_QuerySubTable>("组");
    group->push_back(Named<CVNM_Query_Analyser>("分析"));
    table.push_back(group);
    table.push_back(Named<CVNM_Query>("外"));
    table.m_GlobalSet.m_bOption = true;
    table.m_GlobalSet.m_UnitPrec.m_mapItems["力"] = {"吨", "小数", "3"};
    table.m_GlobalSet.m_GraphSet.m_nDimMode = 2;
    table.m_GlobalSet.m_GraphSet.m_vecNephogramColor = {0xFF0000, 0x0000FF};
    table.m_GlobalSet.m_mapCompNames["主桥"]["主梁"].m_dValue = 2.5;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
    CVNM_QueryTable read;
    read.m_GlobalSet.m_nState = 7;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    // What a load changes, and only that: the ton of older files becomes "t".
    table.m_GlobalSet.m_UnitPrec.m_mapItems["力"].m_strUnit = "t";
    stored_forms::ExpectSameStoredForms(table, read);
    table.m_GlobalSet.m_UnitPrec.m_mapItems["力"].m_strUnit = "吨";
    ASSERT_EQ(read.size(), 2);
    auto* readGroup = dynamic_cast<CVNM_QuerySubTable*>(read[0]);
    ASSERT_NE(readGroup, nullptr);
    EXPECT_EQ(readGroup->GetName(), CString("组"));
    ASSERT_NE(dynamic_cast<CVNM_Query_Analyser*>((*readGroup)[0]), nullptr);
    const CVND_QueryGlobalSet& set = read.m_GlobalSet;
    EXPECT_EQ(set.m_nState, 0);
    EXPECT_TRUE(set.m_bOption);
    // The ton of older files reads back as "t".
    EXPECT_EQ(set.m_UnitPrec.m_mapItems.at("力").m_strUnit, CString("t"));
    EXPECT_EQ(set.m_GraphSet.m_nDimMode, 2);
    EXPECT_EQ(set.m_GraphSet.m_vecNephogramColor, table.m_GlobalSet.m_GraphSet.m_vecNephogramColor);
    EXPECT_EQ(set.m_mapCompNames.at("主桥").at("主梁").m_dValue, 2.5);
}

TEST(QueryTable, CopiesKeepTheParentOfTheOriginal) {
    CVNM_QueryTable table;
    CVNM_Query* query = Named<CVNM_Query>("外");
    CVNM_QuerySubTable* group = Named<CVNM_QuerySubTable>("组");
    table.push_back(query);
    table.push_back(group);
    std::unique_ptr<CVNMObject> queryCopy(query->Clone());
    std::unique_ptr<CVNMObject> groupCopy(group->Clone());
    EXPECT_EQ(queryCopy->GetParent(), &table);
    EXPECT_EQ(queryCopy->GetName(), CString("外"));
    EXPECT_EQ(groupCopy->GetParent(), &table);
    EXPECT_EQ(groupCopy->GetName(), CString("组"));
}

// Settings of a version this system does not know cannot be read past: the
// rest of the model would come from the wrong place.
TEST(QueryGlobalSet, UnknownVersionsFailTheRead) {
    CapturingSink sink;
    CVND_QueryGlobalSet set;
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(4).Int32(0), [&](CArchive& ar) { set.Serialize(ar); }));
    const Bytes unitPrec = ByteBuilder().Int32(1).Int32(0);
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(1).Int32(0).U8(0).Append(unitPrec).Int32(4).Int32(0),
                                   [&](CArchive& ar) { set.Serialize(ar); }));
    EXPECT_TRUE(RaisesArchiveError(
        ByteBuilder().Int32(1).Int32(0).U8(0).Append(unitPrec).Int32(3).Int32(6),
        [&](CArchive& ar) { set.Serialize(ar); }));
}

TEST(QueryGlobalSet, VersionTwoMergesComponentsWithoutTheirData) {
    CVND_QueryGlobalSet stored;
    stored.m_mapCompNames["主桥"]["主梁"].m_dValue = 2;
    stored.m_mapCompNames["主桥"]["主梁"].m_ptPosition = CDblPoint3(1, 2, 3);
    Bytes bytes = StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
    CVND_QueryGlobalSet fullRead;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { fullRead.Serialize(ar); }), 0u);
    // The same set as version 2: each component is its name and its point.
    const size_t components = bytes.find(ByteBuilder().Text("主梁").bytes());
    ASSERT_NE(components, Bytes::npos);
    const size_t dataStart = components + ByteBuilder().Text("主梁").bytes().size();
    bytes.erase(dataStart, 1 + 8 + 1);  // flag, value, empty text
    bytes[0] = 2;
    CVND_QueryGlobalSet read;
    read.m_mapCompNames["主桥"]["主梁"].m_strText = "原有";
    read.m_mapCompNames["引桥"]["桥墩"];
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    const QueryCompItem& item = read.m_mapCompNames.at("主桥").at("主梁");
    EXPECT_EQ(item.m_strText, CString("原有"));
    EXPECT_EQ(item.m_dValue, 0.0);
    EXPECT_EQ(item.m_ptPosition.z, 3.0);
    EXPECT_EQ(read.m_mapCompNames.count("引桥"), 1u);
}

TEST(QueryGlobalSet, ReadsTheUnitBlockOfTheSettingsFile) {
    AppFolder app;
    app.WriteConfig("QuerySetFile.txt", "输出单位及精度\n力=kN,小数,3\n力矩=kN.m,小数\n无效\n力=N,小数,1\n--分隔符--\n");
    CVND_QueryGlobalSet set;
    set.m_nState = 5;
    set.m_UnitPrec.m_mapItems["旧"] = {"m", "小数", "2"};
    EXPECT_TRUE(set.Init(nullptr));
    EXPECT_EQ(set.m_nState, 0);
    ASSERT_EQ(set.m_UnitPrec.m_mapItems.size(), 1u);
    EXPECT_EQ(set.m_UnitPrec.m_mapItems.at("力").m_strUnit, CString("kN"));
    // A title with a trailing blank is no title.
    app.WriteConfig("QuerySetFile.txt", "输出单位及精度 \n力=kN,小数,3\n");
    set.GetDefaultSet();
    EXPECT_EQ(set.m_UnitPrec.m_mapItems.at("力").m_strUnit, CString("kN"));
    EXPECT_EQ(set.m_UnitPrec.m_mapUnitScale.size(), 44u);
    EXPECT_EQ(set.m_UnitPrec.m_mapUnitScale.at("deg"), 57.29577951308232);
}

TEST(QueryGlobalSet, CompletesTheComponentNamesOfEveryModelOnce) {
    CVnManager project;
    CVND_QueryGlobalSet set;
    EXPECT_TRUE(set.GetCompNames());  // unbound: nothing to do
    auto* model = new CVNM_SynModel;
    model->SetName("主桥");
    project.GetModelTable().push_back(model);
    auto* component = new CVNM_Component;
    component->SetName("主梁");
    model->GetComponentTable().push_back(component);
    set.m_pDrawSetting = &project.m_GlobalDrawSetting;
    EXPECT_TRUE(set.GetCompNames());
    auto& names = model->m_QueryTable.m_GlobalSet.m_mapCompNames;
    ASSERT_EQ(names.at("主桥").size(), 1u);
    names.at("主桥").at("主梁").m_dValue = 4;
    EXPECT_TRUE(set.GetCompNames());
    EXPECT_EQ(names.at("主桥").at("主梁").m_dValue, 4.0);
    EXPECT_TRUE(set.m_mapCompNames.empty());
}

}  // namespace
