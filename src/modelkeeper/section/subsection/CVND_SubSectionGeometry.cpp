// The base answers of the geometry, meshing and effective-section
// operations. A base sub-section has no outline loops: the kinds give these
// their bodies, and the outline-polygon queries built on the loops give the
// base its own answers once they exist.
#include "modelkeeper/section/subsection/CVND_SubSection.h"

bool CVND_SubSection::CalcProperties(const VnModelPreprocessingOptions&, const CMesh_SubSection&, CVNM_SynModel*,
                                     const CVND_SectionalProperties*) {
    return false;
}

bool CVND_SubSection::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    minX = maxX = minY = maxY = 0;
    return false;
}

// The base answers with its solid parts; the flag and mode are the kinds'.
int CVND_SubSection::GetHeight(double& height, bool, double x, int) const {
    height = 0;
    return GetSolidPartHeight(x, height);
}

int CVND_SubSection::GetWidth(double& width, bool, double y, int, int* pieces) const {
    width = 0;
    return GetSolidPartWidth(y, width, pieces);
}

void CVND_SubSection::GetPseudoCenter(double& x, double& y) const {
    double height = 0;
    double width = 0;
    GetHeight(height, false, 0, 1);
    GetWidth(width, false, 0, 1, nullptr);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetSectCoord(minX, maxX, minY, maxY);
    x = minX + width / 2;
    y = minY + height / 2;
}

bool CVND_SubSection::GetPerimeter(double&, double&) const { return false; }

bool CVND_SubSection::GetArea2(double&, double&) const { return false; }

// One body for every kind whose effective section is a list of items; a kind
// without items answers with empty lists.
void CVND_SubSection::GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const {
    polygons.clear();
    for (const std::unique_ptr<CVND_SubSection_CoordItem>& item : m_vecValidItem)
        if (item) polygons.push_back(item->get_polygons());
}

void CVND_SubSection::GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const {
    polygons.clear();
    for (const std::unique_ptr<CVND_SubSection_CoordItem>& item : m_vecValidItem) {
        if (!item) continue;
        const std::vector<CVnPolygon2D>& itemPolygons = item->get_polygons();
        polygons.insert(polygons.end(), itemPolygons.begin(), itemPolygons.end());
    }
}

bool CVND_SubSection::GetEdgeLineData(int, std::vector<CVnPoint2DEx>&, bool&, CString*) const { return false; }

bool CVND_SubSection::GetSimpleEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid) const {
    return GetEdgeLineData(loop, points, solid, nullptr);
}

bool CVND_SubSection::GetPartMesh(CVNM_SynModel*, const CVnPoint2D&, bool, bool, CVnSectMesh&) { return false; }

bool CVND_SubSection::GetValidSection(CVND_SubSection*&, double, double, double, double, int) { return false; }

void CVND_SubSection::GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions&, const sectinstance&,
                                                     std::vector<CVND_SubSection*>&) {}

void CVND_SubSection::GetSectionInfo(std::vector<CVnPoint2DEx>&, std::vector<int>&,
                                     std::vector<std::vector<int>>&) const {}

bool CVND_SubSection::GetHorIntersectLine(CLine2&, double) const { return true; }

bool CVND_SubSection::GetVerIntersectLine(CLine2&, double) const { return true; }

// The coordinate kind gives the copy into itself; the base cannot.
bool CVND_SubSection::ToCoorSection(CVND_SubSection_Coord&, bool, bool) const { return false; }

bool CVND_SubSection::SplitSection(double, double, double, double, int, int) { return false; }
