#pragma once
// The result block of one combination's effects at the check sections of
// every lattice component, by component name. Owns its records; a copy owns
// copies.
//
// Stored form: an unsigned 64-bit count, then per component in name order
// its name and its record.
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/LatticeSectionCombForce.h"

namespace VnData {

class LatticeSectionCombForces : public DataBlock {
public:
    void Write(CVnBlockFile* file) const override { m_mapComponent.Write(file); }
    void Read(CVnBlockFile* file) override { m_mapComponent.Read(file); }
    void GetDataType(CString& type) const override { type = "LatticeSectionCombForces"; }
    using DataBlock::Print;
    void Print() const override;

    static CVnDataBlock* createLatticeSectionCombForces();

    // The named component's record answers; false when it is absent.
    bool GetForce(const CString& component, int section, bool maximum, int index, Force& out,
                  const CString& item = CString()) const;
    bool GetForceTypeList(const CString& component, int section, bool maximum, int index,
                          std::vector<CString>& names) const;

    OwnedRecordMap<CString, LatticeSectionCombForce> m_mapComponent;
};

}  // namespace VnData
