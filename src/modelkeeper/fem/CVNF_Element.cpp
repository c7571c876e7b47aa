#include "modelkeeper/fem/CVNF_Element.h"

#include "modelkeeper/fem/CVNF_Node.h"

bool CVNF_Element::GetPoint(CDblPoint3& out, int end) const {
    const CVNF_Node* node = GetNode(end != 0);
    if (node == nullptr) {
        return false;
    }
    node->GetPoint(out, CString(), 0);
    return true;
}
