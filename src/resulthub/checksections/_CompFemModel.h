#pragma once
// One component's share of a filtered stage model: the component, its
// elements that a check walks, and the check type they are checked as.
#include <vector>

#include "platform/afx/CString.h"

class CVND_Component;
class CVNF_Element;
class CVNF_Model;
class CVnResultHub;

struct _CompFemModel {
    CVND_Component* m_pComponent = nullptr;  // borrowed from the model
    std::vector<CVNF_Element*> m_vecElement;  // borrowed from the stage model
    CString m_strCheckType;
    int m_nCompCheckType = 0;
    CVNF_Model* m_pFemModel = nullptr;  // the stage model, borrowed

    // The check-type name of every element, element by element; the list is
    // replaced. The hub and the stage do not change the answer today: an
    // element's check type is its own or its component's.
    void GetElementCheckTypes(const CVnResultHub* hub, int stage, std::vector<CString>& out) const;
};
