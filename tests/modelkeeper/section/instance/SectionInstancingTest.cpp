#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnScriptInterface.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "modelkeeper/section/subsection/SubSectionOrder.h"
#include "modelkeeper/section/subsection/ToleranceSort.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionInstFixture.h"

namespace {

using section_inst_fixture::PolygonPart;
using section_inst_fixture::RectPart;

const char* const kNoMainWarning = "未指定主截面，自动将第一个子截面定义为主截面";

// A template of sub-sections in a model that knows their material, and the
// instance made from it.
class Instancing : public ::testing::Test {
protected:
    Instancing() {
        vn_global_parameters::clear_stop_calculate();
        auto material = std::make_unique<CVND_Material>();
        material->m_MatInfo = Concrete();
        material->m_fE = 34500;
        if (m_model.m_Material.AddMaterial(material.get())) material.release();
        m_section.m_Basic.SetName("梁");
    }
    ~Instancing() override { vn_global_parameters::clear_stop_calculate(); }

    static VND_MatInfo Concrete() {
        VND_MatInfo info;
        info.m_strName = "C50";
        info.m_MatType = VND_MAT_CONCRETE;
        return info;
    }

    void AddPart(std::unique_ptr<CVND_SubSection> part) {
        part->m_MatInfo = Concrete();
        m_section.m_vecSubSection.push_back(std::move(part));
    }

    // Two rectangles 200 × 200 whose bottoms lie at y = 50, neither main:
    // the first centred at x = 500, the second at x = 0.
    void AddTwoParts() {
        AddPart(RectPart("右", 500, 150, 200, 200, 0));
        AddPart(RectPart("左", 0, 150, 200, 200, 0));
    }

    void Transfer() {
        m_section.InitVarList();
        m_instance.SetModel(&m_model);
        m_section.Transfer(&m_instance);
    }

    void Run() {
        Transfer();
        m_instance.Instance(m_options, m_request);
    }

