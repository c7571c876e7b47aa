#include "modelkeeper/loads/CVND_PlasticHinge.h"

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/shapes/CVnAxis3D.h"

unsigned CVND_PlasticHinge::GetFemElementID(const CVNF_Model* model) const {
    if (model == nullptr || model->GetFemElement(m_nFemElement) == nullptr) {
        VnError("抗震分析塑性铰单元号找不到");
        return 0;
    }
    return m_nFemElement;
}

int CVND_PlasticHinge::GetFemNodeID(const CVNF_Model* model) const {
    if (model == nullptr || model->GetFemNode(m_nFemNode) == nullptr) {
        VnError("抗震分析塑性铰节点号找不到");
        return 0;
    }
    return m_nFemNode;
}

// The curve component keeps no section rotation and no section direction
// yet: the section stands unrotated, and the axes are the element's own.
bool CVND_PlasticHinge::getLocalAxis3D(CVnAxis3D& out, const CVNF_Model& model) const {
    const CVNF_Element* element = model.GetFemElement(m_nFemElement);
    if (!element || !dynamic_cast<const CVND_CurveComponent*>(element->GetComponent())) return false;
    CVnAxis3D axes;
    if (!element->GetAxis(axes)) return false;
    axes.SetOrg(0.0, 0.0, 0.0);
    out = axes;
    return true;
}
