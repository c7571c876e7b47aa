#include "resulthub/records/stresses/SubStageStressSection.h"

#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

void SubStageStressSection::Write(CVnBlockFile* file) const { VnResultArray<StressElementSection>::Write(file); }

void SubStageStressSection::Read(CVnBlockFile* file) { VnResultArray<StressElementSection>::Read(file); }

bool SubStageStressSection::OnPreDelete(CVnResultHub* resultHub, int stage) {
    DataBlock::OnPreDelete(resultHub, stage);
    if (resultHub) resultHub->DeletePointBuffer(stage);
    return true;
}

const CVnStressPointSection* SubStageStressSection::Find(unsigned element, bool left) const {
    const StressElementSection* sections = GetAt(static_cast<int>(element));
    return sections ? sections->GetElementSection(left) : nullptr;
}

}  // namespace VnData
