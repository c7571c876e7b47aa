#pragma once
// A name with one number. CVND_SectPosVariable is a named position of a
// section template and a named parameter of its basic data;
// CVND_SubSectionLoadAge pairs a sub-section name with its loading age. Both
// store the same layout in the same archive form.
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;

class CVND_NamedNumber {
public:
    CVND_NamedNumber() = default;
    CVND_NamedNumber(const CString& name, double value) : m_strName(name), m_dValue(value) {}

    // Names equal, numbers within 1e-6.
    bool IsDataSame(const CVND_NamedNumber& other) const;
    void Serialize(CArchive& ar);
    // The name and the number under their member names; a key the document
    // lacks leaves its field as it is.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CString m_strName;
    double m_dValue = 0;
};

class CVND_SectPosVariable : public CVND_NamedNumber {
public:
    using CVND_NamedNumber::CVND_NamedNumber;
};

class CVND_SubSectionLoadAge : public CVND_NamedNumber {
public:
    using CVND_NamedNumber::CVND_NamedNumber;
};
