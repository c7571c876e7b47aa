// The outlines of a section instance as loops, as the check sections and
// the section drawings take them.
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/shapes/CVnPoint2DEx.h"

bool CVND_SectionInst::GetLoops(std::vector<Vn::VnLoop>& loops, bool /*flag*/) const {
    loops.clear();
    for (std::size_t index = 0; index < m_vecSubSection.size(); ++index) {
        const CVND_SubSection* subSection = m_vecSubSection[index].get();
        // A missing sub-section keeps its number.
        if (!subSection) continue;
        for (int edge = 0; edge < subSection->GetEdgeCount(); ++edge) {
            std::vector<CVnPoint2DEx> points;
            bool solid = false;
            if (!subSection->GetEdgeLineData(edge, points, solid, nullptr)) continue;
            Vn::VnLoop loop;
            loop.m_nKind = solid ? 1 : 0;
            loop.m_vecPoint.reserve(points.size());
            for (const CVnPoint2DEx& point : points) loop.m_vecPoint.emplace_back(point.x, point.y);
            loop.m_nSubSection = static_cast<int>(index) + 1;
            loops.push_back(std::move(loop));
        }
    }
    return !loops.empty();
}
