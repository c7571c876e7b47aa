#include "modelkeeper/loads/CVND_PlasticHinge.h"

#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"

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
