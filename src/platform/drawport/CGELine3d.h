#pragma once
// A straight line of a drawing-port body from one point to another.
#include "platform/drawport/CGEEntity.h"
#include "platform/numerics/CDblPoint.h"

class CGELine3d : public CGEEntity {
public:
    CGELine3d(const CDblPoint3& start, const CDblPoint3& end) : m_ptStart(start), m_ptEnd(end) {}

    const CDblPoint3& GetStart() const { return m_ptStart; }
    const CDblPoint3& GetEnd() const { return m_ptEnd; }
    void DrawInto(CGraphBase& graph, const CString& layer) const override;

private:
    CDblPoint3 m_ptStart;
    CDblPoint3 m_ptEnd;
};
