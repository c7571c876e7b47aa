// The installation of a curve component, its design-code checks and its
// settings filled from the component template and the reinforcement.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "modelkeeper/DesignCodeTestSupport.h"
#include "modelkeeper/FakeResultHub.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_CompTemplate.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/CapturingSink.h"
#include "support/models/ModelMaterials.h"
#include "support/models/TrussModel.h"

namespace {

constexpr double kLength = 20000.0;

VnCompNodeData Row(double millimetres, double leftBeta = 0, double rightBeta = 0) {
    VnCompNodeData row;
    row.m_dPos = millimetres;
    row.m_dLeftBeta = leftBeta;
    row.m_dRightBeta = rightBeta;
    return row;
}

// A girder of 20 m along x whose node rows are its definition rows as
// they stand; it can raise the host's stop while it lays them out.
class RowGirder : public CVND_CurveComponent {
public:
    RowGirder() {
        m_CtrlLine.m_Curve.m_strCurveType = "points";
        m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(kLength, 0, 0)});
        m_LengthType = COMP_LENGTH_CONTROL_LINE;
        m_vecCompNodeDataDefine = {Row(0), Row(kLength)};
    }
    void ReCalcCompNodeData() override {
        m_vecCompNodeData = m_vecCompNodeDataDefine;
        if (m_bStopWhileInstalling) vn_global_parameters::request_stop_calculate();
    }
    bool m_bStopWhileInstalling = false;
};

// A model holding the girder "主梁", marked modified as a new entry is.
class InstallTest : public ::testing::Test {
protected:
    InstallTest() : m_girder(*truss_model::AddComponent<RowGirder>(m_model, "主梁")) {
        m_girder.SetName("主梁");
        Entry().SetModifiedFlag(1);
    }
    ~InstallTest() override { vn_global_parameters::clear_stop_calculate(); }

