#pragma once
// The seismic properties of a model: its ductile and capacity-protected
// members, the permanent-stiffness switch and the damping ratio.
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"

namespace Json {
class Value;
}

class CArchive;
class CVNF_Element;
class CVNF_Model;

class CVND_EarthQuakeProperty {
public:
    CVND_EarthQuakeProperty() = default;
    CVND_EarthQuakeProperty(const CVND_EarthQuakeProperty&) = default;
    CVND_EarthQuakeProperty& operator=(const CVND_EarthQuakeProperty&) = default;
    ~CVND_EarthQuakeProperty() = default;

    // One layout: the version is read and passed over.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    // The finite elements of the ductile members (or with the flag false of
    // the capacity-protected ones), each once in ascending id order; false
    // when there are none.
    bool GetElementList(const CVNF_Model& model, bool ductile, std::vector<CVNF_Element*>& out) const;

    std::vector<CVND_ConstructSet> m_sDuctile;
    std::vector<CVND_ConstructSet> m_sCapacityProtection;
    int m_bPermanentStiffness = 0;
    double m_dDampRatio = 0.0;
};
