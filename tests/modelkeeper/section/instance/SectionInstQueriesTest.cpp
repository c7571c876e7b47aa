#include <atomic>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/drawkit/CGraph.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/PolygonServices.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionInstFixture.h"
#include "support/TempFolder.h"

namespace {

using section_inst_fixture::FillInstance;
using section_inst_fixture::PolygonPart;
using section_inst_fixture::RectPart;

// A main sub-section with distinct stored values, and whole-section
// properties with others.
void FillValues(CVND_SectionInst& instance, double wholeArea, int shape) {
    auto main = std::make_unique<CVND_SubSection>();
    main->m_bMainSection = 1;
    main->m_fArea = 10;
    main->m_fValidArea = 8;
    main->m_fIy = 20;
    main->m_fIz = 30;
    main->m_fJ = 40;
    main->m_fShearAreaY = 50;
    main->m_fShearAreaZ = 60;
    main->m_fIww = 70;
    main->m_fxs = 1;
    main->m_fys = 2;
    main->m_fxC = 3;
    main->m_fyC = 4;
    instance.AddSubSection(std::make_unique<CVND_SubSection>());
    instance.AddSubSection(std::move(main));
    CVND_SectionalProperties& whole = instance.mutable_sectional_properties();
    whole.m_fArea = wholeArea;
    whole.m_fIy = 200;
    whole.m_fIz = 300;
    whole.m_fJ = 400;
    whole.m_fShearAreaY = 500;
    whole.m_fShearAreaZ = 600;
    whole.m_fIww = 700;
    whole.m_fXs = 11;
    whole.m_fYs = 12;
    whole.m_fxC = 13;
    whole.m_fyC = 14;
    instance.set_shape(shape);
}

TEST(SectionInstQueries, ValuesFollowTheCompositeRule) {
    struct Case {
        const char* what;
        int shape;
        double wholeArea;
        double area, validArea, ix, iy, j, shearY, shearZ, iww, xs, ys, cx;
    };
    const Case cases[] = {
        {"composite", 1, 24000, 24000, 8, 200, 300, 400, 500, 600, 700, -11, 12, 13},
        {"composite without area", 1, 0, 10, 8, 20, 30, 40, 50, 60, 70, -1, 2, 3},
        {"built-up", 2, 24000, 10, 8, 20, 30, 40, 50, 60, 70, -1, 2, 3},
    };
    for (const Case& row : cases) {
        CVND_SectionInst instance;
        FillValues(instance, row.wholeArea, row.shape);
        EXPECT_EQ(instance.GetArea(true), row.area) << row.what;
        // A false bool asks the main sub-section whatever the rule says.
        EXPECT_EQ(instance.GetArea(false), row.validArea) << row.what;
        EXPECT_EQ(instance.GetIx(true), row.ix) << row.what;
        EXPECT_EQ(instance.GetIy(), row.iy) << row.what;
        EXPECT_EQ(instance.GetJ(), row.j) << row.what;
        EXPECT_EQ(instance.GetShearAreaY(), row.shearY) << row.what;
        EXPECT_EQ(instance.GetShearAreaZ(), row.shearZ) << row.what;
        EXPECT_EQ(instance.GetIww(), row.iww) << row.what;
        EXPECT_EQ(instance.GetXs(), row.xs) << row.what;
        EXPECT_EQ(instance.GetYs(), row.ys) << row.what;
        double x = 0, y = 0;
        instance.GetCentroid(x, y, true);
        EXPECT_EQ(x, row.cx) << row.what;
        instance.GetCentroid(x, y, false);
        EXPECT_EQ(x, 0) << row.what;
    }
}

TEST(SectionInstQueries, WithoutAMainSubSectionNumbersAreZeroAndOutputsStay) {
    CVND_SectionInst instance;
    FillValues(instance, 0, 0);
    instance.GetSubSection(1)->m_bMainSection = 0;
    ASSERT_EQ(instance.GetMainSubSection(), nullptr);
    for (double value : {instance.GetArea(true), instance.GetArea_M_K(true), instance.GetIx(true), instance.GetIy(),
                         instance.GetJ(), instance.GetShearAreaY(), instance.GetShearAreaZ(), instance.GetIww(),
                         instance.GetXs(), instance.GetYs(), instance.GetIw(), instance.GetUpDistance(),
                         instance.GetCoreDistance(true), instance.GetRou(), instance.GetXTurningRadius(),
                         instance.GetHeight(true, 0), instance.GetWidth(true, 0)})
        EXPECT_EQ(value, 0);
    double x = 5, y = 6;
    instance.GetCentroid(x, y, true);
    instance.GetPseudoCenter(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    std::vector<std::pair<double, double>> heights = {{1, 2}};
    instance.GetHeights(heights);
    EXPECT_EQ(heights.size(), 1u);
    double dx = 7, dy = 8;
    instance.GetAlignUpDistance(dx, dy, true);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

TEST(SectionInstQueries, AlignmentValuesMeasureFromTheAlignmentPoint) {
    CVND_SectionInst instance;
    FillValues(instance, 24000, 0);
    instance.m_Basic.m_X.SetValue(100.0);
    instance.m_Basic.m_Y.SetValue(50.0);
    double dx = 0, dy = 0;
    instance.GetAlignUpDistanceX(dx, dy, true);
    EXPECT_EQ(dx, 100 - 13);
    EXPECT_EQ(dy, 50 - 14);
    instance.GetAlignUpDistance(dx, dy, true);
    EXPECT_EQ(dx, 100 - 3);
    EXPECT_EQ(dy, 50 - 4);
    instance.GetCentroidX(dx, dy, false);
    EXPECT_EQ(dx, 13);
}

TEST(SectionInstQueries, SubSectionsAreFoundByIndexNameAndPoint) {
    CVND_SectionInst instance;
    instance.AddSubSection(RectPart("梁", 0, 50, 200, 100, 1));
    instance.AddSubSection(RectPart("板", 0, 110, 200, 20, 0));
    EXPECT_EQ(instance.GetSubSection(-1), nullptr);
    EXPECT_EQ(instance.GetSubSection(2), nullptr);
    EXPECT_EQ(instance.GetSubSection(CString("板")), instance.GetSubSection(1));
    EXPECT_EQ(instance.GetSubSection(CString("无")), nullptr);
    int index = 7;
    EXPECT_TRUE(instance.PointInSection(0, 115, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(instance.PointInSection(0, 500, index));
    EXPECT_EQ(index, -1);
    CVND_SubSection_Rect copy;
    EXPECT_TRUE(instance.GetCoordSection(1, &copy, false));
    EXPECT_EQ(copy.m_strName, "板");
    EXPECT_FALSE(instance.GetCoordSection(2, &copy, false));
}

TEST(SectionInstQueries, ThicknessPipeAndFlangeWidth) {
    CVNM_SynModel model;
    auto* concrete = new CVND_Concrete;
    concrete->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    model.m_Material.AddMaterial(concrete);
    auto* other = new CVND_Material;
    other->m_MatInfo = VND_MatInfo("C40", VND_MAT_CONCRETE);
    model.m_Material.AddMaterial(other);
    CVND_SectionInst instance;
    instance.SetModel(&model);
    auto slab = RectPart("板", 0, 0, 200, 100, 1);
    slab->m_MatInfo = concrete->m_MatInfo;
    slab->m_fArea = 20000;
    slab->m_dPerimeterLen = 500;
    instance.AddSubSection(std::move(slab));
    // Its own thickness is the user's, but its material is no concrete.
    auto given = RectPart("给定", 0, 0, 10, 10, 0);
    given->m_MatInfo = other->m_MatInfo;
    given->m_nShapeType = -999;
    given->m_mapProperty["理论厚度H"] = "123.5";
    instance.AddSubSection(std::move(given));
    EXPECT_DOUBLE_EQ(instance.GetTheoryThickness(), 80);

    EXPECT_EQ(instance.GetPipeDiameter(), 0);
    auto ring = std::make_unique<CVND_SubSection_Ring>();
    ring->m_r.SetValue(600.0);
    instance.AddSubSection(std::move(ring));
    EXPECT_EQ(instance.GetPipeDiameter(), 1200);

    CVND_SectionValidWidth line;
    line.m_nBotType = 2;
    line.m_TopPos.SetValue(-300.0);
    line.m_BotPos.SetValue(-200.0);
    instance.m_vecValidWidth = {line};
    EXPECT_EQ(instance.GetFlangeWidth(true, false), 0);
    line.m_TopPos.SetValue(500.0);
    line.m_BotPos.SetValue(100.0);
    instance.m_vecValidWidth.push_back(line);
    EXPECT_EQ(instance.GetFlangeWidth(true, false), 800);
    EXPECT_EQ(instance.GetFlangeWidth(false, false), 300);
}

TEST(SectionInstQueries, TheBoxIsComputedOnceAndKept) {
    CVND_SectionInst instance;
    instance.AddSubSection(RectPart("梁", 0, 50, 200, 100, 1));
    instance.AddSubSection(PolygonPart("板", {{-150, 100}, {150, 100}, {150, 120}, {-150, 120}}));
    CVnRect2D box;
    EXPECT_TRUE(instance.GetRect2D(box));
    EXPECT_EQ(box, CVnRect2D(-150, 0, 150, 120));
    EXPECT_EQ(instance.GetMaxB(), 300);
    EXPECT_EQ(instance.GetMaxH(), 120);
    static_cast<CVND_SubSection_Rect*>(instance.GetSubSection(0))->m_h.SetValue(400.0);
    instance.GetRect2D(box);
    EXPECT_EQ(box.GetMinY(), 0);
    // Degenerate in one direction only is a box.
    instance.SetKeptRect(CVnRect2D(5, 0, 5, 50));
    instance.GetRect2D(box);
    EXPECT_EQ(box, CVnRect2D(5, 0, 5, 50));
    instance.MirrorY();
    instance.GetRect2D(box);
    EXPECT_EQ(box.GetMaxX(), 150);
}

TEST(SectionInstQueries, TheEffectiveBoxHoldsTheSolidEffectiveParts) {
    CVND_SectionInst instance;
    instance.AddSubSection(RectPart("梁", 0, 50, 200, 100, 1));
    auto item = std::make_unique<CVND_SubSection_CoordItem>();
    const std::vector<CVnPolygon2D> parts = {
        CVnPolygon2D({{-50, 10}, {50, 10}, {50, 90}, {-50, 90}, {-50, 10}}, true),
        CVnPolygon2D({{-300, 0}, {300, 0}, {300, 5}, {-300, 5}, {-300, 0}}, false)};
    Polygon2DList2CoordEdges(item->m_CoorList, item->m_EdgeList, parts, {});
    instance.GetSubSection(0)->m_vecValidItem.push_back(std::move(item));
    CVnRect2D box;
    EXPECT_TRUE(instance.GetRect2D_valid(box));
    EXPECT_EQ(box, CVnRect2D(-50, 10, 50, 90));
    EXPECT_EQ(instance.GetKeptRect(), CVnRect2D());
}

TEST(SectionInstQueries, ThreadsAskingOneInstanceForItsBoxAgree) {
    CVND_SectionInst instance;
    instance.AddSubSection(RectPart("梁", 0, 50, 200, 100, 1));
    instance.AddSubSection(RectPart("板", 0, 110, 300, 20, 0));
    std::vector<CVnRect2D> boxes(8);
    std::vector<std::thread> threads;
    for (CVnRect2D& box : boxes) threads.emplace_back([&instance, &box] { instance.GetRect2D(box); });
    for (std::thread& thread : threads) thread.join();
    for (const CVnRect2D& box : boxes) EXPECT_EQ(box, CVnRect2D(-150, 0, 150, 120));
}

// Readers of the outline and the box while another thread keeps clearing
// both caches: every answer is a whole outline and a whole box, never one
// being freed or rewritten.
TEST(SectionInstQueries, ReadersAndAClearingThreadShareTheCaches) {
    CVND_SectionInst instance;
    instance.AddSubSection(RectPart("梁", 0, 50, 200, 100, 1));
    CVND_SubSection* beam = instance.GetSubSection(0);
    constexpr int kRounds = 10000;
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int reader = 0; reader < 8; ++reader) {
        readers.emplace_back([&] {
            while (!done.load()) {
                const std::vector<CVnPolygon2D> outline = beam->get_polygons();
                CVnRect2D box;
                instance.GetRect2D(box);
                const bool whole = outline.size() == 1 && outline[0].m_vecPoint.size() >= 4;
                if (!whole || !(box == CVnRect2D(-100, 0, 100, 100))) ++wrong;
            }
        });
    }
    for (int round = 0; round < kRounds; ++round) {
        beam->ClearCache();
        beam->RecalcRect();
        instance.SetKeptRect(CVnRect2D());
    }
    done = true;
    for (std::thread& thread : readers) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(SectionInstQueries, AnchorPointsAndSteelReferencePoints) {
    CVND_SectionInst instance;
    FillInstance(instance);
    double x = 1, y = 1, height = 1;
    int method = 9;
    EXPECT_EQ(instance.GetAnchorPoint(x, y, method, height, "M1"), 1);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(height, 20 - 120);
    EXPECT_EQ(method, 1);
    instance.m_vecAnchorPoint[0].m_YMethod = "偏位法";
    instance.GetAnchorPoint(x, y, method, height, "M1");
    EXPECT_EQ(method, 0);
    instance.m_vecAnchorPoint[0].m_YMethod = "其他";
    instance.GetAnchorPoint(x, y, method, height, "M1");
    EXPECT_EQ(method, 2);
    EXPECT_EQ(instance.GetAnchorPoint(x, y, method, height, "M2"), 0);
    EXPECT_EQ(x + y + height + method, 0);

    CVND_SectionSteelReferPoint point;
    instance.m_vecSteelReferPoint.clear();
    for (const char* name : {"PHT", "", "PHT", "PHB", "PCL", "LHT"}) {
        point.m_Name = name;
        instance.m_vecSteelReferPoint.push_back(point);
    }
    // A repeated name stands for one point: "LHB" is still missing.
    EXPECT_FALSE(instance.IsWholeBuiltinSteelReferPoint());
    CapturingSink sink;
    std::vector<CVND_SectionSteelReferPoint> points(3);
    instance.GetNonSameNameSteelReferPoint(points);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1].m_Name, "PHB");
    EXPECT_EQ(sink.Messages().size(), 2u);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, "截面\"组合梁\"的钢束参考点的名称不能为空，已被删除。"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, ",截面\"组合梁\"的钢束参考点\"PHT\"重复定义，已被删除。"));
    point.m_Name = "LHB";
    instance.m_vecSteelReferPoint.push_back(point);
    EXPECT_TRUE(instance.IsWholeBuiltinSteelReferPoint());

    EXPECT_EQ(instance.GetLongiRib("U肋"), instance.m_vecRib[1].get());
    EXPECT_FALSE(instance.HasLongiRib("T肋"));
}

TEST(SectionInstQueries, NumericalSectionsTakeTheUsersProperties) {
    CVND_SectionInst instance;
    instance.AddSubSection(RectPart("梁", 0, 50, 200, 100, 1));
    CVnRect2D box;
    instance.GetRect2D(box);
    instance.m_mapUserProperty = {{"面积A", "24000mm2"}, {"惯性矩Ix", ""}, {"形心Ox", "500"}, {"形心Oy", "x"},
                                  {"翘曲惯矩Iww", "3.5e6"}};
    instance.mutable_sectional_properties().m_fIy = 9;
    CapturingSink sink;
    instance.ReArrangeNumericalSection();
    EXPECT_EQ(instance.sectional_properties().m_fArea, 0);
    instance.m_nSectionKind = -999;
    instance.m_Basic.SetName("数值");
    instance.ReArrangeNumericalSection();
    const CVND_SectionalProperties& properties = instance.sectional_properties();
    EXPECT_EQ(properties.m_fArea, 24000);
    EXPECT_EQ(properties.m_fIy, 9);
    EXPECT_EQ(properties.m_fxC, 500);
    EXPECT_EQ(properties.m_fyC, 0);
    EXPECT_EQ(properties.m_fIww, 3.5e6);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageDataError, "截面\"数值\"指定特性的形心Ox坐标超出了截面包围框"));
}