    int Count(int type, const CString& part) const {
        int count = 0;
        for (const CString& text : m_sink.Texts(type)) count += text.Find(part) >= 0 ? 1 : 0;
        return count;
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVND_Section m_section;
    CVND_SectionInst m_instance;
    VnModelPreprocessingOptions m_options;
    sectinstance m_request;
};

CVND_SectionSeat Seat(const char* name, const char* x, const char* y) {
    CVND_SectionSeat seat;
    seat.m_Name = name;
    seat.m_X.SetValue(CString(x));
    seat.m_Y.SetValue(CString(y));
    return seat;
}

CVND_SectionSteelReferPoint ReferPoint(const char* name, int kind, double x, double y) {
    CVND_SectionSteelReferPoint point;
    point.m_Name = name;
    point.m_Type = kind;
    point.m_X.SetValue(x);
    point.m_Y.SetValue(y);
    return point;
}

CVND_SectionValidWidth InstancingLine(const char* name, double top, int kind = 0) {
    CVND_SectionValidWidth line;
    line.m_strName = name;
    line.m_nLineType = kind;
    line.m_TopPos.SetValue(top);
    line.m_BotPos.SetValue(top + 1);
    line.m_BotPosRight.SetValue(top + 2);
    return line;
}

const CVND_SectionSteelReferPoint* FindReferPoint(const CVND_SectionInst& instance, const char* name) {
    for (const CVND_SectionSteelReferPoint& point : instance.m_vecSteelReferPoint)
        if (point.m_Name == name) return &point;
    return nullptr;
}

// Alignment at the left and bottom edges: Cmin = -100, Hmin = 50, so the
// whole section moves by (100, -50).
TEST_F(Instancing, TheAlignmentPointBecomesTheOriginAndTheFirstPartTheMainOne) {
    AddTwoParts();
    m_section.m_Basic.m_X.SetValue(CString("Cmin"));
    m_section.m_Basic.m_Y.SetValue(CString("Hmin"));
    m_section.m_vecSeat = {Seat("S1", "10", "20")};
    CVND_SectionCableAnchorPoint anchor;
    anchor.m_Identi = "M1";
    anchor.m_X.SetValue(CString("Cmax"));
    anchor.m_Y.SetValue(CString("Hmax"));
    m_section.m_vecAnchorPoint = {anchor};
    m_section.m_vecSteelReferPoint = {ReferPoint("PCL", 0, 1, 2)};
    m_section.m_vecValidWidth = {InstancingLine("W1", 1.0)};
    CVND_SectionIsotherm isotherm;
    isotherm.m_strName = "T1";
    isotherm.m_vecPointText = {{"0", "60"}, {"Cmax", "Hmax"}};
    m_section.m_vecIsotherm = {isotherm};
    Run();

    EXPECT_EQ(Count(hostlink::kMessageWarning, kNoMainWarning), 1);
    ASSERT_EQ(m_instance.GetSubSectionCount(), 2);
    EXPECT_EQ(m_instance.GetSubSection(0)->m_strName, "右") << "the main part comes first";
    EXPECT_TRUE(m_instance.GetSubSection(0)->IsMainSection());
    EXPECT_FALSE(m_instance.GetSubSection(1)->IsMainSection());
    EXPECT_DOUBLE_EQ(m_instance.m_Basic.m_X.GetValue(), 0);
    EXPECT_DOUBLE_EQ(m_instance.m_Basic.m_Y.GetValue(), 0);
    CVnRect2D rect;
    m_instance.GetRect2D(rect);
    EXPECT_DOUBLE_EQ(rect.GetMinX(), 0);
    EXPECT_DOUBLE_EQ(rect.GetMinY(), 0);
    EXPECT_DOUBLE_EQ(rect.GetMaxX(), 700);

    ASSERT_FALSE(m_instance.m_vecSeat.empty());
    EXPECT_DOUBLE_EQ(m_instance.m_vecSeat[0].m_X.GetValue(), 110);
    EXPECT_DOUBLE_EQ(m_instance.m_vecSeat[0].m_Y.GetValue(), -30);
    ASSERT_EQ(m_instance.m_vecAnchorPoint.size(), 1u);
    EXPECT_DOUBLE_EQ(m_instance.m_vecAnchorPoint[0].m_X.GetValue(), 700);
    EXPECT_DOUBLE_EQ(m_instance.m_vecAnchorPoint[0].m_Y.GetValue(), 200);
    const CVND_SectionSteelReferPoint* user = FindReferPoint(m_instance, "PCL");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->m_Type, 0) << "the user's point stays";
    EXPECT_DOUBLE_EQ(user->m_X.GetValue(), 101);
    EXPECT_DOUBLE_EQ(user->m_Y.GetValue(), -48);
    const CVND_SectionSteelReferPoint* top = FindReferPoint(m_instance, "LHT");
    ASSERT_NE(top, nullptr);
    EXPECT_DOUBLE_EQ(top->m_X.GetValue(), 350) << "cx = 250 moved by 100";
    EXPECT_DOUBLE_EQ(top->m_Y.GetValue(), 200);
    ASSERT_EQ(m_instance.m_vecValidWidth.size(), 1u);
    EXPECT_DOUBLE_EQ(m_instance.m_vecValidWidth[0].GetTopPos(), 101);
    EXPECT_DOUBLE_EQ(m_instance.m_vecValidWidth[0].m_BotPos.GetValue(), 102);
    EXPECT_DOUBLE_EQ(m_instance.m_vecValidWidth[0].m_BotPosRight.GetValue(), 103);
    ASSERT_EQ(m_instance.m_vecIsotherm.size(), 1u);
    ASSERT_EQ(m_instance.m_vecIsotherm[0].m_vecPoint.size(), 2u);
    EXPECT_DOUBLE_EQ(m_instance.m_vecIsotherm[0].m_vecPoint[0].x, 100);
    EXPECT_DOUBLE_EQ(m_instance.m_vecIsotherm[0].m_vecPoint[0].y, 10);
    EXPECT_DOUBLE_EQ(m_instance.m_vecIsotherm[0].m_vecPoint[1].x, 700);
    EXPECT_DOUBLE_EQ(m_instance.m_vecIsotherm[0].m_vecPoint[1].y, 200);
    EXPECT_TRUE(m_instance.m_VarList.empty());
    EXPECT_TRUE(m_instance.m_vecPosVar.empty());
}

TEST_F(Instancing, TheBuiltInSteelReferencePointsAreAddedOnceEach) {
    struct Case {
        std::vector<CVND_SectionSteelReferPoint> user;
        size_t count;
    };
    const Case cases[] = {
        {{}, 5},
        {{ReferPoint("PCL", 2, 5, 5)}, 5},
        {{ReferPoint("A", 0, 5, 5)}, 6},
        // A repeated and a nameless point are dropped, the first of the
        // name kept.
        {{ReferPoint("A", 0, 5, 5), ReferPoint("A", 1, 6, 6), ReferPoint("", 0, 7, 7)}, 6},
        {{ReferPoint("PCL", 2, 5, 5), ReferPoint("PCL", 0, 6, 6)}, 5},
    };
    for (const Case& row : cases) {
        CVND_Section section;
        section.m_vecSubSection.push_back(RectPart("主", 0, 0, 100, 100, 1));
        section.m_vecSteelReferPoint = row.user;
        section.InitVarList();
        CVND_SectionInst instance;
        section.Transfer(&instance);
        instance.Instance(m_options, m_request);
        EXPECT_EQ(instance.m_vecSteelReferPoint.size(), row.count);
        for (const char* name : {"PHT", "PCL", "PHB", "LHT", "LHB"}) {
            int found = 0;
            for (const CVND_SectionSteelReferPoint& point : instance.m_vecSteelReferPoint)
                found += point.m_Name == name ? 1 : 0;
            EXPECT_EQ(found, 1) << name;
        }
        if (row.user.size() > 1 && row.user[0].m_Name == "A") EXPECT_EQ(FindReferPoint(instance, "A")->m_Type, 0);
        if (!row.user.empty() && row.user[0].m_Name == "PCL") {
            EXPECT_EQ(FindReferPoint(instance, "PCL")->m_Type, 2) << "the user's PCL";
            EXPECT_EQ(FindReferPoint(instance, "PHT")->m_Type, 1) << "only PCL is suppressed";
        }
    }
}

TEST_F(Instancing, FeatureLinesCloserThanAMillimetreThousandthWarn) {
    struct Case {
        double second;
        int warnings;
        const char* message;
    };
    // Lines equal within the default tolerance keep their order.
    const Case cases[] = {
        {1.0005, 1, "截面[梁]的特征线中[B]和[A]重合, 请在截面编辑器中改正"},
        {1.002, 0, ""},
        {1.0, 1, "截面[梁]的特征线中[A]和[B]重合, 请在截面编辑器中改正"},
    };
    for (const Case& row : cases) {
        m_sink.Clear();
        CVND_Section section;
        section.m_Basic.SetName("梁");
        section.m_vecSubSection.push_back(RectPart("主", 0, 0, 100, 100, 1));
        section.m_vecValidWidth = {InstancingLine("A", row.second), InstancingLine("B", 1.0)};
        section.InitVarList();
        CVND_SectionInst instance;
        section.Transfer(&instance);
        instance.Instance(m_options, m_request);
        EXPECT_EQ(Count(hostlink::kMessageWarning, "重合, 请在截面编辑器中改正"), row.warnings) << row.second;
        if (row.warnings > 0) {
            EXPECT_TRUE(m_sink.Contains(hostlink::kMessageWarning, row.message)) << row.second;
        }
        EXPECT_EQ(instance.m_vecValidWidth[0].m_strName, row.second == 1.0 ? "A" : "B");
    }
}

// Requests a stop when instanced, as a user would while the first part is
// being built.
class StoppingRect : public CVND_SubSection_Rect {
public:
    void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) override {
        CVND_SubSection_Rect::Instance(options, section);
        vn_global_parameters::request_stop_calculate();
    }
};

