// The bar set of the fixture girder: installing bars into the element
// sections (plain layouts, section layout objects, circle layouts), the
// inclined bars between the plain ones, the editing rules, the messages,
// the shape queries and the stored forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "modelkeeper/steel/bars/SecLayoutObjInfo.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/AppFolder.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/ModelMaterials.h"
#include "support/models/SteelGirder.h"

namespace {

// A bar from (左端线 + 50, line + y) to (右端线 - 50, line + y).
CVnSteelBarItem LongBar(const char* name, const char* line, double y, double diameter = 25) {
    CVnSteelBarItem item;
    item.SetName(name);
    item.m_dDiameter = diameter;
    item.m_mat = NameIDStruc("HRB400", 9);
    item.m_line.AddPoint(50, y, "左端线", line, 0);
    item.m_line.AddPoint(-50, y, "右端线", line, 0);
    return item;
}

// The parallel-install switch as the settings file gives it, for the
// guard's lifetime; the default afterwards.
class ParallelInstall {
public:
    explicit ParallelInstall(bool on) {
        m_folder.WriteConfig("VnResultHub.ini", on ? "[前处理]\n钢筋钢束并行安装=1\n" : "[前处理]\n钢筋钢束并行安装=0\n");
        CVNM_SynModel::ReadPreprocessingSwitches();
    }
    ~ParallelInstall() {
        m_folder.WriteConfig("VnResultHub.ini", "");
        CVNM_SynModel::ReadPreprocessingSwitches();
    }

private:
    AppFolder m_folder;
};

// A sub-section that contains no point but claims a coordinate range.
class RangeOnly : public CVND_SubSection {
public:
    bool PointInSection(double, double, bool) const override { return false; }
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const override {
        minX = -500, maxX = 500, minY = 0, maxY = 100;
        return true;
    }
};

class StoringItem : public CVnSteelBarItem {
public:
    using CVnSteelBarItem::AddItemsToSec;
};

class BarsOnGirder : public ::testing::Test {
protected:
    void SetUp() override {
        steel_girder::AddMainGirder(m_model);
        model_materials::AddMaterial(m_model, "HRB400", 9, VND_MAT_BAR, 200000);
        m_bars.SetModel(&m_model);
        m_bars.SetComponentList({"主梁"});
    }

    std::vector<CVND_CompElement*> Elements() {
        std::vector<CVND_CompElement*> elements;
        m_bars.GetCurComponentInfo().GetElementList(&m_model, elements);
        return elements;
    }

    // The bar records of the element's start (atStart) or end section.
    static const std::vector<CVND_SubSectionSteel>& Records(const CVND_CompElement& element, int atStart) {
        const CVND_SubSection& sub = *element.GetSectionInst(atStart)->m_vecSubSection.at(0);
        return atStart ? sub.m_ThroughtSteels : sub.m_ThroughtSteels2;
    }

    // Every element end but the girder's two ends holds exactly these
    // section points (in any order: items install in parallel); the
    // distance along the bar is x - 50.
    void ExpectInnerEnds(std::vector<CDblPoint> points, double diameter) {
        const auto byPlace = [](const CDblPoint& a, const CDblPoint& b) {
            return a.y < b.y - 1e-6 || (a.y < b.y + 1e-6 && a.x > b.x);
        };
        std::sort(points.begin(), points.end(), byPlace);
        const std::vector<CVND_CompElement*> elements = Elements();
        ASSERT_EQ(elements.size(), 10u);
        int ends = 0;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            for (int atStart : {1, 0}) {
                const double x = 3000.0 * (i + (atStart ? 0 : 1));
                std::vector<CVND_SubSectionSteel> records = Records(*elements[i], atStart);
                std::sort(records.begin(), records.end(),
                          [&](const auto& a, const auto& b) { return byPlace(a.m_Point, b.m_Point); });
                if (x == 0 || x == 30000) {
                    EXPECT_TRUE(records.empty()) << x;
                    continue;
                }
                ++ends;
                ASSERT_EQ(records.size(), points.size()) << x;
                for (std::size_t k = 0; k < points.size(); ++k) {
                    EXPECT_NEAR(records[k].m_Point.x, points[k].x, 1e-6) << x << " bar " << k;
                    EXPECT_NEAR(records[k].m_Point.y, points[k].y, 1e-6) << x << " bar " << k;
                    EXPECT_EQ(records[k].m_dDiameter, diameter);
                    EXPECT_NEAR(records[k].m_dBarPos, x - 50, 1e-6) << x;
                    EXPECT_EQ(records[k].m_nMaterialId, 9);
                    EXPECT_EQ(records[k].m_BarSteel.m_MatInfo.m_strName, CString("HRB400"));
                }
            }
        }
        EXPECT_EQ(ends, 18);
    }

