#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/curve/HoopingPartsHold.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/records/VnPlateDetailRecords.h"
#include "modelkeeper/cases/records/VnSectionRecords.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/CVND_SectionStrengthening.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"
#include "support/rebar/GivenShapeTendonItem.h"
#include "support/models/ModelMaterials.h"
#include "support/sections/SectionInstFixture.h"
#include "modelkeeper/DesignCodeTestSupport.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "support/models/ThreeSpanGirder.h"
#include "support/models/TrussModel.h"

namespace {

constexpr double kCurveComponentSteelTestClose = 1e-9;

CVnGuJinItem Row(double start, double spacing, int count, double diameter, int legs) {
    CVnGuJinItem row;
    row.m_dStartPos = start;
    row.m_dSpacing = spacing;
    row.m_nCount = count;
    row.m_dDiameter = diameter;
    row.m_nLegs = legs;
    return row;
}

// A vertical-tendon run whose end offsets are left as a new row has them.
CVnVerticalTendonItem VerticalRow(double start, double spacing, int count, double diameter, int legs) {
    CVnVerticalTendonItem row;
    row.m_dStartPos = start;
    row.m_dSpacing = spacing;
    row.m_nCount = count;
    row.m_dDiameter = diameter;
    row.m_nLegs = legs;
    return row;
}

CVnVerticalTendon VerticalSet(std::vector<CVnVerticalTendonItem> rows) {
    CVnVerticalTendon set;
    set.m_vecItem = std::move(rows);
    return set;
}

void SetStraightLine(CVND_Component& component, double length) {
    auto& curve = dynamic_cast<CVND_CurveComponent&>(component).m_CtrlLine.m_Curve;
    curve.m_strCurveType = "points";
    curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(length, 0, 0)});
}

// An entry of the kind under the name, holding reinforcement of the type
// for the components, appended to the table, which owns it.
template <class Entry, class Held, class Base>
Held& AddEntry(CVNMTableObject& table, const char* name, std::vector<CString> components,
               void (Entry::*hold)(std::unique_ptr<Base>)) {
    auto* entry = new Entry;
    entry->SetName(name);
    auto held = std::make_unique<Held>();
    held->SetComponentList(components);
    Held& reference = *held;
    (entry->*hold)(std::move(held));
    table.push_back(entry);
    return reference;
}

CVnSteelBar& AddBarEntry(CVNM_SynModel& model, const char* name, std::vector<CString> components) {
    return AddEntry<CVNM_Steel, CVnSteelBar>(model.m_SteelTable, name, std::move(components), &CVNM_Steel::SetSteel);
}

CVnTendon& AddTendonEntry(CVNM_SynModel& model, const char* name, std::vector<CString> components) {
    return AddEntry<CVNM_Tendon, CVnTendon>(model.m_TendonTable, name, std::move(components),
                                            &CVNM_Tendon::SetTendon);
}

// A tendon entry for the components that holds the vertical tendons.
void AddVerticalTendonEntry(CVNM_SynModel& model, const char* name, std::vector<CString> components,
                            const CVnVerticalTendon& tendons) {
    AddTendonEntry(model, name, std::move(components));
    dynamic_cast<CVNM_Tendon&>(*model.m_TendonTable[model.m_TendonTable.size() - 1]).AddVerTendon(tendons);
}

// A girder "梁" 1000 long in model m_model: nodes at 0 and 1000 with one
// element and one section, a 1000 × 1000 rectangle "主截面" of concrete
// "C50" whose top lies at y = 0.
class CurveComponentSteel : public ::testing::Test {
protected:
    CurveComponentSteel() {
        m_beam.SetName("梁");
        SetStraightLine(m_beam, 1000);
        for (unsigned id = 1; id <= 2; ++id) {
            auto node = std::make_unique<CVND_CompNode>();
            node->m_nID = id;
            node->m_x = node->m_xStart = id == 1 ? 0 : 1000;
            node->m_vecCompElement = {1};
            node->m_vecCompSection = {1};
            m_beam.AddCompNode(std::move(node));
        }
        auto element = std::make_unique<CVND_CompElement>(1, 1, 2);
        element->m_LeftSection = element->m_RightSection = 1;
        m_beam.AddCompElement(std::move(element));
        auto section = std::make_unique<CVND_SectionInst>();
        auto main = section_inst_fixture::RectPart("主截面", 0, -500, 1000, 1000, 1);
        model_materials::UseMaterial(*main, "C50", 1, VND_MAT_CONCRETE);
        section->AddSubSection(std::move(main));
        m_beam.SetSectionInst(1, std::move(section));
        m_beam.SetModel(&m_model);
        m_beam.SetComponentPointer();
        // The table holds a girder of the name that may take bars, so that
        // the steel table hands out the stirrups laid on it.
        auto* entry = new CVNM_Component;
        entry->SetName("梁");
        auto design = std::make_unique<CVND_CurveComponent>();
        design->SetModel(&m_model);
        design->m_strName = "梁";
        design->m_General.m_strCheckType = "钢筋混凝土构件";
        entry->SetComponent(std::move(design));
        m_model.m_ComponentTable.push_back(entry);
    }

    CVND_SectionInst& Section() { return *m_beam.m_mapCompSection.at(1); }

    // A reinforcement entry of the girder; the model owns it.
    CVnSteelBar& AddBars(std::vector<CString> components = {"梁"}) {
        return AddBarEntry(m_model, "梁", std::move(components));
    }