TEST_F(Instancing, AStopAfterTheFirstSubSectionLeavesTheVariablesInPlace) {
    AddTwoParts();
    m_section.m_VarList = {CVND_SectVariable("B", 400)};
    m_section.m_PosVarList = {CVND_SectPosVariable("L1", 12.5)};
    m_section.m_Basic.m_X.SetValue(CString("Cmin"));
    Transfer();
    auto stopping = std::make_unique<StoppingRect>();
    stopping->m_strName = "停";
    stopping->m_Center.m_X.SetValue(CString("B"));
    stopping->m_l.SetValue(100.0);
    stopping->m_h.SetValue(100.0);
    m_instance.m_vecSubSection.insert(m_instance.m_vecSubSection.begin(), std::move(stopping));
    m_instance.m_vecSubSection[1]->m_strName = "未实例化";
    auto* second = dynamic_cast<CVND_SubSection_Rect*>(m_instance.m_vecSubSection[1].get());
    second->m_Center.m_X.SetValue(CString("B"));
    m_instance.Instance(m_options, m_request);

    EXPECT_TRUE(vn_global_parameters::need_stop_calculate());
    EXPECT_EQ(m_instance.m_VarList.size(), 1u);
    EXPECT_EQ(m_instance.m_vecPosVar.size(), 1u);
    EXPECT_DOUBLE_EQ(dynamic_cast<CVND_SubSection_Rect*>(m_instance.m_vecSubSection[0].get())->m_Center.GetX(), 400)
        << "the first part was instanced";
    EXPECT_FALSE(second->m_Center.m_X.IsNumber()) << "the second was not";
    EXPECT_EQ(m_instance.m_Basic.m_X.m_strValue, "Cmin") << "nothing was aligned";
    EXPECT_EQ(Count(hostlink::kMessageWarning, kNoMainWarning), 0);
}

