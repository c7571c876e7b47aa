// The pieces of linear loads for the solver: one per finite element
// covered, with values and eccentricities following the distance, and the
// node values of curve loads.
#include <gtest/gtest.h>

#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/loads/stageloads/StageLoadPieces.h"
#include "modelkeeper/model/tables/CVNM_CtrlLine.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/models/StageLoadGirder.h"

namespace {

CVND_LinearLoad LinearLoadBetween(const char* startNode, const char* startX, const char* startY, double startValue,
                                  const char* endNode, const char* endX, const char* endY, double endValue) {
    CVND_LinearLoad load;
    load.m_strName = "二期";
    load.m_Dir = 2;
    load.m_StartPos.SetExpression("主梁", "", startNode, 0, startX, startY, "");
    load.m_EndPos.SetExpression("主梁", "", endNode, 0, endX, endY, "");
    load.m_StartLoadValue = startValue;
    load.m_EndLoadValue = endValue;
    return load;
}

struct LinearLoadRow {
    unsigned element;
    double startRatio, endRatio, startValue, endValue;
    int eccentricity;
    double startEcc, endEcc;
};

void LinearLoadExpect(const std::vector<LinearLoad>& pieces, const std::vector<LinearLoadRow>& rows) {
    ASSERT_EQ(pieces.size(), rows.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(index);
        const LinearLoad& piece = pieces[index];
        const LinearLoadRow& row = rows[index];
        EXPECT_EQ(piece.nElemID, row.element);
        EXPECT_NEAR(piece.dStartRatio, row.startRatio, 1e-9);
        EXPECT_NEAR(piece.dEndRatio, row.endRatio, 1e-9);
        EXPECT_NEAR(piece.dStartValue, row.startValue, 1e-9);
        EXPECT_NEAR(piece.dEndValue, row.endValue, 1e-9);
        EXPECT_EQ(piece.nEccDir, row.eccentricity);
        EXPECT_NEAR(piece.dStartEcc, row.startEcc, 1e-9);
        EXPECT_NEAR(piece.dEndEcc, row.endEcc, 1e-9);
    }
}

}  // namespace

TEST(LinearLoad, PiecesFollowTheDistanceOverEveryElementCovered) {
    StageLoadGirder girder;
    // From 5 m to 25 m: values 10 to 30 and eccentricities 200 to 600 mm.
    const std::vector<LinearLoadRow> rows = {
        {101, 0.5, 1, 10, 15, 2, 200, 300},
        {102, 0, 1, 15, 25, 2, 300, 500},
        {103, 0, 0.5, 25, 30, 2, 500, 600},
    };
    std::vector<LinearLoad> pieces;
    LinearLoadBetween("1", "5", "0.2", 10, "3", "5", "0.6", 30).GetLoadInfo(girder.Fem(), pieces, "阶段1");
    LinearLoadExpect(pieces, rows);
    // Without offsets the pieces start and end on the girder's axis.
    LinearLoadBetween("1", "5", "", 10, "3", "5", "", 30).GetLoadInfo(girder.Fem(), pieces, "阶段1");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(pieces[0].ptStart.x, 5000, 1e-6);
    EXPECT_NEAR(pieces[0].ptEnd.x, 10000, 1e-6);
    EXPECT_NEAR(pieces[2].ptEnd.x, 25000, 1e-6);
    EXPECT_EQ(pieces[1].nEccDir, 0);

    // Given end first, each end keeps its own value and offset.
    LinearLoadBetween("3", "5", "0.6", 30, "1", "5", "0.2", 10).GetLoadInfo(girder.Fem(), pieces, "阶段1");
    LinearLoadExpect(pieces, rows);
}

TEST(LinearLoad, EndsInOneElementOrOnNodesGiveTheirPieces) {
    StageLoadGirder girder;
    struct Case {
        CVND_LinearLoad load;
        std::vector<LinearLoadRow> rows;
    };
    const Case cases[] = {
        {LinearLoadBetween("1", "2", "", 4, "1", "6", "", 8), {{101, 0.2, 0.6, 4, 8, 0, 0, 0}}},
        {LinearLoadBetween("2", "", "", 4, "2", "", "", 8), {}},
        // From the middle node: the element ending there is not covered.
        {LinearLoadBetween("2", "", "", 0, "4", "", "", 20), {{102, 0, 1, 0, 10, 0, 0, 0}, {103, 0, 1, 10, 20, 0, 0, 0}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.load.m_StartPos.m_strExpression.GetString());
        std::vector<LinearLoad> pieces(1);
        test.load.GetLoadInfo(girder.Fem(), pieces, "阶段1");
        LinearLoadExpect(pieces, test.rows);
    }
}

TEST(LinearLoad, OffsetsInYComeBeforeOffsetsInZ) {
    StageLoadGirder girder;
    struct Case {
        const char *startY, *startZ, *endY, *endZ;
        int eccentricity;
        double startEcc, endEcc;
    };
    const Case cases[] = {
        {"0.1", "0.5", "0.1", "0.5", 2, 100, 100},
        {"", "0.5", "", "0.3", 3, 500, 300},
        {"", "", "0.1", "", 2, 0, 100},
    };
    for (const Case& test : cases) {
        CVND_LinearLoad load;
        load.m_StartPos.SetExpression("主梁", "", "1", 0, "1", test.startY, test.startZ);
        load.m_EndPos.SetExpression("主梁", "", "1", 0, "3", test.endY, test.endZ);
        std::vector<LinearLoad> pieces;
        load.GetLoadInfo(girder.Fem(), pieces, "");
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].nEccDir, test.eccentricity);
        EXPECT_NEAR(pieces[0].dStartEcc, test.startEcc, 1e-9);
        EXPECT_NEAR(pieces[0].dEndEcc, test.endEcc, 1e-9);
    }
}