    CVnTendon& AddTendons(std::vector<CString> components = {"梁"}) {
        return AddTendonEntry(m_model, "梁", std::move(components));
    }

    void AddVerticalTendons(const CVnVerticalTendon& tendons) {
        AddVerticalTendonEntry(m_model, "梁", {"梁"}, tendons);
    }

    void AddStirrups(const char* subSection, std::vector<CVnGuJinItem> rows) {
        CVnGuJin set;
        for (CVnGuJinItem& row : rows) row.m_strLabel = subSection;
        set.m_vecItem = std::move(rows);
        AddBars();
        StirrupEntry().AddGuJin(set);
    }

    // The entry that AddBars made.
    CVNM_Steel& StirrupEntry() {
        return dynamic_cast<CVNM_Steel&>(*m_model.m_SteelTable[m_model.m_SteelTable.size() - 1]);
    }

    std::unique_ptr<CGuiFanP0> m_code{ParseCode(
        "[规范]\nName=试验规范\nCalType=5\n[构件验算类型]\nName,CompType,StrengthType\n钢筋混凝土构件,2,\n")};
    DesignCodeScope m_scope{m_code.get()};
    CVNM_SynModel m_model;
    CVND_CurveComponent m_beam;
};

TEST_F(CurveComponentSteel, StirrupRowsStretchToTheEndsAndAreCutByTheStretch) {
    CVnGuJinItem row = Row(100, 100, 9, 10, 4);
    row.m_Material.m_nID = 7;
    AddStirrups("主截面", {row});
    const struct {
        double from, to;
        double length;
        int count;
    } rows[] = {
        {250, 550, 300, 3},    // positions 300, 400 and 500 of the row taken from 0 to 1000
        {550, 250, 300, 3},    // backwards: swapped
        {300, 300, 1, 1},      // no length: widened to [300, 301]
        {-100, 2000, 1000, 9}, // the whole row
        {950, 1200, 50, 0},    // beyond the last position, within the stretched row
    };
    for (const auto& case_ : rows) {
        std::vector<Vn::VnVerSteel> hoops(2);
        m_beam.GetHoopingSteel(case_.from, case_.to, hoops, false);
        ASSERT_EQ(hoops.size(), 1u) << case_.from << " to " << case_.to;
        EXPECT_NEAR(hoops[0].m_dLength, case_.length, kCurveComponentSteelTestClose) << case_.from;
        EXPECT_EQ(hoops[0].m_nBarCount, case_.count) << case_.from;
    }
    std::vector<Vn::VnVerSteel> hoops;
    m_beam.GetHoopingSteel(250, 550, hoops, false);
    const Vn::VnVerSteel& hoop = hoops.at(0);
    EXPECT_EQ(hoop.m_dSpacing, 100);
    EXPECT_NEAR(hoop.m_dArea, std::numbers::pi * 25, kCurveComponentSteelTestClose);
    EXPECT_EQ(hoop.m_dDiameter, 10);
    EXPECT_EQ(hoop.m_nMatValue, 7u);
    EXPECT_TRUE(hoop.m_strMaterial.IsEmpty());
    EXPECT_EQ(hoop.m_nFlag, 1);
    EXPECT_EQ(hoop.m_nLegs, 4);
    EXPECT_EQ(hoop.m_nOption, 1) << "the first group of legs";
    EXPECT_EQ(hoop.m_nValue, 1) << "ordinary stirrups";

    m_beam.GetHoopingSteel(1000, 1200, hoops, false);
    EXPECT_TRUE(hoops.empty()) << "the stretch lies beyond the row";
    m_beam.GetHoopingSteel(250, 550, hoops, true);
    EXPECT_TRUE(hoops.empty()) << "the main part's stirrups are no side part's";
}

TEST_F(CurveComponentSteel, OnlyARowStartingWithinTwoSpacingsIsTakenFromTheStart) {
    // Rows from 150 and 250 at spacing 100, three positions each; [0, 100].
    const struct {
        double start;
        size_t records;
        int count;
    } rows[] = {{150, 1, 2}, {250, 0, 0}};
    for (const auto& case_ : rows) {
        m_model.m_SteelTable.clear();
        AddStirrups("主截面", {Row(case_.start, 100, 3, 10, 2)});
        std::vector<Vn::VnVerSteel> hoops;
        m_beam.GetHoopingSteel(0, 100, hoops, false);
        ASSERT_EQ(hoops.size(), case_.records) << case_.start;
        if (case_.records) {
            EXPECT_EQ(hoops[0].m_nBarCount, case_.count) << "positions 0 and 100";
        }
    }
}

TEST_F(CurveComponentSteel, TheSparserRowClosesTheGapToItsNeighbour) {
    // 0..300 at 100 with d 10 is denser than 450..900 at 150 with d 12: the
    // second row reaches back to 300 and on to the end, 1000.
    AddStirrups("主截面", {Row(0, 100, 4, 10, 2), Row(450, 150, 4, 12, 2)});
    std::vector<Vn::VnVerSteel> hoops;
    m_beam.GetHoopingSteel(320, 340, hoops, false);
    ASSERT_EQ(hoops.size(), 1u);
    EXPECT_EQ(hoops[0].m_dDiameter, 12);
    EXPECT_NEAR(hoops[0].m_dLength, 20, kCurveComponentSteelTestClose);
    EXPECT_EQ(hoops[0].m_nBarCount, 0);
    m_beam.GetHoopingSteel(950, 1000, hoops, false);
    ASSERT_EQ(hoops.size(), 1u);
    EXPECT_NEAR(hoops[0].m_dLength, 50, kCurveComponentSteelTestClose);
}

