#pragma once

// One sub-section of a several-sub-section meshing run: its outline goes in
// (nodes numbered 1..n within the sub-section, outer boundary and holes as
// node numbers), its share of the mesh comes back (nodes and triangles under
// the numbers of the whole mesh).

#include "curveworks/section/CSectionProperties.h"

#include <map>
#include <vector>

struct CMesh_SubSection
{
    std::map<int, CSectionProperties::node> m_mapNode;
    std::vector<int> m_vecBoundary;
    std::vector<std::vector<int>> m_vecHoles;
    std::map<int, CSectionProperties::ele> m_mapEle;
    bool m_bFlag = false;  // carried for the callers; the mesher never reads it

    CMesh_SubSection() = default;
    CMesh_SubSection(const CMesh_SubSection&) = default;
    CMesh_SubSection(CMesh_SubSection&&) = default;
    CMesh_SubSection& operator=(const CMesh_SubSection&) = default;
    CMesh_SubSection& operator=(CMesh_SubSection&&) = default;
    ~CMesh_SubSection() = default;
};
