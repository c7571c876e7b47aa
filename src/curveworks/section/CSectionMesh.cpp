#include "curveworks/section/CSectionMesh.h"
#include "curveworks/section/SectionOutlineCheck.h"

#include "platform/shapes/PolygonServices.h"
#include "platform/triangle/Triangle.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace
{

using node = CSectionProperties::node;
using NodeVector = CSectionMesh::NodeVector;
using NodeMap = CSectionMesh::NodeMap;
using IndexList = CSectionMesh::IndexList;
using IndexLists = CSectionMesh::IndexLists;

// Nodes closer than this in both coordinates are one node when sub-sections
// are merged.
constexpr double kMergeTolerance = 0.001;

const node& NodeAt(const NodeVector& vecNode, int nNumber)
{
    return vecNode[nNumber - 1];
}

const node& NodeAt(const NodeMap& mapNode, int nNumber)
{
    return mapNode.at(nNumber);
}

int NodeCount(const NodeVector& vecNode)
{
    return static_cast<int>(vecNode.size());
}

int NodeCount(const NodeMap& mapNode)
{
    return static_cast<int>(mapNode.size());
}

bool IsNumbered(const NodeVector& vecNode)
{
    for (std::size_t i = 0; i < vecNode.size(); ++i)
    {
        if (vecNode[i].id != static_cast<int>(i) + 1)
            return false;
    }
    return true;
}

bool IsNumbered(const NodeMap& mapNode)
{
    int expected = 1;
    for (const auto& [key, n] : mapNode)
    {
        if (key != expected || n.id != expected)
            return false;
        ++expected;
    }
    return true;
}

// Every entry must name a node: an entry outside 1..n would be read out of
// the node list.
bool NamesNodes(const IndexList& vecList, int nNodes)
{
    return std::all_of(vecList.begin(), vecList.end(), [nNodes](int k) { return k >= 1 && k <= nNodes; });
}

template <typename Nodes>
bool IsValidRegion(const Nodes& nodes, const IndexList& vecBoundary, const IndexLists& vecHoles)
{
    const int count = NodeCount(nodes);
    if (count < 3 || !IsNumbered(nodes))
        return false;
    if (vecBoundary.size() < 3 || !NamesNodes(vecBoundary, count))
        return false;
    if (!std::all_of(vecHoles.begin(), vecHoles.end(),
                     [count](const IndexList& hole) { return hole.size() >= 3 && NamesNodes(hole, count); }))
        return false;
    // The rings the triangulator would get must be ones it can take.
    std::vector<section_outline::Ring> rings;
    const auto ringOf = [&nodes](const IndexList& list) {
        section_outline::Ring ring;
        ring.reserve(list.size());
        for (int k : list)
        {
            const node& n = NodeAt(nodes, k);
            ring.emplace_back(n.y, n.z);
        }
        return ring;
    };
    rings.push_back(ringOf(vecBoundary));
    for (const IndexList& hole : vecHoles)
        rings.push_back(ringOf(hole));
    return section_outline::FindFault(rings).IsEmpty();
}

template <typename Nodes>
double RingArea(const Nodes& nodes, const IndexList& vecList)
{
    double area = 0.0;
    for (std::size_t i = 1; i <= vecList.size(); ++i)
    {
        const node& a = NodeAt(nodes, vecList[i - 1]);
        const node& b = NodeAt(nodes, vecList[i % vecList.size()]);
        area += a.y * b.z - b.y * a.z;
    }
    return area / 2.0;
}

template <typename Nodes>
double NetArea(const Nodes& nodes, const IndexList& vecBoundary, const IndexLists& vecHoles)
{
    double area = std::abs(RingArea(nodes, vecBoundary));
    for (const auto& hole : vecHoles)
        area -= std::abs(RingArea(nodes, hole));
    return area;
}

CString SwitchText(double dNetArea, int nCount, bool bFlag)
{
    CString text;
    text.Format(bFlag ? "pQa%.20f" : "pqQa%.20f", dNetArea / static_cast<double>(nCount));
    return text;
}

void AppendRing(std::vector<int>& vecSegments, const IndexList& vecList)
{
    for (std::size_t i = 0; i < vecList.size(); ++i)
    {
        vecSegments.push_back(vecList[i]);
        vecSegments.push_back(vecList[(i + 1) % vecList.size()]);
    }
}

void AppendChain(std::vector<int>& vecSegments, const IndexList& vecList)
{
    for (std::size_t i = 1; i < vecList.size(); ++i)
    {
        vecSegments.push_back(vecList[i - 1]);
        vecSegments.push_back(vecList[i]);
    }
}

template <typename Nodes>
std::vector<double> PointsOf(const Nodes& nodes)
{
    std::vector<double> points;
    points.reserve(2 * NodeCount(nodes));
    for (int k = 1; k <= NodeCount(nodes); ++k)
    {
        points.push_back(NodeAt(nodes, k).y);
        points.push_back(NodeAt(nodes, k).z);
    }
    return points;
}

template <typename Nodes>
void LowestNode(const Nodes& nodes, const IndexList& vecList, int& nNumber, int& nPosition)
{
    nPosition = 0;
    for (std::size_t i = 1; i < vecList.size(); ++i)
    {
        const node& best = NodeAt(nodes, vecList[nPosition]);
        const node& candidate = NodeAt(nodes, vecList[i]);
        if (candidate.z < best.z || (candidate.z == best.z && candidate.y < best.y))
            nPosition = static_cast<int>(i);
    }
    nNumber = vecList.empty() ? 0 : vecList[nPosition];
}

// The boundary as a polygon of the shape library, x and y its y and z.
CVnPolygon2D OutlineOf(const NodeMap& mapNode, const IndexList& vecList, bool bSolid)
{
    CVnPolygon2D outline;
    outline.m_bSolid = bSolid;
    for (int k : vecList)
        outline.m_vecPoint.emplace_back(mapNode.at(k).y, mapNode.at(k).z);
    return outline;
}

// Merged numbering of the sub-sections' nodes: a node within the tolerance of
// an earlier merged node takes the lowest such number.
class NodeMerger
{
public:
    int Add(const node& n)
    {
        const long long cy = Cell(n.y);
        const long long cz = Cell(n.z);
        int found = 0;
        for (long long dy = -1; dy <= 1; ++dy)
        {
            for (long long dz = -1; dz <= 1; ++dz)
            {
                const auto range = m_cells.equal_range(Key(cy + dy, cz + dz));
                for (auto it = range.first; it != range.second; ++it)
                {
                    const node& other = m_nodes.at(it->second);
                    if (std::abs(other.y - n.y) < kMergeTolerance && std::abs(other.z - n.z) < kMergeTolerance &&
                        (found == 0 || it->second < found))
                        found = it->second;
                }
            }
        }
        if (found != 0)
            return found;
        const int number = static_cast<int>(m_nodes.size()) + 1;
        m_nodes[number] = node{number, n.y, n.z};
        m_cells.emplace(Key(cy, cz), number);
        return number;
    }

    const NodeMap& Nodes() const { return m_nodes; }

private:
    static long long Cell(double v) { return static_cast<long long>(std::floor(v / kMergeTolerance)); }
    static long long Key(long long cy, long long cz) { return cy * 1000003LL + cz; }

    NodeMap m_nodes;
    std::unordered_multimap<long long, int> m_cells;
};

IndexList Translate(const IndexList& vecList, const std::map<int, int>& mapNumber)
{
    IndexList translated;
    translated.reserve(vecList.size());
    for (int k : vecList)
        translated.push_back(mapNumber.at(k));
    return translated;
}

// Its sign tells on which side of the line from a to b the point p lies.
double Side(const node& p, const node& a, const node& b)
{
    return (p.y - a.y) * (b.z - a.z) - (p.z - a.z) * (b.y - a.y);
}

// Inside a convex polygon or on its edges: on the same side of every edge as
// the polygon's mean point.
bool IsInsideConvex(int nCount, const node* pVertices, const node& point)
{
    node centre{0, 0.0, 0.0};
    for (int i = 0; i < nCount; ++i)
    {
        centre.y += pVertices[i].y / nCount;
        centre.z += pVertices[i].z / nCount;
    }
    for (int i = 0; i < nCount; ++i)
    {
        const node& a = pVertices[i];
        const node& b = pVertices[(i + 1) % nCount];
        if (Side(centre, a, b) * Side(point, a, b) < 0.0)
            return false;
    }
    return true;
}

void FreeList(void* pList)
{
    trifree(pList);
}

}  // namespace

