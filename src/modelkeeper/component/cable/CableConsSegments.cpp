#include "modelkeeper/component/cable/CableConsSegments.h"

#include "modelkeeper/component/base/CVND_Component.h"

void GetCableConsStageNames(const CVND_Component& component,
                            std::vector<std::tuple<CString, unsigned, unsigned>>& out) {
    out.clear();
    for (const auto& element : component.m_vecCompElement) {
        if (element) out.emplace_back(element->m_strCableNumber, element->m_LeftNode, element->m_RightNode);
    }
}

void GetCableConsElements(const CVND_Component& component, std::vector<ConsElements>& out) {
    out.clear();
    for (std::size_t index = 0; index < component.m_vecCompElement.size(); ++index) {
        CVND_CompElement* element = component.m_vecCompElement[index].get();
        if (!element) continue;
        ConsElements segment;
        segment.m_strName = element->m_strCableNumber;
        segment.m_nID = static_cast<int>(index + 1);
        segment.m_vecElement = {element};
        out.push_back(std::move(segment));
    }
}

void GetCableElementList(const CVND_Component& component, std::vector<CVND_CompElement*>& out, const CString& name) {
    out.clear();
    for (const auto& element : component.m_vecCompElement) {
        if (element && element->m_strCableNumber == name) {
            out.push_back(element.get());
            return;
        }
    }
}
