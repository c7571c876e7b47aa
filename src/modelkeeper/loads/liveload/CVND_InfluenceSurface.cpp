// The stored form and the comparison of an influence surface.
#include "modelkeeper/loads/liveload/CVND_InfluenceSurface.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int InfluenceSurfaceVersion = 4;
constexpr double InfluenceSurfaceTolerance = 1e-6;

bool SurfaceSame(double a, double b) { return IsSameDouble(a, b, InfluenceSurfaceTolerance); }

}  // namespace

void CVND_InfluenceSurface::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, InfluenceSurfaceVersion);
    if (!ar.IsStoring() && version < 1) ThrowUnknownVersion(ar);
    if (ar.IsStoring()) {
        ar << m_strName;
    } else {
        ar >> m_strName;
    }
    ArchiveSerializeVector(ar, m_DeckElement);
    if (version == 1) {
        // The earlier road line has no use any more: it is read past.
        CVND_SurfRoadLineObject earlier;
        earlier.Serialize(ar);
    } else {
        m_RoadLine.Serialize(ar);
    }
    ArchiveSerializeVector(ar, m_vecPointObject);
    if (ar.IsStoring()) {
        ar << m_strText1 << m_strText2 << m_dValue1 << m_dValue2 << m_dValue3 << m_dValue4;
    } else {
        ar >> m_strText1 >> m_strText2 >> m_dValue1 >> m_dValue2 >> m_dValue3 >> m_dValue4;
    }
    ArchiveSerializeVector(ar, m_vecLineObject);
    if (ar.IsStoring()) {
        ar << m_dValue5 << static_cast<int>(m_nID) << m_dFactor1 << m_dFactor2;
        return;
    }
    int id = 0;
    ar >> m_dValue5 >> id;
    m_nID = static_cast<unsigned>(id);
    if (version > 2) ar >> m_dFactor1;
    if (version > 3) ar >> m_dFactor2;
}

bool CVND_InfluenceSurface::IsDataSame(const CVND_InfluenceSurface& other) const {
    return m_strName == other.m_strName && IsDataSameVector(m_DeckElement, other.m_DeckElement) &&
           m_RoadLine.IsDataSame(other.m_RoadLine) && IsDataSameVector(m_vecPointObject, other.m_vecPointObject) &&
           m_strText1 == other.m_strText1 && m_strText2 == other.m_strText2 &&
           SurfaceSame(m_dValue1, other.m_dValue1) && SurfaceSame(m_dValue2, other.m_dValue2) &&
           SurfaceSame(m_dValue3, other.m_dValue3) && SurfaceSame(m_dValue4, other.m_dValue4) &&
           IsDataSameVector(m_vecLineObject, other.m_vecLineObject) && SurfaceSame(m_dValue5, other.m_dValue5) &&
           SurfaceSame(m_dFactor1, other.m_dFactor1) && SurfaceSame(m_dFactor2, other.m_dFactor2);
}
