#pragma once
// One named value of a user formula.
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class CVND_MathVariable {
public:
    CVND_MathVariable() = default;
    CVND_MathVariable(const CString& name, double value) : m_strName(name), m_dValue(value) {}
    CVND_MathVariable(const CVND_MathVariable& other) = default;
    CVND_MathVariable& operator=(const CVND_MathVariable& other) = default;
    virtual ~CVND_MathVariable() = default;

    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    double GetValue() const { return m_dValue; }
    double& GetValue() { return m_dValue; }
    void SetValue(double value) { m_dValue = value; }
    void Serialize(CArchive& ar);

    CString m_strName;
    double m_dValue = 0;
};
