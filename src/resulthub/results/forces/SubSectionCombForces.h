#pragma once
// The result block of one combination's sub-section effects for every
// element, by element id. Owns its records; a copy owns copies.
//
// Stored form: an unsigned 64-bit count, then per element in id order the
// id (unsigned 32-bit) and its record.
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/SubSectionCombForce.h"

namespace VnData {

class SubSectionCombForces : public DataBlock {
public:
    ~SubSectionCombForces() override { m_mapElement.Clear(); }

    void Write(CVnBlockFile* file) const override { m_mapElement.Write(file); }
    void Read(CVnBlockFile* file) override { m_mapElement.Read(file); }
    void GetDataType(CString& type) const override { type = "SubSectionCombForces"; }
    using DataBlock::Print;
    void Print() const override;

    static CVnDataBlock* createSubSectionCombForces();

    // The element's record answers; false, out untouched, when it is absent.
    bool GetForce(int element, int subSection, bool maximum, int component, ForcePair& out) const;

    OwnedRecordMap<unsigned, SubSectionCombForce> m_mapElement;
};

}  // namespace VnData
