#pragma once
// The folded-plate sub-section, as far as the other kinds meet it: a kind
// of its own that the light section recognises by its run-time class, to
// mesh the plates without angle quality and keep their meshes apart, and
// that hands the whole-section computation its plate and rib outlines as
// they were before their union.
#include <vector>

#include "modelkeeper/section/CVND_SubSection.h"
#include "platform/shapes/CVnPolygon2D.h"

class CVND_SubSection_FoldedPlate : public CVND_SubSection {
    DECLARE_DYNCREATE(CVND_SubSection_FoldedPlate)

public:
    CVND_SubSection_FoldedPlate();
    ~CVND_SubSection_FoldedPlate() override;

    // The base data, then the polygons before union of another folded plate.
    void Copy(const CVND_SubSection& other) override;

    // The plate polygons followed by the rib polygons, before their union.
    const std::vector<CVnPolygon2D>& get_polygons_org() const { return m_vecPolygonOrg; }

    // Vertices within kCoincidentPointDistance of a group's first vertex
    // take exactly its coordinates, so that plates meeting at a corner
    // unite without slivers. Groups are founded in walking order.
    static void MergeCoincidentPoints(std::vector<CVnPolygon2D>& polygons);
    // Subtracts (dx, dy) from every point.
    static void OffsetPolygons(std::vector<CVnPolygon2D>& polygons, double dx, double dy);

    static constexpr double kCoincidentPointDistance = 0.001;

    std::vector<CVnPolygon2D> m_vecPolygonOrg;
};
