#include "modelkeeper/fem/CVNF_Node.h"

void CVNF_Node::GetPoint(CDblPoint3& out, const CString& /*component*/, int /*flag*/) const {
    out = m_Point;
}
