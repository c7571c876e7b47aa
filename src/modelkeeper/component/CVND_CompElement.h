#pragma once
// An element of a component between two of its nodes, by the nodes' ids.
class CVND_CompElement {
public:
    CVND_CompElement() = default;
    CVND_CompElement(unsigned id, unsigned leftNode, unsigned rightNode)
        : m_nID(id), m_LeftNode(leftNode), m_RightNode(rightNode) {}

    unsigned GetID() const { return m_nID; }

    unsigned m_nID = 0;
    unsigned m_LeftNode = 0;
    unsigned m_RightNode = 0;
};
