#pragma once
// One value of the grid: a cell's or a named property's. It keeps the kind
// it was made with; reading it as another kind converts, so a property held
// as text reads as the number the text gives. Its flags tell the grid how
// to show the value and take no part in the value itself.
#include "platform/afx/CString.h"

class CQVVariant {
public:
    enum Kind { kInt, kDouble, kBool, kText };

    // The value is shown in scientific notation.
    static constexpr unsigned kFlagScientific = 0x1;

    CQVVariant() = default;
    CQVVariant(int value) : m_kind(kInt), m_nValue(value) {}
    CQVVariant(double value) : m_kind(kDouble), m_dValue(value) {}
    CQVVariant(bool value) : m_kind(kBool), m_bValue(value) {}
    CQVVariant(const CString& value) : m_kind(kText), m_strValue(value) {}
    CQVVariant(const char* value) : m_kind(kText), m_strValue(value) {}

    Kind GetKind() const { return m_kind; }

    // A double rounds to the nearest int within the int range; a text reads
    // its leading number ("12mm" gives 12, "" and "abc" 0); a bool gives 1
    // or 0.
    int GetInt() const;
    double GetDouble() const;
    // A number is true when not 0; a text is false when empty, "0" or
    // "false" (any case), else true.
    bool GetBool() const;
    // A number's decimal text (a double with up to 8 decimals), "1" or "0"
    // for a bool.
    CString GetText() const;

    unsigned GetFlags() const { return m_nFlags; }
    void SetFlags(unsigned flags) { m_nFlags = flags; }

    // Takes the other's value in this variant's own kind; the kind and the
    // flags stay.
    void AssignValue(const CQVVariant& other);

private:
    Kind m_kind = kText;
    int m_nValue = 0;
    double m_dValue = 0.0;
    bool m_bValue = false;
    CString m_strValue;
    unsigned m_nFlags = 0;
};