TEST_F(CurveComponentSteel, ASecondGroupOfLegsGivesASecondRecord) {
    CVnGuJinItem row = Row(0, 100, 11, 12, 4);
    row.m_dDiameter2 = 8;
    row.m_nLegs2 = 2;
    row.m_nStirrupKind = 2;
    AddStirrups("主截面", {row});
    std::vector<Vn::VnVerSteel> hoops;
    m_beam.GetHoopingSteel(0, 1000, hoops, false);
    ASSERT_EQ(hoops.size(), 2u);
    EXPECT_EQ(hoops[0].m_nOption, 1);
    EXPECT_EQ(hoops[0].m_dDiameter, 12);
    EXPECT_EQ(hoops[1].m_nOption, 0);
    EXPECT_EQ(hoops[1].m_dDiameter, 8);
    EXPECT_NEAR(hoops[1].m_dArea, std::numbers::pi * 16, kCurveComponentSteelTestClose);
    EXPECT_EQ(hoops[1].m_nLegs, 2);
    EXPECT_EQ(hoops[1].m_nBarCount, 11);
    EXPECT_EQ(hoops[1].m_nValue, 3) << "the stirrup code of kind 2, for both groups";
    EXPECT_EQ(hoops[0].m_nValue, 3);
}

TEST_F(CurveComponentSteel, SidePartsAreTheStrengtheningParts) {
    auto layer = section_inst_fixture::RectPart("加固层", 0, -1050, 1000, 100, 0);
    layer->m_nStrengthenType = 2;
    Section().AddSubSection(std::move(layer));
    AddStirrups("加固层", {Row(0, 200, 6, 10, 2)});
    std::vector<Vn::VnVerSteel> hoops;
    m_beam.GetHoopingSteel(0, 1000, hoops, false);
    EXPECT_TRUE(hoops.empty());
    m_beam.GetHoopingSteel(0, 1000, hoops, true);
    EXPECT_EQ(hoops.size(), 1u);
}

TEST_F(CurveComponentSteel, OrdinaryStirrupsInACircularSectionAreReportedAndKept) {
    auto circle = std::make_unique<CVND_SubSection_Circle>();
    circle->m_strName = "桩";
    Section().AddSubSection(std::move(circle));
    CVnGuJinItem spiral = Row(0, 100, 11, 10, 2);
    spiral.m_nStirrupKind = 1;
    AddStirrups("主截面", {spiral});
    CapturingSink sink;
    std::vector<Vn::VnVerSteel> hoops;
    m_beam.GetHoopingSteel(0, 1000, hoops, false);
    EXPECT_EQ(hoops.size(), 1u);
    EXPECT_TRUE(sink.Messages().empty()) << "spirals suit a circular section";

    AddStirrups("主截面", {Row(0, 100, 11, 10, 2)});
    m_beam.GetHoopingSteel(0, 1000, hoops, false);
    EXPECT_EQ(hoops.size(), 2u);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), std::vector<CString>{"构件[梁]为圆形截面不能配置普通箍筋"});
}

TEST_F(CurveComponentSteel, NothingWithoutAModel) {
    AddStirrups("主截面", {Row(0, 100, 11, 10, 2)});
    AddVerticalTendons(VerticalSet({VerticalRow(0, 100, 11, 32, 1)}));
    m_beam.SetModel(nullptr);
    std::vector<Vn::VnVerSteel> records(1);
    m_beam.GetHoopingSteel(0, 1000, records, false);
    EXPECT_TRUE(records.empty());
    records.resize(1);
    m_beam.GetPlaneTendons(0, 1000, records);
    EXPECT_TRUE(records.empty());
    Vn::SectionTendon tendon;
    tendon.m_nLegs = 5;
    EXPECT_FALSE(m_beam.GetPlaneTendons(100, false, tendon));
    EXPECT_EQ(tendon, Vn::SectionTendon());
    std::vector<Vn::VnSteelTendonInfo> crossed;
    EXPECT_FALSE(m_beam.GetIntersectSteelTendon(true, crossed, 500, 1, false, 0));
}

class VerticalTendons : public CurveComponentSteel {
protected:
    VerticalTendons() {
        CVND_TendonMaterial material;
        material.set_id("竖向精轧", 5);
        material.m_MatRef = NameIDStruc("JL32", 9);
        material.m_nStrandNum = 2;
        material.m_dControlStress = 706.5;
        material.m_dOverTension = 5;
        m_model.m_TendonMaterial.AddTendonMaterial({material});
        auto* steel = new CVND_PreStressSteel;
        steel->m_MatInfo = VND_MatInfo("JL32", VND_MAT_PRESTRESS);
        steel->m_MatInfo.set_id(9);
        steel->set_id(9);
        steel->SetGuifanName("JL32");
        steel->m_fNorminalArea = 804.2;
        m_model.m_Material.AddMaterial(steel);
    }

    CVnVerticalTendonItem TendonRow(double start, double spacing, int count, const char* material) {
        CVnVerticalTendonItem row = VerticalRow(start, spacing, count, 32, 1);
        row.m_Material.m_strName = material;
        return row;
    }
};

