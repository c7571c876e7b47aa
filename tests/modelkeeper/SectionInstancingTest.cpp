#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/CVNM_SynModel.h"
#include "modelkeeper/section/CVND_Section.h"
#include "modelkeeper/section/CVND_SectionInst.h"
#include "modelkeeper/section/CVND_SubSection_Coord.h"
#include "modelkeeper/section/CVND_SubSection_Rect.h"
#include "modelkeeper/section/SubSectionOrder.h"
#include "modelkeeper/section/ToleranceSort.h"
#include "modelkeeper/section/sectinstance.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/CapturingSink.h"
#include "support/SectionInstFixture.h"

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

CVND_SectionValidWidth Line(const char* name, double top, int kind = 0) {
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
    m_section.m_vecValidWidth = {Line("W1", 1.0)};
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
        section.m_vecValidWidth = {Line("A", row.second), Line("B", 1.0)};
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
    instance.m_vecValidWidth = {Line("C", 5.0), Line("A", 2.0000004), Line("B", 2.0), Line("D", 1.0)};
    std::vector<CVND_SectionValidWidth> lines;
    instance.GetValidWidth(lines, "主");
    std::vector<CString> names;
    for (const CVND_SectionValidWidth& line : lines) names.push_back(line.m_strName);
    EXPECT_EQ(names, (std::vector<CString>{"D", "A", "B", "C"}));
}

}  // namespace