CSectionMesh::CSectionMesh() = default;

CSectionMesh::CSectionMesh(const CSectionMesh& other)
    : m_vecOuterPolygon(other.m_vecOuterPolygon), m_vecHolePolygon(other.m_vecHolePolygon)
{
}

CSectionMesh& CSectionMesh::operator=(const CSectionMesh& other)
{
    if (this != &other)
    {
        ClearIn();
        ResetOut();
        m_vecOuterPolygon = other.m_vecOuterPolygon;
        m_vecHolePolygon = other.m_vecHolePolygon;
    }
    return *this;
}

CSectionMesh::~CSectionMesh()
{
    ResetOut();
    ClearIn();
}

// ---------------------------------------------------------------- meshing

bool CSectionMesh::Mesh(NodeVector& vecNode, IndexList& vecBoundary, IndexLists& vecHoles, const int& nCount,
                        std::vector<ele>& vecEle, const bool& bFlag)
{
    if (!IsValid(vecNode, vecBoundary, vecHoles, nCount))
        return false;
    return Run([&] { CreateInputData(vecNode, vecBoundary, vecHoles); },
               [&] { return CreateCommand(vecNode, vecBoundary, vecHoles, nCount, bFlag); },
               [&] { CreateOutputData(vecNode, vecBoundary, vecHoles, vecEle); });
}

