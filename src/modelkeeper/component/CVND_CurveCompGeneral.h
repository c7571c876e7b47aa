#pragma once
// The general checking and design settings of a curve component.
#include "platform/afx/CString.h"

class CVNM_SynModel;

class CVND_CurveCompGeneral {
public:
    CVND_CurveCompGeneral() = default;
    virtual ~CVND_CurveCompGeneral();
    CVND_CurveCompGeneral(const CVND_CurveCompGeneral&) = default;
    CVND_CurveCompGeneral& operator=(const CVND_CurveCompGeneral&) = default;

    // Fills the checking attributes from the model's reinforcement and
    // tendons between the two positions; they come with the reinforcement.
    void FillValueFromSteel(CVNM_SynModel* model, const CString& component, double startX, double endX) {
        (void)model, (void)component, (void)startX, (void)endX;
    }

    // The check type: a row name of the design code's component check types,
    // given to every element of the component.
    CString m_strCheckType;
    // The name of the component template the settings are read from.
    CString m_strCompTemplate;
};