    // The messages about bars; the components report on their own.
    std::vector<hostlink::RecordedMessage> BarMessages(int type = -1) const {
        std::vector<hostlink::RecordedMessage> bars;
        for (const auto& message : m_sink.Messages()) {
            if (message.text.Find("钢筋") >= 0 && (type < 0 || message.messageType == type)) bars.push_back(message);
        }
        return bars;
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVnSteelBar m_bars;
};

TEST_F(BarsOnGirder, RowsOfBottomBarsReachEveryInnerElementEndInBothModes) {
    // Two rows, so that the parallel mode runs two items at once.
    std::vector<CDblPoint> rows;
    for (double y : {60.0, 120.0}) {
        CVnSteelBarItem bar = LongBar(y == 60 ? "ZJ0" : "ZJ1", "底缘线", y);
        for (double offset : {-50.0, -225.0, -400.0, -575.0, -750.0}) {
            bar.AddLay("PHB", offset, CString(), 1);
            rows.emplace_back(400 + offset, y);
        }
        m_bars.AddBarItem(bar);
    }
    // The first row: (350, 60), (175, 60), (0, 60), (-175, 60), (-350, 60).
    EXPECT_EQ(rows[0], CDblPoint(350, 60));
    EXPECT_EQ(rows[4], CDblPoint(-350, 60));
    for (bool parallel : {true, false}) {
        SCOPED_TRACE(parallel ? "parallel" : "one after another");
        ParallelInstall mode(parallel);
        m_bars.Install(true);
        ExpectInnerEnds(rows, 25);
        const CVnSteelBarItem& item = *m_bars.GetSteelBarItemList().at(0);
        ASSERT_EQ(item.m_vecThroughElement.size(), 10u);
        for (unsigned id = 1; id <= 10; ++id) {
            EXPECT_EQ(item.m_vecThroughElement[id - 1].first, id);
            EXPECT_EQ(item.m_vecThroughElement[id - 1].second, CString("主梁"));
        }
        EXPECT_EQ(m_bars.IsDirty(), 0);
        EXPECT_EQ(m_bars.IsRefDataDirty(), 0);
    }
    const auto messages = BarMessages();
    ASSERT_EQ(messages.size(), 4u) << "start and end of both installs";
    EXPECT_EQ(messages[0].text, CString("安装钢筋<主梁>"));
    for (const auto& message : messages) EXPECT_EQ(message.messageType, hostlink::kMessageDetail);
}

TEST_F(BarsOnGirder, ASectionObjectPlacesItsBarsAlongTheOffsetLine) {
    SecLayoutObjInfo object;
    object.m_strName = "S1";
    object.m_strRefLine = "LHB";
    object.m_dOffset = 60;
    object.m_vecPosition = {100, 400, -100};
    object.m_dRefLength = 800;
    m_bars.AddSecObj(object);
    CVnSteelBarItem bar = LongBar("ZJ0", "底缘线", 60);
    for (int i = 1; i <= 3; ++i) {
        bar.AddLay("LHB", 0, CString(), 1);
        bar.Layout().back().m_strSourceName = "S1";
    }
    m_bars.AddBarItem(bar);
    m_bars.Install(true);
    // 800 long from -400: 100 is -300, 400 the middle, -100 counts back.
    ExpectInnerEnds({{-300, 60}, {0, 60}, {300, 60}}, 25);
}

TEST_F(BarsOnGirder, ARecordOutsideTheConcreteFallsBackToTheRangeThenTheMainPart) {
    CVND_SectionInst section;
    auto deck = std::make_unique<RangeOnly>();
    deck->m_strName = "顶板";
    deck->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    auto main = std::make_unique<CVND_SubSection>();
    main->m_strName = "主体";
    main->m_bMainSection = 1;
    main->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    CVND_SubSection& held = *main;
    section.AddSubSection(std::move(deck));
    section.AddSubSection(std::move(main));
    std::vector<CVND_SubSectionSteel> records(2);
    records[0].m_Point = CDblPoint(0, 50);
    records[1].m_Point = CDblPoint(0, 2000);
    for (CVND_SubSectionSteel& record : records) {
        record.m_strBarName = "ZJ0";
        record.m_BarSteel.m_MatInfo.m_strName = "HRB400";
        record.m_nInstance = static_cast<int>(&record - records.data()) + 1;
    }
    StoringItem item;
    std::vector<std::pair<int, CString>> reported;
    item.AddItemsToSec(m_bars, records, section, 1, reported);
    EXPECT_EQ(section.m_vecSubSection[0]->m_ThroughtSteels.size(), 1u);
    EXPECT_EQ(held.m_ThroughtSteels.size(), 1u);
    EXPECT_TRUE(held.m_ThroughtSteels2.empty());
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].second, CString("构件<主梁>中钢筋<ZJ0>的超出了混凝土截面范围，已安装到截面<顶板>"));
    EXPECT_EQ(reported[1].second, CString("构件<主梁>中钢筋<ZJ0>的超出了混凝土截面范围，已安装到主截面"));
    EXPECT_EQ(reported[1].first, 1);

    reported.clear();
    held.m_MatInfo.m_MatType = VND_MAT_STEEL;
    item.AddItemsToSec(m_bars, {records[1]}, section, 0, reported);
    EXPECT_TRUE(held.m_ThroughtSteels2.empty());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].second, CString("构件<主梁>中钢筋<ZJ0>不在混凝土区域范围内，已忽略"));
    // Storing changes nothing of the item: what it reported is the caller's to keep.
    EXPECT_TRUE(item.GetErrorMessage().empty());
}

