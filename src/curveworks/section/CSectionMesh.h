#pragma once

// Meshes plane section outlines into linear triangles for the section
// property engine and the check sections.
//
// An outline is a node list numbered 1..n, an outer boundary and hole lists
// of node numbers (each ring given once, its closing edge implied) and a
// requested number of triangles: the largest triangle may cover the net area
// divided by that number. The flag true asks for no angle quality, false for
// a minimum angle of 20 degrees. Coordinates go to the triangulator as they
// are, so the area limit is in the square of the caller's unit.
//
// Each call checks its input, builds the triangulator's input, runs one fresh
// triangulator and only then writes the mesh into the caller's containers:
// nodes numbered from 1 (the outline nodes keep their numbers, new nodes
// follow), triangles numbered from 1 with counter-clockwise corners, weight
// 1 and tag 1; the boundary and hole lists are emptied. A failure returns
// false and leaves the caller's containers as they were.

#include "curveworks/section/CMesh_SubSection.h"
#include "curveworks/section/CSectionProperties.h"
#include "platform/shapes/CVnPolygon2D.h"
#include "platform/afx/CString.h"
#include "platform/triangle/triangulateio.h"

#include <functional>
#include <map>
#include <vector>

class CSectionMesh
{
public:
    using node = CSectionProperties::node;
    using ele = CSectionProperties::ele;
    using NodeVector = std::vector<node>;
    using NodeMap = std::map<int, node>;
    using IndexList = std::vector<int>;
    using IndexLists = std::vector<std::vector<int>>;

    CSectionMesh();
    // A copy starts with empty triangulator records (each mesher frees its
    // own lists) and copies the outlines.
    CSectionMesh(const CSectionMesh& other);
    CSectionMesh& operator=(const CSectionMesh& other);
    ~CSectionMesh();

    bool Mesh(NodeVector& vecNode, IndexList& vecBoundary, IndexLists& vecHoles, const int& nCount,
              std::vector<ele>& vecEle, const bool& bFlag);
    bool Mesh(NodeMap& mapNode, IndexList& vecBoundary, IndexLists& vecHoles, const int& nCount,
              std::map<int, ele>& mapEle, const bool& bFlag);
    // The mesh also follows the inner lines (open polylines of node numbers).
    bool Mesh2(NodeMap& mapNode, IndexList& vecBoundary, const IndexLists& vecInnerLines, IndexLists& vecHoles,
               const int& nCount, std::map<int, ele>& mapEle, const bool& bFlag);
    // Meshes the sub-sections together (nodes within 0.001 merged) and hands
    // back each sub-section's triangles and nodes under the whole mesh's
    // numbers.
    bool Mesh3(const std::vector<CMesh_SubSection>& vecSubSection, const int& nCount,
               std::vector<CMesh_SubSection>& vecResult, const bool& bFlag);

protected:
    // Input of one region.
    void CreateInputData(const NodeVector& vecNode, const IndexList& vecBoundary, const IndexLists& vecHoles);
    void CreateInputData(const NodeMap& mapNode, const IndexList& vecBoundary, const IndexLists& vecHoles);
    void CreateInputData2(const NodeMap& mapNode, const IndexList& vecBoundary, const IndexLists& vecInnerLines,
                          const IndexLists& vecHoles);
    void CreateInputData3(const std::vector<CMesh_SubSection>& vecSubSection);

    CString CreateCommand(const NodeVector& vecNode, const IndexList& vecBoundary, const IndexLists& vecHoles,
                          const int& nCount, const bool& bFlag) const;
    CString CreateCommand(const NodeMap& mapNode, const IndexList& vecBoundary, const IndexLists& vecHoles,
                          const int& nCount, const bool& bFlag) const;
    CString CreateCommand3(const std::vector<CMesh_SubSection>& vecSubSection, const int& nCount,
                           const bool& bFlag) const;

    // A point inside a closed ring of node numbers, for the hole list.
    void PointInsidePolygon(const NodeVector& vecNode, const IndexList& vecList, double& dY, double& dZ) const;
    void PointInsidePolygon(const NodeMap& mapNode, const IndexList& vecList, double& dY, double& dZ) const;
    template <class Nodes>
    std::vector<double> AppendHoles(const Nodes& nodes, const IndexLists& vecHoles, std::vector<int>& segments) const;
    node PointInsidePolygon3(const NodeMap& mapNode, const IndexList& vecList, int nSubSection) const;
    // The lowest node of the ring (then the leftmost): always a convex corner.
    void ConvexPoint(const NodeVector& vecNode, const IndexList& vecList, int& nNumber, int& nPosition) const;
    void ConvexPoint(const NodeMap& mapNode, const IndexList& vecList, int& nNumber, int& nPosition) const;
    std::vector<int> ConvexPoint3(const NodeMap& mapNode, const IndexLists& vecLists) const;
    static bool IsPointInsideConvexPolygon(const int& nCount, const node* pVertices, const node& point);
    static double PointBesideLine(const node& p, const node& a, const node& b);
    static double PointDistance(const node& a, const node& b);

    bool IsValid(const NodeVector& vecNode, const IndexList& vecBoundary, const IndexLists& vecHoles,
                 const int& nCount) const;
    bool IsValid(const NodeMap& mapNode, const IndexList& vecBoundary, const IndexLists& vecHoles,
                 const int& nCount) const;
    bool IsValid3(const std::vector<CMesh_SubSection>& vecSubSection, const int& nCount) const;

    void ResetOut();
    void CreateOutputData(NodeVector& vecNode, IndexList& vecBoundary, IndexLists& vecHoles,
                          std::vector<ele>& vecEle) const;
    void CreateOutputData(NodeMap& mapNode, IndexList& vecBoundary, IndexLists& vecHoles,
                          std::map<int, ele>& mapEle) const;
    void CreateOutputData3(std::vector<CMesh_SubSection>& vecResult) const;
    node func_getpoint(int nPoint) const;
    node func_midpoint(int nA, int nB, int nC) const;

    triangulateio m_in;
    triangulateio m_out;
    std::vector<CVnPolygon2D> m_vecOuterPolygon;
    std::vector<std::vector<CVnPolygon2D>> m_vecHolePolygon;

private:
    void ClearIn();
    void Triangulate(const CString& strSwitches);
    bool Run(const std::function<void()>& createInput, const std::function<CString()>& command,
             const std::function<void()>& createOutput);
    // Fills m_in from points and segments in Triangle's numbering.
    void FillInput(const std::vector<double>& vecPoints, const std::vector<int>& vecSegments,
                   const std::vector<double>& vecHolePoints);
};
