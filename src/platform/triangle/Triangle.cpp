#include "platform/triangle/Triangle.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <numbers>
#include <vector>

namespace
{

struct VertexNumber
{
    int value = -1;  // output number counted from 0; -1 until numbered
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Delaunay_mesh_vertex_base_2<Kernel,
                                                     CGAL::Triangulation_vertex_base_with_info_2<VertexNumber, Kernel>>;
using FaceBase = CGAL::Delaunay_mesh_face_base_2<Kernel>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Crossing segments are split at their intersection.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, DataStructure, CGAL::Exact_predicates_tag>;
using Point = Cdt::Point;
using VertexHandle = Cdt::Vertex_handle;
using FaceHandle = Cdt::Face_handle;

[[noreturn]] void Fatal(const char* pszMessage)
{
    std::fputs(pszMessage, stdout);
    std::fflush(stdout);
    throw TriangleError(1, pszMessage);
}

// A triangle is refined when it is larger than the maximum area (always, even
// beside small input angles) or, with the quality switch, when its smallest
// angle is below the minimum angle.
class AreaAngleCriteria
{
public:
    struct Quality
    {
        double sine = 1.0;  // squared sine of the smallest angle
        double size = 0.0;  // area / maximum area; 0 without an area limit

        // The refinement takes the prioritised face first: oversized faces,
        // largest first, then the sharpest.
        bool operator<(const Quality& other) const
        {
            if (size > 1.0)
                return other.size > 1.0 ? size > other.size : true;
            if (other.size > 1.0)
                return false;
            return sine < other.sine;
        }
    };

    class Is_bad
    {
    public:
        Is_bad(double dSquaredSineBound, double dMaxArea) : m_dSineBound(dSquaredSineBound), m_dMaxArea(dMaxArea) {}

        CGAL::Mesh_2::Face_badness operator()(const Quality& quality) const
        {
            if (quality.size > 1.0)
                return CGAL::Mesh_2::IMPERATIVELY_BAD;
            if (quality.sine < m_dSineBound)
                return CGAL::Mesh_2::BAD;
            return CGAL::Mesh_2::NOT_BAD;
        }

        CGAL::Mesh_2::Face_badness operator()(const FaceHandle& face, Quality& quality) const
        {
            const Point& a = face->vertex(0)->point();
            const Point& b = face->vertex(1)->point();
            const Point& c = face->vertex(2)->point();
            const double area = CGAL::to_double(CGAL::area(a, b, c));
            quality.size = m_dMaxArea > 0.0 ? area / m_dMaxArea : 0.0;
            const double ab = CGAL::to_double(CGAL::squared_distance(a, b));
            const double bc = CGAL::to_double(CGAL::squared_distance(b, c));
            const double ca = CGAL::to_double(CGAL::squared_distance(c, a));
            // The smallest angle lies between the two longest sides.
            const double shortest = std::min({ab, bc, ca});
            const double product = ab * bc * ca / shortest;
            quality.sine = product > 0.0 ? 4.0 * area * area / product : 0.0;
            return operator()(quality);
        }

    private:
        double m_dSineBound;
        double m_dMaxArea;
    };

    AreaAngleCriteria(double dMinAngleDegrees, double dMaxArea)
        : m_dSineBound(SquaredSine(dMinAngleDegrees)), m_dMaxArea(dMaxArea) {}

    Is_bad is_bad_object() const { return Is_bad(m_dSineBound, m_dMaxArea); }

private:
    static double SquaredSine(double dDegrees)
    {
        const double s = std::sin(dDegrees * std::numbers::pi / 180.0);
        return dDegrees > 0.0 ? s * s : 0.0;
    }

