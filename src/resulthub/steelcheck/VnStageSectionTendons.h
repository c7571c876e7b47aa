#pragma once
// The vertical-tendon layout of one stage: per element the section tendons
// of its left and its right side. Its stored form belongs to the vertical
// prestress check and is not built yet: writing or reading it fails the
// block.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/steelcheck/VnSectionTendon.h"

namespace VnData {

class VnStageSectionTendons : public DataBlock {
public:
    static CVnDataBlock* createVnStageSectionTendons() { return new VnStageSectionTendons; }

    void GetDataType(CString& type) const override { type = "VnStageSectionTendons"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // Null when the element has no layout.
    const VnElementSectTendon* Find(unsigned element) const;

    std::map<unsigned, VnElementSectTendon> m_mapElement;
};

}  // namespace VnData