TEST_F(BarsOnGirder, ACutCrossesEveryBarWithTheInclinedOnesAngleAndSpacing) {
    m_bars.AddBarItem(LongBar("ZJT", "顶缘线", -50));
    m_bars.AddBarItem(LongBar("ZJ0", "底缘线", 60, 20));
    CVnSteelBarItem inclined;
    inclined.SetName("XJ1");
    inclined.m_bInclined = 1;
    inclined.m_dDiameter = 16;
    inclined.m_line.AddPoint(1000, 0, "左端线", "底缘线", 0);
    inclined.m_line.AddPoint(2200, 0, "左端线", "顶缘线", 0);
    m_bars.AddBarItem(inclined);
    for (CVnSteelBarItem* item : m_bars.GetSteelBarItemList()) item->AddLay("PHB", -50, CString(), 1);
    m_bars.Install(true);

    CQVCurve reference;
    MakeLineCurve(reference, {0, 600}, {30000, 600}, CString());
    const CLine2 cut(1500, -100, 1500, 1300);
    for (bool midas : {false, true}) {
        CVNM_SynModel::set_export_midas_model(midas);
        std::vector<Vn::VnSteelTendonInfo> crossed;
        m_bars.GetCrossSteels(crossed, cut, reference, true);
        CVNM_SynModel::set_export_midas_model(false);
        ASSERT_EQ(crossed.size(), 3u);
        const Vn::VnSteelTendonInfo& bottom = crossed[1];
        EXPECT_EQ(bottom.m_nKind, 1);
        EXPECT_EQ(bottom.m_dDiameter, 20);
        EXPECT_NEAR(bottom.m_dArea, std::numbers::pi / 4 * 400, 1e-9);
        EXPECT_EQ(bottom.m_strMaterial, CString("HRB400"));
        EXPECT_NEAR(bottom.m_Pos.x, 350, 1e-6);
        EXPECT_NEAR(bottom.m_Pos.y, 60, 1e-6);
        EXPECT_NEAR(bottom.m_dDistance, 1500, 1e-6);
        EXPECT_NEAR(bottom.m_dShapePos, 1450, 1e-6) << "from the bar's start at 50";
        EXPECT_EQ(bottom.m_bBent, 0);
        EXPECT_NEAR(crossed[0].m_Pos.y, 1150, 1e-6);
        // The inclined bar runs from (2200, 1150) down to (1110, 60).
        const Vn::VnSteelTendonInfo& slant = crossed[2];
        EXPECT_NEAR(slant.m_Pos.y, 60 + (1500 - 1110), 1e-6);
        EXPECT_EQ(slant.m_bBent, 1);
        EXPECT_NEAR(slant.m_dAngle, 3 * std::numbers::pi / 4, 1e-9) << "down to the left against the axis";
        EXPECT_EQ(slant.m_nValue, midas ? 150 : 0) << "no partner of its name";
    }
}

