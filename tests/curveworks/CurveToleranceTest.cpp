#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <tbb/parallel_for.h>

#include "CurveTestSupport.h"
#include "curveworks/curves/MakeSegment.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/QVTolerance.h"
#include "platform/bentline/CBentLineBuilder.h"
#include "platform/routines/QVAlgorTempl.h"

using curvetest::Key;

TEST(CurveTolerance, GuardsRestoreAndStayOnTheirThread)
{
    const double normal = GetNormalEpsilon();
    const double distance = GetDistanceEpsilon();
    const double algorithm = QVAlgorTempl::GetQVAlgor_EPS();
    {
        const CQVEpsilonGuard guard(0.5, 0.25);
        const QVAlgorEpsGuard algorithmGuard(0.125);
        EXPECT_EQ(GetDistanceEpsilon(), 0.25);
        double seen[3] = {};
        std::thread other([&] {
            seen[0] = GetNormalEpsilon();
            seen[1] = GetDistanceEpsilon();
            seen[2] = QVAlgorTempl::GetQVAlgor_EPS();
        });
        other.join();
        EXPECT_EQ(seen[0], normal);
        EXPECT_EQ(seen[1], distance);
        EXPECT_EQ(seen[2], algorithm);
    }
    EXPECT_EQ(GetNormalEpsilon(), normal);
    EXPECT_EQ(GetDistanceEpsilon(), distance);
    EXPECT_EQ(QVAlgorTempl::GetQVAlgor_EPS(), algorithm);
    EXPECT_EQ(CBentLineToleranceGuard::Factor(), 1.0);
}

TEST(CurveTolerance, ParallelSegmentMakingGivesTheSingleThreadAnswers)
{
    // Transition curves change the library's tolerances while they are made;
    // queries on other threads must keep seeing their own.
    const std::vector<CVND_KeyPoint> run{Key(0, 0), Key(59.8, -4, "", "0,300,60")};
    CQVCurve reference;
    MakeSegment(1, run, "缓和曲线", reference);
    const double distance = GetDistanceEpsilon();
    std::vector<double> lengths(64, 0);
    std::vector<double> epsilons(64, 0);
    tbb::parallel_for(0, 64, [&](int i) {
        if (i % 2 == 0) {
            CQVCurve curve;
            MakeSegment(1, run, "缓和曲线", curve);
            lengths[i] = curve.Length();
        } else {
            lengths[i] = reference.Length();
        }
        epsilons[i] = GetDistanceEpsilon();
    });
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(lengths[i], reference.Length()) << i;
        EXPECT_EQ(epsilons[i], distance) << i;
    }
}
