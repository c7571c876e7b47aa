#pragma once
// The crack widths of all elements of one stage, per envelope force index
// ("MAX_N", "MIN_N", "MAX_FY", ... "MIN_MZ"): map i holds index i, each by
// element id. Its stored form belongs to the crack check and is not built
// yet: writing or reading it fails the block.
#include <array>
#include <map>

#include "resulthub/records/strengths/Crack.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class StageCrack : public DataBlock {
public:
    static CVnDataBlock* createStageCrack() { return new StageCrack; }

    void GetDataType(CString& type) const override { type = "StageCrack"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // Copies the element's pair of a slot 0 to 11 with the slot as the
    // governing slot of every edge; false outside or for an absent element.
    bool Find(int slot, unsigned element, CrackPair& out) const;

    std::array<std::map<int, CrackPair>, 12> m_mapCrack;
};

}  // namespace VnData
