#include "modelkeeper/fem/model/NameIDStruc.h"

#include "curveworks/archive/VnDigestFile.h"
#include "platform/afx/CArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

void NameIDStruc::Serialize(CArchive& ar) {
    int version = 1;
    // A reference by name finds its id on first use: a digest compares the
    // name alone then.
    if (VnDigestFile::IsDigesting(ar)) {
        ar << version << m_strName << (m_strName.IsEmpty() ? m_nID : kNoID);
    } else if (ar.IsStoring()) {
        ar << version << m_strName << m_nID;
    } else {
        version = SerializeVersion(ar, version);
        ar >> m_strName >> m_nID;
    }
}
