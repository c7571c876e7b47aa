#include "platform/triangle/Triangle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Owns the lists of an input and an output record.
struct TriangleRun
{
    triangulateio in;
    triangulateio out;

    TriangleRun(const std::vector<double>& points, const std::vector<int>& segments,
                const std::vector<double>& holes = {})
    {
        in.pointlist = Copy(points);
        in.numberofpoints = static_cast<int>(points.size() / 2);
        in.segmentlist = Copy(segments);
        in.numberofsegments = static_cast<int>(segments.size() / 2);
        in.holelist = Copy(holes);
        in.numberofholes = static_cast<int>(holes.size() / 2);
    }
    ~TriangleRun()
    {
        for (void* list : {static_cast<void*>(in.pointlist), static_cast<void*>(in.segmentlist),
                           static_cast<void*>(in.holelist), static_cast<void*>(out.pointlist),
                           static_cast<void*>(out.pointmarkerlist), static_cast<void*>(out.trianglelist),
                           static_cast<void*>(out.segmentlist), static_cast<void*>(out.segmentmarkerlist)})
            std::free(list);
    }
    template <typename T>
    static T* Copy(const std::vector<T>& values)
    {
        if (values.empty())
            return nullptr;
        T* list = static_cast<T*>(std::malloc(values.size() * sizeof(T)));
        std::memcpy(list, values.data(), values.size() * sizeof(T));
        return list;
    }
    // Runs and returns what was printed; the error's status in *status.
    std::string Triangulate(const char* switches, int* status = nullptr)
    {
        testing::internal::CaptureStdout();
        try
        {
            Triangle().triangulate(switches, &in, &out, nullptr);
        }
        catch (const TriangleError& e)
        {
            if (status != nullptr)
                *status = e.Status();
        }
        return testing::internal::GetCapturedStdout();
    }
    double Area() const
    {
        double area = 0.0;
        for (int t = 0; t < out.numberoftriangles; ++t)
        {
            const double* a = &out.pointlist[2 * (out.trianglelist[3 * t] - 1)];
            const double* b = &out.pointlist[2 * (out.trianglelist[3 * t + 1] - 1)];
            const double* c = &out.pointlist[2 * (out.trianglelist[3 * t + 2] - 1)];
            area += ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2.0;
        }
        return area;
    }
};

const std::vector<double> kSquare = {0, 0, 4, 0, 4, 4, 0, 4};
const std::vector<int> kSquareRing = {1, 2, 2, 3, 3, 4, 4, 1};

}  // namespace

TEST(TriangleAdapter, SwitchesAreReadAsTheGeneratorReadsThem)
{
    const TriangleSwitches s = Triangle::ParseSwitches("pq30Qa2.5");
    EXPECT_TRUE(s.bPoly);
    EXPECT_TRUE(s.bQuality);
    EXPECT_TRUE(s.bQuiet);
    EXPECT_EQ(s.dMinAngle, 30.0);
    EXPECT_EQ(s.dMaxArea, 2.5);
    EXPECT_EQ(Triangle::ParseSwitches("pqQ").dMinAngle, 20.0);
    EXPECT_EQ(Triangle::ParseSwitches("pQa").dMaxArea, 0.0);  // no number: no limit
}

TEST(TriangleAdapter, FatalErrorsPrintTheirMessageAndThrow)
{
    struct Case
    {
        const char* name;
        std::vector<double> points;
        const char* switches;
        const char* message;
    };
    const Case cases[] = {
        {"two vertices", {0, 0, 1, 0}, "pQ", "Error:  Input must have at least three input vertices.\n"},
        {"identical vertices", {1, 1, 1, 1, 1, 1}, "pQ", "Error:  Input vertices are all identical.\n"},
        {"zero area", kSquare, "pqQa0.00000000000000000000", "Error:  Maximum area must be greater than zero.\n"},
        {"negative area", kSquare, "pqQa-2.5", "Error:  Maximum area must be greater than zero.\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TriangleRun run(c.points, {});
        int status = 0;
        EXPECT_EQ(run.Triangulate(c.switches, &status), c.message);
        EXPECT_EQ(status, 1);
    }
}

TEST(TriangleAdapter, OutputSharesTheHoleListAndKeepsInputNumbers)
{
    TriangleRun run({0, 0, 4, 0, 4, 4, 0, 4, 1, 1, 3, 1, 3, 3, 1, 3},
            {1, 2, 2, 3, 3, 4, 4, 1, 5, 6, 6, 7, 7, 8, 8, 5}, {2, 2});
    EXPECT_EQ(run.Triangulate("pqQa0.5"), "");
    EXPECT_EQ(run.out.holelist, run.in.holelist);
    EXPECT_EQ(run.out.numberofholes, 1);
    EXPECT_EQ(run.out.numberofcorners, 3);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(run.out.pointlist[i], run.in.pointlist[i]);
    EXPECT_NEAR(run.Area(), 12.0, 1e-12);
    EXPECT_EQ(run.out.pointmarkerlist[0], 1);
}

TEST(TriangleAdapter, WithoutPTheConvexHullIsMeshed)
{
    // The segments and the hole are not read without p.
    TriangleRun run({0, 0, 4, 0, 4, 4, 0, 4, 2, 1}, {1, 5, 5, 2}, {2, 0.5});
    run.Triangulate("Q");
    EXPECT_EQ(run.out.numberofpoints, 5);
    EXPECT_NEAR(run.Area(), 16.0, 1e-12);
    EXPECT_EQ(run.out.numberoftriangles, 4);
}

TEST(TriangleAdapter, CrossingSegmentsMeetAtANewPoint)
{
    TriangleRun run({0, 0, 4, 0, 4, 4, 0, 4}, {1, 2, 2, 3, 3, 4, 4, 1, 1, 3, 2, 4});
    run.Triangulate("pQ");
    ASSERT_EQ(run.out.numberofpoints, 5);
    EXPECT_DOUBLE_EQ(run.out.pointlist[8], 2.0);
    EXPECT_DOUBLE_EQ(run.out.pointlist[9], 2.0);
    EXPECT_EQ(run.out.numberoftriangles, 4);
}

TEST(TriangleAdapter, InvalidSegmentsAreSkippedWithAWarning)
{
    TriangleRun run(kSquare, {1, 2, 2, 3, 3, 4, 4, 1, 9, 1});
    const std::string printed = run.Triangulate("p");
    EXPECT_EQ(printed, "Warning:  Invalid first endpoint of segment 5 in input.\n");
    EXPECT_NEAR(run.Area(), 16.0, 1e-12);

    TriangleRun quiet(kSquare, {1, 2, 2, 3, 3, 4, 4, 1, 1, 0});
    EXPECT_EQ(quiet.Triangulate("pQ"), "");
}

TEST(TriangleAdapter, ConcavitiesOutsideTheSegmentsAreRemoved)
{
    // An L: the notch lies inside the convex hull but outside the segments.
    TriangleRun run({0, 0, 4, 0, 4, 2, 2, 2, 2, 4, 0, 4}, {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 1});
    run.Triangulate("pqQa0.3");
    EXPECT_NEAR(run.Area(), 12.0, 1e-12);
}
