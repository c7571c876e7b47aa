// Ribs placed on a face of a master plate: their outlines, walls and the
// reports of ribs that do not fit.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/foldedplate/CVND_MasterPlate.h"
#include "modelkeeper/section/foldedplate/MasterPlateGeometry.h"
#include "modelkeeper/section/foldedplate/RibPlacement.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

namespace {

constexpr double kPlateThickness = 16;

// The face (0, 0)-(1000, 0) of a 16 mm top plate.
class RibPlacementTest : public ::testing::Test {
protected:
    RibPlacementTest() {
        SetCurvePoints(m_face, {{0, 0}, {1000, 0}}, false);
        m_plate.m_strName = "顶板1";
    }

    RibPlacement At(double position, int sideFlag = 1) const {
        return RibPlacement{.face = m_face,
                            .position = position,
                            .plateThickness = kPlateThickness,
                            .sideFlag = sideFlag,
                            .plate = m_plate,
                            .rib = m_rib,
                            .sectionName = "S1"};
    }

    CQVCurve m_face;
    CVND_MasterPlate m_plate;
    CVND_PlateRib m_rib;
    std::vector<MasterPlateGeometry> m_list;
};

double SignedArea(const std::vector<CDblPoint>& outline) {
    double area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += outline[i].Cross(outline[(i + 1) % outline.size()]);
    return area / 2;
}

double MaxY(const std::vector<CDblPoint>& outline) {
    return std::max_element(outline.begin(), outline.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}

double MinY(const std::vector<CDblPoint>& outline) {
    return std::min_element(outline.begin(), outline.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}

TEST_F(RibPlacementTest, APlateRibStandsCentredOnItsPositionOnEitherFace) {
    AddPlateRibGeometry(At(400), 120, 10, m_list);
    AddPlateRibGeometry(At(400, 0), 120, 10, m_list);
    ASSERT_EQ(m_list.size(), 2u);
    const MasterPlateGeometry& first = m_list[0];
    EXPECT_EQ(first.m_bPlate, 0);
    EXPECT_EQ(first.m_nType, 0);
    EXPECT_EQ(first.m_dThickness, 10);
    EXPECT_TRUE(first.m_strName.IsEmpty() && first.m_MidLine.IsEmpty() && first.m_vecFaceLines1.empty());
    EXPECT_EQ(first.m_vecOutline, (std::vector<CDblPoint>{{395, -8}, {405, -8}, {405, 120}, {395, 120}}));
    ASSERT_EQ(first.m_vecStrip.size(), 1u);
    EXPECT_EQ(first.m_vecStrip[0].first, 10);
    EXPECT_EQ(first.m_vecStrip[0].second.m_pt1, CDblPoint(400, -8));
    EXPECT_EQ(first.m_vecStrip[0].second.m_pt2, CDblPoint(400, 120));
    // On the second face: T.start, T.end, B.end, B.start.
    EXPECT_EQ(m_list[1].m_vecOutline, (std::vector<CDblPoint>{{395, -120}, {405, -120}, {405, 8}, {395, 8}}));
}

TEST_F(RibPlacementTest, TheDefaultURibIs280DeepWithThreeWalls) {
    CVND_UShapeRib rib;
    const double c = rib.m_hs.GetValue();
    for (int side : {1, 0}) {
        m_list.clear();
        AddUShapeRibGeometry(At(500, side), c, rib.m_ts.GetValue(), rib.m_bs.GetValue(), rib.m_bsTop.GetValue(), m_list);
        ASSERT_EQ(m_list.size(), 1u);
        const MasterPlateGeometry& piece = m_list[0];
        EXPECT_EQ(piece.m_nType, 3);
        ASSERT_EQ(piece.m_vecOutline.size(), 8u);
        const double depth = side == 1 ? MaxY(piece.m_vecOutline) : -MinY(piece.m_vecOutline);
        EXPECT_NEAR(depth, 280, 1e-6);
        EXPECT_NEAR(side == 1 ? MinY(piece.m_vecOutline) : -MaxY(piece.m_vecOutline), -8, 1e-9);
        ASSERT_EQ(piece.m_vecStrip.size(), 3u);
        for (const auto& [thickness, wall] : piece.m_vecStrip) EXPECT_EQ(thickness, 8);
        // The bottom wall lies mid-way in the trough's bottom, between the
        // webs' mid lines, which rise from the plate's mid-plane.
        const CLine2& bottom = piece.m_vecStrip[1].second;
        EXPECT_NEAR(std::fabs(bottom.m_pt1.y), 276, 1e-6);
        EXPECT_EQ(piece.m_vecStrip[0].second.m_pt2, bottom.m_pt1);
        EXPECT_EQ(piece.m_vecStrip[2].second.m_pt2, bottom.m_pt2);
        EXPECT_NEAR(std::fabs(piece.m_vecStrip[0].second.m_pt1.y), 8, 1e-9);
        EXPECT_NEAR(bottom.MidPoint().x, 500, 1e-9);
    }
}

TEST_F(RibPlacementTest, ASquareTroughHasStraightWalls) {
    AddUShapeRibGeometry(At(500), 100, 10, 100, 100, m_list);
    ASSERT_EQ(m_list.size(), 1u);
    EXPECT_EQ(m_list[0].m_vecOutline, (std::vector<CDblPoint>{{460, -8}, {460, 90}, {540, 90}, {540, -8}, {550, -8},
                                                              {550, 100}, {450, 100}, {450, -8}}));
}

TEST_F(RibPlacementTest, AURibWhoseWebsCannotReachAnyDepthIsReportedAndNotPlaced) {
    CapturingSink sink;
    AddUShapeRibGeometry(At(500), 60, 8, 170, 300, m_list);
    EXPECT_TRUE(m_list.empty());
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              std::vector<CString>{"截面[S1]中折板[顶板1]上的U肋斜腹板长度60mm不大于其内收宽度65mm, 无法布置"});
}

TEST_F(RibPlacementTest, LAndTRibsCarryTheirFlanges) {
    AddLShapeRibGeometry(At(400), 140, 12, 128, 12, 1, m_list);
    AddLShapeRibGeometry(At(400), 140, 12, 128, 12, 0, m_list);
    AddTShapeRibGeometry(At(400), 280, 20, 100, 20, m_list);
    ASSERT_EQ(m_list.size(), 3u);
    EXPECT_EQ(m_list[0].m_vecOutline, (std::vector<CDblPoint>{{394, -8}, {406, -8}, {406, 128}, {534, 128},
                                                              {534, 140}, {394, 140}}));
    // Against the face, the flange points to the start and the points run
    // the other way.
    EXPECT_EQ(m_list[1].m_vecOutline, (std::vector<CDblPoint>{{406, 140}, {266, 140}, {266, 128}, {394, 128},
                                                              {394, -8}, {406, -8}}));
    ASSERT_EQ(m_list[1].m_vecStrip.size(), 2u);
    EXPECT_EQ(m_list[1].m_vecStrip[1].first, 12);
    EXPECT_EQ(m_list[1].m_vecStrip[1].second.m_pt2, CDblPoint(266, 134));

    const MasterPlateGeometry& tee = m_list[2];
    EXPECT_EQ(tee.m_nType, 2);
    EXPECT_EQ(tee.m_vecOutline, (std::vector<CDblPoint>{{290, 260}, {390, 260}, {390, -8}, {410, -8}, {410, 260},
                                                        {510, 260}, {510, 280}, {290, 280}}));
    EXPECT_NEAR(tee.m_vecStrip[1].second.Length(), 2 * 100 + 20, 1e-9);
    EXPECT_EQ(tee.m_vecStrip[0].second.m_pt2, CDblPoint(400, 260));
}

TEST_F(RibPlacementTest, AFlangeThatIsNotPositiveGivesAPlateRib) {
    AddLShapeRibGeometry(At(400), 140, 12, 128, 0, 1, m_list);
    AddTShapeRibGeometry(At(400), 140, 12, 0, 12, m_list);
    ASSERT_EQ(m_list.size(), 2u);
    for (const MasterPlateGeometry& piece : m_list) {
        EXPECT_EQ(piece.m_nType, 0);
        EXPECT_EQ(piece.m_vecOutline.size(), 4u);
    }
}

TEST_F(RibPlacementTest, EveryOutlineRunsCounterClockwiseOnBothFaces) {
    for (int side : {1, 0}) {
        m_list.clear();
        AddPlateRibGeometry(At(300, side), 120, 10, m_list);
        AddLShapeRibGeometry(At(300, side), 140, 12, 128, 12, 1, m_list);
        AddLShapeRibGeometry(At(300, side), 140, 12, 128, 12, 0, m_list);
        AddTShapeRibGeometry(At(300, side), 280, 20, 100, 20, m_list);
        AddUShapeRibGeometry(At(300, side), 287.445647, 8, 170, 300, m_list);
        ASSERT_EQ(m_list.size(), 5u);
        for (const MasterPlateGeometry& piece : m_list) EXPECT_GT(SignedArea(piece.m_vecOutline), 0) << side;
    }
}

TEST_F(RibPlacementTest, RibsJustBeyondTheEndsStandOnThemAndFartherOnesAreReported) {
    CapturingSink sink;
    AddPlateRibGeometry(At(-0.0005), 120, 10, m_list);
    AddPlateRibGeometry(At(1000.0005), 120, 10, m_list);
    ASSERT_EQ(m_list.size(), 2u);
    EXPECT_EQ(m_list[0].m_vecStrip[0].second.m_pt1, CDblPoint(0, -8));
    EXPECT_EQ(m_list[1].m_vecStrip[0].second.m_pt1, CDblPoint(1000, -8));
    EXPECT_TRUE(sink.Messages().empty());

    AddPlateRibGeometry(At(1000.002), 120, 10, m_list);
    AddUShapeRibGeometry(At(-1), 287.445647, 8, 170, 300, m_list);
    EXPECT_EQ(m_list.size(), 2u);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{
                  "截面[S1]中折板[顶板1]上的加劲肋超出折板范围, 相对距离为1000.002mm, 板件长度为1000mm",
                  "截面[S1]中折板[顶板1]上的加劲肋超出折板范围, 相对距离为-1mm, 板件长度为1000mm"}));
}