    double m_dSineBound;
    double m_dMaxArea;
};

using Mesher = CGAL::Delaunay_mesher_2<Cdt, AreaAngleCriteria>;

// Reads the number that follows a switch letter: digits and points only.
double ReadNumber(const char* pszText, std::size_t& nIndex, bool& bFound)
{
    std::string number;
    while (pszText[nIndex + 1] != '\0' &&
           ((pszText[nIndex + 1] >= '0' && pszText[nIndex + 1] <= '9') || pszText[nIndex + 1] == '.'))
    {
        number += pszText[++nIndex];
    }
    bFound = !number.empty();
    return bFound ? std::strtod(number.c_str(), nullptr) : 0.0;
}

std::vector<VertexHandle> InsertPoints(Cdt& cdt, const triangulateio& in, bool bQuiet)
{
    std::vector<VertexHandle> vertices(in.numberofpoints);
    for (int i = 0; i < in.numberofpoints; ++i)
    {
        const double x = in.pointlist[2 * i];
        const double y = in.pointlist[2 * i + 1];
        if (!std::isfinite(x) || !std::isfinite(y))
        {
            char message[128];
            std::snprintf(message, sizeof(message), "Error:  Input vertex %d has a coordinate that is not finite.\n",
                          i + 1);
            Fatal(message);
        }
        vertices[i] = cdt.insert(Point(x, y));
        if (vertices[i]->info().value < 0)
            vertices[i]->info().value = i;
        else if (!bQuiet)
            std::printf("Warning:  A duplicate vertex at (%.12g, %.12g) appeared and was ignored.\n", x, y);
    }
    return vertices;
}

void InsertSegments(Cdt& cdt, const triangulateio& in, const std::vector<VertexHandle>& vertices, bool bQuiet)
{
    if (in.segmentlist == nullptr)
        return;
    const int count = static_cast<int>(vertices.size());
    for (int s = 0; s < in.numberofsegments; ++s)
    {
        const int first = in.segmentlist[2 * s];
        const int second = in.segmentlist[2 * s + 1];
        if (first < 1 || first > count || second < 1 || second > count)
        {
            if (!bQuiet)
                std::printf("Warning:  Invalid %s endpoint of segment %d in input.\n",
                            first < 1 || first > count ? "first" : "second", s + 1);
            continue;
        }
        if (vertices[first - 1] != vertices[second - 1])
            cdt.insert_constraint(vertices[first - 1], vertices[second - 1]);
    }
}

// Without p the convex hull bounds the mesh.
void ConstrainHull(Cdt& cdt)
{
    std::vector<std::pair<VertexHandle, VertexHandle>> hull;
    auto circulator = cdt.incident_vertices(cdt.infinite_vertex());
    const auto start = circulator;
    do
    {
        auto next = circulator;
        ++next;
        hull.emplace_back(circulator, next);
        circulator = next;
    } while (circulator != start);
    for (const auto& [a, b] : hull)
        cdt.insert_constraint(a, b);
}

std::list<Point> HolePoints(const triangulateio& in)
{
    std::list<Point> seeds;
    for (int h = 0; in.holelist != nullptr && h < in.numberofholes; ++h)
    {
        const double x = in.holelist[2 * h];
        const double y = in.holelist[2 * h + 1];
        if (std::isfinite(x) && std::isfinite(y))
            seeds.emplace_back(x, y);
    }
    return seeds;
}

template <typename T>
T* AllocateList(std::size_t nCount)
{
    return static_cast<T*>(trimalloc(std::max<std::size_t>(nCount, 1) * sizeof(T)));
}

void WriteOutput(Cdt& cdt, int nInputPoints, const triangulateio& in, triangulateio& out, bool bPoly)
{
    // New points follow the input points.
    int next = nInputPoints;
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
    {
        if (v->info().value < 0)
            v->info().value = next++;
    }
    const int pointCount = next;
    if (out.pointlist == nullptr)
        out.pointlist = AllocateList<double>(2 * static_cast<std::size_t>(pointCount));
    if (out.pointmarkerlist == nullptr)
        out.pointmarkerlist = AllocateList<int>(pointCount);
    for (int i = 0; i < nInputPoints; ++i)
    {
        out.pointlist[2 * i] = in.pointlist[2 * i];
        out.pointlist[2 * i + 1] = in.pointlist[2 * i + 1];
        out.pointmarkerlist[i] = 0;
    }
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v)
    {
        out.pointlist[2 * v->info().value] = v->point().x();
        out.pointlist[2 * v->info().value + 1] = v->point().y();
    }
    out.numberofpoints = pointCount;
    out.numberofpointattributes = 0;

    std::vector<FaceHandle> faces;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f)
    {
        if (f->is_in_domain())
            faces.push_back(f);
    }
    if (out.trianglelist == nullptr)
        out.trianglelist = AllocateList<int>(3 * faces.size());
    for (std::size_t t = 0; t < faces.size(); ++t)
    {
        for (int corner = 0; corner < 3; ++corner)
            out.trianglelist[3 * t + corner] = faces[t]->vertex(corner)->info().value + 1;
    }
    out.numberoftriangles = static_cast<int>(faces.size());
    out.numberofcorners = 3;
    out.numberoftriangleattributes = 0;

