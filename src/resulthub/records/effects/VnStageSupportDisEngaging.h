#pragma once
// The support disengagement (uplift) check of one construction stage or of
// the operation stage, one entry per support in the check's order; a
// support id may appear twice. An empty check is still written. Its stored
// form and report belong to the support-disengagement check and are not
// built yet: writing and reading the block fail it.
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/structure/VnSupportDisEngaging.h"

namespace VnData {

class VnStageSupportDisEngaging : public DataBlock {
public:
    static CVnDataBlock* createVnStageSupportDisEngaging() { return new VnStageSupportDisEngaging; }

    void GetDataType(CString& type) const override { type = "VnStageSupportDisEngaging"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The first record of the support; false, out untouched, when none.
    bool Find(unsigned support, VnSupportDisEngaging& out) const;

    // Copied with the block, neither stored nor printed.
    int m_nReserved = 0;
    std::vector<VnSupportDisEngaging> m_vecSupport;
};

}  // namespace VnData
