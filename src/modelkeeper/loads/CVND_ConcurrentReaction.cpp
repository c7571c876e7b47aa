#include "modelkeeper/loads/CVND_ConcurrentReaction.h"

#include "modelkeeper/component/base/VnArchiveLists.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kConcurrentReactionVersion = 2;

void ConcurrentReactionIds(CArchive& ar, std::vector<unsigned>& ids) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(ids.size());
        for (unsigned id : ids) ar << id;
        return;
    }
    std::vector<unsigned> read(static_cast<size_t>(ReadStoredCount(ar)));
    for (unsigned& id : read) ar >> id;
    ids = std::move(read);
}

}  // namespace

void CVND_ConcurrentReaction::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kConcurrentReactionVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    if (ar.IsStoring()) {
        ar << m_strName;
    } else {
        ar >> m_strName;
    }
    SerializeTextList(ar, m_vecSupportName);
    if (version < 2) return;
    SerializeTextList(ar, m_vecElasticLinkName);
    ConcurrentReactionIds(ar, m_vecSupportID);
    ConcurrentReactionIds(ar, m_vecElasticLinkID);
}

bool CVND_ConcurrentReaction::IsDataSame(const CVND_ConcurrentReaction& other) const {
    return m_strName == other.m_strName && m_vecSupportName == other.m_vecSupportName &&
           m_vecElasticLinkName == other.m_vecElasticLinkName && m_vecSupportID == other.m_vecSupportID &&
           m_vecElasticLinkID == other.m_vecElasticLinkID;
}