bool CSectionMesh::Mesh(NodeMap& mapNode, IndexList& vecBoundary, IndexLists& vecHoles, const int& nCount,
                        std::map<int, ele>& mapEle, const bool& bFlag)
{
    if (!IsValid(mapNode, vecBoundary, vecHoles, nCount))
        return false;
    return Run([&] { CreateInputData(mapNode, vecBoundary, vecHoles); },
               [&] { return CreateCommand(mapNode, vecBoundary, vecHoles, nCount, bFlag); },
               [&] { CreateOutputData(mapNode, vecBoundary, vecHoles, mapEle); });
}

bool CSectionMesh::Mesh2(NodeMap& mapNode, IndexList& vecBoundary, const IndexLists& vecInnerLines,
                         IndexLists& vecHoles, const int& nCount, std::map<int, ele>& mapEle, const bool& bFlag)
{
    if (!IsValid(mapNode, vecBoundary, vecHoles, nCount))
        return false;
    return Run([&] { CreateInputData2(mapNode, vecBoundary, vecInnerLines, vecHoles); },
               [&] { return CreateCommand(mapNode, vecBoundary, vecHoles, nCount, bFlag); },
               [&] { CreateOutputData(mapNode, vecBoundary, vecHoles, mapEle); });
}

bool CSectionMesh::Mesh3(const std::vector<CMesh_SubSection>& vecSubSection, const int& nCount,
                         std::vector<CMesh_SubSection>& vecResult, const bool& bFlag)
{
    if (!IsValid3(vecSubSection, nCount))
        return false;
    return Run([&] { CreateInputData3(vecSubSection); },
               [&] { return CreateCommand3(vecSubSection, nCount, bFlag); },
               [&] {
                   std::vector<CMesh_SubSection> result;
                   CreateOutputData3(result);
                   vecResult = std::move(result);
               });
}

// Builds the triangulator's input, runs it with the command and splits its
// output; any triangulator error fails the call and leaves the caller's data.
bool CSectionMesh::Run(const std::function<void()>& createInput, const std::function<CString()>& command,
                       const std::function<void()>& createOutput)
{
    try
    {
        createInput();
        ResetOut();
        Triangulate(command());
        createOutput();
        return true;
    }
    catch (...)
    {
        return false;
    }
}