TEST_F(BarsOnGirder, InclinedBarsRunBetweenTheOffsetsOfThePlainBars) {
    double top = -1, bottom = -1;
    m_bars.GetXieJinTopBotOffset(top, bottom);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 0);
    m_bars.AddBarItem(LongBar("ZJT", "顶缘线", -50));
    m_bars.AddBarItem(LongBar("ZJ0", "底缘线", 60));
    CVnSteelBarItem inclined;
    inclined.SetName("XJ1");
    inclined.m_bInclined = 1;
    inclined.m_line.AddPoint(1000, 0, "左端线", "底缘线", 0);
    inclined.m_line.AddPoint(2200, 0, "左端线", "顶缘线", 0);
    m_bars.AddBarItem(inclined);
    m_bars.ReCalcAllSteelsShape();
    m_bars.GetXieJinTopBotOffset(top, bottom);
    EXPECT_EQ(top, 50);
    EXPECT_EQ(bottom, 60);
    // The 45-degree line down from the upper point, cut at 1200 - 50 and
    // 0 + 60, then moved on by the top offset.
    const CQVCurve& curve = m_bars.GetSteelBarItemList().at(2)->m_line.GetCurve();
    ASSERT_EQ(curve.GetSegmentCount(), 1);
    EXPECT_NEAR(curve.StartPoint().x, 2200, 1e-6);
    EXPECT_NEAR(curve.StartPoint().y, 1150, 1e-6);
    EXPECT_NEAR(curve.EndPoint().x, 1110, 1e-6);
    EXPECT_NEAR(curve.EndPoint().y, 60, 1e-6);
}

TEST_F(BarsOnGirder, ACircleLayoutRingsTheSectionCentre) {
    CVnSteelBarItem ring = LongBar("ZJ1", "顶缘线", -50);
    ring.m_nCircleLayout = -1;
    ring.m_nCircleCount = 4;
    m_bars.UpdateFrameRefLines();
    ring.GenSteelForCircle(m_bars.GetCurComponentInfo(), 0);
    // Radius 800 / 2 - 50 = 350 about the middle, 600 below the bar line.
    const struct {
        const char* name;
        double offset, base;
    } rows[] = {{"ZJ1_1", 350, -550}, {"ZJ1_2", 0, -200}, {"ZJ1_3", -350, -550}, {"ZJ1_4", 0, -900}};
    ASSERT_EQ(ring.GetLayout().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const CVnLayoutItem& layout = ring.GetLayout()[i];
        EXPECT_EQ(layout.m_strName, CString(rows[i].name));
        EXPECT_EQ(layout.m_strRefLineName, CString("PCL"));
        EXPECT_NEAR(layout.m_dOffset, rows[i].offset, 1e-9) << rows[i].name;
        EXPECT_NEAR(layout.m_dSlopeBase, rows[i].base, 1e-9) << rows[i].name;
    }
    EXPECT_EQ(ring.GetModifyFlag(), 1u);

    m_bars.AddBarItem(ring);
    m_bars.Install(true);
    ExpectInnerEnds({{350, 600}, {0, 950}, {-350, 600}, {0, 250}}, 25);
}

