#pragma once
// The elastic stresses of every element for one load case, by element id.
// Stored as a 64-bit element count and, in ascending id, each id and its
// element record.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/containers/VnResultMap.h"
#include "resulthub/vnelasticstress/VnElementElasticSingleStress.h"

#include <vector>

class CMechanicsResult;
class CVNM_SynModel;
class CVnResultHub;
struct _CompFemModel;

namespace Vn {
struct LoadCase;
}

namespace VnData {

class ElementTendonStress;
class StructAssistStressAll;

class VnStructElasticSingleStress : public DataBlock, public VnResultMap<VnElementElasticSingleStress> {
public:
    VnStructElasticSingleStress() { SetAttribute(2); }

    static CVnDataBlock* createVnStructElasticSingleStress() { return new VnStructElasticSingleStress; }
    // A stage's block holds every element's points: freed one element at a
    // time, the last block of a sequence kept a core busy while the others
    // waited.
    ~VnStructElasticSingleStress() override;

    void GetDataType(CString& type) const override { type = "VnStructElasticSingleStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print(const std::vector<int>&) const override {}
    void Print() const override;
    void OnDraw(const CString&) override {}
    // A block without elements is never written.
    bool IsDataValid() const override { return IsValid(); }

    // The stresses of the load case in every element of the components that
    // take elastic stresses: the accumulated records into this block, the
    // increments into increment, their assist stresses into the two
    // collectors (either may be null). False without model, post-processor,
    // increment block or design-code settings, or when no element got a
    // stress. A component's elements run in the hub's parallel groups and
    // are gathered in their order: the blocks and what each element prints
    // are those of one element after another.
    bool CalcData_Single(CVNM_SynModel* model, CVnResultHub* hub, const Vn::LoadCase& loadCase,
                         bool excludeTendons, const std::map<CString, _CompFemModel>& components,
                         VnStructElasticSingleStress* increment, StructAssistStressAll* incrementAssist,
                         StructAssistStressAll* accumulateAssist);
    // Each element of other adds into the element of its id here, or is
    // copied in when absent.
    void Add(const VnStructElasticSingleStress& other);
    // The element ids in ascending order; the list is replaced.
    void GetElementIDList(std::vector<unsigned>& out) const;

    // Null when the element is absent.
    const VnElementElasticSingleStress* FindElementStress(unsigned element) const;
    // The point record of the end, null when absent; an element that exists
    // sets impactFactor to its factor of that end, found point or not.
    const VnPointElasticSingleStress* FindPointStress(unsigned element, int pointId, bool left,
                                                      double& impactFactor) const;
    // The element's governing point of the sub-section; (null, 0) for an
    // absent element.
    std::pair<const VnPointElasticSingleStress*, int> FindMaxMin(unsigned element, int subSection, bool left,
                                                                  bool sigma, bool max,
                                                                  const CVnStressPointSection* section) const;
    // Appends, element by element in ascending id, the stresses of the
    // named tendon where it stresses the element. The reader, the flag and
    // the stage are not needed by the single-case records.
    void ExtractTendonStress(const CMechanicsResult* reader, const CString& tendonName, bool withImpact, bool flag,
                             int stage, std::vector<ElementTendonStress>& out) const;
};

}  // namespace VnData
