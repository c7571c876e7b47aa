#include "modelkeeper/component/base/NodeChain.h"

#include <typeinfo>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "curveworks/curves/CVND_3DPoint.h"
#include "curveworks/curves/CurvePointsByDistance.h"
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "platform/common/CompareTools.h"

namespace {

// Rows per task: a point on the curve and a copy of the row each.
constexpr std::size_t kChainRowsPerTask = 32;
constexpr std::size_t kChainSectionsAtNode = 2;
constexpr std::size_t kChainElementsAtNode = 2;

// A copy takes every member but the links, which go too.
void MakeNew(CVND_CompNode& node) {
    node = CVND_CompNode();
    node.set_left_section(nullptr);
    node.set_right_section(nullptr);
}

void MakeNew(CVND_CompElement& element) {
    element = CVND_CompElement();
    element.set_left_node(nullptr);
    element.set_right_node(nullptr);
    element.set_left_section(nullptr);
    element.set_right_section(nullptr);
}

// The kept member at the place when it is of exactly that kind, made a new
// one; else a new one.
template <class Member>
std::unique_ptr<Member> ChainMember(std::vector<std::unique_ptr<Member>>* kept, std::size_t index) {
    if (!kept || index >= kept->size() || !(*kept)[index] || typeid(*(*kept)[index]) != typeid(Member))
        return std::make_unique<Member>();
    std::unique_ptr<Member> member = std::move((*kept)[index]);
    MakeNew(*member);
    return member;
}

std::unique_ptr<CVND_CompNode> ChainNode(CVND_CurveComponent& component, const VnCompNodeData& row, bool keepRows,
                                         unsigned id, const CDblPoint3& point, std::unique_ptr<CVND_CompNode> node) {
    node->m_nID = id;
    node->m_xStart = row.m_dPos;
    node->m_x = point.x;
    node->m_y = point.y;
    node->m_z = point.z;
    if (keepRows) node->m_data = row;
    // Room for the sections of the two elements that meet at the node,
    // which the installation lists there one by one.
    node->m_vecCompSection.reserve(kChainSectionsAtNode);
    node->m_vecCompElement.reserve(kChainElementsAtNode);
    node->SetComponent(&component);
    return node;
}

// The node of row r lists the element that ends at it, then the one that
// starts there; element k joins rows k and k + 1.
void ListChainElements(CVND_CompNode& node, std::size_t row, std::size_t rows, std::size_t elementBase) {
    if (row > 0) node.m_vecCompElement.push_back(static_cast<unsigned>(elementBase + row));
    if (row + 1 < rows) node.m_vecCompElement.push_back(static_cast<unsigned>(elementBase + row + 1));
}

}  // namespace

// Nodes, elements and the element lists of the nodes are made on every
// thread, every task writing only its own rows' items, so the chain is the
// one a single thread makes row by row: a task makes the nodes of its rows
// and the elements between them, and the few elements between two tasks'
// rows are made after them.
void MakeNodeChain(CVND_CurveComponent& component, int elementType, bool keepRows,
                   std::vector<std::unique_ptr<CVND_CompNode>>& nodes,
                   std::vector<std::unique_ptr<CVND_CompElement>>& elements, const CVND_Curve* line,
                   NodeChainKept* kept) {
    const std::vector<VnCompNodeData>& rows = component.m_vecCompNodeData;
    if (rows.size() < 2) return;
    // A chain already begun goes on from its last node, which stands for
    // the first row.
    const std::size_t firstRow = nodes.empty() ? 0 : 1;
    const std::size_t nodeBase = nodes.size();
    const std::size_t elementBase = elements.size();
    const auto rowNode = [&](std::size_t row) { return nodes[nodeBase + row - firstRow].get(); };
    nodes.resize(nodeBase + rows.size() - firstRow);
    elements.resize(elementBase + rows.size() - 1);
    // Element k joins the nodes of rows k and k + 1.
    const auto makeElement = [&](std::size_t k) {
        CVND_CompNode* left = rowNode(k);
        CVND_CompNode* right = rowNode(k + 1);
        auto element = ChainMember(kept ? &kept->elements : nullptr, elementBase + k);
        element->m_nID = static_cast<unsigned>(elementBase + k + 1);
        element->m_LeftNode = left->m_nID;
        element->m_RightNode = right->m_nID;
        element->m_dLeftPos = left->m_xStart;
        element->m_dRightPos = right->m_xStart;
        element->m_nElementType = elementType;
        element->SetComponent(&component);
        element->set_left_node(left);
        element->set_right_node(right);
        element->set_check_type(component.m_strCheckType);
        elements[elementBase + k] = std::move(element);
    };
    // The points are found with the caller's tolerance on every thread.
    const double precision = compare_tools::m_precision;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(firstRow, rows.size(), kChainRowsPerTask),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          const compare_tools::precision_guard tolerance(precision);
                          std::vector<double> positions;
                          std::vector<CDblPoint3> points(part.size());
                          for (std::size_t row = part.begin(); row != part.end(); ++row) {
                              if (line) {
                                  positions.push_back(rows[row].m_dPos);
                              } else {
                                  CVND_3DPoint point;
                                  component.GetPoint(point, rows[row].m_dPos);
                                  points[row - part.begin()] = point;
                              }
                          }
                          if (line) GetPointsByDistance(*line, positions, points);
                          for (std::size_t row = part.begin(); row != part.end(); ++row) {
                              const std::size_t index = nodeBase + row - firstRow;
                              nodes[index] = ChainNode(component, rows[row], keepRows, static_cast<unsigned>(index + 1),
                                                       points[row - part.begin()],
                                                       ChainMember(kept ? &kept->nodes : nullptr, index));
                              ListChainElements(*nodes[index], row, rows.size(), elementBase);
                              if (row > part.begin()) makeElement(row - 1);
                          }
                      });
    // The last node of a chain already begun now starts the first new
    // element too.
    if (firstRow == 1) ListChainElements(*rowNode(0), 0, rows.size(), elementBase);
    for (std::size_t k = 0; k + 1 < rows.size(); ++k)
        if (!elements[elementBase + k]) makeElement(k);
}
