#pragma once
// The element a plastic hinge of an earthquake stage becomes in the stage
// model.
#include "modelkeeper/fem/CVNF_Element.h"
#include "platform/afx/CString.h"

class CVND_PlasticHinge;

class CVNF_PlasticHingeElement : public CVNF_Element {
public:
    CVNF_PlasticHingeElement(unsigned femId, CVNF_Node* startNode, CVNF_Node* endNode, const CVND_PlasticHinge* hinge)
        : CVNF_Element(femId, startNode, endNode, kPlasticHingeKind), m_pHinge(hinge) {}

    // The hinge the element was made from; null when it has none.
    const CVND_PlasticHinge* GetPlasticHinge() const { return m_pHinge; }
    // The name of that hinge; empty without one.
    CString GetHingeName() const;

    std::unique_ptr<CVNF_Element> CloneOnto(CVNF_Node* startNode, CVNF_Node* endNode) const override;

private:
    const CVND_PlasticHinge* m_pHinge = nullptr;
};
