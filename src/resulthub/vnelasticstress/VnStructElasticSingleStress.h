#pragma once
// The elastic stresses of every element for one load case, by element id.
//
// Its stored form is not built yet: writing and reading fail the block.
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/containers/VnResultMap.h"
#include "resulthub/vnelasticstress/VnElementElasticSingleStress.h"

#include <vector>

class CMechanicsResult;

namespace VnData {

class ElementTendonStress;

class VnStructElasticSingleStress : public DataBlock, public VnResultMap<VnElementElasticSingleStress> {
public:
    VnStructElasticSingleStress() { SetAttribute(2); }

    static CVnDataBlock* createVnStructElasticSingleStress() { return new VnStructElasticSingleStress; }

    void GetDataType(CString& type) const override { type = "VnStructElasticSingleStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // A block without elements is never written.
    bool IsDataValid() const override { return IsValid(); }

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
