#pragma once
// The longitudinal (interface) shear between a girder and its concrete deck
// slabs at both ends of every element of a stage.
//
// Its stored form is not built yet: writing and reading fail the block.
#include <array>
#include <map>

#include "modelkeeper/resulthubcenter/VnLoadCase.h"
#include "resulthub/records/containers/DataBlock.h"

class CVnResultHub;
class CVNF_Element;

namespace VnData {

class ShearSpanZoneResult;

// The layer shear a query asks for: per unit length, the difference of the
// load and the per-length shear, or the layer shear load.
enum LAYER_SHEAR_TYPE : int { LAYER_SHEAR_PER_LENGTH = 0, LAYER_SHEAR_DIFFERENCE = 1, LAYER_SHEAR_LOAD = 2 };

// The shear of one slab at one element end: a (maximum, minimum) pair per
// kind 0 to 2. The checks fill and read kind 2, the combined shear intensity
// per unit length; kinds 0 and 1 stay 0 and are kept with it.
class LengthwayShearSect {
public:
    // Sets the pair of the kind; false, nothing changed, for any other kind.
    bool AddRes(int kind, double maximum, double minimum);
    // The kind-2 maximum, or its minimum.
    double GetLayerShearLoad(bool maximum) const { return maximum ? m_dValue[4] : m_dValue[5]; }

    friend bool operator==(const LengthwayShearSect&, const LengthwayShearSect&) = default;

    // Kind k's maximum at 2k, its minimum at 2k + 1.
    std::array<double, 6> m_dValue{};
};

class LengthwayShearElement {
public:
    // Sets the kind's pair of the slab at that end, its entry made when
    // absent; any other kind neither makes an entry nor changes one.
    void AddRes(bool left, int slab, int kind, double maximum, double minimum);

    friend bool operator==(const LengthwayShearElement&, const LengthwayShearElement&) = default;

    // Concrete-slab id to its shear.
    std::map<int, LengthwayShearSect> m_mapLeft;
    std::map<int, LengthwayShearSect> m_mapRight;
};

class LengthWayShear : public DataBlock {
public:
    // The plastic longitudinal shear a query asks for: that of the minimum
    // combined moment, of the dead load, of the maximum combined moment, or
    // per end the larger magnitude of the two extremes.
    enum PSHEAR_TYPE { PSHEAR_MIN_MOMENT = -1, PSHEAR_DEAD_LOAD = 0, PSHEAR_MAX_MOMENT = 1, PSHEAR_LARGER = 2 };

    static CVnDataBlock* createLengthWayShear() { return new LengthWayShear; }

    void GetDataType(CString& type) const override { type = "LengthWayShear"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The combined shear of the slab (sub-section) at both ends, the
    // maximum or the minimum; false without the element. A slab an end
    // lacks gives 0 there.
    bool FindLayerShearLoad(int element, int subSection, bool maximum, double& first, double& second) const;

    // The shear of the first zone (components and zones in order) that
    // holds the element: its left-end (left set) or right-end value.
    static bool FindElementShear(const ShearSpanZoneResult& zones, int element, bool left, double& value);

    // The longitudinal shear of an element for a load case from its
    // vertical shear, from the tendon anchor loads and from the other load
    // cases. The calculation of the longitudinal shear is not built yet:
    // each answers false with the outputs untouched.
    static bool CalcShearLengthWayShear(const CVnResultHub* hub, const CVNF_Element* element,
                                        const Vn::LoadCase& loadCase, double& first, double& second);
    static bool CalcTendonLengthWayShear(const CVnResultHub* hub, const CVNF_Element* element,
                                         const Vn::LoadCase& loadCase, double& first, double& second);
    static bool CalcOtherLoadCaseLengthWayShear(const CVnResultHub* hub, const CVNF_Element* element,
                                                const Vn::LoadCase& loadCase, double& first, double& second);

    // Element id to its shear.
    std::map<int, LengthwayShearElement> m_mapElement;
};

}  // namespace VnData
