#pragma once
// A node of a component: its id, the ids of the component elements that
// adjoin it, the element on its first side first (0 where it has none), and
// the ids of the section instances at it, the one left of the node first.
#include <vector>

class CVND_Component;
class CVND_SectionInst;

class CVND_CompNode {
public:
    unsigned id() const { return m_nID; }
    // Side 0 the first side, any other the second.
    unsigned GetCompElement(int side) const { return side == 0 ? m_nFirstElement : m_nSecondElement; }

    // The node's real start position along its component.
    double GetRealXStart() const { return m_dRealXStart; }

    // The component that holds the node; its section instances are found
    // through it.
    void SetComponent(CVND_Component* component) { m_pComponent = component; }
    CVND_Component* GetComponent() const { return m_pComponent; }
    // Any non-zero side the instance left of the node (the first id), side
    // 0 the one right of it (the second id, the first when only one is
    // held); null without an owner or an instance of that id.
    CVND_SectionInst* GetSectionInst(int side) const;

    // The node's row data: a support (span divider) and a free cantilever
    // end bound the spans of the component's group.
    int IsZZ() const { return m_bSpanLine; }
    int IsXB() const { return m_nXBFlag; }

    unsigned m_nID = 0;
    unsigned m_nFirstElement = 0;
    unsigned m_nSecondElement = 0;
    double m_dRealXStart = 0.0;
    std::vector<unsigned> m_vecCompSection;
    CVND_Component* m_pComponent = nullptr;
    // The node's position along its component, millimetres.
    double m_xStart = 0.0;
    int m_bSpanLine = 0;
    int m_nXBFlag = 0;
};
