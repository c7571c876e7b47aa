// The substructure model of the foundation check over its own files: a
// ".vnsam" file read into components and load groups, the loads stored by
// DoCheck one file per component and stage and read back, and malformed
// files reported without changing what was held.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/pierbase/Result.h"
#include "support/CapturingSink.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
CString Gbk(const fs::path& path) { return codepage::FromFsPath(path); }

// Pier "1号墩": a vehicle load on element 5 and, in earthquake stage 1, a
// load on support 3 and a supplementary force given in the file.
const std::string kPierFile = Utf8(u8R"({"components": [{"name": "1号墩",
  "vehicle_loads": [{"stage_type": 2, "stage": 0, "loads": [
    {"type": 1, "type_text": "汽车", "name": "车道荷载", "text": "左偏载", "forces": [{"element": 5}]}]}],
  "stage_loads": [{"stage_type": 4, "stage": 1, "loads": [
    {"type": 11, "type_text": "E1", "name": "E1纵向", "forces": [{"support": 3}]},
    {"type": 11, "name": "补充地震力_风", "forces": [{"element": 5, "values": [1, 2, 3, 4, 5, 6]}]}]}]}]})");

TEST(SubstructureResult, OpensAFileIntoComponentsAndLoadGroups) {
    TempFolder folder;
    WriteBytes(folder / "a.vnsam", kPierFile);
    vn_substructure::Result result;
    result.New();
    ASSERT_TRUE(result.Open(Gbk(folder / "a.vnsam")));
    vn_substructure::LoadGroups vehicle;
    vn_substructure::LoadGroups stage;
    result.GetQicheImpactLoads(vehicle);
    result.GetSeismicStageLoads(stage);
    ASSERT_EQ(vehicle.size(), 1u);
    ASSERT_EQ(vehicle["1号墩"].size(), 1u);
    const vn_substructure::UserLoad& lane = vehicle["1号墩"][0]->m_vecUserLoad.at(0);
    EXPECT_EQ(lane.m_strLoadType, CString("汽车"));
    EXPECT_EQ(lane.m_strText, CString("左偏载"));
    EXPECT_EQ(lane.m_vecForce.at(0).m_nElementID, 5);
    EXPECT_FALSE(lane.m_vecForce.at(0).m_bSupport);
    ASSERT_EQ(stage["1号墩"].size(), 1u);
    const vn_substructure::Load& quake = *stage["1号墩"][0];
    EXPECT_EQ(quake.m_nStageType, 4);
    EXPECT_EQ(quake.m_nStageID, 1);
    EXPECT_TRUE(quake.m_vecUserLoad.at(0).m_vecForce.at(0).m_bSupport);
    EXPECT_EQ(quake.m_vecUserLoad.at(0).m_vecForce.at(0).m_nSupportID, 3);
    EXPECT_DOUBLE_EQ(quake.m_vecUserLoad.at(1).m_vecForce.at(0).m_dForce[5], 6.0);

    // Another file's components are added after the first's.
    vn_substructure::Result other;
    WriteBytes(folder / "b.vnsam", Utf8(u8R"({"components": [{"name": "2号墩"}]})"));
    ASSERT_TRUE(other.Open(Gbk(folder / "b.vnsam")));
    result.Append(other);
    ASSERT_EQ(result.GetComponents().size(), 2u);
    EXPECT_EQ(result.GetComponents()[1].m_strName, CString("2号墩"));
}

TEST(SubstructureResult, AMalformedFileIsReportedWithItsFaultAndChangesNothing) {
    TempFolder folder;
    WriteBytes(folder / "a.vnsam", kPierFile);
    vn_substructure::Result result;
    ASSERT_TRUE(result.Open(Gbk(folder / "a.vnsam")));
    struct Row {
        const char* what;
        std::string text;
        const char* fault;
    };
    const Row rows[] = {
        {"not JSON", "{", "不是有效的JSON对象"},
        {"no components", "{}", "缺少构件列表(components)"},
        {"a nameless component", R"({"components": [{"name": " "}]})", "第1个构件没有名称"},
        {"a stage kind outside 1 to 5", R"({"components": [{"name": "P", "stage_loads": [{"stage_type": 7, "loads": []}]}]})",
         "构件[P]: 阶段类型7不是1到5"},
        {"a force of neither element nor support",
         R"({"components": [{"name": "P", "stage_loads": [{"stage_type": 4, "loads": [{"forces": [{}]}]}]}]})",
         "构件[P]: 力记录须给出一个单元号(element)或一个支座号(support)"},
        {"five values", R"({"components": [{"name": "P", "vehicle_loads": [{"stage_type": 2, "loads": [
           {"forces": [{"element": 1, "values": [1, 2, 3, 4, 5]}]}]}]}]})",
         "构件[P]: 力记录的values须为6个数"},
    };
    for (const Row& row : rows) {
        CapturingSink sink;
        WriteBytes(folder / "bad.vnsam", row.text);
        const CString file = Gbk(folder / "bad.vnsam");
        EXPECT_FALSE(result.Open(file)) << row.what;
        EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, "下部结构文件[" + file + "]无法读取: " + row.fault))
            << row.what;
        ASSERT_EQ(result.GetComponents().size(), 1u) << row.what;
        EXPECT_EQ(result.GetComponents()[0].m_strName, CString("1号墩")) << row.what;
    }
    CapturingSink sink;
    EXPECT_FALSE(result.Open(Gbk(folder / "missing.vnsam")));
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning).size(), 1u);
}

