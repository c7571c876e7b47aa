#include "modelkeeper/component/curve/NodeSectionRequest.h"

#include "modelkeeper/component/base/CVND_CompNode.h"

sectinstance NodeSectionRequest(double length, double x, const CVND_CompNode& node,
                                const std::map<CString, double>& variables, const CString& text, bool composite,
                                const CString& label) {
    sectinstance request;
    request.m_dLength = length;
    request.m_dPos = x;
    request.m_dX = node.m_x;
    request.m_dY = node.m_y;
    request.m_dZ = node.m_z;
    request.m_mapFeaturePos = variables;
    request.m_strPieceName = text;
    request.m_bCompositeBeam = composite;
    request.m_strText = label;
    return request;
}