TEST_F(VerticalTendons, RowsInAStretchTakeTheirTendonMaterial) {
    AddVerticalTendons(VerticalSet({TendonRow(100, 100, 9, "竖向精轧")}));
    AddVerticalTendons(VerticalSet({TendonRow(100, 200, 5, "无此材料")}));
    std::vector<Vn::VnVerSteel> records;
    m_beam.GetPlaneTendons(550, 250, records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NEAR(records[0].m_dLength, 300, kCurveComponentSteelTestClose);
    EXPECT_EQ(records[0].m_nBarCount, 3);
    EXPECT_EQ(records[0].m_strMaterial, "JL32");
    EXPECT_EQ(records[0].m_nMatValue, 5u);
    EXPECT_EQ(records[0].m_dArea, 804.2);
    EXPECT_EQ(records[0].m_nLegs, 2) << "one leg of two bars";
    EXPECT_EQ(records[1].m_nBarCount, 1) << "of the positions 0, 200, 400, ...: 400";
    EXPECT_TRUE(records[1].m_strMaterial.IsEmpty()) << "an unknown material keeps the defaults";
    EXPECT_EQ(records[1].m_nLegs, 0);
    EXPECT_EQ(records[1].m_dArea, 0);
}

TEST_F(VerticalTendons, TheRowAtAPositionOrTheSparserAcrossAGap) {
    CVnVerticalTendonItem first = TendonRow(0, 200, 3, "竖向精轧");
    first.m_strLabel = "12";
    CVnVerticalTendonItem second = TendonRow(700, 250, 2, "无此材料");
    second.m_strLabel = "4";
    AddVerticalTendons(VerticalSet({first, second}));
    const struct {
        double position;
        bool found;
        double spacing;
        int label;
    } rows[] = {{300, true, 200, 12}, {550, true, 250, 4}, {950, true, 250, 4}, {960, false, 0, 0}};
    for (const auto& case_ : rows) {
        Vn::SectionTendon tendon;
        EXPECT_EQ(m_beam.GetPlaneTendons(case_.position, false, tendon), case_.found) << case_.position;
        if (!case_.found) continue;
        EXPECT_EQ(tendon.m_dSpacing, case_.spacing) << case_.position;
        EXPECT_EQ(tendon.m_nValue, case_.label) << case_.position;
        EXPECT_EQ(tendon.m_dLength, 1000) << "the girder's height, or the stand-in without edge lines";
    }
    Vn::SectionTendon tendon;
    m_beam.GetPlaneTendons(300, false, tendon);
    EXPECT_EQ(tendon.m_strMaterial, "竖向精轧");
    EXPECT_EQ(tendon.m_nLegs, 1);
    EXPECT_EQ(tendon.m_dDiameter, 32);
    EXPECT_EQ(tendon.m_dControlStress, 706.5);
    EXPECT_EQ(tendon.m_bOverTension, 1);
    m_beam.GetPlaneTendons(550, false, tendon);
    EXPECT_EQ(tendon.m_dControlStress, CVND_TendonMaterial().m_dControlStress) << "a default material";
    EXPECT_EQ(tendon.m_bOverTension, 0);
}

struct CrackCase {
    const char* what;
    double position, angle;
    bool fromTop;
    double offset;
    CLine2 crack;
};

// A bar "ZJ" of one instance whose shape is cached as a straight line at
// the level, a height in elevation or a transverse position in plan, over
// every distance the cracks reach.
CVnSteelBarItem StraightBar(double level, bool elevation) {
    struct Shaped : CVnSteelBarItem {
        void Cache(unsigned id, const ShapeData& shape) { m_mapShape[id] = shape; }
    };
    Shaped bar;
    bar.SetName("ZJ");
    bar.m_dDiameter = 20;
    bar.AddLay("PHB", 0, "ZJ_1", 1);
    ShapeData shape;
    MakeLineCurve(elevation ? shape.m_ElevationCurve : shape.m_PlanCurve, {-1e5, level}, {2e5, level}, "ZJ");
    MakeLineCurve(elevation ? shape.m_PlanCurve : shape.m_ElevationCurve, {-1e5, 0}, {2e5, 0}, "ZJ");
    bar.Cache(bar.GetLayout()[0].m_nInstanceID, shape);
    return bar;
}

// Each case's crack in elevation or plan, as the bars meet it: two bars a
// quarter and three quarters of the way along the expected crack must be
// crossed there, at the bars' own distances.
void ExpectCracks(const CVND_CurveComponent& component, bool elevation, CVnSteelBar& bars,
                  const std::vector<CrackCase>& cases) {
    for (const CrackCase& case_ : cases) {
        bars.Clear();
        const CDblPoint along = case_.crack.m_pt2 - case_.crack.m_pt1;
        const CDblPoint at[] = {case_.crack.m_pt1 + along * 0.25, case_.crack.m_pt1 + along * 0.75};
        for (const CDblPoint& point : at) bars.AddBarItem(StraightBar(point.y, elevation));
        std::vector<Vn::VnSteelTendonInfo> crossed;
        ASSERT_TRUE(component.GetIntersectSteelTendon(elevation, crossed, case_.position, case_.angle,
                                                      case_.fromTop, case_.offset))
            << case_.what;
        ASSERT_EQ(crossed.size(), 2u) << case_.what;
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(crossed[i].m_dDistance, at[i].x, 1e-6) << case_.what;
            EXPECT_NEAR(elevation ? crossed[i].m_Pos.y : crossed[i].m_Pos.x, at[i].y, 1e-6) << case_.what;
        }
    }
}

