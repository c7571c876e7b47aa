#pragma once
// The principal stresses of every element for one load combination, by the
// element's finite-element id.
//
// Its stored form is not built yet: writing and reading fail the block.
#include <map>

#include "resulthub/mainstress/VnElementMainStress.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class VnStructElasticMainStress : public DataBlock {
public:
    static CVnDataBlock* createVnStructElasticMainStress() { return new VnStructElasticMainStress; }

    void GetDataType(CString& type) const override { type = "VnStructElasticMainStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    std::map<unsigned int, VnElementMainStress> m_mapElement;
};

}  // namespace VnData
