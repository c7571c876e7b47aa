#include "modelkeeper/component/base/NodeChain.h"

#include "curveworks/curves/CVND_3DPoint.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"

namespace {

CVND_CompNode* AddNode(CVND_CurveComponent& component, const VnCompNodeData& row, bool keepRows,
                       std::vector<std::unique_ptr<CVND_CompNode>>& nodes) {
    auto node = std::make_unique<CVND_CompNode>();
    node->m_nID = static_cast<unsigned>(nodes.size() + 1);
    node->m_xStart = row.m_dPos;
    CVND_3DPoint point;
    component.GetPoint(point, row.m_dPos);
    node->m_x = point.x;
    node->m_y = point.y;
    node->m_z = point.z;
    if (keepRows) node->m_data = row;
    node->SetComponent(&component);
    nodes.push_back(std::move(node));
    return nodes.back().get();
}

}  // namespace

void MakeNodeChain(CVND_CurveComponent& component, int elementType, bool keepRows,
                   std::vector<std::unique_ptr<CVND_CompNode>>& nodes,
                   std::vector<std::unique_ptr<CVND_CompElement>>& elements) {
    const std::vector<VnCompNodeData>& rows = component.m_vecCompNodeData;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        CVND_CompNode* left = nodes.empty() ? AddNode(component, rows[row - 1], keepRows, nodes) : nodes.back().get();
        CVND_CompNode* right = AddNode(component, rows[row], keepRows, nodes);
        const auto id = static_cast<unsigned>(elements.size() + 1);
        auto element = std::make_unique<CVND_CompElement>(id, left->m_nID, right->m_nID);
        element->m_dLeftPos = left->m_xStart;
        element->m_dRightPos = right->m_xStart;
        element->m_nElementType = elementType;
        left->m_vecCompElement.push_back(id);
        right->m_vecCompElement.push_back(id);
        element->SetComponent(&component);
        element->set_left_node(left);
        element->set_right_node(right);
        element->set_check_type(component.m_strCheckType);
        elements.push_back(std::move(element));
    }
}
