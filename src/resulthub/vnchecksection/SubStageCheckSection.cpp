#include "resulthub/vnchecksection/SubStageCheckSection.h"

#include "resulthub/records/UnbuiltForm.h"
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

void SubStageCheckSection::Clear() {
    m_mapElement.clear();
    m_mapLattice.clear();
    m_mapAnchor.clear();
}

}  // namespace VnData
