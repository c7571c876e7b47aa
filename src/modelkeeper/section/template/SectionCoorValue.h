#pragma once
// One value of a section record: a number, or a formula text over the
// section's variables that is evaluated once against a template. After a
// value becomes a number its text is empty, so it is never both.
#include <json/forwards.h>

#include "platform/afx/CString.h"

class CArchive;
class CVND_Section;

class SectionCoorValue {
public:
    SectionCoorValue() = default;
    explicit SectionCoorValue(double value) : m_dValue(value), m_bFlag(1) {}
    explicit SectionCoorValue(const CString& text) : m_strValue(text) {}
    explicit SectionCoorValue(const char* text) : m_strValue(text) {}
    SectionCoorValue(const SectionCoorValue&) = default;
    SectionCoorValue& operator=(const SectionCoorValue&) = default;
    virtual ~SectionCoorValue() = default;

    void SetValue(double value);
    // The old number stays in m_dValue; GetValue reads the text from now on.
    void SetValue(const CString& text);
    // The number, or the leading number of the text (0 when it has none).
    double GetValue() const;
    bool IsNumber() const { return m_bFlag == 1; }

    // Evaluates the formula text once; a null template or a value that is
    // already a number changes nothing. Errors are the template's to report,
    // with the context as their label; a failing formula gives 0.
    void DoEval(CVND_Section* section, const CString& context);
    // The same for a value the section cannot do without: an empty formula
    // is an error (CVND_Section::DoEvalRequired).
    void DoEvalRequired(CVND_Section* section, const CString& context);
    // A number rounded to three decimals in the current rounding mode.
    void NearByInt();

    // Texts equal, values within 0.001, flags equal.
    virtual bool operator==(const SectionCoorValue& other) const;
    bool IsDataSame(const SectionCoorValue& other) const { return *this == other; }

    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strValue;
    double m_dValue = 0;
    int m_bFlag = 0;
};