// A side bar 100 below the top of a member whose depth falls from 1,000 at
// x = 0 to 500 at x = 1,000 (the bottom edge rising), with one depth step
// of 500 and the offset -50 where the depth is reduced by it.
TEST(SideBar, TheOffsetFollowsTheDepthBetweenTheStartAndTheReducedDepth) {
    CVnSteelBar owner;
    ConstructionLineMap& lines = owner.GetCurComponentInfo().m_mapRefLineLM;
    const auto add = [&lines](const char* name, int direction, CDblPoint a, CDblPoint b) {
        CConstructionLine& line = lines[name];
        line.m_strName = name;
        line.m_nDirection = direction;
        MakeLineCurve(line.m_Curve, a, b, name);
    };
    add("左端线", kDirectionAcross, {0, 0}, {0, 1000});
    add("右端线", kDirectionAcross, {1000, 500}, {1000, 1000});
    add("顶缘线", kDirectionHeight, {0, 1000}, {1000, 1000});
    add("底缘线", kDirectionHeight, {0, 0}, {1000, 500});
    CVnSteelBarItem side;
    side.SetName("CMZJ1");
    side.m_line.AddPoint(100, -100, "左端线", "顶缘线", 0);
    side.m_line.AddPoint(-100, -100, "右端线", "顶缘线", 0);
    side.m_bSideBar = 1;
    side.m_vecDepthSteps = {-500};
    side.m_dSideBarEndOffset = -50;
    side.CalcSteelRealShape(owner, owner.GetCurComponentInfo());
    // Depth h = 950 at the start, s = 500: the offset at depth w is
    // (-100 + 50) (w - 450) / 500 - 50; w = 950 at x = 100, 550 at x = 900.
    const CQVCurve& curve = side.m_line.GetCurve();
    ASSERT_EQ(curve.GetSegmentCount(), 1);
    EXPECT_NEAR(curve.StartPoint().x, 100, 1e-6);
    EXPECT_NEAR(curve.StartPoint().y, 900, 1e-6);
    EXPECT_NEAR(curve.EndPoint().x, 900, 1e-6);
    EXPECT_NEAR(curve.EndPoint().y, 940, 1e-6);
}

TEST_F(BarsOnGirder, SideBarStepsWithoutDepthKeepThePlainLine) {
    CVnSteelBarItem side = LongBar("CMZJ1", "底缘线", 300);
    side.m_bSideBar = 1;
    side.m_vecDepthSteps = {0.0, -0.0};
    m_bars.UpdateFrameRefLines();
    side.CalcSteelRealShape(m_bars, m_bars.GetCurComponentInfo());
    const CQVCurve& curve = side.m_line.GetCurve();
    ASSERT_EQ(curve.GetSegmentCount(), 1);
    EXPECT_EQ(curve.StartPoint(), CDblPoint(50, 300));
    EXPECT_EQ(curve.EndPoint(), CDblPoint(29950, 300));
}

TEST_F(BarsOnGirder, AStoppedSequentialInstallLeavesTheBarSetToInstallAgain) {
    m_bars.AddBarItem(LongBar("ZJ0", "底缘线", 60));
    m_bars.GetSteelBarItemList()[0]->AddLay("PHB", -50, CString(), 1);
    ASSERT_EQ(m_bars.IsDirty(), 1);
    ASSERT_EQ(m_bars.IsRefDataDirty(), 1);
    ParallelInstall mode(false);
    vn_global_parameters::request_stop_calculate();
    m_bars.Install(true);
    vn_global_parameters::clear_stop_calculate();
    ASSERT_EQ(BarMessages().size(), 1u);
    EXPECT_EQ(BarMessages()[0].text, CString("安装钢筋<主梁>"));
    EXPECT_EQ(BarMessages()[0].messageType, hostlink::kMessageDetail);
    EXPECT_EQ(m_bars.IsDirty(), 1);
    EXPECT_EQ(m_bars.IsRefDataDirty(), 1);
    EXPECT_TRUE(Records(*Elements().at(0), 0).empty());

    // Not dirty and not forced: nothing at all.
    m_bars.Install(true);
    m_sink.Clear();
    m_bars.Install(false);
    EXPECT_TRUE(BarMessages().empty());
}

