#pragma once
// The result block of the lattice components' forces for one load case, by
// component name, with live-load envelopes for a live-load case.
//
// Stored form: an unsigned 64-bit count, then per component in name order
// its name and its forces.
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/LatticeSectForce.h"

namespace VnData {

class LatticeStructForce : public DataBlock {
public:
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void GetDataType(CString& type) const override { type = "LatticeStructForce"; }
    using DataBlock::Print;
    void Print() const override;

    static CVnDataBlock* createLatticeStructForce();

    bool IsValid() const { return !m_mapComponent.empty(); }
    // Whether any component holds a live-load envelope.
    bool IsLiveLoadResult() const;
    // The named component answers; false when it is absent.
    bool Find(const CString& component, int section, Force& out) const;
    bool FindLiveLoadEffect(const CString& component, int section, int envelope, Force& out) const;

    std::map<CString, LatticeCompForce> m_mapComponent;
};

}  // namespace VnData
