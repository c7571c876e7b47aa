#pragma once
// A bending-rigidity adjustment of a seismic analysis: the coefficients of
// the two bending rigidities of a set of elements, each a piecewise-linear
// function of the distance along the component, and what they give at the
// ends of every element for each of its sub-sections.
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/loads/earthquake/CVND_FinitePoint.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVND_Component;
class CVNF_Model;

struct SubSectionBendRigiCoeff {
    CString m_sSubSection;
    double m_dCoeffIy = 1.0;
    double m_dCoeffIz = 1.0;
};

// The coefficients of one finite element at its start and its end, one
// entry per sub-section of the section there.
struct ElementBendRigiRdjust {
    unsigned m_nElementID = 0;
    std::vector<SubSectionBendRigiCoeff> m_vecStartCoeff;
    std::vector<SubSectionBendRigiCoeff> m_vecEndCoeff;
};

class CVND_BendRigiRdjust {
public:
    CVND_BendRigiRdjust() = default;
    explicit CVND_BendRigiRdjust(const CVND_ConstructSet& component) : m_sComponent(component) {}
    CVND_BendRigiRdjust(const CVND_BendRigiRdjust&) = default;
    CVND_BendRigiRdjust& operator=(const CVND_BendRigiRdjust&) = default;
    ~CVND_BendRigiRdjust() = default;

    // Stored with version 2; version 1 has no host node set.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The set and both point lists.
    bool IsDataSame(const CVND_BendRigiRdjust& other) const;

    // One record per element of the set that has both end nodes, both end
    // sections and a component; an empty set is reported.
    void GetElementBRR(const CVNF_Model& model, std::vector<ElementBendRigiRdjust>& out) const;

    CVND_ConstructSet m_sComponent;
    // The coefficients of the first and second bending rigidity against the
    // distance along the component in m, in ascending order.
    std::vector<CVND_FinitePoint> m_IyFinitePointFunc;
    std::vector<CVND_FinitePoint> m_IzFinitePointFunc;
    // Host data; stored only.
    CVND_NodeSet m_AuxNodeSet;

protected:
    // The coefficient at the distance: interpolated between the points and
    // held at the first and last point's value beyond them; 1 without points
    // or component, and for a list out of order that brackets no distance.
    double GetCoeff(const CVND_Component* component, double distance,
                    const std::vector<CVND_FinitePoint>& points) const;
    double GetIx(const CVND_Component* component, double distance) const {
        return GetCoeff(component, distance, m_IyFinitePointFunc);
    }
    double GetIy(const CVND_Component* component, double distance) const {
        return GetCoeff(component, distance, m_IzFinitePointFunc);
    }
};
