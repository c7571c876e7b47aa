#include "resulthub/vnchecksection/SubStageCheckSection.h"

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

SubStageCheckSection::~SubStageCheckSection() { Clear(); }

void SubStageCheckSection::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void SubStageCheckSection::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

// The buffer slot of the current check-section block is cleared too, so that
// no slot keeps the block once the store deletes it.
bool SubStageCheckSection::OnPreDelete(CVnResultHub* resultHub, int stage) {
    DataBlock::OnPreDelete(resultHub, stage);
    if (resultHub) resultHub->DeleteSectionBuffer(stage);
    return true;
}

const CVnCheckSection* SubStageCheckSection::Find(unsigned element, bool left, const CVNM_SynModel* model,
                                                  bool ordinary) const {
    const auto& table = ordinary ? m_mapElement : m_mapAnchor;
    const auto found = table.find(element);
    if (found == table.end() || !found->second) return nullptr;
    const CVnCheckSection& section = found->second->Get(left);
    if (model) section.SetMaterialTable(&model->m_Material);
    return &section;
}

const CVnCheckSection* SubStageCheckSection::FindLattice(const CString& lattice, int member) const {
    const auto found = m_mapLattice.find(lattice);
    return found == m_mapLattice.end() ? nullptr : found->second.Find(member);
}

void SubStageCheckSection::Clear() {
    m_mapElement.clear();
    m_mapLattice.clear();
    m_mapAnchor.clear();
}

}  // namespace VnData
