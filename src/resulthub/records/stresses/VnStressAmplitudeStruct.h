#pragma once
// The bar stress amplitudes of the railway fatigue checks: per element end,
// the amplitude of each bar or tendon stress point, and per envelope
// selector, the elements of the structure. The section checker and the
// serviceability checks fill them; their stored form is not built yet, so
// writing and reading the block fail it.
#include <array>
#include <map>

#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class VnStressAmplitudeSect {
public:
    // The stress of the point stored under the id or its negative (the
    // first in id order); false, stress 0, when there is none.
    bool GetAmplitude(int point, double& stress) const;
    // Sets the range of the point key (positive for tendon points),
    // replacing one stored before.
    void Add(int key, double range) { m_mapAmplitude[key] = range; }
    void SetTensionFlag(int tension) { m_nTension = tension; }

    friend bool operator==(const VnStressAmplitudeSect&, const VnStressAmplitudeSect&) = default;

    // Kept and stored with the record; no check of this system fills them.
    double m_dFirst = 0.0;
    double m_dSecond = 0.0;
    // Amplitude by stress point id; the id is negated for points whose kind
    // is not 1.
    std::map<int, double> m_mapAmplitude;
    // 1 when the section is in tension.
    int m_nTension = 0;
};

class VnStressAmplitudeElement {
public:
    friend bool operator==(const VnStressAmplitudeElement&, const VnStressAmplitudeElement&) = default;

    VnStressAmplitudeSect m_Left;
    VnStressAmplitudeSect m_Right;
};

class VnStressAmplitudeStruct : public DataBlock {
public:
    // One map per envelope selector: map i holds selector i + 1.
    static constexpr int kSelectorCount = 12;

    static CVnDataBlock* createVnStressAmplitudeStruct() { return new VnStressAmplitudeStruct; }

    void GetDataType(CString& type) const override { type = "VnStressAmplitudeStruct"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The range of the point's stresses over the selectors that hold the
    // element (a selector without the point counting 0), times 1.5 when
    // either extreme comes from a section in tension. False, amplitude 0,
    // when no selector has the point.
    bool GetPointAmplitude(unsigned element, bool left, int point, double& amplitude) const;
    // The largest amplitude of the end's bar and tendon points (positive
    // ids); 0 when there is none.
    double GetMaxAmplitude(unsigned element, bool left) const;

    // Element id to its amplitudes, per selector.
    std::array<std::map<int, VnStressAmplitudeElement>, kSelectorCount> m_mapElement;
};

}  // namespace VnData