namespace
{

// While a triangulation runs longer than a moment, a line on the terminal
// says that it still runs and for how long; nothing is written when
// stderr is not a terminal (a log or a pipe), nor for the usual short runs.
class MeshingProgressLine
{
public:
    MeshingProgressLine(int points) : m_points(points)
    {
        if (::isatty(STDERR_FILENO) == 1)
            m_watcher = std::thread([this] { Watch(); });
    }
    ~MeshingProgressLine()
    {
        if (!m_watcher.joinable())
            return;
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_watcher.join();
        if (m_shown)
            std::fputs("\n", stderr);
    }
    MeshingProgressLine(const MeshingProgressLine&) = delete;
    MeshingProgressLine& operator=(const MeshingProgressLine&) = delete;

private:
    void Watch()
    {
        std::unique_lock lock(m_mutex);
        for (int seconds = 1; !m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_done; }); ++seconds)
        {
            if (seconds < 2)
                continue;
            // Straight to the terminal, which reads UTF-8 whatever the
            // execution character set of the messages.
            std::fprintf(stderr, reinterpret_cast<const char*>(u8"\r截面网格划分中 (%d 个点): %d 秒"), m_points,
                         seconds);
            std::fflush(stderr);
            m_shown = true;
        }
    }

    int m_points;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_shown = false;
    std::thread m_watcher;
};

} // namespace

void CSectionMesh::Triangulate(const CString& strSwitches)
{
    const MeshingProgressLine progress(m_in.numberofpoints);
    Triangle triangle;
    triangle.triangulate(strSwitches.GetString(), &m_in, &m_out, nullptr);
}

// ---------------------------------------------------------------- validity

bool CSectionMesh::IsValid(const NodeVector& vecNode, const IndexList& vecBoundary, const IndexLists& vecHoles,
                           const int& nCount) const
{
    return IsValidRegion(vecNode, vecBoundary, vecHoles) && nCount > 0;
}

bool CSectionMesh::IsValid(const NodeMap& mapNode, const IndexList& vecBoundary, const IndexLists& vecHoles,
                           const int& nCount) const
{
    return IsValidRegion(mapNode, vecBoundary, vecHoles) && nCount > 0;
}

bool CSectionMesh::IsValid3(const std::vector<CMesh_SubSection>& vecSubSection, const int& nCount) const
{
    for (const auto& sub : vecSubSection)
    {
        if (!IsValidRegion(sub.m_mapNode, sub.m_vecBoundary, sub.m_vecHoles))
            return false;
    }
    return nCount > 0;
}

// ---------------------------------------------------------------- input

void CSectionMesh::ClearIn()
{
    FreeList(m_in.pointlist);
    FreeList(m_in.pointattributelist);
    FreeList(m_in.pointmarkerlist);
    FreeList(m_in.trianglelist);
    FreeList(m_in.triangleattributelist);
    FreeList(m_in.trianglearealist);
    FreeList(m_in.neighborlist);
    FreeList(m_in.segmentlist);
    FreeList(m_in.segmentmarkerlist);
    FreeList(m_in.holelist);
    FreeList(m_in.regionlist);
    FreeList(m_in.edgelist);
    FreeList(m_in.edgemarkerlist);
    FreeList(m_in.normlist);
    m_in = triangulateio();
}

void CSectionMesh::FillInput(const std::vector<double>& vecPoints, const std::vector<int>& vecSegments,
                             const std::vector<double>& vecHolePoints)
{
    auto copyList = [](const auto& values) {
        using Value = typename std::decay_t<decltype(values)>::value_type;
        auto* list = static_cast<Value*>(trimalloc(std::max<std::size_t>(values.size(), 1) * sizeof(Value)));
        if (!values.empty())
            std::memcpy(list, values.data(), values.size() * sizeof(Value));
        return list;
    };
    m_in.pointlist = copyList(vecPoints);
    m_in.numberofpoints = static_cast<int>(vecPoints.size() / 2);
    m_in.segmentlist = copyList(vecSegments);
    m_in.numberofsegments = static_cast<int>(vecSegments.size() / 2);
    m_in.holelist = copyList(vecHolePoints);
    m_in.numberofholes = static_cast<int>(vecHolePoints.size() / 2);
}

// Adds every hole's ring to the segments and gives one point inside each hole.
template <class Nodes>
std::vector<double> CSectionMesh::AppendHoles(const Nodes& nodes, const IndexLists& vecHoles,
                                              std::vector<int>& segments) const
{
    std::vector<double> holePoints;
    for (const auto& hole : vecHoles)
    {
        AppendRing(segments, hole);
        double y = 0.0;
        double z = 0.0;
        PointInsidePolygon(nodes, hole, y, z);
        holePoints.push_back(y);
        holePoints.push_back(z);
    }
    return holePoints;
}

