#pragma once

// Constrained quality triangulation of a planar straight-line graph, driven
// by the switch text of the classic two-dimensional mesh generator:
//   p        triangulate the points, segments and holes; triangles in holes
//            and in concavities outside the segments are removed
//   q[angle] quality mesh, minimum angle 20 degrees unless a number follows
//   a<area>  maximum triangle area (an area criterion of its own)
//   Q        quiet: no warnings
// Other switch letters are ignored.
//
// Output contract: the input points keep their numbers 1..n in input order
// (duplicates stay listed, no triangle uses them), new points are appended,
// triangles have three corners in counter-clockwise order, and with p the
// output hole and region lists are the input's own pointers. A fatal input
// error prints the generator's message on standard output and throws
// TriangleError carrying the exit status.
//
// All working state belongs to one instance, so separate instances may run
// on separate threads.

#include "platform/triangle/triangulateio.h"

#include <stdexcept>
#include <string>

class TriangleError : public std::runtime_error
{
public:
    TriangleError(int nStatus, const std::string& strMessage)
        : std::runtime_error(strMessage), m_nStatus(nStatus) {}
    int Status() const { return m_nStatus; }

private:
    int m_nStatus;
};

struct TriangleSwitches
{
    bool bPoly = false;       // p
    bool bQuality = false;    // q
    bool bQuiet = false;      // Q
    double dMinAngle = 20.0;  // degrees, with q
    double dMaxArea = 0.0;    // 0: no area constraint
};

class Triangle
{
public:
    // Reads a switch text; a maximum area that is zero or negative is fatal.
    static TriangleSwitches ParseSwitches(const char* pszSwitches);

    // Meshes in into out. vorout is accepted for the caller's signature and
    // must be null: no Voronoi output is made.
    void triangulate(const char* pszSwitches, triangulateio* in, triangulateio* out, triangulateio* vorout);

private:
    TriangleSwitches m_switches;
};

// Allocation of the record's lists: a failure prints the out-of-memory
// message and throws TriangleError.
void* trimalloc(std::size_t nBytes);
void trifree(void* pMemory);
