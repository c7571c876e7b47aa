#pragma once
// The effects of all elements for one load case, combination or time step:
// for each element id its effects by load-type name (the empty name being
// the element's own, unnamed effect) and its adjustment combination factors.
//
// Stored form: unsigned 64-bit count, then per element in ascending id:
// unsigned 32-bit id and the classified effect.
#include <map>
#include <memory>
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/effects/ElementClassifiedEffect.h"
#include "resulthub/results/effects/_IEffectCollection.h"

namespace VnData {

class DispPair;
class Displace;
class Force;
class StgBasicRst;

class ElementResults : public DataBlock, public _IEffectCollection {
public:
    ElementResults() = default;
    // A copy owns clones of every element's record and keeps the source's
    // force flag; an assignment keeps the target's.
    ElementResults(const ElementResults& other);
    ElementResults& operator=(const ElementResults& other);
    ~ElementResults() override;

    static CVnDataBlock* createElementResults();
    void GetDataType(CString& type) const override { type = "ElementResults"; }

    void Write(CVnBlockFile* file) const override;
    // Adds the stored elements to the held ones (the store reads into a
    // fresh block); an element already held keeps its record. A damaged
    // block fails the block file and adds nothing.
    void Read(CVnBlockFile* file) override;
    bool IsDataValid() const override { return !m_mapEffects.empty(); }

    using DataBlock::Print;
    void Print() const override {}
    // The first load-type entry of every listed element the block holds.
    void Print(const std::vector<int>& elements) const override;
    // Every element with all its load-type entries.
    void Print(bool forces) const;

    void Clear();
    // Takes the record over when the id is absent; false, the record staying
    // with the caller, for a null record or a held id.
    bool InsertData(unsigned int element, ElementClassifiedEffect* record);
    // Takes the effect over under the name; a name already held keeps its
    // effect and the given one is released.
    void SetEffect(unsigned int element, ElementEffect* effect, const CString& name);
    bool GetEffect(unsigned int element, ElementEffect& out, const CString& name) const;
    const ElementEffect* GetEffect(unsigned int element, const CString& name) const;
    ElementEffect* GetEffect(unsigned int element, const CString& name);
    bool GetEffectFactor(unsigned int element, VnAdjustCombFactors& out) const;
    // The element's load-type names in name order; true when there is any.
    bool GetEffectSubItemList(unsigned int element, std::vector<CString>& names) const;

    // Row 0 of the unnamed effect's minimum matrices, left end first.
    bool GetElementForce(unsigned int element, ForcePair& pair) const override;
    // The unnamed effect read as a single state. These answer true even
    // when the element holds none, with zero values (a trace names the
    // element), which their callers rely on.
    bool GetElementForce(unsigned int element, bool left, Force& out) const;
    bool GetElementDisplace(unsigned int element, bool left, Displace& out) const;
    // The single state's displacements straight into the pair; a missing
    // element leaves the pair as it was. Always true.
    virtual bool GetElementDisplace(unsigned int element, DispPair& pair) const;

    // This block becomes this + factor × other, element by element and name
    // by name; the own adjustment factors stay.
    void Merge(const ElementResults& other, double factor);
    // Envelopes the other's unnamed effects into the own ones; an empty
    // block becomes a copy of the other's effects. Elements only the other
    // holds are not added.
    void Envelop(const ElementResults& other);
    // Rebuilds the block from a stage's element results: a single effect of
    // each element's end forces or end displacements.
    void From(const StgBasicRst& results, bool forces);
    // Stores in target, for every element with an unnamed effect, the state
    // of row (the governing component from 0) of its maximum or minimum
    // matrices as a single effect. Elements the target holds keep theirs.
    void GetAsSingleEffect(int row, bool maximum, ElementResults& target) const;

    const std::map<unsigned int, std::unique_ptr<ElementClassifiedEffect>>& Elements() const { return m_mapEffects; }

    // True: the effects are element forces; false: displacements. Not stored.
    bool m_bForce = true;

private:
    void CopyElements(const ElementResults& other);
    // The unnamed effect read as a single state; false when there is none.
    bool GetSingleState(unsigned int element, ElementSimpleEffect& state) const;

    // Never holds a null record.
    std::map<unsigned int, std::unique_ptr<ElementClassifiedEffect>> m_mapEffects;
};

}  // namespace VnData