void CSectionMesh::CreateInputData(const NodeVector& vecNode, const IndexList& vecBoundary,
                                   const IndexLists& vecHoles)
{
    ClearIn();
    std::vector<int> segments;
    AppendRing(segments, vecBoundary);
    const std::vector<double> holePoints = AppendHoles(vecNode, vecHoles, segments);
    FillInput(PointsOf(vecNode), segments, holePoints);
}

void CSectionMesh::CreateInputData(const NodeMap& mapNode, const IndexList& vecBoundary, const IndexLists& vecHoles)
{
    CreateInputData2(mapNode, vecBoundary, IndexLists(), vecHoles);
}

void CSectionMesh::CreateInputData2(const NodeMap& mapNode, const IndexList& vecBoundary,
                                    const IndexLists& vecInnerLines, const IndexLists& vecHoles)
{
    ClearIn();
    std::vector<int> segments;
    AppendRing(segments, vecBoundary);
    const std::vector<double> holePoints = AppendHoles(mapNode, vecHoles, segments);
    for (const auto& line : vecInnerLines)
        AppendChain(segments, line);
    FillInput(PointsOf(mapNode), segments, holePoints);
}

void CSectionMesh::CreateInputData3(const std::vector<CMesh_SubSection>& vecSubSection)
{
    ClearIn();
    NodeMerger merger;
    IndexLists boundaries;
    std::vector<IndexLists> holes;
    for (const auto& sub : vecSubSection)
    {
        std::map<int, int> numbers;
        for (const auto& [key, n] : sub.m_mapNode)
            numbers[key] = merger.Add(n);
        boundaries.push_back(Translate(sub.m_vecBoundary, numbers));
        IndexLists subHoles;
        for (const auto& hole : sub.m_vecHoles)
            subHoles.push_back(Translate(hole, numbers));
        holes.push_back(std::move(subHoles));
    }
    const NodeMap& merged = merger.Nodes();

    m_vecOuterPolygon.clear();
    m_vecHolePolygon.clear();
    for (std::size_t s = 0; s < vecSubSection.size(); ++s)
    {
        m_vecOuterPolygon.push_back(OutlineOf(merged, boundaries[s], true));
        std::vector<CVnPolygon2D> subHoles;
        for (const auto& hole : holes[s])
            subHoles.push_back(OutlineOf(merged, hole, false));
        m_vecHolePolygon.push_back(std::move(subHoles));
    }

    // A hole that holds another sub-section is occupied by it: it is neither
    // cut out nor bounded, the other sub-section's boundary does that.
    std::vector<std::vector<bool>> occupied(vecSubSection.size());
    for (std::size_t s = 0; s < vecSubSection.size(); ++s)
    {
        for (const auto& hole : m_vecHolePolygon[s])
        {
            bool taken = false;
            for (std::size_t t = 0; t < vecSubSection.size() && !taken; ++t)
                taken = t != s && IsOutlineCoveredBy(m_vecOuterPolygon[t], hole);
            occupied[s].push_back(taken);
        }
    }

    std::vector<int> segments;
    for (const auto& boundary : boundaries)
        AppendRing(segments, boundary);
    std::vector<double> holePoints;
    for (std::size_t s = 0; s < vecSubSection.size(); ++s)
    {
        for (std::size_t h = 0; h < holes[s].size(); ++h)
        {
            if (occupied[s][h])
                continue;
            AppendRing(segments, holes[s][h]);
            const node point = PointInsidePolygon3(merged, holes[s][h], static_cast<int>(s));
            holePoints.push_back(point.y);
            holePoints.push_back(point.z);
        }
    }
    FillInput(PointsOf(merged), segments, holePoints);
}

// ---------------------------------------------------------------- switch text

CString CSectionMesh::CreateCommand(const NodeVector& vecNode, const IndexList& vecBoundary,
                                    const IndexLists& vecHoles, const int& nCount, const bool& bFlag) const
{
    return SwitchText(NetArea(vecNode, vecBoundary, vecHoles), nCount, bFlag);
}

CString CSectionMesh::CreateCommand(const NodeMap& mapNode, const IndexList& vecBoundary,
                                    const IndexLists& vecHoles, const int& nCount, const bool& bFlag) const
{
    return SwitchText(NetArea(mapNode, vecBoundary, vecHoles), nCount, bFlag);
}

