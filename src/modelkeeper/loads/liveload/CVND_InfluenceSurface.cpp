// The stored form and the comparison of an influence surface.
#include "modelkeeper/loads/liveload/CVND_InfluenceSurface.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int InfluenceSurfaceVersion = 4;
constexpr double InfluenceSurfaceTolerance = 1e-6;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kCompare;

// The archive's fields before the road line, whose place a surface of
// version 1 gives to the earlier road line.
const auto& SurfaceHeadFields() {
    using Surface = CVND_InfluenceSurface;
    static const auto table = Fields(Field("m_strName", &Surface::m_strName),
                                     Field("m_DeckElement", &Surface::m_DeckElement).StoredAs<ArchivedLoadList>());
    return table;
}

// The rest, from the road line on, the factors added by versions 3 and 4.
// The id is archived as an int and not compared; the lists are archived
// in place, as the load records' lists are.
const auto& SurfaceFields() {
    using Surface = CVND_InfluenceSurface;
    static const auto table = Fields(
        Field("m_RoadLine", &Surface::m_RoadLine).Since(2),
        Field("m_vecPointObject", &Surface::m_vecPointObject).StoredAs<ArchivedLoadList>(),
        Field("m_strText1", &Surface::m_strText1), Field("m_strText2", &Surface::m_strText2),
        Field("m_dValue1", &Surface::m_dValue1), Field("m_dValue2", &Surface::m_dValue2),
        Field("m_dValue3", &Surface::m_dValue3), Field("m_dValue4", &Surface::m_dValue4),
        Field("m_vecLineObject", &Surface::m_vecLineObject).StoredAs<ArchivedLoadList>(),
        Field("m_dValue5", &Surface::m_dValue5), Field("m_nID", &Surface::m_nID).StoredAs<int>().Without(kCompare),
        Field("m_dFactor1", &Surface::m_dFactor1).Since(3), Field("m_dFactor2", &Surface::m_dFactor2).Since(4));
    return table;
}

const record_fields::RecordsAtMost SurfaceSame{InfluenceSurfaceTolerance};

}  // namespace

// Read in place, in two parts around the road line.
void CVND_InfluenceSurface::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, InfluenceSurfaceVersion);
    if (!ar.IsStoring() && version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, SurfaceHeadFields(), version);
    if (!ar.IsStoring() && version == 1) {
        // The earlier road line has no use any more: it is read past.
        CVND_SurfRoadLineObject earlier;
        earlier.Serialize(ar);
    }
    record_fields::ArchiveFieldsInPlace(ar, *this, SurfaceFields(), version);
}

bool CVND_InfluenceSurface::IsDataSame(const CVND_InfluenceSurface& other) const {
    return record_fields::SameFields(*this, other, SurfaceHeadFields(), SurfaceSame) &&
           record_fields::SameFields(*this, other, SurfaceFields(), SurfaceSame);
}
