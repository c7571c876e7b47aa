#pragma once
// The form-traveller (basket) operations and cable-force adjustments of a
// construction stage. The load-case lists ask only whether a stage has any.
#include "platform/afx/CString.h"

// Moves or loads the form traveller of one component.
class CVND_BasketOperation {
public:
    CString m_strComponentName;
};

// Adjusts the force of one cable towards a target: the cable and its group,
// the target kind and the two target values.
class CVND_CableForceAdjust {
public:
    CString m_strCableName;
    CString m_strGroupName;
    CString m_strTargetKind;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
};