    // Segments of the mesh: the constrained edges that border the domain.
    std::vector<std::pair<int, int>> segments;
    for (auto e = cdt.finite_edges_begin(); e != cdt.finite_edges_end(); ++e)
    {
        const FaceHandle face = e->first;
        const FaceHandle neighbour = face->neighbor(e->second);
        const bool borders = (!cdt.is_infinite(face) && face->is_in_domain()) ||
                             (!cdt.is_infinite(neighbour) && neighbour->is_in_domain());
        if (!cdt.is_constrained(*e) || !borders)
            continue;
        const int a = face->vertex(Cdt::cw(e->second))->info().value;
        const int b = face->vertex(Cdt::ccw(e->second))->info().value;
        segments.emplace_back(a + 1, b + 1);
        out.pointmarkerlist[a] = 1;
        out.pointmarkerlist[b] = 1;
    }
    if (out.segmentlist == nullptr)
        out.segmentlist = AllocateList<int>(2 * segments.size());
    if (out.segmentmarkerlist == nullptr)
        out.segmentmarkerlist = AllocateList<int>(segments.size());
    for (std::size_t s = 0; s < segments.size(); ++s)
    {
        out.segmentlist[2 * s] = segments[s].first;
        out.segmentlist[2 * s + 1] = segments[s].second;
        out.segmentmarkerlist[s] = 1;
    }
    out.numberofsegments = static_cast<int>(segments.size());

    if (bPoly)
    {
        // The output shares the caller's hole and region lists.
        out.holelist = in.holelist;
        out.numberofholes = in.numberofholes;
        out.regionlist = in.regionlist;
        out.numberofregions = in.numberofregions;
    }
}

}  // namespace

void* trimalloc(std::size_t nBytes)
{
    void* memory = std::malloc(nBytes);
    if (memory == nullptr)
        Fatal("Error:  Out of memory.\n");
    return memory;
}

void trifree(void* pMemory)
{
    std::free(pMemory);
}

TriangleSwitches Triangle::ParseSwitches(const char* pszSwitches)
{
    TriangleSwitches switches;
    for (std::size_t i = 0; pszSwitches != nullptr && pszSwitches[i] != '\0'; ++i)
    {
        bool found = false;
        switch (pszSwitches[i])
        {
        case 'p':
            switches.bPoly = true;
            break;
        case 'Q':
            switches.bQuiet = true;
            break;
        case 'q':
            switches.bQuality = true;
            {
                const double angle = ReadNumber(pszSwitches, i, found);
                switches.dMinAngle = found ? angle : 20.0;
            }
            break;
        case 'a':
        {
            // A signed number is read too, so that a negative limit is
            // refused instead of silently meshing without a limit.
            const bool negative = pszSwitches[i + 1] == '-';
            if (negative)
                ++i;
            const double area = ReadNumber(pszSwitches, i, found);
            if (!found)
                break;
            if (negative || area <= 0.0)
                Fatal("Error:  Maximum area must be greater than zero.\n");
            switches.dMaxArea = area;
            break;
        }
        default:
            break;
        }
    }
    return switches;
}

void Triangle::triangulate(const char* pszSwitches, triangulateio* in, triangulateio* out, triangulateio* vorout)
{
    (void)vorout;
    m_switches = ParseSwitches(pszSwitches);
    if (in == nullptr || out == nullptr || in->numberofpoints < 3 || in->pointlist == nullptr)
        Fatal("Error:  Input must have at least three input vertices.\n");

    try
    {
        Cdt cdt;
        const std::vector<VertexHandle> vertices = InsertPoints(cdt, *in, m_switches.bQuiet);
        if (cdt.dimension() < 1)
            Fatal("Error:  Input vertices are all identical.\n");
        if (m_switches.bPoly)
            InsertSegments(cdt, *in, vertices, m_switches.bQuiet);
        if (cdt.dimension() == 2)
        {
            if (!m_switches.bPoly)
                ConstrainHull(cdt);
            const double minAngle = m_switches.bQuality ? m_switches.dMinAngle : 0.0;
            Mesher mesher(cdt, AreaAngleCriteria(minAngle, m_switches.dMaxArea));
            const std::list<Point> seeds = m_switches.bPoly ? HolePoints(*in) : std::list<Point>();
            mesher.set_seeds(seeds.begin(), seeds.end(), false, true);
            if (m_switches.bQuality || m_switches.dMaxArea > 0.0)
                mesher.refine_mesh();
        }
        WriteOutput(cdt, in->numberofpoints, *in, *out, m_switches.bPoly);
    }
    catch (const TriangleError&)
    {
        throw;
    }
    catch (const std::bad_alloc&)
    {
        Fatal("Error:  Out of memory.\n");
    }
    catch (const std::exception&)
    {
        Fatal("Internal error in triangulate().\n");
    }
}
