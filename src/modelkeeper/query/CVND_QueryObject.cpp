#include "modelkeeper/query/CVND_QueryObject.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "platform/afx/CArchive.h"

void CVND_QueryObject::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << 1 << static_cast<int>(m_vecPane.size());
    } else {
        int version = 0;
        ar >> version;
        m_vecPane.resize(static_cast<size_t>(ReadStoredCount(ar)));
    }
    for (CVND_QueryPane& pane : m_vecPane) pane.Serialize(ar);
}