    CVNM_Component& Entry() { return *m_girder.GetComponent(); }
    void Install(bool force = false) {
        VnModelPreprocessingOptions options;
        options.m_bReinstallAll = force;
        m_girder.Install(options);
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    RowGirder& m_girder;
};

TEST_F(InstallTest, TwoRowsGiveTwoNodesAndOneElementWithTheBetaOfTheSource) {
    m_girder.m_vecCompNodeDataDefine = {Row(0, 0, 10), Row(kLength, 30, 0)};
    m_girder.m_General.m_fBeta = 5;
    m_girder.m_General.m_strCheckType = "钢筋混凝土构件";
    for (const auto& [source, beta] : {std::pair{1, 20.0}, std::pair{0, 5.0}}) {
        m_girder.m_General.m_nBetaType = source;
        Install(true);
        ASSERT_EQ(m_girder.m_vecCompNode.size(), 2u);
        ASSERT_EQ(m_girder.m_vecCompElement.size(), 1u);
        const CVND_CompNode& first = *m_girder.m_vecCompNode[0];
        const CVND_CompNode& second = *m_girder.m_vecCompNode[1];
        const CVND_CompElement& element = *m_girder.m_vecCompElement[0];
        EXPECT_EQ(first.m_nID, 1u);
        EXPECT_EQ(second.m_nID, 2u);
        EXPECT_DOUBLE_EQ(second.m_xStart, kLength);
        EXPECT_NEAR(second.m_x, kLength, 1e-6);
        EXPECT_EQ(second.GetComponent(), &m_girder);
        EXPECT_EQ(element.m_nID, 1u);
        EXPECT_EQ(element.m_LeftNode, 1u);
        EXPECT_EQ(element.m_RightNode, 2u);
        EXPECT_DOUBLE_EQ(element.m_dRightPos, kLength);
        EXPECT_EQ(element.GetLeftCompNode(), &first);
        EXPECT_EQ(element.GetRightCompNode(), &second);
        EXPECT_EQ(first.m_vecCompElement, std::vector<unsigned>{1});
        EXPECT_EQ(second.m_vecCompElement, std::vector<unsigned>{1});
        EXPECT_EQ(element.m_nElementType, 0);
        EXPECT_EQ(element.check_type(), "钢筋混凝土构件");
        EXPECT_DOUBLE_EQ(element.section_beta(), beta) << "beta source " << source;
    }
    EXPECT_EQ(m_girder.m_strCheckType, "钢筋混凝土构件");
    EXPECT_EQ(m_girder.m_CenterLine.m_strCurveDir, "L");
}

TEST_F(InstallTest, TheTemplatesTrussTypeMakesEveryElementATruss) {
    auto* truss = new CVNM_CompTemplate;
    truss->FromCsvRow({"桁架杆", "桁架"});
    m_model.m_CompTemplateTable.push_back(truss);
    m_girder.m_General.m_strCompTemplate = "桁架杆";
    m_girder.m_vecCompNodeDataDefine = {Row(0), Row(5000), Row(kLength)};
    Install();
    ASSERT_EQ(m_girder.m_vecCompElement.size(), 2u);
    for (const auto& element : m_girder.m_vecCompElement) EXPECT_EQ(element->m_nElementType, 1);
}

TEST_F(InstallTest, ReinstallsOnlyWhenForcedOrMarkedAndNumbersFromOneAgain) {
    Install();
    EXPECT_EQ(Entry().GetModifiedFlag(), 0);
    const CVND_CompNode* before = m_girder.m_vecCompNode[0].get();

    m_girder.m_vecCompNodeDataDefine = {Row(0), Row(10000), Row(kLength)};
    Install();
    EXPECT_EQ(m_girder.m_vecCompNode.size(), 2u) << "an unmarked component keeps what it has";
    EXPECT_EQ(m_girder.m_vecCompNode[0].get(), before);

    Install(true);
    ASSERT_EQ(m_girder.m_vecCompNode.size(), 3u);
    EXPECT_EQ(m_girder.m_vecCompNode[0]->m_nID, 1u);
    EXPECT_EQ(m_girder.m_vecCompNode[2]->m_nID, 3u);
    EXPECT_EQ(m_girder.m_vecCompElement[1]->m_nID, 2u);
    EXPECT_EQ(m_girder.GetCompNode(3u), m_girder.m_vecCompNode[2].get()) << "the id index follows the new nodes";

    m_girder.m_vecCompNodeDataDefine = {Row(0)};
    Entry().SetModifiedFlag(1);
    Install();
    EXPECT_TRUE(m_girder.m_vecCompNode.empty()) << "one row makes no node, and the old ones go";
    EXPECT_TRUE(m_girder.m_vecCompElement.empty());
}

TEST_F(InstallTest, AStopDuringTheInstallationLeavesTheMark) {
    m_girder.m_bStopWhileInstalling = true;
    Install();
    EXPECT_EQ(Entry().GetModifiedFlag(), 1);
    vn_global_parameters::clear_stop_calculate();
    m_girder.m_bStopWhileInstalling = false;
    Install();
    EXPECT_EQ(Entry().GetModifiedFlag(), 0);
}

TEST_F(InstallTest, SectionsAreInstalledWhileCalculatingOrWhenARowNamesOne) {
    // A section assignment of the component names no row.
    CVND_CompSectionItem assigned;
    assigned.m_SectName = "箱梁";
    m_girder.m_vecCompSection.push_back(assigned);
    const struct {
        bool calculating, tableHasSection, rowNamesSection, expected;
    } cases[] = {
        {false, true, false, false}, {false, false, true, false},
        {false, true, true, true},   {true, false, false, true},
    };
    for (const auto& c : cases) {
        m_model.m_SectionTable.clear();
        if (c.tableHasSection) {
            auto* section = new CVNM_Section;
            section->SetName("箱梁");
            m_model.m_SectionTable.push_back(section);
        }
        m_girder.m_vecCompNodeData = {Row(0), Row(kLength)};
        if (c.rowNamesSection) m_girder.m_vecCompNodeData[1].m_strLeftSection = "箱梁";
        vn_global_parameters::set_calculating(c.calculating);
        EXPECT_EQ(m_girder.IsSectionInstallNeeded(), c.expected)
            << c.calculating << c.tableHasSection << c.rowNamesSection;
    }
    vn_global_parameters::set_calculating(false);
}

TEST_F(InstallTest, SegmentsAndBlocksTakeWhatLiesWithinAThousandthOfAMillimetre) {
    m_girder.m_vecCompNodeDataDefine = {Row(0), Row(10000.0009), Row(10000.002), Row(kLength)};
    auto segment = std::make_unique<CVND_Segment>();
    segment->m_strName = "一段";
    segment->SetStartEndX(0, 10000);
    m_girder.m_vecSegment.push_back(std::move(segment));
    m_girder.m_vecSegment.push_back(nullptr);
    Install();
    const CVND_Segment& first = *m_girder.m_vecSegment[0];
    EXPECT_EQ(first.m_NodeList, (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(first.m_ElemList, std::vector<unsigned>{1});

    auto block = std::make_unique<CVND_BlockInst>();
    block->m_dStartPos = 10000.0005;
    block->m_dEndPos = kLength;
    m_girder.m_vecBlockInst.push_back(std::move(block));
    m_girder.NodeElementMatchingBlock();
    const CVND_BlockInst& placed = *m_girder.m_vecBlockInst[0];
    EXPECT_EQ(placed.m_NodeList, (std::vector<unsigned>{2, 3, 4}));
    EXPECT_EQ(placed.m_ElemList, (std::vector<unsigned>{2, 3}));
    EXPECT_EQ(placed.GetComponent(), &m_girder);
}

TEST_F(InstallTest, ConstructionGroupsTakeTheSegmentsCheckType) {
    m_girder.m_General.m_strCheckType = "钢筋混凝土构件";
    m_girder.m_vecCompNodeDataDefine = {Row(0), Row(10000), Row(kLength)};
    m_girder.m_vecCompNodeDataDefine[1].m_sConsStageName = "S1";
    m_girder.m_vecCompNodeDataDefine[2].m_sConsStageName = "S2";
    CVND_ConsElementsLoadAge first;
    first.m_strName = "S1";
    first.m_nID = 1;
    first.m_vecCheckType = {"全预应力混凝土构件"};
    CVND_ConsElementsLoadAge second;
    second.m_strName = "S2";
    second.m_nID = 2;
    second.m_vecCheckType = {""};
    m_girder.m_vecConsElementsLoadAge = {first, second};
    Install();
    ASSERT_EQ(m_girder.m_vecConsElements.size(), 2u);
    EXPECT_EQ(m_girder.m_vecConsElements[0].m_vecElementID, std::vector<unsigned>{1});
    EXPECT_EQ(m_girder.m_vecCompElement[0]->check_type(), "全预应力混凝土构件");
    EXPECT_EQ(m_girder.m_vecCompElement[1]->check_type(), "钢筋混凝土构件") << "an empty check type keeps the component's";
}

TEST(CurveComponentNearestNode, OnlyNodesWithSectionsCountAndTheFirstOfEqualOnesStays) {
    CVND_CurveComponent component;
    for (const auto& [position, sections] : {std::pair{0.0, true}, std::pair{900.0, false}, std::pair{2000.0, true},
                                             std::pair{4000.0, true}}) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_xStart = position;
        if (sections) node->m_vecCompSection = {1};
        component.AddCompNode(std::move(node));
    }
    EXPECT_EQ(component.FindNearestNode(1000), component.m_vecCompNode[0].get()) << "0 and 2000 lie as far";
    EXPECT_EQ(component.FindNearestNode(1200), component.m_vecCompNode[2].get()) << "900 carries no section";
    EXPECT_EQ(component.FindNearestNode(4000), component.m_vecCompNode[3].get());
    EXPECT_EQ(component.FindNearestNode(9000), component.m_vecCompNode[3].get());
    CVND_CurveComponent bare;
    EXPECT_EQ(bare.FindNearestNode(0), nullptr);
}

// Checks against a code of two check types; a post-processor that must
// calculate when asked.
class NeedingHub : public FakeResultHub {
public:
    bool IsNeedCalculate() const override { return m_bNeed; }
    bool m_bNeed = true;
};

constexpr const char* kCurveComponentInstallTestCode =
    "[规范]\nName=检查规范\nCalType=8\n[构件验算类型]\nName,CompType,StrengthType,Materials\n"
    "钢筋混凝土构件,2,,混凝土;钢筋\n素混凝土构件,30,,圬工\n非验算构件,22,,混凝土\n不限构件,40,,\n";

class CheckTest : public InstallTest {
protected:
    CheckTest() : m_code(ParseCode(kCurveComponentInstallTestCode)), m_scope(m_code.get()) {
        m_girder.m_General.m_strCheckType = "钢筋混凝土构件";
        Install();
        m_sink.Clear();
    }

    // Gives the first node a section of one part of the material kind.
    template <typename Part>
    void GiveSection(VND_MatType kind, const char* material = "C50") {
        auto section = std::make_unique<CVND_SectionInst>();
        auto part = std::make_unique<Part>();
        model_materials::UseMaterial(*part, material, 1, kind);
        section->m_vecSubSection.push_back(std::move(part));
        CVND_SectionInst* placed = section.get();
        m_girder.SetSectionInst(1, std::move(section));
        m_girder.m_vecCompNode[0]->m_vecCompSection = {1};
        m_girder.m_vecCompNode[0]->set_left_section(placed);
    }
    std::vector<CString> Reported(int level) const { return m_sink.Texts(level); }

    std::unique_ptr<CGuiFanP0> m_code;
    DesignCodeScope m_scope;
};

TEST_F(CheckTest, MessagesOfTheSettings) {
    const struct {
        const char* name;
        void (*change)(CVND_CurveCompGeneral&);
        int level;
        CString text;
    } cases[] = {
        {"no influence rows", [](CVND_CurveCompGeneral& g) { g.m_vecBendingMomentInfluCoeff.clear(); },
         hostlink::kMessageWarning, "构件\"主梁\"异号弯矩影响系数为空，请检查。"},
        {"no prestress rows", [](CVND_CurveCompGeneral& g) { g.m_vecPrestressIncCoeff.clear(); },
         hostlink::kMessageWarning, "构件\"主梁\"预应力提高系数为空，请检查。"},
        {"top flange 0", [](CVND_CurveCompGeneral& g) { g.m_dTopFlangeCoeff = 1e-9; }, hostlink::kMessageWarning,
         "构件\"主梁\"上缘受压翼缘影响系数必须大于0，请检查。"},
        {"bottom flange negative", [](CVND_CurveCompGeneral& g) { g.m_dBottomFlangeCoeff = -1; },
         hostlink::kMessageWarning, "构件\"主梁\"下缘受压翼缘影响系数必须大于0，请检查。"},
    };
    for (const auto& c : cases) {
        CVND_CurveCompGeneral saved = m_girder.m_General;
        c.change(m_girder.m_General);
        m_sink.Clear();
        m_girder.Check();
        EXPECT_EQ(Reported(c.level), std::vector<CString>{c.text}) << c.name;
        m_girder.m_General = saved;
    }
    m_sink.Clear();
    m_girder.Check();
    EXPECT_TRUE(m_sink.Messages().empty()) << "the default settings pass";
}

TEST_F(CheckTest, AnUnlistedCheckTypeIsAnErrorOnlyWhileThePostProcessorMustCalculate) {
    m_girder.m_General.m_strCheckType = "无此类型";
    m_girder.Check();
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageError).empty()) << "without a post-processor nothing is asked";

