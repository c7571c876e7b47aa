#pragma once
// A plastic hinge of an earthquake stage: a name, its position among the
// component nodes, and the element and node of the stage model where it
// sits.
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "platform/afx/CString.h"

class CVnAxis3D;
class CVNF_Model;

class CVND_PlasticHinge {
public:
    CString m_strName;
    CVND_NodeSet m_Position;
    // The finite-element ids that the hinge's element and node sets give.
    unsigned m_nFemElement = 0;
    int m_nFemNode = 0;

    // The finite-element id of the hinge's element in the model; 0, reported,
    // when the model has no such element.
    unsigned GetFemElementID(const CVNF_Model* model) const;
    // The finite-element id of the hinge node; 0, reported, when absent.
    int GetFemNodeID(const CVNF_Model* model) const;
    // The local axes of the element the hinge sits on (x from its start to
    // its end), the origin at (0, 0, 0). False, out untouched, when the
    // model lacks the element or its nodes, when the element belongs to no
    // curve component, or when its nodes (nearly) coincide.
    bool getLocalAxis3D(CVnAxis3D& out, const CVNF_Model& model) const;
};
