// The pieces of uniform loads for the solver: one per finite element
// covered, with the start offsets at every piece's start and the end
// offsets at every end.
#include <cmath>

#include <gtest/gtest.h>

#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/loads/stageloads/StageLoadPieces.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/models/StageLoadGirder.h"

namespace {

CVND_UniformLoad UniformLoadBetween(const char* startNode, const char* startX, const char* startY,
                                    const char* endNode, const char* endX, const char* endY) {
    CVND_UniformLoad load;
    load.m_strName = "人群";
    load.m_Dir = 2;
    load.m_LoadValue = -3.5;
    load.m_StartPos.SetExpression("主梁", "", startNode, 0, startX, startY, "");
    load.m_EndPos.SetExpression("主梁", "", endNode, 0, endX, endY, "");
    return load;
}

struct UniformLoadRow {
    unsigned element;
    double startRatio, endRatio;
};

void UniformLoadExpect(const std::vector<UniformLoad>& pieces, const std::vector<UniformLoadRow>& rows) {
    ASSERT_EQ(pieces.size(), rows.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(pieces[index].nElemID, rows[index].element);
        EXPECT_NEAR(pieces[index].dStartRatio, rows[index].startRatio, 1e-9);
        EXPECT_NEAR(pieces[index].dEndRatio, rows[index].endRatio, 1e-9);
        EXPECT_EQ(pieces[index].dValue, -3.5);
    }
}

}  // namespace

TEST(UniformLoad, PiecesCoverTheElementsBetweenTheEnds) {
    StageLoadGirder girder;
    struct Case {
        CVND_UniformLoad load;
        std::vector<UniformLoadRow> rows;
    };
    const Case cases[] = {
        {UniformLoadBetween("1", "", "", "4", "", ""), {{101, 0, 1}, {102, 0, 1}, {103, 0, 1}}},
        {UniformLoadBetween("4", "", "", "1", "", ""), {{101, 0, 1}, {102, 0, 1}, {103, 0, 1}}},
        {UniformLoadBetween("1", "2.5", "", "3", "5", ""), {{101, 0.25, 1}, {102, 0, 1}, {103, 0, 0.5}}},
        {UniformLoadBetween("2", "3", "", "2", "7", ""), {{102, 0.3, 0.7}}},
        {UniformLoadBetween("2", "3", "", "2", "3", ""), {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.load.m_StartPos.m_strExpression.GetString());
        std::vector<UniformLoad> pieces(1);
        test.load.GetLoadInfo(girder.Fem(), pieces, "阶段1");
        UniformLoadExpect(pieces, test.rows);
    }
}

TEST(UniformLoad, EachEndKeepsItsOffsetsAtItsOwnPoint) {
    StageLoadGirder girder;
    std::vector<UniformLoad> pieces;
    UniformLoadBetween("1", "5", "", "3", "5", "").GetLoadInfo(girder.Fem(), pieces, "阶段1");
    ASSERT_EQ(pieces.size(), 3u);
    // The end point of the last piece lies half the last element from its
    // start.
    EXPECT_NEAR(pieces[2].ptEnd.x, 25000, 1e-6);
    EXPECT_NEAR(pieces[0].ptStart.x, 5000, 1e-6);

    // Offset 1 m to the left at the start, none at the end: every piece
    // starts off the axis and ends on it, in either order of the ends.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        const CVND_UniformLoad load = reversed ? UniformLoadBetween("3", "5", "", "1", "5", "1")
                                               : UniformLoadBetween("1", "5", "1", "3", "5", "");
        load.GetLoadInfo(girder.Fem(), pieces, "阶段1");
        ASSERT_EQ(pieces.size(), 3u);
        for (const UniformLoad& piece : pieces) {
            EXPECT_NEAR(std::fabs(piece.ptStart.y), 1000, 1e-6);
            EXPECT_NEAR(piece.ptEnd.y, 0, 1e-6);
        }
    }
}

TEST(UniformLoad, PositionsThatDoNotResolveAreReported) {
    StageLoadGirder girder;
    struct Case {
        CVND_UniformLoad load;
        const char* message;
        // The position's own message comes first, with the same prefix.
        const char* positionMessage;
    };
    const Case cases[] = {
        {UniformLoadBetween("7", "", "", "2", "", ""), "阶段1：均布荷载\"人群\"起点位置\"主梁@@7|0@@@\"输入错误",
         "阶段1：节点\"7\"不存在"},
        {UniformLoadBetween("1", "", "", "8", "", ""), "阶段1：均布荷载\"人群\"终点位置\"主梁@@8|0@@@\"输入错误",
         "阶段1：节点\"8\"不存在"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        CapturingSink sink;
        std::vector<UniformLoad> pieces(1);
        test.load.GetLoadInfo(girder.Fem(), pieces, "阶段1");
        EXPECT_TRUE(pieces.empty());
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, test.message));
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, test.positionMessage));
    }
}
