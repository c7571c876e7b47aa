#include "curveworks/section/CSectionMesh.h"
#include "MesherTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

using namespace mesher_test;

namespace
{

// Opens the mesher's input and output records to the tests.
class MeshProbe : public CSectionMesh
{
public:
    using CSectionMesh::CreateCommand;
    using CSectionMesh::CreateInputData;
    using CSectionMesh::CreateInputData2;
    using CSectionMesh::CreateInputData3;
    using CSectionMesh::CreateCommand3;
    using CSectionMesh::func_getpoint;
    using CSectionMesh::PointInsidePolygon;
    const triangulateio& In() const { return m_in; }
    const triangulateio& Out() const { return m_out; }

    std::vector<std::pair<int, int>> Segments() const
    {
        std::vector<std::pair<int, int>> segments;
        for (int s = 0; s < m_in.numberofsegments; ++s)
            segments.emplace_back(m_in.segmentlist[2 * s], m_in.segmentlist[2 * s + 1]);
        return segments;
    }
};

double MaxAreaOf(const CString& switches)
{
    const char* number = std::strchr(switches.GetString(), 'a');
    return number == nullptr ? 0.0 : std::atof(number + 1);
}

struct Case
{
    const char* name;
    Outline (*make)();
    int count;
};

Outline Unit() { return Square(1.0); }

const Case kCases[] = {
    {"square", Unit, 50},
    {"two-cell box girder", BoxGirder, 400},
    {"hole touching the outline", HoleTouchingOutline, 200},
    {"duplicate input point", DuplicatePoint, 30},
};

}  // namespace

TEST(SectionMesher, MeshesEveryOutlineWithinTheContract)
{
    for (const Case& c : kCases)
    {
        for (bool noQuality : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (noQuality ? " pQa" : " pqQa"));
            const Outline input = c.make();
            Outline outline = input;
            MeshProbe mesher;
            const double maxArea = MaxAreaOf(mesher.CreateCommand(outline.nodes, outline.boundary, outline.holes,
                                                                  c.count, noQuality));
            std::vector<Element> elements;
            ASSERT_TRUE(mesher.Mesh(outline.nodes, outline.boundary, outline.holes, c.count, elements, noQuality));

            EXPECT_NEAR(maxArea, input.netArea / c.count, 1e-9 * maxArea);
            ASSERT_GE(outline.nodes.size(), input.nodes.size());
            for (std::size_t i = 0; i < input.nodes.size(); ++i)
            {
                EXPECT_EQ(outline.nodes[i].y, input.nodes[i].y);
                EXPECT_EQ(outline.nodes[i].z, input.nodes[i].z);
            }
            EXPECT_TRUE(outline.boundary.empty());
            EXPECT_TRUE(outline.holes.empty());

            const MeshSummary summary = Summarise(outline.nodes, elements);
            EXPECT_TRUE(summary.numbered);
            EXPECT_GT(summary.smallestSignedArea, 0.0) << "corners must run counter-clockwise";
            EXPECT_LE(summary.largest, maxArea * (1 + 1e-12));
            EXPECT_NEAR(summary.area, input.netArea, 1e-9 * input.netArea);
            EXPECT_GE(static_cast<int>(elements.size()), c.count);
            if (!noQuality)
            {
                EXPECT_GE(summary.smallestAngle, 20.0);
            }
        }
    }
}

TEST(SectionMesher, DuplicatePointsStayListedAndUnused)
{
    Outline outline = DuplicatePoint();
    std::vector<Element> elements;
    ASSERT_TRUE(CSectionMesh().Mesh(outline.nodes, outline.boundary, outline.holes, 30, elements, false));
    for (const Element& e : elements)
    {
        EXPECT_NE(e.node1, 3);
        EXPECT_NE(e.node2, 3);
        EXPECT_NE(e.node3, 3);
    }
    EXPECT_EQ(Summarise(outline.nodes, elements).unusedNodes, 1);
}

