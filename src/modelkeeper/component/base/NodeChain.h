#pragma once
// The chain of nodes and elements a line component installs along its node
// rows.
#include <memory>
#include <vector>

class CVND_CompElement;
class CVND_CompNode;
class CVND_Curve;
class CVND_CurveComponent;

// The nodes and elements of an earlier chain, which the new chain is built
// into where they are of its own kinds: node k and element k of the new
// chain take those at the same places, each made a new one in every
// member. What is not taken stays in the lists.
struct NodeChainKept {
    std::vector<std::unique_ptr<CVND_CompNode>> nodes;
    std::vector<std::unique_ptr<CVND_CompElement>> elements;
};

// Node k at row k and element k between nodes k and k + 1, both numbered
// from 1; nothing for fewer than two rows. A node lies at its row's
// position (m_xStart) and at the component's point there, and keeps its row
// when keepRows is set; an element has its nodes' positions, the type and
// the component's check type, links to both nodes and is listed at both.
// Nodes and elements link to the component. A caller whose component's
// GetPoint reads a line gives that line, whose points are then read a task's
// rows at a time. A caller with an earlier chain gives it as kept.
void MakeNodeChain(CVND_CurveComponent& component, int elementType, bool keepRows,
                   std::vector<std::unique_ptr<CVND_CompNode>>& nodes,
                   std::vector<std::unique_ptr<CVND_CompElement>>& elements, const CVND_Curve* line = nullptr,
                   NodeChainKept* kept = nullptr);