TEST_F(BarsOnGirder, AMessageThatSeveralItemsReportIsPrintedOnce) {
    CVnSteelBarItem stub;
    stub.SetName("ZJ9");
    stub.m_line.AddPoint(50, 60, "左端线", "底缘线", 0);
    stub.AddLay("PHB", -50, CString(), 1);
    m_bars.AddBarItem(stub);
    m_bars.AddBarItem(stub);
    m_bars.Install(true);
    auto errors = BarMessages(hostlink::kMessageError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, CString("主梁中钢筋<ZJ9>的线形数据有误"));
    EXPECT_TRUE(BarMessages(hostlink::kMessageWarning).empty()) << "no shape, so no element message either";
    const auto details = BarMessages(hostlink::kMessageDetail);
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[1].text.Left(static_cast<int>(CString("安装钢筋<主梁>完成").GetLength())), CString("安装钢筋<主梁>完成"));

    // A text with a conversion in it is printed as it is.
    m_sink.Clear();
    m_bars.Clear();
    stub.SetName("ZJ%s%n");
    m_bars.AddBarItem(stub);
    m_bars.Install(true);
    errors = BarMessages(hostlink::kMessageError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, CString("主梁中钢筋<ZJ%s%n>的线形数据有误"));
}

TEST_F(BarsOnGirder, EditingMarksTheBarSetDirtyAsTheEditorExpects) {
    CVnSteelBarItem inclined;
    inclined.SetName("XJ1");
    inclined.m_bInclined = 1;
    m_bars.AddBarItem(inclined);
    m_bars.AddBarItem(LongBar("ZJ0", "底缘线", 60));
    m_bars.AddBarItem(inclined);
    m_bars.AddBarItem(LongBar("ZJ0", "底缘线", 60));
    EXPECT_EQ(m_bars.GetSteelBarItemList()[1]->m_line.GetModifyFlag(), 3u);
    EXPECT_EQ(m_bars.GetSteelBarItemList()[1]->GetModel(), &m_model);

    m_bars.DeleteBarItem(inclined);
    ASSERT_EQ(m_bars.GetSteelBarItemList().size(), 2u) << "every inclined item of the name";
    m_bars.DeleteBarItem(LongBar("ZJ0", "底缘线", 60));
    ASSERT_EQ(m_bars.GetSteelBarItemList().size(), 1u) << "the first plain item of the name";

    m_bars.SetDirty(0);
    m_bars.ModifyBarItem(LongBar("无", "底缘线", 60), LongBar("ZJ0", "底缘线", 70));
    EXPECT_EQ(m_bars.IsDirty(), 0) << "no item of that name";
    m_bars.ModifyBarItem(LongBar("ZJ0", "底缘线", 60), LongBar("ZJ0", "底缘线", 60));
    EXPECT_EQ(m_bars.IsDirty(), 0) << "the same line";
    m_bars.GetSteelBarItemList()[0]->SetModifyFlag(4);
    m_bars.ModifyBarItem(LongBar("ZJ0", "底缘线", 60), LongBar("ZJ0", "底缘线", 70));
    EXPECT_EQ(m_bars.IsDirty(), 1);
    EXPECT_EQ(m_bars.GetSteelBarItemList()[0]->m_line.GetModifyFlag(), 5u) << "the layouts' flag and the points";
    EXPECT_EQ(m_bars.GetSteelBarItemList()[0]->m_line.GetSegments()[0].m_dDistY, 70);

    m_bars.SetDirty(0);
    m_bars.ModifyBarItemEx("ZJ0", {});
    EXPECT_EQ(m_bars.IsDirty(), 1);
    EXPECT_EQ(m_bars.GetSteelBarItemList().size(), 1u);
    m_bars.SetDirty(0);
    m_bars.DeleteSecObj("无");
    EXPECT_EQ(m_bars.IsDirty(), 1);
    EXPECT_EQ(m_bars.IsEmpty(), 0);
}