TEST(SubSectionOrder, TheMainSubSectionComesFirstThenByCentreXThenY) {
    std::vector<std::unique_ptr<CVND_SubSection>> parts;
    parts.push_back(RectPart("上", 0, 5, 1, 1, 0));
    parts.push_back(RectPart("下", 0.0005, 1, 1, 1, 0));
    parts.push_back(RectPart("左", -10, 0, 1, 1, 0));
    parts.push_back(RectPart("主", 50, 0, 1, 1, 1));
    SortSubSections(parts);
    std::vector<CString> names;
    for (const auto& part : parts) names.push_back(part->m_strName);
    EXPECT_EQ(names, (std::vector<CString>{"主", "左", "下", "上"}));
    EXPECT_FALSE(sortSubSection(parts[0].get(), nullptr));
    EXPECT_FALSE(sortSubSection(nullptr, parts[0].get()));
}

// std::sort with a comparison that calls each of two main sub-sections
// "before" the other may run off the front of the list; the sort keeps
// every sub-section and the main ones in their order.
TEST(SubSectionOrder, ManyMainSubSectionsKeepTheirOrder) {
    std::vector<std::unique_ptr<CVND_SubSection>> parts;
    for (int i = 0; i < 40; ++i) {
        CString name;
        name.Format("M%d", i);
        parts.push_back(RectPart(name, 40.0 - i, 0, 1, 1, i % 4 != 3));
    }
    SortSubSections(parts);
    ASSERT_EQ(parts.size(), 40u);
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(parts[static_cast<size_t>(i)]);
        EXPECT_TRUE(parts[static_cast<size_t>(i)]->IsMainSection()) << i;
    }
    EXPECT_EQ(parts[0]->m_strName, "M0");
    EXPECT_EQ(parts[29]->m_strName, "M38");
    EXPECT_EQ(parts[30]->m_strName, "M39") << "the others by centre x";
    EXPECT_EQ(parts[39]->m_strName, "M3");
}

// Values that agree pairwise within the tolerance but not end to end:
// each record moves only before records it is clearly before, and equal
// records keep their order.
TEST(ToleranceSort, ChainsOfNearlyEqualValuesSortTheSameEveryTime) {
    struct Case {
        std::vector<double> values;
        std::vector<double> sorted;
    };
    const Case cases[] = {
        {{0.0016, 0.0008, 0.0}, {0.0016, 0.0008, 0.0}},
        {{0.0016, 0.0, 0.0008}, {0.0, 0.0016, 0.0008}},
        {{3, 1, 2, 1.0004}, {1, 1.0004, 2, 3}},
    };
    for (const Case& row : cases) {
        std::vector<double> values = row.values;
        InsertionSort(values.begin(), values.end(), [](double a, double b) { return IsLessEps(a, b, 0.001); });
        EXPECT_EQ(values, row.sorted);
    }
}

TEST(SubSectionOrder, EffectiveWidthLinesOfASubSectionKeepTheirOrderWithinTheTolerance) {
    CVND_SectionInst instance;
    instance.m_vecValidWidth = {InstancingLine("C", 5.0), InstancingLine("A", 2.0000004), InstancingLine("B", 2.0), InstancingLine("D", 1.0)};
    std::vector<CVND_SectionValidWidth> lines;
    instance.GetValidWidth(lines, "主");
    std::vector<CString> names;
    for (const CVND_SectionValidWidth& line : lines) names.push_back(line.m_strName);
    EXPECT_EQ(names, (std::vector<CString>{"D", "A", "B", "C"}));
}

}  // namespace