// A sub-section whose joint cut gives one part, so that the instance keeps
// a clone of it as it was.
class JointedRect : public CVND_SubSection_Rect {
public:
    void GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions&, const sectinstance&,
                                        std::vector<CVND_SubSection*>& parts) override {
        parts.push_back(RectPart("部分", 0, 0, 1, 1, 1).release());
    }
};

TEST(SectionInstQueries, MirrorXTwiceRestoresEveryPoint) {
    CVND_SectionInst instance;
    FillInstance(instance);
    instance.m_Basic.m_X.SetValue(10.0);
    auto jointed = std::make_unique<JointedRect>();
    jointed->m_Center.m_X.SetValue(40.0);
    CVND_SectionConsPoint joint;
    joint.m_Pos.SetValue(45.0);
    jointed->m_vecConsPoint = {joint};
    instance.AddSubSection(std::move(jointed));
    VnModelPreprocessingOptions options;
    options.m_bValidSection = true;
    CapturingSink sink;
    instance.Instance_ValidSection(options, sectinstance());
    ASSERT_EQ(instance.origin_subsections().size(), 3u);
    const Bytes before = StoreBytes([&](CArchive& ar) { instance.Serialize(ar); });

    instance.MirrorX();
    EXPECT_EQ(instance.m_vecSeat[0].m_X.GetValue(), 100);
    EXPECT_EQ(instance.m_vecSteelReferPoint[0].m_X.GetValue(), 10);
    EXPECT_EQ(instance.m_vecValidWidth[0].m_BotPosRight.GetValue(), 60);
    EXPECT_EQ(instance.m_vecIsotherm[0].m_vecPoint[0].x, 120);
    const CVND_SubSection* origin = instance.origin_subsections()[2];
    EXPECT_EQ(origin->m_vecConsPoint[0].m_nSide, 1);
    EXPECT_EQ(origin->m_vecConsPoint[0].m_Pos.GetValue(), -25);
    EXPECT_EQ(static_cast<const CVND_SubSection_Rect*>(origin)->m_Center.m_X.GetValue(), -20);

    instance.MirrorX();
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { instance.Serialize(ar); }), before);
    EXPECT_EQ(origin->m_vecConsPoint[0].m_nSide, 0);
    EXPECT_EQ(origin->m_vecConsPoint[0].m_Pos.GetValue(), 45);
}

