#pragma once
// One master plate at one end of a finite element, restrained by a concrete
// sub-section of the same section from the stage by which both the plate's
// steel sub-section and the concrete are installed on the element.
#include "platform/afx/CString.h"

struct EleMasterPlateConstraint {
    // The element's id in the whole model.
    int m_nFemEleID = 0;
    // True for the element's left end.
    bool m_bLeft = true;
    CString m_strConcrete;
    CString m_strSteel;
    CString m_strPlate;
    // The stage number from which the plate is restrained; 0 while none is
    // found.
    int m_nStage = 0;
};
