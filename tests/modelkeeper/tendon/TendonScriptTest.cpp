// A tendon entry built from a model script's tendons: materials, vertical
// tendons, plan and vertical bends with couplers and items, and the editor's
// tree maps.
#include <gtest/gtest.h>

#include <cmath>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/exchange/ScriptImportTools.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "platform/macro/ModelScript.h"
#include "support/CapturingSink.h"

namespace {

ModelScript::tendonLayoutItem TendonScriptLayout(const char* name, double offset) {
    ModelScript::tendonLayoutItem item;
    item.name = name;
    item.refLine = "中线";
    item.offset = offset;
    item.stretchBatch = "B1";
    item.count = 2;
    return item;
}

// Bend one: nameless, three layouts T and couplers on "左侧线" and "顶缘线";
// bend two: "N" with one layout T.
ModelScript::Tendon TendonScriptSample() {
    ModelScript::Tendon script;
    script.componentName = "主梁";
    ModelScript::tendonMaterial material;
    material.name = "15-7";
    material.steelName = "钢绞线";
    material.strandNum = 7;
    material.holeArea = 4000;
    material.controlStress = 1302;
    script.materials.push_back(material);

    ModelScript::verticalTendonItem vertical;
    vertical.material = "JL32";
    vertical.tensionEnd = "顶端张拉";
    vertical.group = 4;
    vertical.count = 3.9;
    vertical.topOffset = 50;
    vertical.bottomOffset = 80;
    script.verticalTendons.push_back(vertical);

    ModelScript::tendonPlanBend plan;
    plan.points = {{"左端线", "中线", 0, 0, 0, 0}, {"右端线", "中线", 0, 0, 1, 3000}};
    script.planBends.push_back(plan);

    ModelScript::tendonVerticalBend first;
    first.material = "15-7";
    first.tensionEnd = "两头";
    first.points = {{"左端线", "底缘线", 0, 600, 0, 0}, {"右端线", "底缘线", 0, 600, 0, 0}};
    first.items = {TendonScriptLayout("T", -150), TendonScriptLayout("T", 0), TendonScriptLayout("T", 150)};
    first.connectors = {{"左侧线", 100, "向左施工"}, {"顶缘线", 200, "向右施工"}};
    ModelScript::tendonVerticalBend second = first;
    second.name = "N";
    second.tensionEnd = "右端张拉";
    second.items = {TendonScriptLayout("T", 0)};
    second.connectors.clear();
    script.verticalBends = {first, second};
    return script;
}

std::vector<CString> TendonScriptLayoutNames(const CVnTendon& tendon, const CString& bend) {
    std::vector<CString> names;
    for (const CVnTendonItem* item : tendon.GetTendon())
        if (item->GetSWName() == bend)
            for (const CVnLayoutItem& layout : item->GetLayout()) names.push_back(layout.m_strName);
    return names;
}

TEST(TendonScriptTools, NamesCodesAndTreeKeysFollowTheirRules) {
    std::map<CString, int> counters;
    EXPECT_EQ(MakeUniqueName(counters, "A"), CString("A"));
    EXPECT_EQ(MakeUniqueName(counters, "A"), CString("A_1"));
    EXPECT_EQ(MakeUniqueName(counters, "B"), CString("B"));
    EXPECT_EQ(MakeUniqueName(counters, "A"), CString("A_2"));
    for (const auto& [name, code] : std::vector<std::pair<const char*, const char*>>{
             {"右侧线", "PHB"}, {"左侧线", "PHT"}, {"中线", "PCL"}, {"顶缘线", "顶缘线"}})
        EXPECT_EQ(RefLineNameToCode(name), CString(code)) << name;

    for (const auto& [count, expected] : std::vector<std::pair<double, int>>{
             {3.9, 3}, {-2.5, -2}, {1e300, 0}, {std::nan(""), 0}, {-1e20, 0}})
        EXPECT_EQ(ScriptCountToInt(count), expected) << count;

    std::map<CString, CString> paths;
    const CString guid = GetOrCreatePathGuid(paths, "\\立面布置\\立面", "纵筋");
    EXPECT_EQ(paths.at(guid), CString("纵筋\\\\立面布置\\立面"));
    EXPECT_EQ(GetOrCreatePathGuid(paths, "\\立面布置\\立面", "纵筋"), guid);
    EXPECT_NE(GetOrCreatePathGuid(paths, "\\立面布置\\立面", "箍筋"), guid);
    std::map<CString, CString> keys;
    AddScriptObjectKey(keys, "g1", "CGuJinRefObj", "GJ0");
    AddScriptObjectKey(keys, "g2", "CGuJinRefObj", "GJ0");
    EXPECT_EQ(keys.at("CGuJinRefObj:GJ0"), CString("g1"));
}

TEST(TendonScript, BendsItemsCouplersAndVerticalTendonsAreBuiltAsTheScriptSays) {
    CapturingSink sink;
    CVNM_SynModel model;
    CVNM_Tendon entry;
    EXPECT_EQ(entry.GenFromModelScript(nullptr, TendonScriptSample()), 0);
    ASSERT_EQ(entry.GenFromModelScript(&model, TendonScriptSample()), 1);
    EXPECT_EQ(entry.GetName(), CString("主梁"));
    const CVnTendon& tendon = *entry.GetTendon();

    // A nameless bend takes the name its items refer to.
    const std::vector<CVnTendonWan> bends = tendon.GetWan(0);
    ASSERT_EQ(bends.size(), 2u);
    EXPECT_EQ(bends[0].GetName(), CString("SW0"));
    EXPECT_EQ(bends[0].GetTensionEnd(), 2);
    EXPECT_EQ(bends[1].GetTensionEnd(), 1);
    EXPECT_EQ(bends[0].GetMaterial().m_strName, CString("15-7"));
    EXPECT_EQ(TendonScriptLayoutNames(tendon, "SW0"), (std::vector<CString>{"T", "T_1", "T_2"}));
    EXPECT_EQ(TendonScriptLayoutNames(tendon, "N"), (std::vector<CString>{"T"}));
    for (const CVnTendonItem* item : tendon.GetTendon()) {
        EXPECT_EQ(item->GetLayout().front().m_strRefLineName, CString("PCL"));
        EXPECT_EQ(item->GetLayout().front().m_nCatenation, 2);
        EXPECT_EQ(item->GetStretchBatchNameEx(), CString("B1"));
    }

    const std::vector<LJQInfo>& couplers = bends[0].GetLJQInfo();
    ASSERT_EQ(couplers.size(), 2u);
    EXPECT_EQ(couplers[0].m_strName, CString("LJQ0"));
    EXPECT_EQ(couplers[0].m_strRefLine, CString("PHT"));
    EXPECT_EQ(couplers[0].m_nDirection, 0);
    EXPECT_EQ(couplers[1].m_strName, CString("LJQ1"));
    EXPECT_EQ(couplers[1].m_strRefLine, CString("顶缘线"));
    EXPECT_EQ(couplers[1].m_nDirection, 1);

    const std::vector<CVnTendonWan> plans = tendon.GetWan(1);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].GetName(), CString("PW0"));
    ASSERT_EQ(plans[0].GetSegments().size(), 2u);
    EXPECT_EQ(plans[0].GetSegments()[0].m_strKind, CString("LL"));
    EXPECT_EQ(plans[0].GetSegments()[1].m_strKind, CString("R"));
    EXPECT_EQ(plans[0].GetSegments()[1].m_strRefLine3, CString("中线"));
    EXPECT_DOUBLE_EQ(plans[0].GetSegments()[1].m_dRadius, 3000);

    ASSERT_NE(entry.FindVerTendon(), nullptr);
    ASSERT_EQ(entry.FindVerTendon()->m_vecItem.size(), 1u);
    const CVnVerticalTendonItem& vertical = entry.FindVerTendon()->m_vecItem[0];
    EXPECT_EQ(vertical.m_nCount, 3);
    EXPECT_EQ(vertical.GetName(), CString("verTendon0"));
    EXPECT_EQ(vertical.m_strLabel, CString("4"));
    EXPECT_EQ(vertical.m_nStirrupKind, 0);
    EXPECT_DOUBLE_EQ(vertical.m_dPlateThickness, 50);
    EXPECT_DOUBLE_EQ(vertical.m_dTensileStrength, 80);

    EXPECT_EQ(entry.m_mapScriptObjectKey.count("CGeneralSteelRefDataObject:SW0"), 1u);
    EXPECT_EQ(entry.m_mapScriptObjectKey.count("CGeneralSteelRefDataObject:PW0"), 1u);
    EXPECT_EQ(entry.m_mapScriptObjectKey.count("CVerTendonRefObj:verTendon0"), 1u);
    EXPECT_EQ(entry.m_mapScriptObjectKey.at("CGeneralSteelRefDataObject:SW0"),
              entry.m_mapScriptObjectKey.at("CGeneralSteelRefDataObject:N"));
}

