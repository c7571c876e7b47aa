// Instancing, moves and mirrors of the coordinate sub-section, the turning
// of parametric edges into polygons, and the part numbers of its areas.
#include <algorithm>
#include <cfloat>

#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "platform/shapes/CVnRect2D.h"

void CVND_SubSection_Coord::Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) {
    CVND_SubSection::Instance(options, section);
    if (!section) return;
    for (CVND_SectionCoor& point : m_CoorList) {
        // The field is named, for an error names the section alone.
        CString field;
        field.Format("子截面\"%s\"点\"%s\"的X", m_strName.GetString(), point.m_strName.GetString());
        point.m_X.DoEvalRequired(section, field);
        field.Format("子截面\"%s\"点\"%s\"的Y", m_strName.GetString(), point.m_strName.GetString());
        point.m_Y.DoEvalRequired(section, field);
    }
    for (CVND_SectionCoor& point : m_CoorList) {
        point.m_X.NearByInt();
        point.m_Y.NearByInt();
    }
    for (std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) edge->Instance(section);
    }
}

void CVND_SubSection_Coord::Move(double dx, double dy) {
    CVND_SubSection::Move(dx, dy);
    for (CVND_SectionCoor& point : m_CoorList) point.Move(dx, dy);
    for (std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) edge->Move(dx, dy);
    }
}

void CVND_SubSection_Coord::MirrirX(double x0) {
    CVND_SubSection::MirrirX(x0);
    for (CVND_SectionCoor& point : m_CoorList) point.m_X.m_dValue = 2 * x0 - point.m_X.m_dValue;
    for (std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) edge->MirrirX(x0);
    }
}

void CVND_SubSection_Coord::MirrirY(double y0) {
    CVND_SubSection::MirrirY(y0);
    for (CVND_SectionCoor& point : m_CoorList) point.m_Y.m_dValue = 2 * y0 - point.m_Y.m_dValue;
    for (std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) edge->MirrirY(y0);
    }
}

void CVND_SubSection_Coord::ParametricEdgeToPolygonEdge() {
    std::vector<CVND_SectionCoor> points = m_CoorList;
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    for (int loop = 0; loop < GetEdgeCount(); ++loop) {
        const CVND_SectionEdge* edge = m_EdgeList[static_cast<size_t>(loop)].get();
        if (!edge) continue;
        if (dynamic_cast<const CVND_SectionPolygon*>(edge)) {
            std::unique_ptr<CVND_SectionEdge> clone(edge->Clone());
            if (clone) edges.push_back(std::move(clone));
            continue;
        }
        const bool parametric = dynamic_cast<const CVND_SectionRect*>(edge) ||
                                dynamic_cast<const CVND_SectionCircle*>(edge) ||
                                dynamic_cast<const CVND_SectionEllipse*>(edge);
        std::vector<CVnPoint2DEx> loopPoints;
        bool solid = false;
        if (!parametric || !GetEdgeLineData(loop, loopPoints, solid, nullptr)) continue;
        AppendPolygonEdge(points, edges, loopPoints, edge->m_bSolid, edge->m_strName);
    }
    Clear();
    m_CoorList = std::move(points);
    m_EdgeList = std::move(edges);
}

void CVND_SubSection_Coord::FillPartId() { FillPolygonPartIds(*this, m_EdgeList); }
