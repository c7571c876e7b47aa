#pragma once
// The shear strengths of all elements, lattice members and components of
// one stage: per plane, the results under the maximum and under the
// minimum shear by element id; the lattice results of both planes; the
// inclined-crack search per component. Its stored form belongs to the
// strength check and is not built yet: writing or reading it fails the
// block.
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/strengths/LatticeShearStrength.h"
#include "resulthub/records/strengths/ShearStrength.h"

namespace VnData {

class StageShearStrength : public DataBlock {
public:
    static CVnDataBlock* createStageShearStrength() { return new StageShearStrength; }

    void GetDataType(CString& type) const override { type = "StageShearStrength"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The element's record in the table of the plane (XOZ or XOY) and the
    // extreme (maximum or minimum shear); null when absent.
    const ElementShearStrength* Find(unsigned element, bool xoz, bool maximum) const;
    // The lattice's strengths in the XOZ or the XOY table; null when absent.
    const LatticeShearStrength* Find_Lattice(const CString& lattice, bool xoz) const;

    // Maximum shear, then minimum shear.
    std::map<unsigned, ElementShearStrength> m_mapXOZ[2];
    std::map<unsigned, ElementShearStrength> m_mapXOY[2];
    // XOZ by lattice component name, XOY by lattice section name.
    std::map<CString, LatticeShearStrength> m_mapLatticeXOZ;
    std::map<CString, LatticeShearStrength> m_mapLatticeXOY;
    std::map<CString, CheckPointShearStrengths> m_mapComponent;
    // Kept in memory only.
    bool m_bTransient = false;
};

}  // namespace VnData
