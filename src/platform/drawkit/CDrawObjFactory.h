#pragma once
// Makes the objects of one drawing and adds them to it.
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPointArray.h"

class CGraphBase;
class CDrawLine;
class CDrawArc;
class CDrawCircle;
class CDrawText;
class CDrawLWPLine;

class CDrawObjFactory {
public:
    explicit CDrawObjFactory(CGraphBase& graph) : m_graph(graph) {}

    CDrawLine* AddLine(const CDblPoint& start, const CDblPoint& end, const CString& layer) const;
    CDrawCircle* AddCircle(const CDblPoint& centre, double radius, const CString& layer) const;
    // Counter-clockwise from the start angle to the end angle, in degrees.
    CDrawArc* AddArc(const CDblPoint& centre, double radius, double startAngle, double endAngle,
                     const CString& layer) const;
    // The angle in degrees; an empty style is the standard one.
    CDrawText* AddText(const CString& text, const CDblPoint& position, double height, double angle,
                       const CString& layer, const CString& style) const;
    // A ring between the two radii, filled: a closed polyline of two half
    // circles through the middle of the ring, as wide as the ring. An inner
    // radius of 0 gives a filled disc of the outer radius.
    CDrawLWPLine* AddDonut(const CDblPoint& centre, double innerRadius, double outerRadius, const CString& layer) const;
    // The points in order, straight segments; flag 1 closes the polyline.
    CDrawLWPLine* AddLWPLine(const CDblPointArray& points, int flag, double width, const CString& layer) const;

private:
    CGraphBase& m_graph;
};
