#include "modelkeeper/component/general/ComponentConsSegments.h"

#include <vector>

#include "modelkeeper/component/base/CVND_Component.h"

namespace {

void Refill(CVND_Component& component, bool nameElements) {
    component.m_vecConsElements.clear();
    std::vector<ConsElements> segments;
    component.GetConsElement_Inner(segments);
    for (const ConsElements& segment : segments) {
        CVND_ConsElements& stored = component.m_vecConsElements.emplace_back();
        stored.m_strName = segment.m_strName;
        stored.m_nID = segment.m_nID;
        for (CVND_CompElement* element : segment.m_vecElement) {
            if (!element) continue;
            if (nameElements) element->set_segment_name(segment.m_strName);
            stored.m_vecElementID.push_back(element->m_nID);
        }
    }
}

}  // namespace

void RefillConsElements(CVND_Component& component) { Refill(component, false); }

void RefillNamedConsElements(CVND_Component& component) { Refill(component, true); }
