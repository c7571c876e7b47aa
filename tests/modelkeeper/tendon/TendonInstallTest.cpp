// Installing a tendon object on the fixture girder ("主梁", 30,000 long,
// nodes every 3,000, "ZD0" at 0 and "跨中" at 15,000): its runs and flags,
// the stop, the coupler pieces, the patch cache and the mirrors.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/AppFolder.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"
#include "support/models/ModelMaterials.h"
#include "support/models/SteelGirder.h"

namespace {

const char* const kInstallTestCode =
    "[规范]\nName=钢束安装规范\nCalType=5\nBendDetectPercent=1\n"
    "[预应力钢筋]\nName,Kind,fpk,Area,Diameter,E,Gamma\n钢绞线,1,1860,140,15.2,195000,78.5\n";

CVnTendonSegment InstallTestPoint(const char* across, double x, double y) {
    CVnTendonSegment segment;
    segment.m_strRefLine1 = across;
    segment.m_dOffset1 = x;
    segment.m_strRefLine2 = "底缘线";
    segment.m_dOffset2 = y;
    return segment;
}

// SW… from (0, 600) down to (15000, 150) and up to (30000, 600).
CVnTendonWan InstallTestBend(const char* name, int tensionEnd) {
    CVnTendonWan bend;
    bend.SetName(name);
    bend.SetSegments({InstallTestPoint("左端线", 0, 600), InstallTestPoint("左端线", 15000, 150),
                      InstallTestPoint("右端线", 0, 600)});
    bend.SetTensionEnd(tensionEnd);
    return bend;
}

CVnTendonItem InstallTestItem(const char* bend, const char* batch, std::vector<const char*> names) {
    CVnTendonItem item;
    item.SetSWName(bend);
    item.SetMatName("15-7");
    item.SetStretchBatchName(batch);
    item.UpdateCacheData();
    double offset = -150;
    for (const char* name : names) {
        item.AddLay("PCL", offset, name, 1);
        offset += 300;
    }
    return item;
}

LJQInfo InstallTestCoupler(const char* name, const char* line, double offset, int direction) {
    LJQInfo coupler;
    coupler.m_strName = name;
    coupler.m_strRefLine = line;
    coupler.m_dOffset = offset;
    coupler.m_nDirection = direction;
    return coupler;
}

// A message sink that asks the run to stop at the first installation
// message, as a user pressing stop while the object installs.
class StopOnInstallSink : public hostlink::MessageSink {
public:
    void Write(int, const CString& text) override {
        if (text.Find("安装钢束<") == 0) vn_global_parameters::request_stop_calculate();
    }
};

// The entry "主梁" of the model's tendon table with the SW1 item of N1 and
// N2 (material "15-7": 7 strands of "钢绞线"), not yet installed.
class TendonInstall : public ::testing::Test {
protected:
    void SetUp() override {
        steel_girder::AddMainGirder(m_model);
        model_materials::AddMaterial(m_model, "钢绞线", 40, VND_MAT_PRESTRESS, 195000, "钢绞线");
        CVND_TendonMaterial material;
        material.set_id("15-7", 7);
        material.m_MatRef = NameIDStruc("钢绞线", 40);
        material.m_nStrandNum = 7;
        m_model.m_TendonMaterial.m_vecMaterial.push_back(material);
        m_model.m_SynModelGeneral.m_General.m_strCurCode = "钢束安装规范";
        auto tendon = std::make_unique<CVnTendon>();
        tendon->SetModel(&m_model);
        tendon->SetComponent("主梁");
        tendon->AddWan(InstallTestBend("SW1", 0), 0);
        tendon->AddTendon("SW1", {InstallTestItem("SW1", "B1,0.5", {"N1", "N2"})});
        m_entry = new CVNM_Tendon;
        m_entry->SetName("主梁");
        m_entry->SetTendon(std::move(tendon));
        m_model.m_TendonTable.push_back(m_entry);
        SetParallel(true);
    }
    void TearDown() override {
        vn_global_parameters::clear_stop_calculate();
        CVNM_SynModel::ReadPreprocessingSwitches();
    }

    void SetParallel(bool on) {
        m_folder.WriteConfig("VnResultHub.ini", on ? "[前处理]\n钢筋钢束并行安装=1\n" : "[前处理]\n钢筋钢束并行安装=0\n");
        CVNM_SynModel::ReadPreprocessingSwitches();
    }

