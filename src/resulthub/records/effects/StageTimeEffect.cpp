#include "resulthub/records/effects/StageTimeEffect.h"

#include <cstdint>

#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

void StageTimeEffect::Write(CVnBlockFile* file) const {
    file->WriteData(m_nStage);
    m_ElementResults.Write(file);
    m_NodeResults.Write(file);
    file->WriteData(static_cast<unsigned long long>(m_mapGroupElement.size()));
    for (const auto& [name, results] : m_mapGroupElement) {
        file->WriteData(name);
        results.Write(file);
    }
}

// A damaged part fails the block file; the parts after it are not read.
void StageTimeEffect::Read(CVnBlockFile* file) {
    if (!file->ReadData(m_nStage)) return;
    m_ElementResults.Read(file);
    if (!file->IsFailed()) m_NodeResults.Read(file);
    unsigned long long count = 0;
    if (file->IsFailed() || !file->ReadData(count)) return;
    for (unsigned long long i = 0; i < count; ++i) {
        CString name;
        if (!file->ReadData(name)) return;
        ElementResults results;
        results.Read(file);
        if (file->IsFailed()) return;
        m_mapGroupElement[name] = results;
    }
}

}  // namespace VnData