// The girder's elevation: top at 0, bottom at -1000, end lines at 0 and
// 1000, centroid line at -500.
class CrackLines : public CurveComponentSteel {
protected:
    CrackLines() {
        SetCurvePoints(m_beam.m_TopLineCache.m_Curve, {{0, 0}, {1000, 0}}, true);
        SetCurvePoints(m_beam.m_BotLineCache.m_Curve, {{0, -1000}, {1000, -1000}}, true);
        SetCurvePoints(m_beam.m_LeftLineCache.m_Curve, {{0, -1000}, {0, 0}}, true);
        SetCurvePoints(m_beam.m_RightLineCache.m_Curve, {{1000, -1000}, {1000, 0}}, true);
        SetCurvePoints(m_beam.m_CenterLineCache.m_Curve, {{0, -500}, {1000, -500}}, true);
    }
};

TEST_F(CrackLines, TheCrackRunsFromItsBottomToItsTopPoint) {
    CVnSteelBar& bars = AddBars();
    const double pi = std::numbers::pi;
    const std::vector<CrackCase> rows = {
        {"from the bottom to the top edge", 200, pi / 3, false, 0, {200, -1000, 200 + 1000 / std::sqrt(3.0), 0}},
        {"from the bottom out through the end: on R", 500, pi / 4, false, -100, {500, -900, 1000, -400}},
        {"from the top out through the end", 800, -pi / 4, true, 0, {1000, -200, 800, 0}},
        {"backwards out through the start: on L", 100, 3 * pi / 4, false, 0, {100, -1000, 0, -900}},
    };
    ExpectCracks(m_beam, true, bars, rows);
}

TEST_F(CrackLines, NoCrackWithoutTheEdgesItEndsOn) {
    AddBars().AddBarItem(StraightBar(-500, true));
    std::vector<Vn::VnSteelTendonInfo> crossed;
    m_beam.m_RightLineCache.m_Curve.Clear();
    EXPECT_FALSE(m_beam.GetIntersectSteelTendon(true, crossed, 500, std::numbers::pi / 4, false, 0))
        << "it would leave through the end";
    EXPECT_TRUE(crossed.empty());
    EXPECT_TRUE(m_beam.GetIntersectSteelTendon(true, crossed, 200, std::numbers::pi / 3, false, 0));
    ASSERT_EQ(crossed.size(), 1u);
    EXPECT_NEAR(crossed[0].m_dDistance, 200 + 500 / std::sqrt(3.0), 1e-6) << "half way up the crack";
    EXPECT_FALSE(m_beam.GetIntersectSteelTendon(true, crossed, 1500, std::numbers::pi / 3, false, 0))
        << "no edge at the position";
    EXPECT_TRUE(crossed.empty());
    m_beam.m_TopLineCache.m_Curve.Clear();
    EXPECT_FALSE(m_beam.GetIntersectSteelTendon(true, crossed, 200, std::numbers::pi / 3, false, 0));
    EXPECT_TRUE(crossed.empty());
}

TEST_F(CrackLines, BarsAndTendonsMeasureAlongTheComponentsBeforeThisOne) {
    auto* approach = new CVNM_Component;
    approach->SetName("引桥");
    auto design = std::make_unique<CVND_CurveComponent>();
    design->SetName("引桥");
    SetStraightLine(*design, 500);
    approach->SetComponent(std::move(design));
    m_model.m_ComponentTable.push_back(approach);
    AddBars({"桥台", "引桥", "梁", "引桥"}).AddBarItem(StraightBar(-500, true));
    CodeLibraryScope codes({"[规范]\nName=裂缝钢束规范\nCalType=5\n"});
    m_model.m_SynModelGeneral.m_General.m_strCurCode = "裂缝钢束规范";
    // One tendon 500 below the top from 600 to 1500 along both components:
    // the crack from 200 meets its height at 200 + 500 / sqrt(3), short of
    // it unless moved on by the approach's 500.
    CVnTendon& tendons = AddTendons({"引桥", "梁"});
    tendons.SetModel(&m_model);
    CVnTendonWan bend;
    bend.SetName("SW1");
    tendons.AddWan(bend, 0);
    GivenShapeTendonItem item;
    item.SetSWName("SW1");
    item.AddInstance(41, "N1");
    ShapeData shape;
    std::unique_ptr<CQVCurve> elevation(NewLineCurve(CDblPoint(600, -500), CDblPoint(1500, -500), "N1"));
    std::unique_ptr<CQVCurve> plan(NewLineCurve(CDblPoint(600, 0), CDblPoint(1500, 0), "N1"));
    shape.m_ElevationCurve = *elevation;
    shape.m_PlanCurve = *plan;
    shape.m_vecPointB = {CDblPoint3(600, -500, 0), CDblPoint3(1500, -500, 0)};
    item.SetShape(41, shape);
    tendons.AddTendon("SW1", {item});

    m_model.GetSynModelGeneral().m_General.m_bPreStress = 0;
    std::vector<Vn::VnSteelTendonInfo> crossed;
    ASSERT_TRUE(m_beam.GetIntersectSteelTendon(true, crossed, 200, std::numbers::pi / 3, false, 0));
    ASSERT_EQ(crossed.size(), 1u) << "the bar alone: no prestress in the model";
    EXPECT_NEAR(crossed[0].m_dDistance, 700 + 500 / std::sqrt(3.0), 1e-6)
        << "shifted by the approach, the abutment not being a component";

    m_model.GetSynModelGeneral().m_General.m_bPreStress = 1;
    ASSERT_TRUE(m_beam.GetIntersectSteelTendon(true, crossed, 200, std::numbers::pi / 3, false, 0));
    ASSERT_EQ(crossed.size(), 2u) << "the bar, then the tendon";
    EXPECT_EQ(crossed[1].m_nKind, 41);
    EXPECT_NEAR(crossed[1].m_Pos.x, 0, 1e-6) << "no plan offset";
    EXPECT_NEAR(crossed[1].m_Pos.y, -500, 1e-6);
}