TEST_F(BarsOnGirder, ShapesComeByItemNameAndWeighByTheirLength) {
    CVnSteelBarItem bar = LongBar("ZJ0", "底缘线", 60);
    bar.AddLay("PHB", -50, "底排1", 2);
    bar.Layout().back().m_nOverlap = 3;
    bar.AddLay("PHB", -100, CString(), 1);
    m_bars.AddBarItem(bar);
    m_bars.AddBarItem(LongBar("ZJ0", "底缘线", 120));
    m_bars.GetSteelBarItemList()[1]->AddLay("PHB", -50, CString(), 1);
    m_bars.Install(true);
    std::map<CString, std::vector<OneSteelShape>> shapes;
    m_bars.GetAllSteelShape(shapes);
    ASSERT_EQ(shapes.size(), 1u);
    const std::vector<OneSteelShape>& all = shapes.at("ZJ0");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].m_strName, CString("底排1"));
    EXPECT_EQ(all[0].m_nCount, 6);
    EXPECT_EQ(all[1].m_strName, CString("ZJ0_") + CString(std::to_string(all[1].m_nInstanceID).c_str()));
    EXPECT_EQ(all[0].m_strKind, CString("纵筋"));
    EXPECT_EQ(all[0].m_strMaterialName, CString("HRB400"));
    EXPECT_NEAR(all[0].GetLength(), 29900, 1e-6);
    EXPECT_NEAR(all[2].m_vecPoints.front().z, 120, 1e-6) << "the height of the second item's bar";
    std::vector<OneSteelShape> group;
    m_bars.GetSteelGroupShapeByType("HRB400", group);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0].m_nCount, 2) << "the catenation alone";

    OneSteelShape piece;
    piece.m_dDiameter = 20;
    piece.m_vecPoints = {{0, 0, 0}, {600, 0, 0}, {600, 400, 0}};
    // 20 x pi x 20 / 4 mm2 over 1,000 mm at 7,850 kg/m3.
    EXPECT_NEAR(piece.GetSteelWeight(7850), 2.466, 5e-4);
    piece.m_strMaterialName = "HRB400";
    EXPECT_NEAR(OneSteelShape::GetTypeSteelTotalWeight({piece, piece, OneSteelShape()}, "HRB400", 7850),
                2 * 400 * std::numbers::pi / 4 * 1000 * 7850e-9, 1e-12);
}