TEST(SectionInstQueries, MirrorYLeavesTheEffectiveWidthLines) {
    CVND_SectionInst instance;
    FillInstance(instance);
    CVnRect2D box;
    instance.GetRect2D(box);
    instance.MirrorY();
    EXPECT_EQ(instance.m_vecSeat[0].m_Y.GetValue(), 240);
    EXPECT_EQ(instance.m_vecAnchorPoint[0].m_Y.GetValue(), 220);
    EXPECT_EQ(instance.m_vecValidWidth[0].m_TopPos.GetValue(), -60);
    EXPECT_EQ(instance.m_vecIsotherm[0].m_vecPoint[0].y, 110);
    EXPECT_EQ(instance.GetKeptRect(), CVnRect2D());
    EXPECT_EQ(static_cast<CVND_SubSection_Rect*>(instance.GetSubSection(0))->m_Center.m_Y.GetValue(), 190);
}

class ExposedInstance : public CVND_SectionInst {
public:
    using CVND_SectionInst::GetValidSection;
};

double SolidArea(const CVND_SubSection& section) {
    double outer = 0, inner = 0;
    area(section.get_polygons(), outer, inner);
    return outer - inner;
}

TEST(SectionInstQueries, TheEffectivePartIsCutByOneOrTwoBands) {
    const std::vector<CVnPolygon2D> outline = {
        CVnPolygon2D({{-100, 0}, {100, 0}, {100, 120}, {-100, 120}, {-100, 0}}, true)};
    ExposedInstance instance;
    CVND_SubSection stale;
    CVND_SubSection* part = &stale;
    EXPECT_FALSE(instance.GetValidSection(part, outline, 0, 0, 0, 10, 0));
    EXPECT_EQ(part, nullptr);
    EXPECT_FALSE(instance.GetValidSection(part, outline, 0, 10, 0, -1, 0));
    EXPECT_FALSE(instance.GetValidSection(part, {}, 0, 10, 0, 10, 0));

    struct Case {
        double a, b, c, d;
        int flag;
        double area;
    };
    const Case cases[] = {
        {-50, 100, -50, 100, 0, 100 * 120},
        {-50, 100, 0, 20, 1, 100 * 120},
        {-100, 200, -20, 40, 0, 200 * 60 + 40 * 60},
    };
    for (const Case& row : cases) {
        ASSERT_TRUE(instance.GetValidSection(part, outline, row.a, row.b, row.c, row.d, row.flag));
        std::unique_ptr<CVND_SubSection> owned(part);
        ASSERT_TRUE(owned->IsKindOf(RUNTIME_CLASS(CVND_SubSection_Coord)));
        EXPECT_NEAR(SolidArea(*owned), row.area, 1e-6) << row.c;
    }
}

