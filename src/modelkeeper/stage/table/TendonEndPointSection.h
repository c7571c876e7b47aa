#pragma once
// The anchorage sections of one tendon on one component, for the check
// sections: the section instance at each anchorage that lies on the
// component, and whether the sub-section the tendon anchors in is built.
class CVND_SectionInst;

struct TendonEndPointSection {
    // Not owned; null when the start anchorage lies on another component.
    CVND_SectionInst* m_pStartSection = nullptr;
    // 1 when the start anchorage counts as built (or lies elsewhere).
    int m_bStartInstalled = 1;
    CVND_SectionInst* m_pEndSection = nullptr;
    int m_bEndInstalled = 1;
};