TEST_F(BarsOnGirder, StoredFormsKeepTheBarsAndOldVersionsGiveOneCover) {
    CVnSteelBarItem bar = LongBar("ZJ0", "底缘线", 60);
    bar.AddLay("PHB", -50, CString(), 1);
    bar.m_bBentUp = 1;
    bar.m_nSectionCode = 5;
    bar.m_vecDepthSteps = {100, 200};
    m_bars.AddBarItem(bar);
    SecLayoutObjInfo object;
    object.m_strName = "S1";
    object.m_vecPosition = {1, 2};
    object.m_dRefLength = 800;
    m_bars.AddSecObj(object);
    m_bars.SetProtectiveLayerThickness({35, 40});
    UserSelectedSteelParam param;
    param.m_strText15 = "自定义";
    param.m_nValue21 = 1234567890123;
    param.m_bValue17 = true;
    m_bars.SetUserSelectedParameter(param);
    m_bars.Install(true);

    const Bytes project = StoreBytes([&](CArchive& ar) { m_bars.Serialize(ar); });
    const Bytes cache = StoreBytes([&](CArchive& ar) { m_bars.SerializeCacheData(ar); });
    CVnSteelBar back;
    EXPECT_EQ(LoadBytes(project, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { back.SerializeCacheData(ar); }), 0u);
    ASSERT_EQ(back.GetSteelBarItemList().size(), 1u);
    const CVnSteelBarItem& item = *back.GetSteelBarItemList()[0];
    EXPECT_EQ(item.m_bBentUp, 1);
    EXPECT_EQ(item.m_nSectionCode, 5);
    EXPECT_EQ(item.m_vecDepthSteps, (std::vector<double>{100, 200}));
    EXPECT_EQ(item.m_mat, NameIDStruc("HRB400", 9));
    EXPECT_EQ(item.m_vecThroughElement.size(), 10u);
    EXPECT_EQ(item.m_line.GetCurve().GetSegmentCount(), 1);
    ShapeData shape;
    EXPECT_TRUE(item.GetItemShapeData(item.GetLayout()[0].m_nInstanceID, shape));
    ASSERT_EQ(back.GetSecObjList().size(), 1u);
    EXPECT_EQ(back.FindSecObj("S1")->m_dRefLength, 800);
    EXPECT_EQ(back.GetProtectiveLayerThicknessVec(), (std::vector<double>{35, 40}));
    UserSelectedSteelParam read;
    back.GetUserSelectedParameter(read);
    EXPECT_EQ(read.m_strText15, CString("自定义"));
    EXPECT_EQ(read.m_nValue21, 1234567890123);
    EXPECT_TRUE(read.m_bValue17);

    // A cache of another number of items is read past; no shape is taken.
    CVnSteelBar two = back;
    two.AddBarItem(LongBar("ZJ1", "底缘线", 120));
    two.ClearSteelsShape();
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { two.SerializeCacheData(ar); }), 0u);
    for (const CVnSteelBarItem* held : two.GetSteelBarItemList()) EXPECT_TRUE(held->m_vecThroughElement.empty());

    // Versions 1 and 2 held one cover; version 1 no parameters.
    const Bytes base = StoreBytes([&](CArchive& ar) { CVnSteel().Serialize(ar); });
    const Bytes params = StoreBytes([&](CArchive& ar) { param.Serialize(ar); });
    const Bytes none = ByteBuilder().Int32(0).Int32(0).bytes();
    CVnSteelBar old;
    EXPECT_EQ(LoadBytes(base + ByteBuilder().Int32(1).Double(30).bytes() + none, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.GetProtectiveLayerThicknessVec(), std::vector<double>{30});
    old.GetUserSelectedParameter(read);
    EXPECT_EQ(read.m_strText15, CString("材料最省"));
    EXPECT_EQ(LoadBytes(base + ByteBuilder().Int32(2).Double(25).bytes() + params + none,
                        [&](CArchive& ar) { old.Serialize(ar); }),
              0u);
    EXPECT_EQ(old.GetProtectiveLayerThicknessVec(), std::vector<double>{25});
    EXPECT_EQ(old.GetProtectiveLayerThickness(), 25);
    old.GetUserSelectedParameter(read);
    EXPECT_EQ(read.m_strText15, CString("自定义"));

    // Versions nobody wrote are refused.
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(base + ByteBuilder().Int32(4).bytes(), [&](CArchive& ar) { old.Serialize(ar); }); }),
              CArchiveException::badSchema);
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(ByteBuilder().Int32(5).bytes(), [&](CArchive& ar) { read.Serialize(ar); }); }),
              CArchiveException::badSchema);
    const Bytes layouts = StoreBytes([&](CArchive& ar) { CVnLayoutObject().Serialize(ar); });
    CVnSteelBarLine line = LongBar("ZJ0", "底缘线", 60).m_line;
    const Bytes lineBytes = StoreBytes([&](CArchive& ar) { line.Serialize(ar); });
    // Version 1 kept the material by name; the id is found later.
    const Bytes version1 = layouts +
                           ByteBuilder().Int32(1).Double(25).Text("HRB400").Int32(1).Int32(0).Int32(0).Int32(0).Text("")
                               .Int32(2).Int32(0).Double(0).Double(0).Int32(0).Int32(0).bytes() +
                           lineBytes;
    CVnSteelBarItem first;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { first.Serialize(ar); }), 0u);
    EXPECT_EQ(first.m_dDiameter, 25);
    EXPECT_EQ(first.m_mat, NameIDStruc("HRB400", NameIDStruc::kNoID));
    EXPECT_EQ(first.m_bWeldedSkeleton, 1);
    EXPECT_EQ(first.m_nBundleCount, 2);
    EXPECT_EQ(first.m_nSectionCode, 2);
    EXPECT_EQ(first.GetName(), CString("ZJ0"));
    first.SetModel(&m_model);
    first.UpdateMatIDName();
    EXPECT_EQ(first.m_mat.m_nID, 9u);
    CVnSteelBarItem scratch;
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(layouts + ByteBuilder().Int32(5).bytes(), [&](CArchive& ar) { scratch.Serialize(ar); }); }),
              CArchiveException::badSchema);
}

}  // namespace
