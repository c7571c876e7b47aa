#include "modelkeeper/fem/CVNF_PlasticHingeElement.h"

#include "modelkeeper/loads/CVND_PlasticHinge.h"

CString CVNF_PlasticHingeElement::GetHingeName() const {
    return m_pHinge != nullptr ? m_pHinge->m_name : CString();
}

std::unique_ptr<CVNF_Element> CVNF_PlasticHingeElement::CloneOnto(CVNF_Node* startNode, CVNF_Node* endNode) const {
    auto copy = std::make_unique<CVNF_PlasticHingeElement>(GetFemID(), startNode, endNode, m_pHinge);
    copy->CopyFields(*this);
    return copy;
}
