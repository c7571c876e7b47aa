#include "resulthub/records/strengths/StageShearStrength.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void StageShearStrength::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageShearStrength::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

const ElementShearStrength* StageShearStrength::Find(unsigned element, bool xoz, bool maximum) const {
    const std::map<unsigned, ElementShearStrength>& table = (xoz ? m_mapXOZ : m_mapXOY)[maximum ? 0 : 1];
    const auto found = table.find(element);
    return found == table.end() ? nullptr : &found->second;
}

const LatticeShearStrength* StageShearStrength::Find_Lattice(const CString& lattice, bool xoz) const {
    const std::map<CString, LatticeShearStrength>& table = xoz ? m_mapLatticeXOZ : m_mapLatticeXOY;
    const auto found = table.find(lattice);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace VnData
