#include "modelkeeper/fem/CVNF_Node.h"

void CVNF_Node::GetPoint(CDblPoint3& out, const CString& /*component*/, int /*flag*/) const {
    out = m_Point;
}

bool CVNF_Node::FindCompNode(const CString& component, unsigned compNodeId, CVNF_CompNodeData& out) const {
    const bool anyNode = compNodeId == 0 || compNodeId == 0xFFFFFFFFu;
    for (const CVNF_CompNodeData& data : m_vecCompNodeData) {
        if (data.m_strComponentName == component && (anyNode || data.m_nCompNodeID == compNodeId)) {
            out = data;
            return true;
        }
    }
    return false;
}
