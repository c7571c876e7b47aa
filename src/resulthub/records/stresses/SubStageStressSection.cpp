#include "resulthub/records/stresses/SubStageStressSection.h"

#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

void SubStageStressSection::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void SubStageStressSection::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool SubStageStressSection::OnPreDelete(CVnResultHub* resultHub, int stage) {
    DataBlock::OnPreDelete(resultHub, stage);
    if (resultHub) resultHub->DeletePointBuffer(stage);
    return true;
}

const CVnStressPointSection* SubStageStressSection::Find(unsigned element, bool left) const {
    const StressElementSection* sections = GetAt(static_cast<int>(element));
    if (!sections) return nullptr;
    if (left || !sections->m_pRight) return sections->m_pLeft.get();
    return sections->m_pRight.get();
}

}  // namespace VnData