    CVnTendon& Tendon() { return *m_entry->GetTendon(); }
    std::vector<unsigned> Ids() {
        std::vector<unsigned> ids;
        Tendon().GetTendonIDList(ids);
        return ids;
    }
    // The detail messages that are the text, or (timed) start with it.
    int Printed(const char* text, bool timed = false) {
        int count = 0;
        for (const CString& printed : m_sink.Texts(4)) count += (timed ? printed.Find(text) == 0 : printed == text) ? 1 : 0;
        return count;
    }
    // The tendon records at the start of element 3 (6,000 to 9,000).
    std::vector<int> Records() {
        std::vector<CVND_CompElement*> elements;
        Tendon().GetCurComponentInfo().GetElementList(&m_model, elements);
        std::vector<int> ids;
        for (const auto& record : elements.at(2)->GetSectionInst(1)->GetMainSubSection()->m_ThroughtTendons)
            ids.push_back(record.m_nInstance);
        return ids;
    }

    // The test's codes go before the settings folder stands in for the
    // application folder and come back after it is gone, so that the
    // build's code library is what they restore.
    CodeLibraryScope m_codes{{kInstallTestCode}};
    AppFolder m_folder;
    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVNM_Tendon* m_entry = nullptr;
};

TEST_F(TendonInstall, AForcedRunInstallsRecordsAndClearsTheFlagsAndACleanOneDoesNothing) {
    Tendon().SetRefDataDirty(1);
    Tendon().Install(true);
    EXPECT_EQ(Printed("安装钢束<主梁>"), 1);
    EXPECT_EQ(Printed("安装钢束<主梁>完成，耗时 : ", true), 1);
    const std::vector<unsigned> ids = Ids();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_EQ(Tendon().GetCurComponentInfo().m_vecInstallID, ids);
    EXPECT_EQ(Records(), (std::vector<int>{static_cast<int>(ids[0]), static_cast<int>(ids[1])}));
    EXPECT_EQ(Tendon().IsDirty(), 0);
    EXPECT_EQ(Tendon().IsRefDataDirty(), 0);
    EXPECT_EQ(Tendon().m_mapInstance.size(), 2u);

    Tendon().InstallElements(true);
    EXPECT_EQ(Ids(), ids) << "the full road of InstallElements keeps the ids";
    Tendon().Install(true);
    const std::vector<unsigned> renewed = Ids();
    EXPECT_NE(renewed[0], ids[0]);
    EXPECT_NE(renewed[1], ids[1]);
    EXPECT_EQ(Records(), (std::vector<int>{static_cast<int>(renewed[0]), static_cast<int>(renewed[1])}))
        << "the records of the earlier ids were removed";

    m_sink.Clear();
    Tendon().Install(false);
    EXPECT_TRUE(m_sink.Messages().empty()) << "a clean object installs nothing";
    EXPECT_EQ(Ids(), renewed);
}

TEST_F(TendonInstall, RecalculatingShapesPrintsItsOwnMessagesAndRecordsNoIds) {
    Tendon().SetRefDataDirty(1);
    Tendon().ReCalcAllTendonShape();
    EXPECT_EQ(Printed("计算钢束形状<主梁>"), 1);
    EXPECT_EQ(Printed("计算钢束形状<主梁>完成，耗时 : ", true), 1);
    EXPECT_TRUE(Tendon().GetCurComponentInfo().m_vecInstallID.empty());
    EXPECT_TRUE(Records().empty());
    double length = 0;
    EXPECT_TRUE(Tendon().FindTendonLength(Ids().at(0), length));
    EXPECT_EQ(Tendon().IsDirty(), 0);
}

TEST_F(TendonInstall, AMessageThatSeveralItemsCollectIsPrintedOncePerRun) {
    Tendon().AddTendon("SW1", {InstallTestItem("SW1", "B1", {}), InstallTestItem("SW1", "B1", {})});
    const CString empty = "构件(主梁)中竖弯为(SW1),平弯为()的钢束实例布置信息为空";
    for (int run = 1; run <= 2; ++run) {
        Tendon().Install(true);
        int printed = 0;
        for (const CString& text : m_sink.Texts(1)) printed += text == empty ? 1 : 0;
        EXPECT_EQ(printed, run) << "once in every run";
    }
}

TEST_F(TendonInstall, AStopInTheSequentialLoopLeavesTheObjectDirtyAndItsCachesAsTheyWere) {
    Tendon().AddTendon("SW2", {InstallTestItem("SW1", "B2", {"N3"})});
    Tendon().AddTendon("SW3", {InstallTestItem("SW1", "B3", {"N4"})});
    Tendon().m_mapPatch["old"].m_vecNames = {"kept"};
    SetParallel(false);
    {
        hostlink::MessageSinkScope stopping(std::make_shared<StopOnInstallSink>());
        Tendon().Install(true);
    }
    EXPECT_EQ(Tendon().IsDirty(), 1);
    ASSERT_EQ(Tendon().m_mapPatch.size(), 1u);
    EXPECT_EQ(Tendon().m_mapPatch.count("old"), 1u);
    EXPECT_TRUE(Records().empty()) << "no table was installed";
    EXPECT_TRUE(Tendon().GetCurComponentInfo().m_vecInstallID.empty());

    vn_global_parameters::clear_stop_calculate();
    Tendon().Install(false);
    EXPECT_EQ(Tendon().IsDirty(), 0) << "the next run does the work";
    EXPECT_EQ(Tendon().m_mapPatch.count("B3"), 1u);
}

TEST_F(TendonInstall, WithTheParallelSwitchOnlyTheElementInstallationHeedsAStop) {
    vn_global_parameters::request_stop_calculate();
    Tendon().InstallElements(true);
    EXPECT_EQ(Tendon().IsDirty(), 1) << "stopped while listing the tables";
    EXPECT_TRUE(Records().empty());
    Tendon().Install(true);
    vn_global_parameters::clear_stop_calculate();
    EXPECT_EQ(Tendon().IsDirty(), 0) << "a parallel loop runs to its end";
    EXPECT_EQ(Records().size(), 2u);
}

TEST_F(TendonInstall, ItemsOfOneBatchMergeInItemOrder) {
    Tendon().AddTendon("SW1", {InstallTestItem("SW1", "B1,0.8", {"N3"})});
    Tendon().AddWan(InstallTestBend("SW0", 1), 0);
    Tendon().AddTendon("SW0", {InstallTestItem("SW0", "B0", {"N0"})});
    Tendon().Install(true);
    ASSERT_EQ(Tendon().m_mapPatch.count("B1"), 1u);
    const PatchNameStruc& patch = Tendon().m_mapPatch.at("B1");
    EXPECT_EQ(patch.m_vecNames, (std::vector<CString>{"N1", "N2", "N3"}));
    EXPECT_EQ(patch.m_vecTensile, (std::vector<double>{0.5})) << "the first item's values";
    EXPECT_EQ(patch.m_strSWName, CString("SW1"));
    ASSERT_EQ(patch.m_vecWayItems.size(), 3u);
    EXPECT_EQ(patch.m_vecWayItems[0].m_nStrandCount, 7);
    EXPECT_EQ(patch.m_vecWayItems[2].m_strStartComp, CString("主梁"));
    EXPECT_NEAR(patch.m_vecWayItems[2].m_dEndDist, 30000, 1e-6);
    EXPECT_EQ(patch.m_mapTensionType, (std::map<CString, int>{{"N1", 0}, {"N2", 0}, {"N3", 0}}));
    EXPECT_EQ(Tendon().m_mapPatch.at("B0").m_mapTensionType, (std::map<CString, int>{{"N0", 1}}))
        << "the bend's tensioning end for a tendon without couplers";

    // Without the left end line no path can be placed: the patch cache
    // stays empty while the index fills.
    CVnTendon loose;
    loose.SetModel(&m_model);
    loose.AddWan(InstallTestBend("SW1", 0), 0);
    loose.AddTendon("SW1", {InstallTestItem("SW1", "B1", {"N1"})});
    loose.m_mapPatch["B1"];
    loose.UpdateCacheData();
    EXPECT_TRUE(loose.m_mapPatch.empty());
    EXPECT_EQ(loose.m_mapInstance.size(), 1u);
}

struct CouplerCase {
    int tensionEnd;
    std::vector<LJQInfo> couplers;
    std::vector<int> types;
    std::vector<int> indexes;
    std::vector<CString> names;
    bool warns;
};

TEST_F(TendonInstall, CouplersCutEveryTendonIntoPiecesWithTheirTensionTypesAndOrder) {
    const LJQInfo left = InstallTestCoupler("C1", "ZD0", 10000, 0);
    const LJQInfo right = InstallTestCoupler("C2", "跨中", 5000, 1);
    const CouplerCase cases[] = {
        {2, {left, right}, {0, 2, 1}, {1, 0, 1}, {"N1@^_start-ZD0", "N1@^_ZD0-跨中", "N1@^_跨中-end"}, false},
        {2,
         {InstallTestCoupler("C1", "ZD0", 10000, 1), InstallTestCoupler("C2", "跨中", 5000, 0)},
         {2, 2, 2},
         {0, 1, 2},
         {"N1@^_start-ZD0", "N1@^_ZD0-跨中", "N1@^_跨中-end"},
         true},
        {0, {left}, {0, 0}, {1, 0}, {"N1@^_start-ZD0", "N1@^_ZD0-end"}, false},
        {2, {left}, {0, 2}, {1, 0}, {"N1@^_start-ZD0", "N1@^_ZD0-end"}, false},
    };
    for (const CouplerCase& row : cases) {
        SCOPED_TRACE(row.names.size());
        CVnTendonWan bend = InstallTestBend("SW1", row.tensionEnd);
        bend.SetLJQInfo(row.couplers);
        Tendon().ModifyWan("SW1", bend, 0);
        m_sink.Clear();
        Tendon().Install(true);
        const std::vector<CVnTendonItem>& pieces = Tendon().m_mapItemTable.at("SW1")->m_vecItems;
        ASSERT_EQ(pieces.size(), row.types.size());
        std::vector<CString> names;
        std::vector<unsigned> ids;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            EXPECT_EQ(pieces[k].m_nPieceTensionType, row.types[k]) << k;
            EXPECT_EQ(pieces[k].m_nPieceIndex, row.indexes[k]) << k;
            EXPECT_EQ(pieces[k].m_nPieceCount, static_cast<int>(pieces.size()));
            EXPECT_EQ(pieces[k].m_strLJQTag, CString("SW1#0"));
            names.push_back(pieces[k].GetLayout().at(0).m_strName);
            for (const CVnLayoutItem& layout : pieces[k].GetLayout()) ids.push_back(layout.m_nInstanceID);
        }
        EXPECT_EQ(names, row.names);
        EXPECT_EQ(pieces.front().m_strStartLJQ, CString());
        EXPECT_EQ(pieces.back().m_strEndLJQ, CString());
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "every piece has ids of its own";
        std::vector<double> values;
        EXPECT_EQ(Tendon().FindTendonTensileList("B1", values), static_cast<int>(pieces.size()));
        EXPECT_EQ(values, std::vector<double>(pieces.size(), 1.0));
        const CString warning = "钢束 SW1 位于(ZD0,10000)和(跨中,5000)的连接器的施工方向有误";
        EXPECT_EQ(m_sink.Contains(1, warning), row.warns);

        // Once cut for these couplers the group is left alone.
        m_sink.Clear();
        Tendon().SetDirty(1);
        Tendon().Install(false);
        EXPECT_EQ(Tendon().m_mapItemTable.at("SW1")->m_vecItems.size(), pieces.size());
        EXPECT_FALSE(m_sink.Contains(1, warning));
    }