CVND_TransRibsLay RibLayout(const char* plate, const char* rib, std::vector<double> positions, int diaphragm,
                            int doubleSide) {
    CVND_TransRibsLay layout;
    layout.m_strMasterPlate = plate;
    layout.m_bDiaphragm = diaphragm;
    layout.m_bDoubleSide = doubleSide;
    for (double at : positions) {
        CVND_RibLay& lay = layout.m_vecRibLay.emplace_back();
        lay.m_Position.SetValue(at);
        lay.m_strRibName = rib;
    }
    return layout;
}

TEST_F(CurveComponentSteel, TransverseStiffenersOfTheSegmentAtThePosition) {
    m_beam.m_General.m_vecTransRibsLay = {
        RibLayout("顶板", "横隔板", {1000, 0, 500}, 1, 0), RibLayout("顶板", "T1", {300, 100, 200}, 0, 1),
        RibLayout("顶板", "T2", {400}, 0, 0),           RibLayout("底板", "U1", {600, 700}, 0, 1),
        RibLayout("", "T3", {50}, 0, 0),
    };
    CapturingSink sink;
    std::vector<Vn::VnTransRib> ribs;
    m_beam.GetTransRibData(250, true, ribs);
    ASSERT_EQ(ribs.size(), 2u) << "one record per master plate, in name order";
    EXPECT_EQ(ribs[0], (Vn::VnTransRib{"底板", "U1", 1000, 2, 1})) << "no diaphragms: the whole component";
    EXPECT_EQ(ribs[1], (Vn::VnTransRib{"顶板", "T1", 500, 3, 1}));
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              std::vector<CString>{"母板\"顶板\"的区段[0,500]内不能定义不同类型的加劲肋。"});

    m_beam.GetTransRibData(500, true, ribs);
    EXPECT_EQ(ribs.at(1), (Vn::VnTransRib{"顶板", "", 500, 0, 0})) << "after the middle diaphragm";
    m_beam.GetTransRibData(500, false, ribs);
    EXPECT_EQ(ribs.at(1).m_strRib, "T1") << "before it";

    for (double beyond : {1000.5, -0.5}) {
        m_beam.GetTransRibData(beyond, true, ribs);
        EXPECT_TRUE(ribs.empty()) << beyond;
    }
    m_beam.GetTransRibData(1000, false, ribs);
    EXPECT_TRUE(ribs.empty()) << "the section at the end node has neither master plate";
}

CVND_ShearConnector ConnectorRun(const char* name, double start, double end, double count, double spacing) {
    CVND_ShearConnector run;
    run.m_strName = name;
    run.m_dStartPos = start;
    run.m_dEndPos = end;
    run.m_dCount = count;
    run.m_dSpacing = spacing;
    run.m_dValue1 = 22;
    run.m_dValue2 = 1.5;
    run.m_dValue3 = 206000;
    run.m_dPlateStrength = 400;
    run.m_dValue4 = 7;
    return run;
}

TEST_F(CurveComponentSteel, TheDensestConnectorRunOfEachPartGoverns) {
    auto* concrete = new CVND_Concrete;
    concrete->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    concrete->m_MatInfo.set_id(1);
    concrete->set_id(1);
    concrete->m_fE = 34500;
    concrete->m_fFcd = 22.4;
    concrete->m_fFck = 32.4;
    concrete->m_fR = 50;
    concrete->m_fFtd = 1.83;
    m_model.m_Material.AddMaterial(concrete);
    CVND_ShearConnector plate = ConnectorRun("钢梁", 0, 1000, 2, 300);
    plate.m_nType = 1;
    plate.m_dPlateStrength = 345;
    plate.m_dBarStrength = 330;
    m_beam.m_General.m_vecShearConnector = {ConnectorRun("", 0, 600, 2, 200), ConnectorRun("", 300, 900, 3, 150),
                                            ConnectorRun("", 350, 900, 3, 150), plate};

    std::map<CString, Vn::ShearConnector> connectors;
    ASSERT_TRUE(m_beam.GetConnector(400, connectors));
    ASSERT_EQ(connectors.size(), 2u);
    EXPECT_EQ(connectors.at("主截面"), (Vn::ShearConnector{0, "主截面", "C50", 34500, 22.4, 32.4, 50, 1.83, 206000,
                                                           400, 0, 22, 1.5, 150, 3, 20, 0}));
    EXPECT_EQ(connectors.at("钢梁"),
              (Vn::ShearConnector{1, "", "", 0, 0, 0, 0, 0, 206000, 330, 345, 22, 1.5, 300, 2, 2000.0 / 300, 7}))
        << "no part of that name: no concrete";

    m_beam.GetConnector(100, connectors);
    EXPECT_EQ(connectors.at("主截面").m_dSpacing, 200) << "the only run there";
    m_beam.m_General.m_vecShearConnector.resize(1);
    EXPECT_FALSE(m_beam.GetConnector(700, connectors));
    EXPECT_TRUE(connectors.empty());
}

