#pragma once
// The support disengagement (uplift) check of one construction stage or of
// the operation stage, one entry per support in the check's order. An empty
// check is still written.
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/structure/VnSupportDisEngaging.h"

class CVnResultHub;

namespace VnData {

class VnStageSupportDisEngaging : public DataBlock {
public:
    static CVnDataBlock* createVnStageSupportDisEngaging() { return new VnStageSupportDisEngaging; }

    void GetDataType(CString& type) const override { type = "VnStageSupportDisEngaging"; }
    // The records in order.
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void Print() const override;

    // The first record of the support; false, out untouched, when none.
    bool Find(unsigned support, VnSupportDisEngaging& out) const;

    // The check of construction stage `stage`, and of the operation stage:
    // every support node of the stage model and every simulated support,
    // each once, under the first combination pair of the code's uplift
    // rows, stored at the stage's disengagement path. A support whose
    // combined reactions cannot be read is left out, with one warning per
    // stage naming those supports. Without model, code settings, pair or
    // stage model nothing is written.
    static void CalcSupportDisEngaging_Cons(CVnResultHub* hub, int stage);
    static void CalcSupportDisEngaging_Opera(CVnResultHub* hub);

    // Copied with the block, neither stored nor printed.
    int m_nReserved = 0;
    std::vector<VnSupportDisEngaging> m_vecSupport;
};

}  // namespace VnData
