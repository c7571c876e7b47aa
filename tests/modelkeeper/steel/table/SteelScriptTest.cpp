// A steel entry built from a model script's bars, stirrups, connectors and
// stiffeners, with the editor's tree keys.
#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "platform/macro/ModelScript.h"
#include "support/CapturingSink.h"

namespace {

template <class Item>
Item SteelScriptBar(const char* name, double x0, double x1) {
    Item item;
    item.name = name;
    item.material = "HRB400";
    item.diameter = 25;
    item.bundleCount = 2;
    item.points = {{"左端线", "底缘线", x0, 60, 0}, {"右端线", "底缘线", x1, 60, 0}};
    return item;
}

// The text of the tree node under which the entry files a bar item.
CString SteelScriptNodeOf(const CVNM_Steel& entry, const char* name) {
    const CString guid = entry.m_mapObjectTreeNode.at(CString("CLMSteelRefDataObject:") + name);
    return entry.m_mapTreeNodePath.at(guid);
}

std::vector<CVnSteelBarItem*> SteelScriptItems(const CVNM_Steel& entry) {
    return static_cast<const CVnSteelBar&>(*entry.GetSteel()).GetSteelBarItemList();
}

TEST(SteelScript, LongitudinalNamesGroupsAndLayouts) {
    CapturingSink sink;
    CVNM_SynModel model;
    ModelScript::SteelBar script;
    script.componentName = "主梁";
    auto a = SteelScriptBar<ModelScript::steelBarItem>("A@1", 50, -50);
    a.layouts = {{"a", "右侧线", -100}, {"a", "中线", 0}, {"a", "顶缘线", 100}};
    auto nameless = SteelScriptBar<ModelScript::steelBarItem>("@2", 50, -50);
    nameless.weldedSkeleton = 1;
    script.longitudinalBars = {a, nameless};
    CVNM_Steel entry;
    EXPECT_EQ(entry.GenSteelFromModelScript(nullptr, script), 0);
    ASSERT_EQ(entry.GenSteelFromModelScript(&model, script), 1);
    EXPECT_EQ(entry.GetName(), CString("主梁"));
    const std::vector<CVnSteelBarItem*> items = SteelScriptItems(entry);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetName(), CString("A"));
    EXPECT_EQ(items[1]->GetName(), CString("ZJ1"));
    EXPECT_EQ(SteelScriptNodeOf(entry, "A"), CString("纵筋1\\\\立面布置\\立面"));
    EXPECT_EQ(SteelScriptNodeOf(entry, "ZJ1"), CString("骨架2\\\\立面布置\\立面"));
    const std::vector<CVnLayoutItem>& layouts = items[0]->GetLayout();
    ASSERT_EQ(layouts.size(), 3u);
    const char* names[] = {"a", "a_1", "a_2"};
    const char* lines[] = {"PHB", "PCL", "顶缘线"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(layouts[k].m_strName, CString(names[k]));
        EXPECT_EQ(layouts[k].m_strRefLineName, CString(lines[k]));
        EXPECT_EQ(layouts[k].m_nCatenation, 2);
    }
    EXPECT_EQ(items[0]->m_mat.m_strName, CString("HRB400"));
    EXPECT_EQ(items[0]->m_line.GetSegments().size(), 2u);
}

TEST(SteelScript, SideCopiesShiftAcrossAndInclinedItemsMergePerSide) {
    CapturingSink sink;
    CVNM_SynModel model;
    ModelScript::SteelBar script;
    auto side = SteelScriptBar<ModelScript::sideSteelBarItem>("S", 50, -50);
    side.offsets = {100, 100};
    script.sideBars = {side};
    // Two at 5 and 2 on the positive side, two at -2 and -5 on the other,
    // one of three points left out.
    auto at = [](const char* name, double x) { return SteelScriptBar<ModelScript::slopeSteelBarItem>(name, x, x); };
    auto odd = at("Q", 7);
    odd.points.push_back(odd.points.back());
    script.inclinedBars = {at("P", 5), at("P", 2), at("M", -2), at("M", -5), odd};
    CVNM_Steel entry;
    ASSERT_EQ(entry.GenSteelFromModelScript(&model, script), 1);
    const std::vector<CVnSteelBarItem*> items = SteelScriptItems(entry);
    ASSERT_EQ(items.size(), 3u + 4u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(items[k]->m_bSideBar, 1);
        EXPECT_DOUBLE_EQ(items[k]->m_line.GetSegments()[0].m_dDistY, 60 + 100.0 * k);
        EXPECT_DOUBLE_EQ(items[k]->m_line.GetSegments()[1].m_dDistY, 60 + 100.0 * k);
    }
    // Non-positive side first: moved to -2, a copy at -5; then moved to 2,
    // a copy at 5.
    const double expected[] = {-2, -5, 2, 5};
    for (int k = 0; k < 4; ++k) {
        const CVnSteelBarItem& item = *items[3 + k];
        EXPECT_EQ(item.m_bInclined, 1);
        EXPECT_DOUBLE_EQ(item.m_line.GetSegments()[0].m_dDistX, expected[k]) << k;
        EXPECT_DOUBLE_EQ(item.m_line.GetSegments()[1].m_dDistX, expected[k]) << k;
    }
    EXPECT_EQ(items[3]->GetName(), CString("M"));
    EXPECT_EQ(items[5]->GetName(), CString("P"));
}

