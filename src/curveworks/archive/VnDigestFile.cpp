#include "curveworks/archive/VnDigestFile.h"

#include "platform/afx/CArchive.h"

void VnDigestFile::Write(const void* lpBuf, UINT nCount) {
    const auto* bytes = static_cast<const unsigned char*>(lpBuf);
    for (UINT i = 0; i < nCount; ++i) {
        m_nDigest ^= bytes[i];
        m_nDigest *= kPrime;
    }
    m_nLength += nCount;
}

bool VnDigestFile::IsDigesting(const CArchive& ar) {
    return ar.IsStoring() && dynamic_cast<const VnDigestFile*>(ar.GetFile()) != nullptr;
}
