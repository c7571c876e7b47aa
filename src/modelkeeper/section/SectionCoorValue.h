#pragma once
// One value of a section definition: a number, or a formula text over the
// section's variables that is evaluated once into a number. A value is never
// both: becoming a number empties the text.
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;

class SectionCoorValue {
public:
    SectionCoorValue() = default;
    explicit SectionCoorValue(double value) : m_dValue(value), m_bFlag(1) {}
    explicit SectionCoorValue(const CString& formula) : m_strValue(formula) {}
    SectionCoorValue(const SectionCoorValue&) = default;
    SectionCoorValue& operator=(const SectionCoorValue&) = default;
    virtual ~SectionCoorValue() = default;

    // Texts equal, numbers within 0.001, flags equal.
    virtual bool operator==(const SectionCoorValue& other) const;
    bool IsDataSame(const SectionCoorValue& other) const { return *this == other; }

    void SetValue(double value);
    // The number keeps its old content until the text is evaluated.
    void SetValue(const CString& formula);
    // The number, or the leading number of a text not yet evaluated.
    double GetValue() const;

    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strValue;
    double m_dValue = 0.0;
    int m_bFlag = 0;  // 1: the number holds the value
};
