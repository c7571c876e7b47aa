#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CVND_SubSection_FoldedPlate, CVND_SubSection)

CVND_SubSection_FoldedPlate::CVND_SubSection_FoldedPlate() = default;

CVND_SubSection_FoldedPlate::~CVND_SubSection_FoldedPlate() = default;

void CVND_SubSection_FoldedPlate::Copy(const CVND_SubSection& other) {
    if (&other == this) return;
    CVND_SubSection::Copy(other);
    if (const auto* plate = dynamic_cast<const CVND_SubSection_FoldedPlate*>(&other))
        m_vecPolygonOrg = plate->m_vecPolygonOrg;
}

void CVND_SubSection_FoldedPlate::MergeCoincidentPoints(std::vector<CVnPolygon2D>& polygons) {
    // The representatives are copies: a member moved onto its group's
    // first vertex never moves a later group's first vertex.
    std::vector<CVnPoint2D> representatives;
    for (CVnPolygon2D& polygon : polygons) {
        for (CVnPoint2D& point : polygon.m_vecPoint) {
            bool joined = false;
            for (const CVnPoint2D& representative : representatives) {
                if (point.IsEqual(representative, kCoincidentPointDistance)) {
                    point = representative;
                    joined = true;
                    break;
                }
            }
            if (!joined) representatives.push_back(point);
        }
    }
}

void CVND_SubSection_FoldedPlate::OffsetPolygons(std::vector<CVnPolygon2D>& polygons, double dx, double dy) {
    for (CVnPolygon2D& polygon : polygons) {
        for (CVnPoint2D& point : polygon.m_vecPoint) {
            point.x -= dx;
            point.y -= dy;
        }
    }
}
