#include "resulthub/records/containers/ResultFlags.h"

#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

void ResultFlags::Write(CVnBlockFile* file) const { m_flag.Write(file); }

void ResultFlags::Read(CVnBlockFile* file) {
    if (!m_flag.Read(file)) file->MarkFailed();
}

void ResultFlags::Print() const { m_flag.Print(); }

}  // namespace VnData