namespace {

std::unique_ptr<CVND_SubSection_SteelPlate> Plate(const std::vector<std::pair<CString, CString>>& ranges) {
    auto plate = std::make_unique<CVND_SubSection_SteelPlate>();
    plate->m_strName = "钢板";
    plate->m_StartPoint = CVND_SectionCoor("1", 0.0, -10.0, 0.0);
    plate->m_EndPoint = CVND_SectionCoor("2", 100.0, -10.0, 0.0);
    plate->m_Width.SetValue(10.0);
    plate->m_nStrengthenType = 1;
    plate->m_vecStrengthenRange = ranges;
    return plate;
}

TEST_F(Instancing, APlateLaidAlongRangesHasNoWidthOutsideThem) {
    struct Case {
        std::vector<std::pair<CString, CString>> ranges;
        double position;
        double width;
    };
    const Case cases[] = {
        {{{"10", "20"}}, 25000, 1e-6},
        {{{"10", "20"}}, 15000, 10},
        {{{"10", "20"}, {"24", "26"}}, 25000, 10},
        {{}, 25000, 10},
    };
    for (const Case& row : cases) {
        CVND_Section section;
        section.m_vecSubSection.push_back(RectPart("主", 0, 50, 100, 100, 1));
        section.m_vecSubSection.push_back(Plate(row.ranges));
        section.InitVarList();
        CVND_SectionInst instance;
        section.Transfer(&instance);
        sectinstance request;
        request.m_dPos = row.position;
        instance.Instance(m_options, request);
        const auto* plate = dynamic_cast<const CVND_SubSection_SteelPlate*>(instance.GetSubSection("钢板"));
        ASSERT_NE(plate, nullptr);
        EXPECT_DOUBLE_EQ(plate->m_Width.GetValue(), row.width) << row.position;
        EXPECT_DOUBLE_EQ(instance.xstart(), row.position);
    }
}

// A variable that follows the feature point "L1" along the component: the
// point's position comes from the request in millimetres, or from the
// template's default when the component has no such point. The default is in
// metres, as InitVarList puts it in the table: L2 = 3.0 m either way.
TEST_F(Instancing, FeaturePointsSetThePositionVariablesInMetres) {
    AddPart(RectPart("主", 0, 0, 100, 100, 1));
    m_section.m_PosVarList = {CVND_SectPosVariable("L1", 7.0), CVND_SectPosVariable("L2", 3.0)};
    CVND_SectVariable variable("B", 0);
    CVND_SectVarValue first;
    first.m_strPos = "L1";
    first.m_nTag = 1;
    CVND_SectVarValue second;
    second.m_strPos = " 12 ";
    variable.m_Values = {first, second};
    m_section.m_VarList = {variable};
    m_request.m_mapFeaturePos = {{"L1", 4000.0}, {"新点", 500.0}};
    Transfer();
    std::map<CString, double> completed = m_request.m_mapFeaturePos;
    m_instance.CompletePosVar(completed);
    EXPECT_EQ(completed, (std::map<CString, double>{{"L1", 4000.0}, {"L2", 3000.0}, {"新点", 500.0}}));
    m_section.InitVarList();
    EXPECT_DOUBLE_EQ(m_section.m_mapPosVarValue["L2"], 3.0);
    m_instance.Instance(m_options, m_request);
    EXPECT_DOUBLE_EQ(m_section.m_mapPosVarValue["L1"], 4.0);
    EXPECT_DOUBLE_EQ(m_section.m_mapPosVarValue["L2"], 3.0);
    EXPECT_DOUBLE_EQ(m_section.m_mapPosVarValue["新点"], 0.5) << "created when missing";
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageError).empty());
}

