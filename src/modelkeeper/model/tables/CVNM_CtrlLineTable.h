#pragma once
// The model's table of control lines, its child "m_CtrlLineTable". It finds
// a control line by id or by name and hands out its curve.
#include "modelkeeper/core/CVNMTableObject.h"

class CQVCurve;
class CVND_Curve;
class CVNM_CtrlLine;

class CVNM_CtrlLineTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_CtrlLineTable)

public:
    CVNM_CtrlLineTable() = default;
    ~CVNM_CtrlLineTable() override = default;

    // The table form, then its version.
    void Serialize(CArchive& ar) override;

    // The first control line of that id (unless the id is 0 or all ones),
    // else the first of that exact name; null when none.
    CVNM_CtrlLine* GetCtrlLine(const CString& name, unsigned id) const;
    // 1 with the control line's curve copied into curve; 0 when none.
    int GetCtrlCurve(CVND_Curve& curve, const CString& name, unsigned id) const;
    // The control line's curve in the plane; 0 when none.
    int GetCtrlCurve(CQVCurve& curve, const CString& name, unsigned id) const;
};