    // Couplers taken away: the pieces are joined back into their tendons.
    Tendon().ModifyWan("SW1", InstallTestBend("SW1", 2), 0);
    Tendon().Install(true);
    const std::vector<CVnTendonItem>& items = Tendon().m_mapItemTable.at("SW1")->m_vecItems;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].m_strLJQTag.IsEmpty());
    ASSERT_EQ(items[0].GetLayout().size(), 2u);
    EXPECT_EQ(items[0].GetLayout()[0].m_strName, CString("N1"));
    EXPECT_EQ(items[0].GetLayout()[1].m_strName, CString("N2"));
}

TEST_F(TendonInstall, AMirrorAlongTheComponentsMirrorsTheVerticalBendsWithoutRenamedLines) {
    // Neither object has a model: no lines, so no line is renamed.
    CVnTendon source;
    CVnTendon target;
    target.AddWan(InstallTestBend("SW1", 0), 0);
    target.FindWan("SW1", 0)->SetModifyFlag(0);
    target.SetDirty(0);
    RefComList mirrored;
    mirrored.SetMirror(2);
    target.ApplyComp(&source, mirrored, 0);
    EXPECT_TRUE(target.GetCurComponentInfo().m_mapOldRefLineNameLM.empty());
    EXPECT_EQ(target.FindWan("SW1", 0)->GetTensionEnd(), 1) << "reversed end for end";
    EXPECT_EQ(target.FindWan("SW1", 0)->GetModifyFlag(), 1u);
    EXPECT_EQ(target.IsDirty(), 1);

    CVnTendon plain;
    plain.AddWan(InstallTestBend("SW1", 0), 0);
    plain.FindWan("SW1", 0)->SetModifyFlag(0);
    plain.SetDirty(0);
    plain.ApplyComp(&source, RefComList(), 0);
    EXPECT_EQ(plain.FindWan("SW1", 0)->GetModifyFlag(), 0u) << "nothing to rename or mirror";
    EXPECT_EQ(plain.IsDirty(), 0);
    EXPECT_EQ(plain.IsRefDataDirty(), 1);
}

}  // namespace