    auto* hub = new NeedingHub;
    ASSERT_TRUE(m_model.SetResultHubBase(hub));
    m_girder.Check();
    EXPECT_EQ(Reported(hostlink::kMessageError),
              std::vector<CString>{"构件\"主梁\"验算类型\"无此类型\"不满足当前规范\"检查规范\"，不能启动后处理计算。"});
    hub->m_bNeed = false;
    m_sink.Clear();
    m_girder.Check();
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST_F(CheckTest, WithoutThePostProcessorLibraryNothingIsReportedMissing) {
    CVNDataBase& db = *GetWorkingDataBase();
    const auto previous = db.m_pfnCreateResultHub;
    db.m_pfnCreateResultHub = nullptr;
    m_girder.Check();
    db.m_pfnCreateResultHub = previous;
    EXPECT_FALSE(m_sink.Contains(hostlink::kMessageError, "计算后处理模块加载失败"));
}

TEST_F(CheckTest, SectionMaterialsTheCheckTypeDoesNotAdmit) {
    const CString mismatch = "构件\"主梁\"的截面材料与构件类型不匹配，请检查。";
    GiveSection<CVND_SubSection_Rect>(VND_MAT_CONCRETE);
    m_girder.Check();
    EXPECT_TRUE(m_sink.Messages().empty()) << "concrete in a reinforced-concrete member";

    GiveSection<CVND_SubSection_Rect>(VND_MAT_STEEL, "Q345");
    m_girder.Check();
    EXPECT_EQ(Reported(hostlink::kMessageWarning), std::vector<CString>{mismatch});

    m_sink.Clear();
    m_girder.m_General.m_strCheckType = "不限构件";
    m_girder.set_check_type("不限构件");
    m_girder.Check();
    EXPECT_TRUE(m_sink.Messages().empty()) << "a check type without a material text is not checked";
}

TEST_F(CheckTest, APlainConcretePierNeedsItsCalculationLengths) {
    auto* masonry = new CVND_Masonry;
    masonry->m_MatInfo = VND_MatInfo("素混凝土", VND_MAT_MASONRY);
    masonry->m_nType = 3;
    m_model.m_Material.AddMaterial(masonry);
    GiveSection<CVND_SubSection_Rect>(VND_MAT_MASONRY, "素混凝土");
    m_girder.m_General.m_strCheckType = "素混凝土构件";
    m_girder.set_check_type("素混凝土构件");
    const CString zeroLength = "构件[主梁]的验算类型为素混凝土墩台构件, 其计算长度不能为零, 请修改计算长度";
    CVND_Coeff row;
    row.m_dValue = 5000;
    const struct {
        const char* name;
        double x, y;
        std::vector<CVND_Coeff> list7;
        bool reported;
    } cases[] = {
        {"no rows, a zero length", 8000, 0, {}, true},
        {"no rows, both lengths", 8000, 6000, {}, false},
        {"rows decide, not the lengths", 0, 0, {row}, false},
    };
    for (const auto& c : cases) {
        m_sink.Clear();
        m_girder.m_General.m_dCalcLength = c.x;
        m_girder.m_General.m_dCalcLength_Y = c.y;
        m_girder.m_General.m_vecStabilityCoeff7 = c.list7;
        m_girder.Check();
        EXPECT_EQ(m_sink.Contains(hostlink::kMessageError, zeroLength), c.reported) << c.name;
    }
}

TEST_F(CheckTest, AVirtualCrossbeamNeedsTheNoCheckType) {
    const CString crossbeam = "构件[主梁]中含有虚拟横梁截面, 验算类型只能采用非验算构件";
    GiveSection<CVND_SubSection_VirtualCrossbeam>(VND_MAT_CONCRETE);
    m_girder.Check();
    EXPECT_EQ(Reported(hostlink::kMessageError), std::vector<CString>{crossbeam});
    m_sink.Clear();
    m_girder.m_General.m_strCheckType = "非验算构件";
    m_girder.set_check_type("非验算构件");
    m_girder.Check();
    EXPECT_TRUE(m_sink.Messages().empty());
}

TEST(CurveCompGeneralFill, TheTemplatesColumnsGoToTheSettings) {
    CVNM_SynModel model;
    auto* item = new CVNM_CompTemplate;
    model.m_CompTemplateTable.push_back(item);
    const struct {
        const char* plane;
        const char* governing;
        int method, mode;
    } cases[] = {
        {"XOZ平面", "轴力不变时的弯矩", 0, 0}, {"仅My方向", "弯矩", 0, 0},  {"XOY平面", "偏心距不变时的轴力", 1, 1},
        {"仅Mz方向", "轴力", 1, 1},           {"双向耦合", "其他", 2, 2}, {"双向独立", "", 3, 2},
        {"平面", "弯矩", 4, 0},
    };
    for (const auto& c : cases) {
        item->FromCsvRow({"模板", "桁架", "是", "否", "是", "是", c.plane, c.governing, "是", "否", "是", "是", "否"});
        item->m_nSwitch10 = 7;
        CVND_CurveCompGeneral general;
        general.m_strCompTemplate = "模板";
        general.FillValue(&model, "主梁");
        EXPECT_EQ(general.m_CheckMethod, c.method) << c.plane;
        EXPECT_EQ(general.m_nStrengthCheckMode, c.mode) << c.governing;
        EXPECT_EQ(general.m_strElementType, "桁架");
        EXPECT_EQ(general.m_bShearArea, 1);
        EXPECT_EQ(general.m_nWarping, 0);
        EXPECT_EQ(general.m_nWarpingShear, 1);
        EXPECT_EQ(general.m_bMz, 1);
        EXPECT_EQ(general.m_nBendPlate, 1);
        EXPECT_EQ(general.m_nTemplateInt1, 0);
        EXPECT_EQ(general.m_nTemplateInt2, 1);
        EXPECT_EQ(general.m_nTemplateInt3, 1);
        EXPECT_EQ(general.m_nTemplateInt4, 0);
        EXPECT_EQ(general.m_nTemplateInt, 7);
    }
    CVND_CurveCompGeneral missing;
    missing.m_strCompTemplate = "无此模板";
    CapturingSink sink;
    missing.FillValue(&model, "主梁");
    EXPECT_EQ(missing.m_strElementType, "梁单元") << "a missing template leaves the settings";
}

class SteelFillTest : public ::testing::Test {
protected:
    SteelFillTest() {
        auto* entry = new CVNM_Steel;
        entry->SetName("主梁");
        auto bars = std::make_unique<CVnSteelBar>();
        m_pBars = bars.get();
        entry->SetSteel(std::move(bars));
        m_model.m_SteelTable.push_back(entry);
    }