TEST_F(Instancing, FeaturePointNamesOfTheVariablesAreChecked) {
    struct Case {
        const char* text;
        int kind;
        bool component;
        const char* message;
    };
    const Case cases[] = {
        {"1a", 0, false, "截面[梁]的参数[B]中的特征点名称[1a]不符合变量命名规则"},
        {"12", 1, false, "截面[梁]的参数[B]中的特征点名称[12]不符合变量命名规则"},
        {"L9", 0, true, "截面[梁]的参数[B]中的特征点名称[L9]对应的节点没有找到, 请检查构件[主梁]的节点特征名称"},
        {"L9", 0, false, nullptr},
        {"-2.5", -999, true, nullptr},
    };
    for (const Case& row : cases) {
        m_sink.Clear();
        CVND_Section section;
        section.m_Basic.SetName("梁");
        CVND_SectVariable variable("B", 0);
        CVND_SectVarValue value;
        value.m_strPos = row.text;
        value.m_nTag = row.kind;
        variable.m_Values = {value};
        section.m_VarList = {variable};
        section.InitVarList();
        CVND_SectionInst instance;
        section.Transfer(&instance);
        CVND_Component component;
        component.SetName("主梁");
        if (row.component) instance.SetComponent(&component);
        instance.InstanceVarList({});
        const std::vector<CString> errors = m_sink.Texts(hostlink::kMessageError);
        if (row.message) {
            EXPECT_EQ(errors, std::vector<CString>{row.message}) << row.text;
        } else {
            EXPECT_TRUE(errors.empty()) << row.text;
        }
        if (CString(row.text) == "-2.5") {
            EXPECT_DOUBLE_EQ(instance.m_VarList[0].m_Values[0].m_dPos, -2.5);
        }
    }
}

TEST_F(Instancing, StageTextsGiveThePouringAndInstallIndices) {
    struct Case {
        const char* text;
        int pouring;
        int install;
    };
    const Case cases[] = {
        {"1", 0, 0}, {"2 3", 1, 2}, {"2,;3", 1, 2}, {"x", -1, -1}, {"1 2 3", 7, 8}, {"", 7, 8},
    };
    for (const Case& row : cases) {
        CVND_SectionInst instance;
        instance.AddSubSection(RectPart("板", 0, 0, 1, 1, 1));
        instance.AddSubSection(RectPart("无记录", 0, 0, 1, 1, 0));
        for (int i = 0; i < 2; ++i) {
            instance.GetSubSection(i)->set_pouring_index(7);
            instance.GetSubSection(i)->set_install_index(8);
        }
        CVND_SectionBasic_subsection record;
        record.m_strName = "板";
        record.m_strInstallOrder = row.text;
        instance.m_Basic.m_vecSubSectBasic = {record};
        instance.AutoSetInstallIndex();
        EXPECT_EQ(instance.GetSubSection(0)->pouring_index(), row.pouring) << row.text;
        EXPECT_EQ(instance.GetSubSection(0)->install_index(), row.install) << row.text;
        EXPECT_EQ(instance.GetSubSection(1)->pouring_index(), 7) << "a sub-section without a record keeps its";
    }
}

TEST_F(Instancing, PointsAndNamesThatCannotStandAreReported) {
    AddPart(RectPart("主", 0, 0, 100, 100, 1));
    CVND_SectionSteelReferPoint both = ReferPoint("P2", 2, 0, 0);
    both.m_strAngle = "30";
    m_section.m_vecSteelReferPoint = {both};
    m_section.m_vecSubSectionInstall = {CVND_SubSectionInstall("主", 1, 0), CVND_SubSectionInstall("桥面", 2, 0)};
    m_section.m_vecCorrugatedSteelWeb.resize(1);
    CVND_SectionStressPoint point;
    point.m_strName = "S1";
    point.m_ApplySect = "主";
    point.m_nShearWebMode = 1;
    m_section.m_vecStressPoint = {point};
    m_options.m_bReinstallAll = true;
    Transfer();
    // As the transfer marks a section with a corrugated-web sub-section.
    m_instance.m_bCorrugatedWebSection = true;
    m_instance.Instance(m_options, m_request);
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageDataError,
                                "截面\"梁\"中定义的钢束参考点\"P2\"为横竖向时，不能再定义夹角，自动置为0。"));
    EXPECT_EQ(FindReferPoint(m_instance, "P2")->m_strAngle, "0");
    const std::vector<CString> errors = m_sink.Texts(hostlink::kMessageError);
    EXPECT_EQ(errors, (std::vector<CString>{
                          "截面[梁]中应力点[S1]的剪应力计算腹板宽度不能指定为取腹板线定义的宽度, "
                          "该截面中没有定义腹板线对象",
                          "截面\"梁\"为波形钢腹板截面, 必须输入腹板线。",
                          "截面\"梁\"中不存在名称为\"桥面\"的子截面，无法施工，请在结构建模-截面视图中，"
                          "使用安装顺序命令更改。",
                      }));
}

