#pragma once
// A polyline in space of the drawing port, drawn with its z (a DXF 3-D
// polyline), unlike the plan entities of the port.
#include <vector>

#include "platform/drawport/CGEEntity.h"
#include "platform/drawport/CGEPoint3d.h"

class CGEPolyLine3d : public CGEEntity {
public:
    // Whether it is closed; the second flag (bulged segments) is kept for
    // the callers: a polyline in space draws its segments straight.
    CGEPolyLine3d(bool closed, bool) : m_bClosed(closed) {}

    // Appends the point; a point that starts the polyline drops the points
    // added before. The bulge of the segment that follows is kept for the
    // callers and drawn straight.
    void Add(const CGEPoint3d& point, bool start, double bulge);
    void SetClosed(bool closed) { m_bClosed = closed; }
    bool IsClosed() const { return m_bClosed; }
    const std::vector<CGEPoint3d>& GetPoints() const { return m_vecPoint; }

    void DrawInto(CGraphBase& graph, const CString& layer) const override;

private:
    std::vector<CGEPoint3d> m_vecPoint;
    bool m_bClosed;
};
