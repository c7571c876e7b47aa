#pragma once
// A control line: a named plane or spatial design curve along which curve
// components, loads, live loads, influence surfaces and overturning checks
// are laid out.
#include "curveworks/curves/CVND_Curve.h"
#include "platform/afx/CString.h"

class CArchive;
namespace Json {
class Value;
}

class CVND_CtrlLine {
public:
    CVND_CtrlLine() = default;
    CVND_CtrlLine(const CVND_CtrlLine&) = default;
    CVND_CtrlLine& operator=(const CVND_CtrlLine&) = default;
    virtual ~CVND_CtrlLine() = default;

    // The version, the curve's own form and the name.
    virtual void Serialize(CArchive& ar);
    // The curve has no JSON form: a control line writes and reads nothing.
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }

    // Equal names and equal curve definitions (type, direction, placement,
    // extent and key points; caches do not count).
    bool IsDataSame(const CVND_CtrlLine& other) const;

    CVND_Curve m_Curve;
    CString m_strName;
};