    CVNM_SynModel m_model;
    CVnSteelBar* m_pBars = nullptr;
    CVND_CurveCompGeneral m_general;
};

TEST_F(SteelFillTest, CoversFromTheBarSet) {
    const struct {
        std::vector<double> covers;
        double top, bottom, left, right;
    } cases[] = {
        {{}, 0, 0, 0, 0},
        {{45}, 45, 45, 45, 45},
        {{40, 50, 60, 70}, 40, 50, 60, 70},
        {{40, 50, 60}, 30, 30, 30, 30},
    };
    for (const auto& c : cases) {
        m_general = CVND_CurveCompGeneral();
        m_pBars->m_vecProtectiveLayerThickness = c.covers;
        m_general.FillValueFromSteel(&m_model, "主梁", 0, kLength);
        EXPECT_EQ(m_general.m_dStirrupCoverTop, c.top) << c.covers.size() << " covers";
        EXPECT_EQ(m_general.m_dStirrupCoverBottom, c.bottom);
        EXPECT_EQ(m_general.m_dStirrupCoverLeft, c.left);
        EXPECT_EQ(m_general.m_dStirrupCoverRight, c.right);
    }
    CVND_CurveCompGeneral other;
    other.FillValueFromSteel(&m_model, "拱肋", 0, kLength);
    EXPECT_EQ(other.m_dStirrupCoverTop, 30) << "a component without bars keeps its covers";
}

TEST_F(SteelFillTest, RibsFromTheRibTypes) {
    CVn_Rib trough;
    trough.m_typeName.m_strName = "U肋";
    trough.m_nType = 3;
    trough.m_hs = 280;
    trough.m_ts = 8;
    trough.m_bt = 170;
    trough.m_bs = 300;
    CVn_Rib unknown;
    unknown.m_nType = 7;
    m_model.m_SteelTable.m_vecRib = {trough, unknown};
    m_general.FillValueFromSteel(&m_model, "主梁", 0, kLength);
    ASSERT_EQ(m_general.m_vecRib.size(), 1u);
    const auto* rib = dynamic_cast<const CVND_UShapeRib*>(m_general.m_vecRib[0].get());
    ASSERT_NE(rib, nullptr);
    EXPECT_EQ(rib->m_strName, "U肋");
    EXPECT_NEAR(rib->m_hs.GetValue(), std::sqrt(65.0 * 65.0 + 280.0 * 280.0), 1e-9);
    EXPECT_EQ(rib->m_bs.GetValue(), 170);
    EXPECT_EQ(rib->m_bsTop.GetValue(), 300);
}

CVnKangJianItem Connectors(double start, double spacing, int positions) {
    CVnKangJianItem item;
    item.m_dStartPos = start;
    item.m_dSpacing = spacing;
    item.m_nCount = positions;
    item.m_strLabel = "栓钉";
    return item;
}

struct ConnectorRun {
    double start, end, spacing;
    friend bool operator==(const ConnectorRun&, const ConnectorRun&) = default;
    friend void PrintTo(const ConnectorRun& run, std::ostream* out) {
        *out << run.start << ".." << run.end << " @" << run.spacing;
    }
};

std::vector<ConnectorRun> Runs(const CVND_CurveCompGeneral& general) {
    std::vector<ConnectorRun> runs;
    for (const CVND_ShearConnector& run : general.m_vecShearConnector)
        runs.push_back({run.m_dStartPos, run.m_dEndPos, run.m_dSpacing});
    return runs;
}

TEST(ShearConnectorRuns, GapsOfAtMostTwoSpacingsAreFilled) {
    const struct {
        const char* name;
        std::vector<CVnKangJianItem> items;
        double end;
        std::vector<ConnectorRun> runs;
    } cases[] = {
        {"150 in at 100: a gap run", {Connectors(150, 100, 3)}, 350, {{0, 150, 100}, {150, 350, 100}}},
        {"150 in at 50: none", {Connectors(150, 50, 5)}, 350, {{150, 350, 50}}},
        {"a gap between items takes its own spacing",
         {Connectors(0, 100, 3), Connectors(350, 100, 2)},
         450,
         {{0, 200, 100}, {200, 350, 150}, {350, 450, 100}}},
        {"too wide a gap between items", {Connectors(0, 100, 3), Connectors(500, 100, 2)}, 600,
         {{0, 200, 100}, {500, 600, 100}}},
        {"the last run reaches the end", {Connectors(0, 100, 3)}, 350, {{0, 200, 100}, {200, 350, 100}}},
    };
    for (const auto& c : cases) {
        CVND_CurveCompGeneral general;
        general.AppendShearConnectorSet(nullptr, c.items, 0, c.end);
        EXPECT_EQ(Runs(general), c.runs) << c.name;
    }
}

TEST(ShearConnectorRuns, ARunCarriesTheItemsValues) {
    CVnKangJianItem item = Connectors(0, 150, 4);
    item.m_nLegs = 3;
    item.m_dPlateThickness = 11;
    item.m_dHoleDiameter = 12;
    CVND_CurveCompGeneral general;
    general.AppendShearConnectorSet(nullptr, {item}, 0, 450);
    ASSERT_EQ(general.m_vecShearConnector.size(), 1u);
    const CVND_ShearConnector& run = general.m_vecShearConnector[0];
    EXPECT_EQ(run.m_dCount, 3);
    EXPECT_EQ(run.m_dValue1, 22) << "the diameter";
    EXPECT_EQ(run.m_dPlateStrength, 400);
    EXPECT_EQ(run.m_dValue2, 12);
    EXPECT_EQ(run.m_dValue3, 206000);
    EXPECT_EQ(run.m_dValue4, 11);
    EXPECT_EQ(run.m_strName, "栓钉");
}

TEST(ShearConnectorRuns, APerforatedPlateTakesItsMaterialsStrengths) {
    // The model has no design code: the bar's general design strength.
    CapturingSink sink;
    CVNM_SynModel model;
    auto* plate = new CVND_PlateSteel;
    plate->m_MatInfo = VND_MatInfo("Q345", VND_MAT_STEEL);
    plate->m_fCodeValue3 = 345;
    model.m_Material.AddMaterial(plate);
    auto* bar = new CVND_BarSteel;
    bar->m_MatInfo = VND_MatInfo("HRB400", VND_MAT_BAR);
    bar->m_fFSd = 330;
    model.m_Material.AddMaterial(bar);
    CVnKangJianItem item = Connectors(0, 200, 3);
    item.m_nConnectorType = 1;
    item.m_strPlateMaterial = "Q345";
    item.m_strBarMaterial = "HRB400";
    CVnKangJianItem unknownPlate = item;
    unknownPlate.m_strPlateMaterial = "Q999";
    CVND_CurveCompGeneral general;
    general.AppendShearConnectorSet(&model, {item}, 0, 400);
    general.AppendShearConnectorSet(&model, {unknownPlate}, 0, 400);
    ASSERT_EQ(general.m_vecShearConnector.size(), 2u);
    EXPECT_EQ(general.m_vecShearConnector[0].m_dPlateStrength, 345);
    EXPECT_EQ(general.m_vecShearConnector[0].m_dBarStrength, 330);
    EXPECT_EQ(general.m_vecShearConnector[1].m_dPlateStrength, 0);
    EXPECT_EQ(general.m_vecShearConnector[1].m_dBarStrength, 0) << "no plate, no bar strength";
}

}  // namespace
