// The stored forms of the coordinate sub-section, the project archive and
// JSON, and its copy and comparison: each after the base's.
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/SubSectionKindFields.h"

template <>
struct subsection_kind::KindFields<CVND_SubSection_Coord> {
    static constexpr int kVersion = 1;
    // The points and the edges over them; each form is written from these. The
    // edges keep their classes: in the archive by their class tags, in JSON by
    // their class names.
    static const auto& Table() {
        using Coord = CVND_SubSection_Coord;
        using record_fields::Field;
        static const auto table =
            record_fields::Fields(Field("m_CoorList", &Coord::m_CoorList), Field("m_EdgeList", &Coord::m_EdgeList));
        return table;
    }
};

template class CVND_SubSectionKind<CVND_SubSection_Coord>;
