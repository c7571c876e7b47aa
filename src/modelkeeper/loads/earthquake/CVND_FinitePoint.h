#pragma once
// A point (abscissa, value) of a piecewise-linear curve: the points of a
// user-defined response spectrum and of a bending-rigidity adjustment.
namespace Json {
class Value;
}

class CArchive;

class CVND_FinitePoint {
public:
    CVND_FinitePoint() = default;
    CVND_FinitePoint(double x, double value) : m_x(x), m_dvalue(value) {}
    CVND_FinitePoint(const CVND_FinitePoint&) = default;
    CVND_FinitePoint& operator=(const CVND_FinitePoint&) = default;
    ~CVND_FinitePoint() = default;

    // One layout: the version is read and passed over.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Both values within 1e-6.
    bool IsDataSame(const CVND_FinitePoint& other) const;

    double m_x = 0.0;
    double m_dvalue = 0.0;
};