TEST_F(RibPlacementTest, ARigidRibIsJudgedAgainstTheEndOfItsHalfAndStillPlaced) {
    CapturingSink sink;
    m_rib.m_bRigid = 1;
    m_plate.m_bStartConstrained = 1;
    AddPlateRibGeometry(At(500), 120, 10, m_list);
    EXPECT_TRUE(sink.Messages().empty());
    AddPlateRibGeometry(At(100), 120, 10, m_list);
    m_plate.m_bStartConstrained = 0;
    m_plate.m_bEndConstrained = 1;
    AddPlateRibGeometry(At(500), 120, 10, m_list);
    AddPlateRibGeometry(At(100), 120, 10, m_list);
    EXPECT_EQ(m_list.size(), 4u);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{"截面[S1]中折板[顶板1]设置了悬臂端刚性肋, 起点应选择\"自由\"",
                                    "截面[S1]中折板[顶板1]设置了悬臂端刚性肋, 终点应选择\"自由\""}));
}

TEST_F(RibPlacementTest, ARibOnASlopedFaceFollowsItsTangent) {
    SetCurvePoints(m_face, {{0, 0}, {600, 0}, {1400, 600}}, false);
    AddPlateRibGeometry(At(1100), 100, 10, m_list);
    ASSERT_EQ(m_list.size(), 1u);
    const CLine2& wall = m_list[0].m_vecStrip[0].second;
    // 500 along the slope (3, 4 by 5) from (600, 0), the wall square to it.
    EXPECT_EQ(wall.m_pt1, CDblPoint(1000 + 8 * 0.6, 300 - 8 * 0.8));
    EXPECT_EQ(wall.m_pt2, CDblPoint(1000 - 100 * 0.6, 300 + 100 * 0.8));
}

}  // namespace