TEST_F(CurveComponentSteel, ShearStrengtheningReachingIntoTheStretch) {
    model_materials::AddMaterial(m_model, "Q345", 3, VND_MAT_STEEL, 206000);
    CVND_ObliqueSectionSteelPlate plate;
    plate.m_Thickness.SetValue(10);
    plate.m_PlateWidth.SetValue(100);
    plate.m_Angle.SetValue(45);
    plate.m_CountAcross.SetValue(2.7);
    plate.m_Spacing.SetValue(0.3);
    plate.m_Start.SetValue(0.2);
    plate.m_End.SetValue(0.6);
    plate.m_Material = VND_MatInfo("Q345", VND_MAT_STEEL);
    CVND_ObliqueSectionSteelPlate far = plate;
    far.m_Start.SetValue(2);
    far.m_End.SetValue(3);
    Section().m_vecObliquePlate = {far, plate};
    CVND_BondingFiberClothStrengthen cloth;
    cloth.m_Thickness.SetValue(0.167);
    cloth.m_LayerCount.SetValue(2);
    cloth.m_Width.SetValue(50);
    cloth.m_UpperStripWidth.SetValue(100);
    cloth.m_UpperAnchorDistance.SetValue(150);
    cloth.m_LowerStripWidth.SetValue(80);
    cloth.m_Angle.SetValue(90);
    cloth.m_Spacing.SetValue(0.25);
    cloth.m_CountAcross.SetValue(4);
    cloth.m_Start.SetValue(0.7);
    cloth.m_End.SetValue(0.9);
    cloth.m_Material = VND_MatInfo("Q345", VND_MAT_STEEL);
    Section().m_vecFiberCloth = {cloth};

    std::vector<Vn::AntiShearSteelSlab> plates;
    std::vector<Vn::FiberReinforcePolymer> cloths;
    ASSERT_TRUE(m_beam.GetShearStrengthenObject(300, 1000, plates, cloths));
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0], (Vn::AntiShearSteelSlab{10, 100, 45, 300, 300, 2, 2, 3, 2})) << "from 300 to its end";
    ASSERT_EQ(cloths.size(), 1u);
    Vn::FiberReinforcePolymer expected;
    expected.m_dThickness = 0.167, expected.m_dLayers = 2, expected.m_dWidth = 50;
    expected.m_dA = 100, expected.m_dB = 150, expected.m_dC = 80;
    expected.m_dLength = 200, expected.m_dAngle = 90, expected.m_dSpacing = 250;
    expected.m_nItem = 1, expected.m_nMaterialID = 3, expected.m_nItem2 = 1, expected.m_nTransverseCount = 4;
    EXPECT_EQ(cloths[0], expected) << "wholly inside";

    const struct {
        double from, to, length;
    } rows[] = {{0, 400, 200}, {300, 400, 100}, {0, 1000, 400}};
    for (const auto& case_ : rows) {
        ASSERT_TRUE(m_beam.GetShearStrengthenObject(case_.from, case_.to, plates, cloths)) << case_.from;
        ASSERT_EQ(plates.size(), 1u);
        EXPECT_NEAR(plates[0].m_dLength, case_.length, kCurveComponentSteelTestClose) << case_.from << " to " << case_.to;
    }
    EXPECT_FALSE(m_beam.GetShearStrengthenObject(0, 100, plates, cloths));
    EXPECT_TRUE(plates.empty() && cloths.empty());
}

// The three-span girder installed from its rows, sections 1000 wide about
// its axis; its reinforcement and tendons read the elevation and plan
// lines of the sections it was given.
class InstalledGirderSteel : public ::testing::Test {
protected:
    InstalledGirderSteel() {
        truss_model::AddRectSection(m_model, "端截面", 1000, 2000);
        truss_model::AddRectSection(m_model, "墩顶", 1000, 3000);
        m_girder = three_span_girder::InstallGirder(m_model);
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVND_CurveComponent* m_girder = nullptr;
};

TEST_F(InstalledGirderSteel, AVerticalTendonSpansTheSectionHeightLessItsEndDistances) {
    // Vertical tendons are found on a component of a prestressed check
    // type only.
    const std::unique_ptr<CGuiFanP0> code(ParseCode(
        "[规范]\nName=竖向预应力规范\nCalType=5\n[构件验算类型]\nName,CompType,StrengthType\n全预应力混凝土构件,3,\n"));
    const DesignCodeScope scope(code.get());
    m_girder->m_General.m_strCheckType = "全预应力混凝土构件";
    // Heights: 3000 over the pier at 30 m, 2000 at mid-span, fitted
    // linearly between (2500 at 40 m), the edges straight between nodes.
    // Offsets left unset span the whole height; a top offset of 100 and a
    // bottom one of 150 take 250 off it (3000 - 250 = 2750 at 30 m).
    AddVerticalTendonEntry(m_model, "主梁", {"主梁"}, VerticalSet({VerticalRow(0, 500, 201, 32, 1)}));
    std::vector<CVnVerticalTendon*> stored;
    m_model.m_TendonTable.FindVerTendon("主梁", stored);
    ASSERT_EQ(stored.size(), 1u);
    const struct {
        double top, bottom;
        double position;
        double length;
    } rows[] = {{0, 0, 30000, 3000},     {0, 0, 40000, 2500},     {100, 150, 30000, 2750},
                {100, 150, 35000, 2500}, {100, 150, 40000, 2250}, {100, 150, 50000, 1750}};
    for (const auto& case_ : rows) {
        SCOPED_TRACE(testing::Message() << case_.top << " " << case_.bottom << " at " << case_.position);
        if (case_.top > 0) {
            stored[0]->m_vecItem[0].m_dPlateThickness = case_.top;
            stored[0]->m_vecItem[0].m_dTensileStrength = case_.bottom;
        }
        Vn::SectionTendon tendon;
        ASSERT_TRUE(m_girder->GetPlaneTendons(case_.position, false, tendon));
        EXPECT_NEAR(tendon.m_dLength, case_.length, 1e-6);
    }
}

TEST_F(InstalledGirderSteel, ACrackInPlanEndsOnThePlanLines) {
    CVnSteelBar& bars = AddBarEntry(m_model, "主梁", {"主梁"});
    const double pi = std::numbers::pi;
    // In plan the girder's sides lie at -500 and 500 across it, its ends at
    // 0 and 100000 along it.
    const std::vector<CrackCase> rows = {
        {"from one side to the other", 50000, pi / 4, false, -100, {50000, -400, 50900, 500}},
        {"out through the end line", 99800, -pi / 4, true, 0, {100000, 300, 99800, 500}},
        {"backwards out through the start line", 300, 3 * pi / 4, false, 0, {300, -500, 0, -200}},
    };
    ExpectCracks(*m_girder, false, bars, rows);
}

}  // namespace

