#pragma once
// The displacement summary of a structure: for every element end the
// extremes of its six displacements over all stages, with their stages.
//
// Stored form: the left-end map, then the right-end map, each as an
// unsigned 64-bit count, then per element in ascending id: int id and the
// end's summary.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/MaxNodeDisplace.h"

namespace VnData {

class DispPair;
class StgBasicRst;

class DisplaceSummary : public DataBlock {
public:
    static CVnDataBlock* createDisplaceSummary();
    void GetDataType(CString& type) const override { type = "DisplaceSummary"; }

    // Combines the displacement into the summary of the element's end,
    // created when absent.
    void Combine(int stage, int element, bool left, const Displace& displace);
    // The pair's first displacement into the left end, its second into the right.
    void Combine(int stage, int element, const DispPair& pair);
    // Every element result of the stage, in ascending element id.
    void Combine(int stage, const StgBasicRst* results);
    // False, out unchanged, when the end's map lacks the element.
    bool Find(unsigned element, bool left, MaxNodeDisplace& out) const;

    void Write(CVnBlockFile* file) const override;
    // A damaged block fails the block file and leaves the summary as it was.
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;

    std::map<int, MaxNodeDisplace> m_mapLeft;
    std::map<int, MaxNodeDisplace> m_mapRight;
};

}  // namespace VnData