CString CSectionMesh::CreateCommand3(const std::vector<CMesh_SubSection>& vecSubSection, const int& nCount,
                                     const bool& bFlag) const
{
    double area = 0.0;
    for (const auto& sub : vecSubSection)
        area += NetArea(sub.m_mapNode, sub.m_vecBoundary, sub.m_vecHoles);
    return SwitchText(area, nCount, bFlag);
}

// ---------------------------------------------------------------- hole points

namespace
{

template <typename Nodes>
node InsidePoint(const Nodes& nodes, const IndexList& vecList)
{
    const int n = static_cast<int>(vecList.size());
    int number = 0;
    int k = 0;
    LowestNode(nodes, vecList, number, k);
    const node& v = NodeAt(nodes, vecList[k]);
    const node& a = NodeAt(nodes, vecList[(k + n - 1) % n]);
    const node& b = NodeAt(nodes, vecList[(k + 1) % n]);
    const node corner[3] = {a, v, b};

    // A vertex inside the corner's triangle would put its centroid outside
    // the ring: step towards the nearest such vertex instead.
    const node* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < n; ++i)
    {
        if (i == k || i == (k + n - 1) % n || i == (k + 1) % n)
            continue;
        const node& q = NodeAt(nodes, vecList[i]);
        if (!IsInsideConvex(3, corner, q))
            continue;
        const double distance = std::hypot(q.y - v.y, q.z - v.z);
        if (distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = &q;
        }
    }
    if (nearest != nullptr)
        return node{0, (v.y + nearest->y) / 2.0, (v.z + nearest->z) / 2.0};
    return node{0, (a.y + v.y + b.y) / 3.0, (a.z + v.z + b.z) / 3.0};
}

}  // namespace

void CSectionMesh::PointInsidePolygon(const NodeVector& vecNode, const IndexList& vecList, double& dY,
                                      double& dZ) const
{
    const node point = InsidePoint(vecNode, vecList);
    dY = point.y;
    dZ = point.z;
}

void CSectionMesh::PointInsidePolygon(const NodeMap& mapNode, const IndexList& vecList, double& dY,
                                      double& dZ) const
{
    const node point = InsidePoint(mapNode, vecList);
    dY = point.y;
    dZ = point.z;
}

CSectionMesh::node CSectionMesh::PointInsidePolygon3(const NodeMap& mapNode, const IndexList& vecList,
                                                     int nSubSection) const
{
    (void)nSubSection;
    return InsidePoint(mapNode, vecList);
}

void CSectionMesh::ConvexPoint(const NodeVector& vecNode, const IndexList& vecList, int& nNumber,
                               int& nPosition) const
{
    LowestNode(vecNode, vecList, nNumber, nPosition);
}

void CSectionMesh::ConvexPoint(const NodeMap& mapNode, const IndexList& vecList, int& nNumber,
                               int& nPosition) const
{
    LowestNode(mapNode, vecList, nNumber, nPosition);
}

std::vector<int> CSectionMesh::ConvexPoint3(const NodeMap& mapNode, const IndexLists& vecLists) const
{
    std::vector<int> numbers;
    for (const auto& list : vecLists)
    {
        int number = 0;
        int position = 0;
        LowestNode(mapNode, list, number, position);
        numbers.push_back(number);
    }
    return numbers;
}

bool CSectionMesh::IsPointInsideConvexPolygon(const int& nCount, const node* pVertices, const node& point)
{
    return IsInsideConvex(nCount, pVertices, point);
}

double CSectionMesh::PointBesideLine(const node& p, const node& a, const node& b)
{
    return Side(p, a, b);
}

double CSectionMesh::PointDistance(const node& a, const node& b)
{
    return std::hypot(a.y - b.y, a.z - b.z);
}

// ---------------------------------------------------------------- output

void CSectionMesh::ResetOut()
{
    FreeList(m_out.pointlist);
    FreeList(m_out.pointattributelist);
    FreeList(m_out.pointmarkerlist);
    FreeList(m_out.trianglelist);
    FreeList(m_out.triangleattributelist);
    FreeList(m_out.trianglearealist);
    FreeList(m_out.neighborlist);
    FreeList(m_out.segmentlist);
    FreeList(m_out.segmentmarkerlist);
    FreeList(m_out.edgelist);
    FreeList(m_out.edgemarkerlist);
    FreeList(m_out.normlist);
    // The hole and region lists are the input's own.
    m_out = triangulateio();
}