TEST(LinearLoad, PositionsThatDoNotMeetOnOneComponentAreReported) {
    StageLoadGirder girder;
    auto* other = new CVNM_Component;
    other->SetName("横梁");
    other->SetComponent(std::make_unique<Girder>());
    CVND_CompNode& node = *other->GetComponent()->AddCompNode(std::make_unique<CVND_CompNode>());
    node.m_nID = 1;
    girder.m_model.m_ComponentTable.push_back(other);
    CVND_LinearLoad crossing = LinearLoadBetween("1", "", "", 1, "1", "", "", 2);
    crossing.m_EndPos.SetExpression("横梁", "", "1", 0, "", "", "");
    struct Case {
        CVND_LinearLoad load;
        const char* message;
    };
    const Case cases[] = {
        {LinearLoadBetween("7", "", "", 1, "2", "", "", 2), "阶段1起点位置\"主梁@@7|0@@@\"输入错误"},
        {LinearLoadBetween("1", "", "", 1, "8", "", "", 2), "阶段1终点位置\"主梁@@8|0@@@\"输入错误"},
        {crossing, "阶段1起、终点位置应属于同一个构件"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        CapturingSink sink;
        std::vector<LinearLoad> pieces(1);
        test.load.GetLoadInfo(girder.Fem(), pieces, "阶段1");
        EXPECT_TRUE(pieces.empty());
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, test.message));
    }
}

// A curve load on a girder whose nodes 1 to 3 stand at 0, 500 and 2000 mm
// above the plane, following a reference line at y = 1000 mm with 2 per
// metre: node values -2, -1 and 2.
struct CurveLoadGirder : StageLoadGirder {
    CurveLoadGirder() {
        const double heights[] = {0, 500, 2000, 0};
        for (size_t index = 0; index < 4; ++index) m_pGirder->m_vecCompNode[index]->m_z = heights[index];
        auto* line = new CVNM_CtrlLine;
        line->SetName("参考线");
        line->set_id(5);
        line->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(-50000, 1000, 0), CVND_KeyPoint(50000, 1000, 0)});
        m_model.m_CtrlLineTable.push_back(line);
    }

    CVND_LinearLoad Load(const char* startNode, const char* endNode, const char* line = "参考线") const {
        CVND_LinearLoad load = LinearLoadBetween(startNode, "", "", 7, endNode, "", "", 9);
        load.m_strRefLine = line;
        load.m_dCurveFactor = 2;
        load.m_bCurveLoad = true;
        return load;
    }
};

TEST(LinearLoad, ACurveLoadTakesItsValuesFromTheNodesOffsetsToTheLine) {
    CurveLoadGirder girder;
    CVND_LinearLoad::CurveLoadValues values;
    girder.Load("1", "3").GetCurveLoadValue(&girder.m_model, girder.m_pGirder, 1, 3, values);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[1][1].first, -2, 1e-9);
    EXPECT_NEAR(values[2][0].first, -1, 1e-9);
    EXPECT_NEAR(values[3][0].first, 2, 1e-9);
    EXPECT_NEAR(values[3][1].second.z, 2000, 1e-9);

    const std::vector<LinearLoadRow> rows = {{101, 0, 1, -2, -1, 0, 0, 0}, {102, 0, 1, -1, 2, 0, 0, 0}};
    std::vector<LinearLoad> pieces;
    girder.Load("1", "3").GetLoadInfo(girder.Fem(), pieces, "");
    LinearLoadExpect(pieces, rows);
    // Given end first, the node range is the same.
    girder.Load("3", "1").GetLoadInfo(girder.Fem(), pieces, "");
    LinearLoadExpect(pieces, rows);
    // Without its reference line the load keeps its stored values.
    girder.Load("1", "3", "无此线").GetLoadInfo(girder.Fem(), pieces, "");
    LinearLoadExpect(pieces, {{101, 0, 1, 7, 8, 0, 0, 0}, {102, 0, 1, 8, 9, 0, 0, 0}});
    // A plain load asks no line.
    CVND_LinearLoad plain = girder.Load("1", "3");
    plain.m_bCurveLoad = false;
    plain.GetCurveLoadValue(&girder.m_model, girder.m_pGirder, 1, 3, values);
    EXPECT_TRUE(values.empty());
}