// A second section instance with an original part with stirrups, one
// without and a strengthening layer with stirrups: the held parts give the
// records the scan gives, and a replaced section is seen once held again.
TEST_F(CurveComponentSteel, HeldStirrupPartsGiveWhatTheScanGives) {
    auto second = std::make_unique<CVND_SectionInst>();
    second->AddSubSection(section_inst_fixture::RectPart("腹板", 0, -500, 200, 1000, 0));
    second->AddSubSection(section_inst_fixture::RectPart("翼缘", 0, 0, 1000, 100, 0));
    auto layer = section_inst_fixture::RectPart("加固层", 0, -1050, 1000, 100, 0);
    layer->m_nStrengthenType = 2;
    second->AddSubSection(std::move(layer));
    m_beam.SetSectionInst(2, std::move(second));
    AddStirrups("主截面", {Row(0, 100, 11, 10, 2)});
    AddStirrups("腹板", {Row(0, 200, 6, 12, 4)});
    AddStirrups("加固层", {Row(0, 250, 5, 8, 2)});

    const HoopingParts parts = m_beam.ScanHoopingParts();
    EXPECT_EQ(parts.originals, (std::set<CString>{"主截面", "腹板", "翼缘"}));
    EXPECT_EQ(parts.strengthening, std::set<CString>{"加固层"});
    EXPECT_FALSE(parts.circular);

    // Records per kind of parts and stretch, scanned and held.
    const auto records = [&](bool sideParts, double from, double to) {
        std::vector<Vn::VnVerSteel> hoops;
        m_beam.GetHoopingSteel(from, to, hoops, sideParts);
        return hoops;
    };
    const struct {
        bool sideParts;
        double from, to;
        std::size_t count;
    } stretches[] = {{false, 0, 1000, 2}, {false, 250, 550, 2}, {true, 0, 1000, 1}, {true, 100, 300, 1}};
    std::vector<std::vector<Vn::VnVerSteel>> scanned;
    for (const auto& stretch : stretches) {
        scanned.push_back(records(stretch.sideParts, stretch.from, stretch.to));
        EXPECT_EQ(scanned.back().size(), stretch.count) << stretch.sideParts << " " << stretch.from;
    }
    m_beam.HoldHoopingParts();
    for (std::size_t index = 0; index < std::size(stretches); ++index) {
        const auto& stretch = stretches[index];
        EXPECT_EQ(records(stretch.sideParts, stretch.from, stretch.to), scanned[index]) << index;
    }

    // The strengthening layer gone: held again, no side stirrups are left.
    auto replaced = std::make_unique<CVND_SectionInst>();
    replaced->AddSubSection(section_inst_fixture::RectPart("腹板", 0, -500, 200, 1000, 0));
    m_beam.SetSectionInst(2, std::move(replaced));
    m_beam.DropHoopingParts();
    EXPECT_TRUE(records(true, 0, 1000).empty());
    m_beam.HoldHoopingParts();
    EXPECT_TRUE(records(true, 0, 1000).empty());
    EXPECT_EQ(records(false, 0, 1000), scanned[0]);
    m_beam.DropHoopingParts();
}

// The hold over a table holds the parts of its curve components for its
// lifetime only: a layer added while held is seen after the hold ends.
TEST_F(CurveComponentSteel, TableHoldLastsItsLifetime) {
    auto& design = dynamic_cast<CVND_CurveComponent&>(*m_model.m_ComponentTable.GetComponent("梁", 0)->GetComponent());
    SetStraightLine(design, 1000);
    design.SetSectionInst(1, std::make_unique<CVND_SectionInst>());
    AddStirrups("加固层", {Row(0, 250, 5, 8, 2)});
    std::vector<Vn::VnVerSteel> hoops;
    {
        const HoopingPartsHold hold(m_model.m_ComponentTable);
        auto layer = section_inst_fixture::RectPart("加固层", 0, -1050, 1000, 100, 0);
        layer->m_nStrengthenType = 1;
        design.m_mapCompSection.at(1)->AddSubSection(std::move(layer));
        design.GetHoopingSteel(0, 1000, hoops, true);
        EXPECT_TRUE(hoops.empty()) << "held before the layer came";
    }
    design.GetHoopingSteel(0, 1000, hoops, true);
    EXPECT_EQ(hoops.size(), 1u);
}
