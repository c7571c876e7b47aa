#pragma once
// The bar stress amplitudes of the railway fatigue checks: per element end,
// the amplitude of each bar or tendon stress point, and per envelope
// selector, the elements of the structure. The section checker and the
// serviceability checks fill them.
#include <array>
#include <map>
#include <set>

#include "resulthub/records/containers/DataBlock.h"

class CVnBlockFile;
class CVnResultHub;
class CVNF_Element;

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
    bool IsTension() const { return m_nTension == 1; }
    // The positive point ids (tendon and bar points).
    void GetTendonIDList(std::set<int>& ids) const;
    // The largest absolute stress of the points, 0 for none; the flag is
    // not used.
    double GetMaxAmplitude(int flag) const;
    // The first reserved value over the second; 0 for a divisor at zero.
    double GetScale() const;
    // One line per point in id order.
    void Print() const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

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
    // Both ends under the combination's force kind; false without a curve
    // component, code settings or combined forces.
    bool Calc(CVnResultHub* hub, const CVNF_Element* element, int forceKind, const CString& comb);
    void Print() const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    friend bool operator==(const VnStressAmplitudeElement&, const VnStressAmplitudeElement&) = default;

    VnStressAmplitudeSect m_Left;
    VnStressAmplitudeSect m_Right;
};

class VnStressAmplitudeStruct : public DataBlock {
public:
    // One map per envelope selector: map i holds selector i + 1.
    static constexpr int kSelectorCount = 12;

    static CVnDataBlock* createVnStressAmplitudeStruct() { return new VnStressAmplitudeStruct; }
    // One block per combination pair of the code's fatigue check, each
    // holding the elements whose check type lists the pair; false without
    // hub, model or code settings.
    static bool Calc(CVnResultHub* hub);

    void GetDataType(CString& type) const override { type = "VnStressAmplitudeStruct"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;

    // The range of the point's stresses over the selectors that hold the
    // element (a selector without the point counting 0), times 1.5 when
    // either extreme comes from a section in tension. False, amplitude 0,
    // when no selector has the point.
    bool GetPointAmplitude(unsigned element, bool left, int point, double& amplitude) const;
    // The largest amplitude of the end's bar and tendon points (positive
    // ids); 0 when there is none.
    double GetMaxAmplitude(unsigned element, bool left) const;
    // The two reserved values of the end's section of largest scale over the
    // selectors that hold the element (the first of equal scales); false,
    // outputs untouched, when none does.
    bool GetMaxHoopGap(unsigned element, bool left, double& first, double& second) const;

    // Element id to its amplitudes, per selector.
    std::array<std::map<int, VnStressAmplitudeElement>, kSelectorCount> m_mapElement;
};

}  // namespace VnData
