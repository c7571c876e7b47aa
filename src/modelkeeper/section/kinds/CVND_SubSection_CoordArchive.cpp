// The stored forms of the coordinate sub-section, the project archive and
// JSON, and its copy and comparison: each after the base's.
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SubSectionKindFields.h"

namespace {

constexpr int kSubSectionCoordArchiveVersion = 1;

// The points and the edges over them; each form is written from these. The
// edges keep their classes: in the archive by their class tags, in JSON by
// their class names.
const auto& CoordSubSectionFields() {
    using Coord = CVND_SubSection_Coord;
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_CoorList", &Coord::m_CoorList), Field("m_EdgeList", &Coord::m_EdgeList));
    return table;
}

}  // namespace

void CVND_SubSection_Coord::Serialize(CArchive& ar) {
    CVND_SubSection::Serialize(ar);
    subsection_kind::ArchiveKind(ar, *this, CoordSubSectionFields(), kSubSectionCoordArchiveVersion);
}

void CVND_SubSection_Coord::Copy(const CVND_SubSection& other) {
    if (&other == this) return;
    // The base copy clears this one first.
    CVND_SubSection::Copy(other);
    subsection_kind::CopyKind(*this, other, CoordSubSectionFields());
}

bool CVND_SubSection_Coord::IsEqual(const CVND_SubSection& other) const {
    return subsection_kind::SameKind(*this, other, CoordSubSectionFields());
}

void CVND_SubSection_Coord::ToJsonValue(Json::Value& value) const {
    CVND_SubSection::ToJsonValue(value);
    record_fields::WriteJsonFields(value, *this, CoordSubSectionFields());
}

void CVND_SubSection_Coord::FromJsonValue(const Json::Value& value) {
    CVND_SubSection::FromJsonValue(value);
    record_fields::ReadJsonFields(value, *this, CoordSubSectionFields());
}
