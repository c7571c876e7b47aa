#pragma once
// The longitudinal (interface) shear between a girder and its concrete deck
// slabs at both ends of every element of a stage.
//
// Its stored form is not built yet: writing and reading fail the block.
#include <array>
#include <map>

#include "resulthub/records/DataBlock.h"

namespace VnData {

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

    // Element id to its shear.
    std::map<int, LengthwayShearElement> m_mapElement;
};

}  // namespace VnData