TEST(SteelScript, StirrupsConnectorsAndStiffeners) {
    CapturingSink sink;
    CVNM_SynModel model;
    ModelScript::SteelBar script;
    ModelScript::stirrupItem stirrup;
    stirrup.name = "G@L";
    stirrup.kind = "螺旋箍筋";
    stirrup.start = 100;
    stirrup.spacing = 200;
    stirrup.count = 10;
    stirrup.legs = 4;
    stirrup.material = "HRB400";
    ModelScript::stirrupItem welded;
    welded.kind = "焊接环箍筋";
    ModelScript::stirrupItem plain;
    plain.kind = "普通";
    script.stirrups = {stirrup, welded, plain};
    CVNM_Steel entry;
    ASSERT_EQ(entry.GenSteelFromModelScript(&model, script), 1);
    const std::vector<CVnGuJinItem>& stirrups = entry.FindGuJin()->m_vecItem;
    ASSERT_EQ(stirrups.size(), 3u);
    EXPECT_EQ(stirrups[0].m_vecLocation,
              (std::vector<CString>{"G", "@L", "0", "@L", "2100.000000", "100.000000"}));
    EXPECT_EQ(stirrups[0].m_nStirrupKind, 2);
    EXPECT_EQ(stirrups[0].m_nCount, 10);
    // The record's grade goes to the item; a record without one leaves it empty.
    EXPECT_EQ(stirrups[0].m_Material.m_strName, CString("HRB400"));
    EXPECT_TRUE(stirrups[1].m_Material.m_strName.IsEmpty());
    EXPECT_EQ(stirrups[1].m_vecLocation, (std::vector<CString>{"GJ1"}));
    EXPECT_EQ(stirrups[1].m_nStirrupKind, 1);
    EXPECT_EQ(stirrups[2].m_nStirrupKind, 0);
    EXPECT_EQ(entry.m_mapObjectTreeNode.count("CGuJinRefObj:G"), 1u);
    EXPECT_EQ(entry.m_mapObjectTreeNode.count("CGuJinRefObj:GJ2"), 1u);

    ModelScript::StiffeningRib ribs;
    ribs.componentName = "钢梁";
    ModelScript::shearConnectorItem connector;
    connector.connectorType = "开孔板";
    connector.count = 4.5;
    ribs.connectors = {connector};
    ModelScript::stiffenerItem stiffener;
    stiffener.ribs = {{"腹板1", "横隔板或刚性肋", "双侧"}, {"腹板2", "板肋", "单侧"}};
    stiffener.count = 3;
    ribs.stiffeners = {stiffener};
    ASSERT_EQ(entry.GenStiffeningRibFromModelScript(&model, ribs), 1);
    EXPECT_EQ(entry.GetName(), CString("钢梁"));
    EXPECT_EQ(entry.FindGuJin(), nullptr);
    ASSERT_EQ(entry.FindKangJian()->m_vecItem.size(), 1u);
    EXPECT_EQ(entry.FindKangJian()->m_vecItem[0].m_nConnectorType, 1);
    EXPECT_EQ(entry.FindKangJian()->m_vecItem[0].m_nCount, 4);
    EXPECT_EQ(entry.FindKangJian()->m_vecItem[0].GetName(), CString("KJ0"));
    const std::vector<JJLData>& rows = entry.FindJiaJinLei()->m_vecItem[0].m_vecJJLData;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_bDiaphragm, 1);
    EXPECT_EQ(rows[0].m_layoutSide, 1);
    EXPECT_EQ(rows[1].m_bDiaphragm, 0);
    EXPECT_EQ(rows[1].m_layoutSide, 0);
    EXPECT_EQ(rows[1].m_masterName.m_nID, NameIDStruc::kNoID);
    EXPECT_EQ(entry.m_mapObjectTreeNode.count("CJiaJinLeiRefObj:JJL0"), 1u);
    EXPECT_EQ(entry.m_mapObjectTreeNode.count("CKangJianRefObj:KJ0"), 1u);
}

}  // namespace