TEST(SectionMesher, UnitSquareInTwoTriangles)
{
    Outline outline = Square(1.0);
    std::vector<Element> elements;
    ASSERT_TRUE(CSectionMesh().Mesh(outline.nodes, outline.boundary, outline.holes, 2, elements, false));
    ASSERT_GE(outline.nodes.size(), 4u);
    EXPECT_GE(elements.size(), 2u);
    const MeshSummary summary = Summarise(outline.nodes, elements);
    EXPECT_TRUE(summary.numbered);
    EXPECT_GT(summary.smallestSignedArea, 0.0);
    EXPECT_NEAR(summary.area, 1.0, 1e-12);
    EXPECT_LE(summary.largest, 0.5 + 1e-12);
}

TEST(SectionMesher, MapFormNumbersNodesAndTrianglesByKey)
{
    const Outline input = BoxGirder();
    std::map<int, Node> nodes;
    for (const Node& n : input.nodes)
        nodes[n.id] = n;
    std::vector<int> boundary = input.boundary;
    std::vector<std::vector<int>> holes = input.holes;
    std::map<int, Element> elements;
    ASSERT_TRUE(CSectionMesh().Mesh(nodes, boundary, holes, 300, elements, false));
    std::vector<Node> nodeVector;
    for (const auto& [key, n] : nodes)
    {
        EXPECT_EQ(key, n.id);
        nodeVector.push_back(n);
    }
    std::vector<Element> elementVector;
    for (const auto& [key, e] : elements)
    {
        EXPECT_EQ(key, e.id);
        elementVector.push_back(e);
    }
    const MeshSummary summary = Summarise(nodeVector, elementVector);
    EXPECT_TRUE(summary.numbered);
    EXPECT_NEAR(summary.area, input.netArea, 1e-6);
    EXPECT_TRUE(boundary.empty() && holes.empty());
}

TEST(SectionMesher, InvalidInputChangesNothing)
{
    struct Bad
    {
        const char* name;
        void (*spoil)(Outline&, int&);
    };
    const Bad cases[] = {
        {"two nodes", [](Outline& o, int&) { o.nodes.resize(2); o.boundary = {1, 2, 1}; }},
        {"numbers 1, 2, 4", [](Outline& o, int&) { o.nodes[2].id = 4; }},
        {"boundary of two", [](Outline& o, int&) { o.boundary = {1, 2}; }},
        {"hole of two", [](Outline& o, int&) { o.holes = {{1, 2}}; }},
        {"entry naming no node", [](Outline& o, int&) { o.boundary = {1, 2, 7}; }},
        {"count 0", [](Outline&, int& count) { count = 0; }},
    };
    for (const Bad& bad : cases)
    {
        SCOPED_TRACE(bad.name);
        Outline outline = Square(1.0);
        int count = 10;
        bad.spoil(outline, count);
        const Outline before = outline;
        std::vector<Element> elements = {Element{7, 1, 2, 3, 1.0, 1}};
        EXPECT_FALSE(CSectionMesh().Mesh(outline.nodes, outline.boundary, outline.holes, count, elements, false));
        EXPECT_EQ(outline.nodes.size(), before.nodes.size());
        EXPECT_EQ(outline.boundary, before.boundary);
        EXPECT_EQ(outline.holes, before.holes);
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(elements[0].id, 7);
    }

    // In the map form the key and the node's own number must agree.
    std::map<int, Node> nodes = {{1, {1, 0, 0}}, {2, {3, 1, 0}}, {3, {3, 1, 1}}};
    std::vector<int> boundary = {1, 2, 3};
    std::vector<std::vector<int>> holes;
    std::map<int, Element> elements;
    EXPECT_FALSE(CSectionMesh().Mesh(nodes, boundary, holes, 5, elements, false));
    EXPECT_EQ(boundary.size(), 3u);
}

