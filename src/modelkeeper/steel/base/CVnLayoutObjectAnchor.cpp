// The anchorages of a tendon instance: the section and sub-section at each
// end of its shape and the direction and height of its ends.
#include <cmath>
#include <limits>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/base/CVnLayoutObject.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/arcs/CQVCurveServices.h"

CString GetAnchorSubSectionName(const CDblPoint& point, const CVND_SectionInst& section, int mainFallback) {
    for (const auto& sub : section.m_vecSubSection) {
        if (sub && sub->PointInSection(point.x, point.y, true)) return sub->m_strName;
    }
    const CVND_SubSection* main = section.GetMainSubSection();
    if (mainFallback) return main ? main->m_strName : CString();
    const CVND_SubSection* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (const auto& sub : section.m_vecSubSection) {
        if (!sub || sub->m_MatInfo.m_MatType != VND_MAT_CONCRETE) continue;
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        sub->GetSectCoord(minX, maxX, minY, maxY);
        const double distance = std::min(std::fabs(point.y - minY), std::fabs(point.y - maxY));
        if (distance < best) {
            best = distance;
            nearest = sub.get();
        }
    }
    if (!nearest) nearest = main;
    return nearest ? nearest->m_strName : CString();
}

// The curves are read at the distance along the joined components, the
// section at the distance within the element's component.
void CVnLayoutObject::FillItemMaoGuInfo(const CVnLayoutItem& layout, const RefComList& list, int mainFallback) {
    const auto found = m_mapShape.find(layout.m_nInstanceID);
    if (found == m_mapShape.end()) return;
    ShapeData& shape = found->second;
    if (shape.m_ElevationCurve.GetSegmentCount() == 0 || shape.m_vecPointB.empty()) return;
    const CDblPoint start = shape.m_ElevationCurve.StartPoint();
    const CDblPoint end = shape.m_ElevationCurve.EndPoint();
    for (const bool atStart : {true, false}) {
        const double along = atStart ? start.x : end.x;
        double x = along;
        const CVND_CompElement* element = list.GetInElement(m_pModel, x);
        if (!element) continue;
        CDblPoint3 point;
        GetSpatialPoint(shape.GetUsedCurve2(), shape.GetUsedCurve1(), along, point);
        double shift = 0;
        if (list.GetItemPointOnElement(layout, element, x, point, shift)) point.z += shift;
        const auto* curve = dynamic_cast<const CVND_CurveComponent*>(element->GetComponent());
        const CVND_SectionInst* section = curve ? curve->GenerateSection(VnModelPreprocessingOptions(), x, true) : nullptr;
        if (!section) continue;
        (atStart ? shape.m_nStartSectionID : shape.m_nEndSectionID) = section->id();
        (atStart ? shape.m_strStartSubSection : shape.m_strEndSubSection) =
            GetAnchorSubSectionName(CDblPoint(point.z, point.y), *section, mainFallback);
    }
    shape.m_dStartHeight = start.y;
    shape.m_dEndHeight = end.y;
    const CDblPoint startTangent = qv::StartTangent(shape.m_ElevationCurve);
    const CDblPoint endTangent = qv::EndTangent(shape.m_ElevationCurve);
    shape.m_dStartAngle = std::atan2(startTangent.y, startTangent.x);
    shape.m_dEndAngle = std::atan2(endTangent.y, endTangent.x);
}
