// Mirror images of a section instance about its alignment point, and its
// drawings.
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/drawkit/CGraph.h"

namespace {

// The number of an evaluated position mirrored about the line at axis.
void Mirror(SectionCoorValue& value, double axis) { value.m_dValue = 2 * axis - value.m_dValue; }

template <class Point>
void MirrorXs(std::vector<Point>& points, double axis) {
    for (Point& point : points) Mirror(point.m_X, axis);
}

template <class Point>
void MirrorYs(std::vector<Point>& points, double axis) {
    for (Point& point : points) Mirror(point.m_Y, axis);
}

}  // namespace

void CVND_SectionInst::MirrorX() {
    const double axis = m_Basic.m_X.GetValue();
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (subSection) subSection->MirrirX(axis);
    }
    MirrorXs(m_vecSeat, axis);
    MirrorXs(m_vecAnchorPoint, axis);
    MirrorXs(m_vecSteelReferPoint, axis);
    for (CVND_SectionValidWidth& line : m_vecValidWidth) {
        Mirror(line.m_TopPos, axis);
        Mirror(line.m_BotPos, axis);
        Mirror(line.m_BotPosRight, axis);
    }
    for (CVND_SectionIsotherm& isotherm : m_vecIsotherm) isotherm.MirrorX(axis);
    // A joint that began a part now ends one.
    for (const std::unique_ptr<CVND_SubSection>& origin : origin_subsections_) {
        if (!origin) continue;
        origin->MirrirX(axis);
        for (CVND_SectionConsPoint& joint : origin->m_vecConsPoint) joint.m_nSide = joint.m_nSide == 0 ? 1 : 0;
    }
    ResetRect();
}

void CVND_SectionInst::MirrorY() {
    const double axis = m_Basic.m_Y.GetValue();
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (subSection) subSection->MirrirY(axis);
    }
    MirrorYs(m_vecSeat, axis);
    MirrorYs(m_vecAnchorPoint, axis);
    MirrorYs(m_vecSteelReferPoint, axis);
    ResetRect();
}

bool CVND_SectionInst::ExportToDxf(const CString& path) const {
    CGraph graph;
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (subSection) subSection->ExportToDxfGraph(&graph);
    }
    return graph.ExportToDXF(path);
}

void CVND_SectionInst::ExportToDxfOnSepcialLayer(CGraph* graph, const CString& layer) const {
    if (!graph) return;
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (subSection) subSection->ExportToDxfGraph(graph, layer);
    }
}

void CVND_SectionInst::ExportToDWG(CGraph* graph, const CString& layer) const {
    ExportToDxfOnSepcialLayer(graph, layer);
}
