#pragma once
// The basic analysis results of one load case in one analysis stage: every
// element's end forces and displacements with its sub-section forces and
// layer shear loads, the results of the support elements, the reactions at
// the supported nodes and the layer shears at the nodes of every component.
//
// Stored form: an int the solver sets (carried, never read here), then the
// element, support and reaction maps (each an unsigned 64-bit count, then
// int key and record per entry in ascending key) and the layer shears
// (unsigned 64-bit count, then component name and record in name order).
// The warping effects held with the block are not stored.
#include <map>
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/effects/VnWrapStageEffect.h"
#include "resulthub/results/effects/EleRst.h"
#include "resulthub/results/forces/NodeLayerShears.h"
#include "resulthub/results/forces/ReactionRst.h"
#include "resulthub/results/forces/SupportRst.h"
#include "resulthub/results/effects/_IEffectCollection.h"

namespace Vn {
struct VnComponents;
}

namespace VnData {

class Displace;
class ElementEffect;
class Force;

class StgBasicRst : public DataBlock, public _IEffectCollection {
public:
    StgBasicRst() = default;
    StgBasicRst(const StgBasicRst&) = default;
    StgBasicRst(StgBasicRst&&) = default;
    StgBasicRst& operator=(const StgBasicRst&) = default;
    StgBasicRst& operator=(StgBasicRst&&) = default;
    ~StgBasicRst() override;

    static CVnDataBlock* createStgBasicRst();
    void GetDataType(CString& type) const override { type = "StgBasicRst"; }

    void Write(CVnBlockFile* file) const override;
    // A damaged block fails the block file and leaves the block as it was.
    void Read(CVnBlockFile* file) override;
    // An empty stage is still a result.
    bool IsDataValid() const override { return true; }
    bool IsEmpty() const { return m_mapElements.empty(); }

    bool GetElementResult(int element, EleRst& out) const;
    // False when the element is absent.
    bool UpdateElementSubEffect(int element, const std::vector<SectionForce>& subForces);
    // The element's end forces; for a support element its force at both
    // ends. False when neither holds the id.
    bool GetElementForce(unsigned int element, ForcePair& pair) const override;
    bool GetElementDisplace(int element, DispPair& pair) const;
    // A single effect of the end forces (forces true) or end displacements.
    bool GetElementEffect(int element, bool forces, ElementEffect& effect) const;
    // A single effect of N, My and Mz of the element's sub-section of that
    // id; false when the element or the sub-section is absent.
    bool GetElementSubSectEffect(int element, int subSection, ElementEffect& effect) const;

    bool GetNodeForce(int node, Force& out) const;
    bool GetNodeDisplace(int node, Displace& out) const;
    bool GetNodeEffect(int node, ReactionRst& out) const;
    // The node id of every reaction, in ascending node id.
    void GetSupportList(std::vector<unsigned int>& nodes) const;

    // The layer shear of the component's node and sub-section number (from
    // 1); 0 when the component is absent.
    double GetLayerShear(const CString& component, int node, int subSection) const;
    // The left-end layer shear of the element's sub-section number s; 0
    // when there is none.
    double GetElementLayerShear(int element, int subSection) const;
    // The element's shear loads of sub-section number s at both ends, 0 for
    // a sub-section without load; false when the element is absent.
    bool GetLayerShearLoad(int element, int subSection, double& left, double& right) const;
    // The layer shear loads of the components' elements: the uniform part
    // of each element's own layer shear plus the concentrated layer shears
    // at the components' nodes spread over their transfer lengths.
    void CalcLayerShearLoad(const Vn::VnComponents& components);

    // Every element, support and reaction value becomes its magnitude.
    void Abs();
    // Adds the records both hold; an empty map takes a copy of the other's.
    StgBasicRst& operator+=(const StgBasicRst& other);
    // Subtracts the records both hold.
    StgBasicRst& operator-=(const StgBasicRst& other);

    using DataBlock::Print;
    // Every element's force report, then its displacement report.
    void Print() const override;
    void Print(const std::vector<int>& elements) const override;

    int m_nSolverInfo = 0;
    std::map<int, EleRst> m_mapElements;
    std::map<int, SupportRst> m_mapSupports;
    std::map<int, ReactionRst> m_mapReactions;
    std::map<CString, CompNodeLayerShear> m_mapLayerShears;
    VnWrapStageEffect m_WrapEffect;
};

}  // namespace VnData
