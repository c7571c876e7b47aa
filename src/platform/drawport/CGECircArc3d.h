#pragma once
// A circular arc of a drawing-port body: centre, radius, start and end
// angle (radians) counter-clockwise about the normal from the reference
// axis. An arc whose angles span a whole turn or more is a full circle.
// The body draws arcs of the plan, normal (0, 0, 1) and reference axis
// (1, 0, 0).
#include "platform/drawport/CGEEntity.h"
#include "platform/numerics/CDblPoint.h"

class CGECircArc3d : public CGEEntity {
public:
    CGECircArc3d(const CDblPoint3& centre, double radius, double startAngle, double endAngle,
                 const CDblPoint3& normal = CDblPoint3(0, 0, 1), const CDblPoint3& referenceAxis = CDblPoint3(1, 0, 0))
        : m_ptCentre(centre), m_dRadius(radius), m_dStartAngle(startAngle), m_dEndAngle(endAngle),
          m_vNormal(normal), m_vReferenceAxis(referenceAxis) {}

    const CDblPoint3& GetCentre() const { return m_ptCentre; }
    double GetRadius() const { return m_dRadius; }
    double GetStartAngle() const { return m_dStartAngle; }
    double GetEndAngle() const { return m_dEndAngle; }
    const CDblPoint3& GetNormal() const { return m_vNormal; }
    const CDblPoint3& GetReferenceAxis() const { return m_vReferenceAxis; }
    bool IsFullCircle() const;
    void DrawInto(CGraphBase& graph, const CString& layer) const override;

private:
    CDblPoint3 m_ptCentre;
    double m_dRadius;
    double m_dStartAngle;
    double m_dEndAngle;
    CDblPoint3 m_vNormal;
    CDblPoint3 m_vReferenceAxis;
};
