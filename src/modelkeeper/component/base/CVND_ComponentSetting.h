#pragma once
// A small setting record of every component: stored, copied and compared
// with it, read by nothing else.

namespace Json {
class Value;
}  // namespace Json

class CArchive;

class CVND_ComponentSetting {
public:
    void Serialize(CArchive& ar);
    // Each member under its name; a missing key keeps the member's value.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Integers equal, the double within 1e-6.
    bool IsDataSame(const CVND_ComponentSetting& other) const;

    int m_nFirst = 4;
    double m_dValue = 0.0;
    int m_nSecond = 7;
    int m_nThird = 7;
};
