#pragma once
// The seismic properties of a model: its ductile and capacity-protected
// members (lists of construction sets, empty until the sets archive
// themselves), the permanent-stiffness switch and the damping ratio.
namespace Json {
class Value;
}

class CArchive;

class CVND_EarthQuakeProperty {
public:
    CVND_EarthQuakeProperty() = default;
    virtual ~CVND_EarthQuakeProperty() = default;
    CVND_EarthQuakeProperty(const CVND_EarthQuakeProperty&) = default;
    CVND_EarthQuakeProperty& operator=(const CVND_EarthQuakeProperty&) = default;

    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    int m_bPermanentStiffness = 0;
    double m_dDampRatio = 0.0;
};