CSectionMesh::node CSectionMesh::func_getpoint(int nPoint) const
{
    if (nPoint < 1 || nPoint > m_out.numberofpoints || m_out.pointlist == nullptr)
        return node{0, 0.0, 0.0};
    return node{0, m_out.pointlist[2 * (nPoint - 1)], m_out.pointlist[2 * (nPoint - 1) + 1]};
}

CSectionMesh::node CSectionMesh::func_midpoint(int nA, int nB, int nC) const
{
    const node a = func_getpoint(nA);
    const node b = func_getpoint(nB);
    const node c = func_getpoint(nC);
    return node{0, (a.y + b.y + c.y) / 3.0, (a.z + b.z + c.z) / 3.0};
}

namespace
{

CSectionProperties::ele TriangleOf(const triangulateio& out, int nTriangle)
{
    CSectionProperties::ele element;
    element.id = nTriangle;
    element.node1 = out.trianglelist[3 * (nTriangle - 1)];
    element.node2 = out.trianglelist[3 * (nTriangle - 1) + 1];
    element.node3 = out.trianglelist[3 * (nTriangle - 1) + 2];
    return element;
}

}  // namespace

void CSectionMesh::CreateOutputData(NodeVector& vecNode, IndexList& vecBoundary, IndexLists& vecHoles,
                                    std::vector<ele>& vecEle) const
{
    NodeVector nodes(m_out.numberofpoints);
    for (int k = 1; k <= m_out.numberofpoints; ++k)
        nodes[k - 1] = node{k, m_out.pointlist[2 * (k - 1)], m_out.pointlist[2 * (k - 1) + 1]};
    std::vector<ele> elements(m_out.numberoftriangles);
    for (int j = 1; j <= m_out.numberoftriangles; ++j)
        elements[j - 1] = TriangleOf(m_out, j);
    vecNode = std::move(nodes);
    vecEle = std::move(elements);
    vecBoundary.clear();
    vecHoles.clear();
}

void CSectionMesh::CreateOutputData(NodeMap& mapNode, IndexList& vecBoundary, IndexLists& vecHoles,
                                    std::map<int, ele>& mapEle) const
{
    NodeMap nodes;
    for (int k = 1; k <= m_out.numberofpoints; ++k)
        nodes.emplace_hint(nodes.end(), k, node{k, m_out.pointlist[2 * (k - 1)], m_out.pointlist[2 * (k - 1) + 1]});
    std::map<int, ele> elements;
    for (int j = 1; j <= m_out.numberoftriangles; ++j)
        elements.emplace_hint(elements.end(), j, TriangleOf(m_out, j));
    mapNode = std::move(nodes);
    mapEle = std::move(elements);
    vecBoundary.clear();
    vecHoles.clear();
}

void CSectionMesh::CreateOutputData3(std::vector<CMesh_SubSection>& vecResult) const
{
    vecResult.clear();
    for (std::size_t s = 0; s < m_vecOuterPolygon.size(); ++s)
    {
        CMesh_SubSection sub;
        for (int j = 1; j <= m_out.numberoftriangles; ++j)
        {
            const ele element = TriangleOf(m_out, j);
            const node c = func_midpoint(element.node1, element.node2, element.node3);
            const CVnPoint2D centre(c.y, c.z);
            if (!IsInnerPolygon(m_vecOuterPolygon[s], centre))
                continue;
            const auto& holes = m_vecHolePolygon[s];
            if (std::any_of(holes.begin(), holes.end(),
                            [&centre](const CVnPolygon2D& hole) { return IsInnerHolePolygon(hole, centre); }))
                continue;
            sub.m_mapEle.emplace_hint(sub.m_mapEle.end(), j, element);
        }
        for (const auto& [j, element] : sub.m_mapEle)
        {
            for (int k : {element.node1, element.node2, element.node3})
            {
                node n = func_getpoint(k);
                n.id = k;
                sub.m_mapNode.emplace(k, n);
            }
        }
        vecResult.push_back(std::move(sub));
    }
}
