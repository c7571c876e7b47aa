#pragma once
// The calculation-item block of a model, stored at "验算项" / "模型": one
// stage item per stage type, which the post-processor asks for the
// combinations to compute and whether for forces or displacements.
#include <vector>

#include "resulthub/calcitems/VnCalcStageItem.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class VnCalcModelItem : public DataBlock {
public:
    VnCalcModelItem() = default;

    void Write(CVnBlockFile* file) const override;
    // A block that cannot be read whole fails and leaves the stage items as
    // they were.
    void Read(CVnBlockFile* file) override;
    void GetDataType(CString& type) const override { type = "VnCalcModelItem"; }
    using DataBlock::Print;
    void Print() const override;

    // The combination items of the stage items of that stage type, for the
    // component type (empty: all); whether there are any.
    bool GetCombList(const CCodeSettings& settings, Vn::STAGE_TYPE stage, std::vector<Vn::VnCombItem>& out,
                     const CString& componentType) const;
    // Whether some stage item of stageType computes the combination for
    // forces (force set) or displacements.
    bool IsCombItem(const CCodeSettings& settings, Vn::STAGE_TYPE stageType, const CString& componentType, bool force,
                    Vn::STAGE_TYPE itemStage, const CString& comb) const;

    static CVnDataBlock* createVnCalcModelItem() { return new VnCalcModelItem; }

    std::vector<VnCalcStageItem> m_vecStageItem;
};

}  // namespace VnData
