#pragma once
// The crack widths of all elements of one stage under one short-term and
// long-term combination pair, per envelope force index ("MAX_N", "MIN_N",
// "MAX_FY", ... "MIN_MZ"): map i holds index i + 1, each by element id. The
// check fills the six governing kinds; all twelve are stored.
#include <array>
#include <map>

#include "resulthub/records/strengths/Crack.h"
#include "resulthub/records/containers/DataBlock.h"

class CVnResultHub;

namespace VnData {

class StageCrack : public DataBlock {
public:
    static CVnDataBlock* createStageCrack() { return new StageCrack; }

    void GetDataType(CString& type) const override { type = "StageCrack"; }
    // Per slot a 64-bit count, then per element its id and its pair.
    // Reading replaces the entries of the ids it reads.
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;

    // Some slot holds an element.
    bool IsValid() const;
    // Copies the element's pair of a slot 0 to 11 with the slot as the
    // governing slot of every edge; false outside or for an absent element.
    bool Find(int slot, unsigned element, CrackPair& out) const;

    // Writes the block at the crack width path of the stage word and the
    // short-term combination.
    void Save(CVnResultHub* hub, const CString& stage, const CString& comb, unsigned stageNo) const;
    // The operation stage's check: one block per short-term and long-term
    // combination pair that the code attaches to the crack width check.
    // False without a post-processor, model or code settings.
    static bool Calc(CVnResultHub* hub);

    std::array<std::map<int, CrackPair>, 12> m_mapCrack;
};

}  // namespace VnData