TEST_F(Instancing, CorrugatedWebsAreMeasuredOnTheirWebLines) {
    AddPart(RectPart("主", 0, 0, 1000, 1000, 1));
    m_section.m_vecValidWidth = {InstancingLine("W2", 400, 1), InstancingLine("W1", -400, 1), InstancingLine("C", 0, 0)};
    m_section.m_vecCorrugatedSteelWeb.resize(1);
    CVND_CorrugatedSteelWeb& web = m_section.m_vecCorrugatedSteelWeb[0];
    web.m_bw.SetValue(CString("30*4"));
    web.m_dw.SetValue(50.0);
    Run();
    const CVND_CorrugatedSteelWeb& placed = m_instance.m_vecCorrugatedWeb[0];
    EXPECT_EQ(placed.m_nWebCount, 2);
    EXPECT_DOUBLE_EQ(placed.m_TopWebDist.GetValue(), 800);
    EXPECT_DOUBLE_EQ(placed.m_BotWebDist.GetValue(), 800);
    EXPECT_DOUBLE_EQ(placed.m_b0.GetValue(), 800);
    EXPECT_DOUBLE_EQ(placed.m_cw.GetValue(), 130);
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageError).empty());
}

// Adds a joint for the deck, as a section script may.
class JointScript : public CVnScriptInterface {
public:
    bool RunSectionScript(CVND_SectionInst* section) override {
        CVND_SectionConsPoint joint;
        joint.m_strName = "湿接缝";
        joint.m_strExtra = "桥面板,横梁";
        section->m_vecConsPoint.push_back(joint);
        return false;
    }
};

TEST_F(Instancing, TheScriptsJointsGoToTheSubSectionsTheyName) {
    AddPart(RectPart("主梁", 0, 0, 100, 100, 1));
    AddPart(RectPart("桥面板", 0, 100, 400, 20, 0));
    AddPart(RectPart("", 0, 200, 100, 20, 0));  // an empty name is in every text
    Transfer();
    m_instance.ScriptSection(m_request);
    EXPECT_TRUE(m_instance.m_vecConsPoint.empty()) << "no script text, no script";
    m_instance.m_Script.m_vecScript = {"joints()"};
    m_instance.ScriptSection(m_request);
    EXPECT_TRUE(m_instance.m_vecConsPoint.empty()) << "no script engine";
    GetWorkingDataBase()->SetVnScript(new JointScript);
    m_instance.ScriptSection(m_request);
    GetWorkingDataBase()->SetVnScript(nullptr);
    EXPECT_FALSE(m_instance.GetSubSection("主梁")->IsConsPoint());
    ASSERT_EQ(m_instance.GetSubSection("桥面板")->m_vecConsPoint.size(), 1u);
    EXPECT_EQ(m_instance.GetSubSection("桥面板")->m_vecConsPoint[0].m_strName, "湿接缝");
    ASSERT_EQ(m_instance.m_vecSubSection.size(), 3u);
    EXPECT_TRUE(m_instance.m_vecSubSection[2]->m_vecConsPoint.empty()) << "the unnamed part matches no joint";
}

TEST_F(Instancing, AModelExportTakesTheParametersFromVariablesAndTheModelsFormulas) {
    CVNM_SynModel::set_export_midas_model(true);
    AddPart(RectPart("主", 0, 50, 100, 100, 1));
    m_section.m_Basic.m_Y.SetValue(CString("Hmin"));
    m_section.m_VarList = {CVND_SectVariable("midasT1", 250), CVND_SectVariable("midasZ1", 30),
                           CVND_SectVariable("W", 5)};
    Run();
    CVNM_SynModel::set_export_midas_model(false);
    EXPECT_DOUBLE_EQ(m_instance.midas_t1(), 250);
    EXPECT_DOUBLE_EQ(m_instance.midas_z1(), 30) << "plus dy = 0";
    EXPECT_DOUBLE_EQ(m_instance.midas_bt(), 0);
    EXPECT_EQ(m_instance.midas_param_names(), (std::set<CString>{"midasT1", "midasZ1"}));

    CVND_SectionInst copy;
    m_section.Transfer(&copy);
    copy.set_midas_param_flag(1);
    CVNM_SynModel::set_export_midas_model(true);
    copy.Instance(m_options, m_request);
    CVNM_SynModel::set_export_midas_model(false);
    EXPECT_DOUBLE_EQ(copy.midas_t1(), 0) << "an instance built from two others keeps its";
}

