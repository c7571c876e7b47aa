#pragma once
// The tendon results of a stage: losses and stresses of each tendon, the
// tendon effects on each element, the initial forces of the sub-sections
// and the layer shears at the nodes of each component.
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/effects/TdBeamEffect.h"
#include "resulthub/records/steel/TendonStRst.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/NodeLayerShears.h"
#include "resulthub/results/effects/_IEffectCollection.h"

namespace Vn {
struct VnComponents;
}  // namespace Vn

namespace VnData {

class ElementEffect;

// Stored as its tendons, element effects, component layer shears and
// initial forces, in that order, each map with a 64-bit count.
class StageTendonResult : public DataBlock, public _IEffectCollection {
public:
    static CVnDataBlock* createStageTendonResult() { return new StageTendonResult; }

    void GetDataType(CString& type) const override { type = "StageTendonResult"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The tendon forces at the element's two ends; false for an element
    // the block lacks.
    bool GetElementForce(unsigned int element, ForcePair& pair) const override;
    // The element's beam effect, copied or in place; false or null when the
    // block lacks it.
    bool GetElementForce(unsigned int element, TdBeamEffect& out) const;
    TdBeamEffect* GetElementForce(unsigned int element);
    // The element's tendon effect as a single effect of its end forces;
    // false for an element without a beam effect. Without forces asked for
    // the effect is zero, and true.
    bool GetEffect(bool forces, unsigned int element, ElementEffect& effect) const;
    // The initial force of a sub-section at both element ends; false, pair
    // untouched, when the block lacks it.
    bool GetSubSectInitialForce(int element, int subSection, ForcePair& pair) const;

    // The tendon's record and its curves along the tendon; false, outputs
    // untouched, for a tendon the block lacks.
    bool FindRst(int tendon, TendonStRst& out) const;
    bool GetEffectStress(int tendon, TendonStRst::Curve& out) const;
    bool GetSigmaP0(int tendon, TendonStRst::Curve& out) const;
    bool GetEffectStressEx(int tendon, double distance, double& out) const;
    bool GetSigmaP0Ex(int tendon, double distance, double& out) const;

    // The layer shear of the component's node and sub-section number (from
    // 1); 0 for a component the block lacks, which adds nothing.
    double GetLayerShear(const CString& component, int node, int subSection) const;
    // The element's own layer shear of the sub-section (from 1): the left
    // value of its sub-section force; 0 when the block lacks it.
    double GetElementLayerShear(int element, int subSection) const;
    // The element's layer shear loads of the sub-section, 0 for a side
    // without one; false, both untouched, for an element the block lacks.
    bool GetLayerShearLoad(int element, int subSection, double& left, double& right) const;

    // The element's sub-section force as an effect of N, My and Mz; false
    // when the element or its sub-section is absent.
    bool GetElementSubSectEffect(int element, int subSection, ElementEffect& out) const;

    // Building the block. The pair goes under the element and sub-section,
    // replacing an old one.
    void AddInitialForce(int element, int subSection, const ForcePair& pair);
    // Replaces the sub-section forces of an element that has a beam effect.
    void SetSubSectForce(int element, const std::vector<SectionForce>& forces);
    // Merges the other's beam effects into those of the same elements and
    // copies the others in; nothing else changes.
    void MergeAdd(const StageTendonResult& other);
    // Adds (add) or subtracts the other's tendon records, their losses alone
    // (lossesOnly) or their stresses; adding also copies the tendons only
    // the other has.
    void TendonMerge(const StageTendonResult& other, bool add, bool lossesOnly);
    // The layer shear loads of every element of the components: each
    // element's layer shear over its length, then the concentrated layer
    // shears of the component nodes spread over the transfer length.
    void CalcLayerShearLoad(const Vn::VnComponents* components);

    // The tendons, the beam effects and the initial forces as report text.
    void Print() const override;

    // Copied with the block, neither stored nor printed.
    int m_nReserved = 0;
    std::map<int, TendonStRst> m_mapTendon;
    std::map<int, TdBeamEffect> m_mapElement;
    // Element id to sub-section id to the initial force pair.
    std::map<int, std::map<int, ForcePair>> m_mapSubSectInitForce;
    // Component name to the layer shears at its nodes.
    std::map<CString, CompNodeLayerShear> m_mapLayerShears;

private:
    const TendonStRst* FindTendon(int tendon) const;
};

}  // namespace VnData
