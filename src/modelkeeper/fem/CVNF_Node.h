#pragma once
// One node of a finite-element model.
#include <vector>

#include "modelkeeper/fem/CVNF_CompNodeData.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CVNF_Node {
public:
    CVNF_Node() = default;
    CVNF_Node(int femId, const CDblPoint3& point) : m_nFemID(femId), m_Point(point) {}
    virtual ~CVNF_Node() = default;

    int GetFemID() const { return m_nFemID; }
    // The node's point; the component name and the flag choose among the
    // points of a node shared by several components, a plain node has one.
    void GetPoint(CDblPoint3& out, const CString& component, int flag) const;
    // The first component node of the component carried here, of that node
    // id unless the id is 0 or all ones; false when there is none.
    bool FindCompNode(const CString& component, unsigned compNodeId, CVNF_CompNodeData& out) const;

    int m_nFemID = 0;
    CDblPoint3 m_Point;
    // The component nodes merged into this node, the first the master.
    std::vector<CVNF_CompNodeData> m_vecCompNodeData;
    // The elements attached to the node, in order of creation; the
    // generation appends every new element's id to both of its end nodes.
    std::vector<unsigned> m_vecElementID;
};