TEST(SectionMesher, TriangulatorErrorsFailTheCallAndKeepTheCallersData)
{
    // The hole covers the whole outline: no positive maximum area.
    Outline outline = Square(1.0);
    outline.holes.push_back(AddRing(outline, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    const Outline before = outline;
    std::vector<Element> elements;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CSectionMesh().Mesh(outline.nodes, outline.boundary, outline.holes, 10, elements, false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error:  Maximum area must be greater than zero.\n");
    EXPECT_EQ(outline.boundary, before.boundary);
    EXPECT_EQ(outline.holes, before.holes);
    EXPECT_TRUE(elements.empty());

    // A larger hole makes the net area negative: refused the same way.
    Outline bigger = Square(1.0);
    bigger.holes.push_back(AddRing(bigger, {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CSectionMesh().Mesh(bigger.nodes, bigger.boundary, bigger.holes, 10, elements, false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error:  Maximum area must be greater than zero.\n");
}

TEST(SectionMesher, SameOutlineTwiceGivesTheSameMesh)
{
    CSectionMesh mesher;
    Outline first = BoxGirder();
    Outline second = BoxGirder();
    std::vector<Element> firstElements;
    std::vector<Element> secondElements;
    ASSERT_TRUE(mesher.Mesh(first.nodes, first.boundary, first.holes, 500, firstElements, false));
    ASSERT_TRUE(mesher.Mesh(second.nodes, second.boundary, second.holes, 500, secondElements, false));
    ASSERT_EQ(first.nodes.size(), second.nodes.size());
    ASSERT_EQ(firstElements.size(), secondElements.size());
    for (std::size_t i = 0; i < first.nodes.size(); ++i)
    {
        EXPECT_EQ(first.nodes[i].y, second.nodes[i].y);
        EXPECT_EQ(first.nodes[i].z, second.nodes[i].z);
    }
    for (std::size_t j = 0; j < firstElements.size(); ++j)
    {
        EXPECT_EQ(firstElements[j].node1, secondElements[j].node1);
        EXPECT_EQ(firstElements[j].node3, secondElements[j].node3);
    }
}

TEST(SectionMesher, CopiesOwnTheirRecords)
{
    CSectionMesh mesher;
    Outline outline = Square(2.0);
    std::vector<Element> elements;
    ASSERT_TRUE(mesher.Mesh(outline.nodes, outline.boundary, outline.holes, 20, elements, false));
    CSectionMesh copy(mesher);
    CSectionMesh assigned;
    assigned = mesher;
    Outline again = Square(2.0);
    EXPECT_TRUE(copy.Mesh(again.nodes, again.boundary, again.holes, 20, elements, true));
    // Destroying all three frees every list once (checked by the sanitizers).
}

TEST(SectionMesherInput, RectangleGivesItsRingAndSwitchText)
{
    Outline outline;
    outline.boundary = AddRing(outline, {{0, 0}, {3, 0}, {3, 2}, {0, 2}});
    MeshProbe mesher;
    mesher.CreateInputData(outline.nodes, outline.boundary, outline.holes);
    EXPECT_EQ(mesher.In().numberofpoints, 4);
    EXPECT_EQ(mesher.In().numberofholes, 0);
    EXPECT_EQ(mesher.Segments(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
    EXPECT_EQ(mesher.CreateCommand(outline.nodes, outline.boundary, outline.holes, 100, false).str(),
              "pqQa0.05999999999999999778");
    EXPECT_EQ(mesher.CreateCommand(outline.nodes, outline.boundary, outline.holes, 100, true).str(),
              "pQa0.05999999999999999778");

    // A clockwise outline and a hole in either sense give the same net area.
    std::vector<int> clockwise(outline.boundary.rbegin(), outline.boundary.rend());
    EXPECT_EQ(mesher.CreateCommand(outline.nodes, clockwise, outline.holes, 100, false).str(),
              "pqQa0.05999999999999999778");
    outline.holes.push_back(AddRing(outline, {{1, 0.5}, {2, 0.5}, {2, 1.5}, {1, 1.5}}));
    const std::vector<std::vector<int>> reversedHole = {{8, 7, 6, 5}};
    EXPECT_EQ(mesher.CreateCommand(outline.nodes, outline.boundary, outline.holes, 5, false).str(),
              mesher.CreateCommand(outline.nodes, outline.boundary, reversedHole, 5, false).str());
    EXPECT_NEAR(MaxAreaOf(mesher.CreateCommand(outline.nodes, outline.boundary, outline.holes, 5, false)), 1.0,
                1e-15);
}

TEST(SectionMesherInput, HolePointsLieInsideTheirHoles)
{
    MeshProbe mesher;
    Outline outline;
    // A triangle: its centroid.
    const std::vector<int> triangle = AddRing(outline, {{0, 0}, {3, 0}, {0, 3}});
    double y = 0.0;
    double z = 0.0;
    mesher.PointInsidePolygon(outline.nodes, triangle, y, z);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_DOUBLE_EQ(z, 1.0);
    // A concave hole whose lowest corner's neighbours enclose another vertex:
    // halfway to the nearest enclosed vertex.
    const std::vector<int> arrow = AddRing(outline, {{10, 0}, {14, 4}, {10, 1}, {6, 4}});
    mesher.PointInsidePolygon(outline.nodes, arrow, y, z);
    EXPECT_DOUBLE_EQ(y, 10.0);
    EXPECT_DOUBLE_EQ(z, 0.5);
}

TEST(SectionMesherInput, InnerLinesAddOpenChains)
{
    Outline outline = Square(4.0);
    AddRing(outline, {{1, 1}, {2, 2}, {3, 1}});
    std::map<int, Node> nodes;
    for (const Node& n : outline.nodes)
        nodes[n.id] = n;
    MeshProbe mesher;
    mesher.CreateInputData2(nodes, outline.boundary, {{5}, {5, 6, 7}}, outline.holes);
    EXPECT_EQ(mesher.In().numberofsegments, 4 + 2);

    std::vector<int> boundary = outline.boundary;
    std::vector<std::vector<int>> holes;
    std::map<int, Element> elements;
    ASSERT_TRUE(mesher.Mesh2(nodes, boundary, {{5, 6, 7}}, holes, 40, elements, false));
    // Each edge of the inner line is covered by mesh edges (the mesher may
    // split it): the mesh edges lying on it add up to its length.
    std::vector<Node> meshNodes;
    for (const auto& [k, n] : nodes)
        meshNodes.push_back(n);
    for (const auto& [a, b] : {std::pair{5, 6}, std::pair{6, 7}})
    {
        const Node& p = meshNodes[a - 1];
        const Node& q = meshNodes[b - 1];
        auto onLine = [&](const Node& n) {
            const double cross = (q.y - p.y) * (n.z - p.z) - (q.z - p.z) * (n.y - p.y);
            const double along = (n.y - p.y) * (q.y - p.y) + (n.z - p.z) * (q.z - p.z);
            const double length2 = (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z);
            return std::abs(cross) < 1e-9 && along > -1e-9 && along < length2 + 1e-9;
        };
        std::set<std::pair<int, int>> edges;
        for (const auto& [j, e] : elements)
        {
            const int corners[3] = {e.node1, e.node2, e.node3};
            for (int i = 0; i < 3; ++i)
            {
                const int u = corners[i];
                const int v = corners[(i + 1) % 3];
                if (onLine(meshNodes[u - 1]) && onLine(meshNodes[v - 1]))
                    edges.emplace(std::min(u, v), std::max(u, v));
            }
        }
        double covered = 0.0;
        for (const auto& [u, v] : edges)
            covered += std::hypot(meshNodes[u - 1].y - meshNodes[v - 1].y, meshNodes[u - 1].z - meshNodes[v - 1].z);
        EXPECT_NEAR(covered, std::hypot(q.y - p.y, q.z - p.z), 1e-9) << a << "-" << b;
    }
}

TEST(SectionMesherInput, OutputPointsOutsideTheListGiveTheOrigin)
{
    MeshProbe mesher;
    Outline outline = Square(1.0);
    outline.nodes[0] = {1, 5, 5};
    outline.nodes[1] = {2, 6, 5};
    outline.nodes[2] = {3, 6, 6};
    outline.nodes[3] = {4, 5, 6};
    std::vector<Element> elements;
    ASSERT_TRUE(mesher.Mesh(outline.nodes, outline.boundary, outline.holes, 4, elements, false));
    const int count = mesher.Out().numberofpoints;
    EXPECT_EQ(mesher.func_getpoint(0).y, 0.0);
    EXPECT_EQ(mesher.func_getpoint(count + 1).z, 0.0);
    EXPECT_EQ(mesher.func_getpoint(1).y, 5.0);
}

namespace
{

CMesh_SubSection SubSection(const std::vector<std::pair<double, double>>& outer,
                            const std::vector<std::vector<std::pair<double, double>>>& holes = {})
{
    CMesh_SubSection sub;
    int id = 0;
    auto ring = [&](const std::vector<std::pair<double, double>>& points) {
        std::vector<int> numbers;
        for (const auto& [y, z] : points)
        {
            ++id;
            sub.m_mapNode[id] = Node{id, y, z};
            numbers.push_back(id);
        }
        return numbers;
    };
    sub.m_vecBoundary = ring(outer);
    for (const auto& hole : holes)
        sub.m_vecHoles.push_back(ring(hole));
    return sub;
}

double AreaOf(const CMesh_SubSection& sub)
{
    double area = 0.0;
    for (const auto& [j, e] : sub.m_mapEle)
    {
        const Node& a = sub.m_mapNode.at(e.node1);
        const Node& b = sub.m_mapNode.at(e.node2);
        const Node& c = sub.m_mapNode.at(e.node3);
        area += ((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2.0;
    }
    return area;
}

}  // namespace

TEST(SectionMesherSubSections, SharedEdgeGivesSharedNodes)
{
    const std::vector<CMesh_SubSection> subs = {SubSection({{0, 0}, {2, 0}, {2, 1}, {0, 1}}),
                                                SubSection({{2.0004, 0}, {3, 0}, {3, 1}, {2, 1.0002}})};
    MeshProbe mesher;
    mesher.CreateInputData3(subs);
    EXPECT_EQ(mesher.In().numberofpoints, 6);
    EXPECT_EQ(mesher.Segments(), (std::vector<std::pair<int, int>>{
                                     {1, 2}, {2, 3}, {3, 4}, {4, 1}, {2, 5}, {5, 6}, {6, 3}, {3, 2}}));

    std::vector<CMesh_SubSection> result;
    ASSERT_TRUE(mesher.Mesh3(subs, 60, result, false));
    ASSERT_EQ(result.size(), 2u);
    EXPECT_NEAR(AreaOf(result[0]), 2.0, 1e-9);
    EXPECT_NEAR(AreaOf(result[1]), 1.0, 1e-3);
    EXPECT_EQ(static_cast<int>(result[0].m_mapEle.size() + result[1].m_mapEle.size()),
              mesher.Out().numberoftriangles);
    int shared = 0;
    for (const auto& [k, n] : result[0].m_mapNode)
    {
        EXPECT_EQ(k, n.id);
        if (result[1].m_mapNode.count(k) != 0)
        {
            ++shared;
            EXPECT_NEAR(n.y, 2.0, 1e-3);
        }
    }
    EXPECT_GE(shared, 2);
    for (const auto& sub : result)
    {
        EXPECT_TRUE(sub.m_vecBoundary.empty());
        EXPECT_FALSE(sub.m_bFlag);
    }
}

TEST(SectionMesherSubSections, OccupiedHoleIsNeitherCutNorBounded)
{
    const std::vector<CMesh_SubSection> subs = {
        SubSection({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}}),
        SubSection({{1, 1}, {3, 1}, {3, 3}, {1, 3}})};
    MeshProbe mesher;
    mesher.CreateInputData3(subs);
    EXPECT_EQ(mesher.In().numberofholes, 0);
    EXPECT_EQ(mesher.In().numberofsegments, 8);
    EXPECT_EQ(mesher.In().numberofpoints, 8);
    EXPECT_NEAR(MaxAreaOf(mesher.CreateCommand3(subs, 16, false)), 1.0, 1e-15);

    std::vector<CMesh_SubSection> result;
    ASSERT_TRUE(mesher.Mesh3(subs, 64, result, false));
    ASSERT_EQ(result.size(), 2u);
    EXPECT_NEAR(AreaOf(result[0]), 12.0, 1e-9);
    EXPECT_NEAR(AreaOf(result[1]), 4.0, 1e-9);
}

TEST(SectionMesherSubSections, EmptyListPassesTheCheckButFails)
{
    std::vector<CMesh_SubSection> result(1);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CSectionMesh().Mesh3({}, 10, result, false));
    // The empty set has no area either; the area limit is refused first.
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("Error:  ", 0), 0u);
    EXPECT_EQ(result.size(), 1u);

    std::vector<CMesh_SubSection> bad = {SubSection({{0, 0}, {1, 0}})};
    EXPECT_FALSE(CSectionMesh().Mesh3(bad, 10, result, false));
}
