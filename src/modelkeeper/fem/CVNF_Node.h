#pragma once
// One node of a finite-element model.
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

    int m_nFemID = 0;
    CDblPoint3 m_Point;
};
