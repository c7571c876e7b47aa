#pragma once
// The normal strengths of all elements and lattice sections of one stage.
// A combination case carries a code 1 to 12 that selects slot code - 1 of
// each of the two groups of twelve maps. Stored as, for each code in turn,
// its element map and then its lattice map.
#include <array>
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/strengths/LatticeStrength.h"
#include "resulthub/records/strengths/NormalStrength.h"

class CVNF_Element;
class CVnResultHub;

namespace Vn {
enum STAGE_TYPE : int;
}

namespace VnData {

class StageNormalStrength : public DataBlock {
public:
    static constexpr int kSlots = 12;
    // What the elements of one component share; see NormalStrengthCalc.h.
    struct SerialCalcOption;

    static CVnDataBlock* createStageNormalStrength() { return new StageNormalStrength; }

    void GetDataType(CString& type) const override { type = "StageNormalStrength"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    // The block has no report of its own.
    void Print() const override {}

    // The element map of a slot 0 to 11; null outside.
    const std::map<unsigned, ElementNormalStrength>* GetElementStrength(int slot) const;
    std::map<unsigned, ElementNormalStrength>* GetElementStrength(int slot);
    // The lattice map of a combination code 1 to 12; null outside.
    const std::map<CString, LatticeStrength>* GetLatticeStrength(int code) const;
    std::map<CString, LatticeStrength>* GetLatticeStrength(int code);
    // Copies the element's record of a slot 0 to 11; false outside.
    bool Find(int slot, unsigned element, ElementNormalStrength& out) const;
    // Copies the member's record of the lattice for a combination code 1 to 12.
    bool FindLattice(const CString& lattice, int code, unsigned member, NormalStrength& out) const;
    // "lattice_code_section" for every lattice section of every code, by
    // code, lattice name and section number; the list is replaced.
    void GetLatticeSectionList(std::vector<CString>& out) const;
    // Writes the block at the combination's normal-strength path of the stage.
    void Save(CVnResultHub* hub, const CString& comb, const CString& stageWord, int stage) const;

    // The blocks of the combinations of a stage, each saved when some
    // element of the combination got a record.
    static void CalcNormalStrength_Stage(CVnResultHub* hub, Vn::STAGE_TYPE stageType, int stage,
                                         const std::vector<CString>& combs);
    // Fills the block with the combination's records; true when any was
    // stored. False without post-processor, model or design code.
    bool Calc(Vn::STAGE_TYPE stageType, const CString& comb, CVnResultHub* hub, int strengthType, unsigned stage);
    // Every governing effect of the element; true when a record was stored.
    bool CalcElementStrength(const CVNF_Element* element, const SerialCalcOption& option, bool locked);
    // The same for one effect (slot 1 to 12) of the element's.
    bool CalcElementEffectStrength(const CVNF_Element* element, const SerialCalcOption& option, bool locked,
                                   int effect);
    // One block per pushover combination and strength push case of the
    // earthquake stage, with both ends of every element the case installs.
    static void CalcPushoverNStrength(CVnResultHub* hub, int quakeStage);

    std::array<std::map<unsigned, ElementNormalStrength>, kSlots> m_mapElement;
    std::array<std::map<CString, LatticeStrength>, kSlots> m_mapLattice;
};

}  // namespace VnData
