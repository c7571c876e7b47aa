#pragma once
// A strip of the plan between two offset control lines, bounding an
// influence-surface loading area.
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;
class CQVCurve;
class CVNM_SynModel;

class CVND_InfluSurfArea {
public:
    virtual ~CVND_InfluSurfArea() = default;

    // Stored with version 2; the line ids come from version 2 on.
    void Serialize(CArchive& ar);
    // The area has no JSON form.
    void ToJsonValue(Json::Value& value) const { (void)value; }
    void FromJsonValue(const Json::Value& value) { (void)value; }
    bool IsDataSame(const CVND_InfluSurfArea& other) const;

    // The boundary: the control line's plan curve offset by the negated
    // offset, so that a positive offset lies to the right; 0 without a
    // model or a control line.
    int GetLeftCurve(CQVCurve& curve, const CVNM_SynModel* model) const;
    int GetRightCurve(CQVCurve& curve, const CVNM_SynModel* model) const;

    CString m_strLeftLine;
    double m_dLeftOffset = 0;
    CString m_strRightLine;
    double m_dRightOffset = 0;
    CString m_strExtra1;
    int m_nExtra1 = 0;
    CString m_strExtra2;
    int m_nExtra2 = 0;
    double m_dExtra = 0;
    // 0 or 4294967295: the line is found by its name.
    unsigned m_nLeftLineID = 0;
    unsigned m_nRightLineID = 0;
};