// A material the model holds takes what the script gives (7 strands and σcon
// 1302 MPa over 12 and 1395), keeping its id and the values a script does
// not carry (its relaxation factor).
TEST(TendonScript, AKnownMaterialTakesTheScriptsValuesAndASecondImportKeepsTheTreeNodes) {
    CapturingSink sink;
    CVNM_SynModel model;
    CVND_TendonMaterial known;
    known.set_id("15-7", 3);
    known.m_nStrandNum = 12;
    known.m_dSFactor = 0.45;
    model.m_TendonMaterial.m_vecMaterial.push_back(known);
    CVNM_Tendon entry;
    ASSERT_EQ(entry.GenFromModelScript(&model, TendonScriptSample()), 1);
    ASSERT_EQ(model.m_TendonMaterial.m_vecMaterial.size(), 1u);
    const CVND_TendonMaterial& replaced = model.m_TendonMaterial.m_vecMaterial[0];
    EXPECT_EQ(replaced.m_nStrandNum, 7);
    EXPECT_EQ(replaced.m_dControlStress, 1302.0);
    EXPECT_EQ(replaced.m_dHoleArea, 4000.0);
    EXPECT_EQ(replaced.id(), 3u);
    EXPECT_EQ(replaced.m_dSFactor, 0.45);

    const std::map<CString, CString> paths = entry.m_mapTreeNodePath;
    const std::map<CString, CString> keys = entry.m_mapScriptObjectKey;
    EXPECT_EQ(paths.size(), 3u);
    ASSERT_EQ(entry.GenFromModelScript(&model, TendonScriptSample()), 1);
    EXPECT_EQ(entry.m_mapTreeNodePath, paths);
    EXPECT_EQ(entry.m_mapScriptObjectKey, keys);
    EXPECT_EQ(entry.GetTendon()->GetWan(0).size(), 2u);
}

}  // namespace