TEST(SectionInstQueries, DrawingsHoldEverySubSection) {
    CVND_SectionInst instance;
    FillInstance(instance);
    instance.m_vecSubSection.emplace_back();
    CGraph graph;
    instance.ExportToDxfOnSepcialLayer(&graph, "左");
    const size_t drawn = graph.GetObjects().size();
    EXPECT_GT(drawn, 0u);
    CGraph again;
    instance.ExportToDWG(&again, "左");
    EXPECT_EQ(again.GetObjects().size(), drawn);

    TempFolder folder;
    const std::filesystem::path file = folder / "section.dxf";
    EXPECT_TRUE(instance.ExportToDxf(file.string().c_str()));
    EXPECT_TRUE(std::filesystem::exists(file));
    CapturingSink sink;
    EXPECT_FALSE(instance.ExportToDxf(""));
}

TEST(SectionInstQueries, StubsAnswerTheirFixedValues) {
    CVND_SectionInst instance;
    FillInstance(instance);
    EXPECT_EQ(instance.GetShapeType(), 0);
    EXPECT_EQ(instance.GetRibStruct("U肋"), nullptr);
    EXPECT_FALSE(instance.GetStaticMoment());
    EXPECT_EQ(instance.IsNodeAlignedMainSectTopEdge(), 1);
    double a = 1, b = 2;
    EXPECT_FALSE(instance.GetArea2(a, b));
}

}  // namespace
