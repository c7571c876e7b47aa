#pragma once
// A node of a component: its id and the ids of the component elements that
// adjoin it, the element on its first side first (0 where it has none).
class CVND_CompNode {
public:
    unsigned id() const { return m_nID; }
    // Side 0 the first side, any other the second.
    unsigned GetCompElement(int side) const { return side == 0 ? m_nFirstElement : m_nSecondElement; }

    // The node's real start position along its component.
    double GetRealXStart() const { return m_dRealXStart; }

    unsigned m_nID = 0;
    unsigned m_nFirstElement = 0;
    unsigned m_nSecondElement = 0;
    double m_dRealXStart = 0.0;
};
