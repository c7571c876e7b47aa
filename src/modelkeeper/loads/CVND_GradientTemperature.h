#pragma once
// A temperature gradient acting on the elements of one set. Its pattern
// text tells a vertical gradient from a transverse one ("横向"); the isotherm
// mark is set while its temperature field comes from section isotherms and
// is never stored.
#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "platform/afx/CString.h"

class CVNM_SynModel;

class CVND_GradientTemperature {
public:
    const CString& GetName() const { return m_strLoadName; }
    // Non-zero unless the pattern text names a transverse gradient.
    int IsVertical(const CVNM_SynModel* model) const;
    bool IsIsotherm() const { return m_bIsotherm; }
    void SetIsotherm(bool isotherm) { m_bIsotherm = isotherm; }

    CString m_strLoadName;
    CString m_strPattern;
    CVND_ConstructSet m_sComponent;

private:
    bool m_bIsotherm = false;
};