TEST(SubSectionOrder, ACoordinateSubSectionIsPutInItsNormalForm) {
    // A hole listed before the outline, the outline starting at its top
    // right corner; point 5 is used by no edge.
    auto coord = PolygonPart("主", {{100, 100}, {0, 100}, {0, 0}, {100, 0}, {500, 500}});
    auto outline = std::move(coord->m_EdgeList[0]);
    dynamic_cast<CVND_SectionPolygon&>(*outline).m_nPointList = {1, 2, 3, 4};
    coord->m_EdgeList.clear();
    auto hole = std::make_unique<CVND_SectionPolygon>();
    hole->m_bSolid = 0;
    coord->m_CoorList.emplace_back("6", 40.0, 40.0, 0.0);
    coord->m_CoorList.emplace_back("7", 60.0, 40.0, 0.0);
    coord->m_CoorList.emplace_back("8", 50.0, 60.0, 0.0);
    hole->m_nPointList = {6, 7, 8};
    coord->m_EdgeList.push_back(std::move(hole));
    coord->m_EdgeList.push_back(std::move(outline));
    CVND_SectionInst instance;
    instance.m_Basic.m_nSortType = 1;
    CVND_SubSection_Coord* part = coord.get();
    instance.AddSubSection(std::move(coord));

    sortSingleSubSection(part);
    ASSERT_EQ(part->m_EdgeList.size(), 2u);
    EXPECT_TRUE(part->m_EdgeList[0]->m_bSolid) << "the solid edge first";
    const auto& first = dynamic_cast<const CVND_SectionPolygon&>(*part->m_EdgeList[0]);
    const auto& second = dynamic_cast<const CVND_SectionPolygon&>(*part->m_EdgeList[1]);
    EXPECT_EQ(first.m_nPointList, (std::vector<unsigned>{1, 2, 3, 4}));
    EXPECT_EQ(second.m_nPointList, (std::vector<unsigned>{5, 6, 7}));
    ASSERT_EQ(part->m_CoorList.size(), 7u) << "the unused point is gone";
    // Mode 1: the least x among the points not above the middle (y = 50),
    // then the least y: (0, 0), followed by (100, 0), (100, 100), (0, 100).
    EXPECT_DOUBLE_EQ(part->m_CoorList[0].GetX(), 0);
    EXPECT_DOUBLE_EQ(part->m_CoorList[0].GetY(), 0);
    EXPECT_DOUBLE_EQ(part->m_CoorList[1].GetX(), 100);
    EXPECT_DOUBLE_EQ(part->m_CoorList[3].GetY(), 100);
    // The hole starts at its lowest left point (40, 40).
    EXPECT_DOUBLE_EQ(part->m_CoorList[4].GetX(), 40);
    EXPECT_DOUBLE_EQ(part->m_CoorList[6].GetY(), 60);
}

TEST(SubSectionOrder, TwoSolidPolygonsKeepTheirOrderAndNumbers) {
    auto coord = PolygonPart("主", {{10, 0}, {20, 0}, {20, 10}, {0, 0}, {5, 0}, {5, 5}});
    auto& outline = dynamic_cast<CVND_SectionPolygon&>(*coord->m_EdgeList[0]);
    outline.m_nPointList = {1, 2, 3};
    auto other = std::make_unique<CVND_SectionPolygon>();
    other->m_nPointList = {4, 5, 6};
    coord->m_EdgeList.push_back(std::move(other));
    sortSingleSubSection(coord.get());
    EXPECT_EQ(dynamic_cast<CVND_SectionPolygon&>(*coord->m_EdgeList[0]).m_nPointList,
              (std::vector<unsigned>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(coord->m_CoorList[0].GetX(), 10);
    sortSingleSubSection(nullptr);
}

}  // namespace