TEST(SubstructureResult, DoCheckStoresTheLoadsOfEachStageButGivesNoVerdict) {
    TempFolder folder;
    WriteBytes(folder / "a.vnsam", kPierFile);
    vn_substructure::Result result;
    ASSERT_TRUE(result.Open(Gbk(folder / "a.vnsam")));
    vn_substructure::LoadGroups vehicle;
    result.GetQicheImpactLoads(vehicle);
    vn_substructure::ForceRecord& filled = vehicle["1号墩"][0]->m_vecUserLoad[0].m_vecForce[0];
    filled.m_dForce[4] = -11250.0;
    CapturingSink sink;
    const CString fdn = Gbk(folder.path()) + "/";
    EXPECT_FALSE(result.DoCheck(fdn));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning,
                              "本系统未提供下部结构验算: 已保存2个下部结构计算结果文件中的荷载, 未作验算, 没有验算结论"));
    // Stage kind, component, stage number.
    EXPECT_EQ(vn_substructure::ResultFileName("1号墩", 2, 0, ""), CString("21号墩0.vn2"));
    EXPECT_EQ(vn_substructure::ResultFileName("1/号:墩", 4, 1, "推倒*1"), CString("41号墩1-推倒1.vn2"));
    ASSERT_TRUE(fs::exists(folder / Utf8(u8"21号墩0.vn2")));
    ASSERT_TRUE(fs::exists(folder / Utf8(u8"41号墩1.vn2")));

    vn_substructure::Result stored;
    ASSERT_TRUE(stored.Load(fdn + "21号墩0.vn2", "1号墩", 2, 0, ""));
    ASSERT_EQ(stored.GetComponents().size(), 1u);
    const vn_substructure::Component& pier = stored.GetComponents()[0];
    EXPECT_FALSE(pier.m_bChecked);
    EXPECT_TRUE(pier.m_vecStageLoad.empty());
    ASSERT_EQ(pier.m_vecVehicleLoad.size(), 1u);
    EXPECT_DOUBLE_EQ(pier.m_vecVehicleLoad[0].m_vecUserLoad.at(0).m_vecForce.at(0).m_dForce[4], -11250.0);

    // Another stage's file, a missing one: reported, and nothing changes.
    sink.Clear();
    EXPECT_FALSE(stored.Load(fdn + "41号墩1.vn2", "1号墩", 2, 0, ""));
    EXPECT_FALSE(stored.Load(fdn + "missing.vn2", "1号墩", 2, 0, ""));
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning).size(), 2u);
    ASSERT_EQ(stored.GetComponents().size(), 1u);
    EXPECT_EQ(stored.GetComponents()[0].m_vecVehicleLoad.size(), 1u);
    ASSERT_TRUE(stored.Load({{fdn + "41号墩1.vn2", "1号墩"}}, 4, 1, ""));
    EXPECT_EQ(stored.GetComponents()[0].m_vecStageLoad.at(0).m_vecUserLoad.size(), 2u);
}

TEST(SubstructureResult, AVehicleLoadIsRenamedByItsTypeAndText) {
    vn_substructure::UserLoad load;
    load.m_strLoadType = "汽车";
    load.m_strName = "车道荷载";
    load.m_strText = "左偏载";
    load.Rename(false);
    EXPECT_EQ(load.m_strName, CString("车道荷载"));
    load.Rename(true);
    EXPECT_EQ(load.m_strName, CString("汽车-左偏载"));
}

}  // namespace
