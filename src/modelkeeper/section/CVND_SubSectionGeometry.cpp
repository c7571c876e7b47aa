// The base answers of the geometry, meshing, effective-section and drawing
// operations. A base sub-section has no outline loops: the kinds give these
// their bodies, and the outline-polygon queries built on the loops give the
// base its own answers once they exist.
#include "modelkeeper/section/CVND_SubSection.h"

#include <cstdlib>
#include <mutex>

#include "platform/common/StringTools.h"

namespace {

// Guards every sub-section's outline polygons while they are moved.
std::mutex g_polygonLock;

constexpr int kPropertyDigits = 8;

// A user-given centroid entry of a numerical cross-section moves with it.
void ShiftProperty(std::map<CString, CString>& properties, const char* key, double delta) {
    auto found = properties.find(key);
    if (found == properties.end() || found->second.IsEmpty()) return;
    found->second = string_tools::num_to_string(std::atof(found->second) + delta, kPropertyDigits);
}

}  // namespace

bool CVND_SubSection::CalcProperties(const VnModelPreprocessingOptions&, const CMesh_SubSection&, CVNM_SynModel*,
                                     const CVND_SectionalProperties*) {
    return false;
}

bool CVND_SubSection::GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const {
    minX = maxX = minY = maxY = 0;
    return false;
}

void CVND_SubSection::GetHeights(std::vector<std::pair<double, double>>& heights) const { heights.clear(); }

void CVND_SubSection::GetWidths(std::vector<std::pair<double, double>>& widths) const { widths.clear(); }

// -1: no solid piece on the line.
int CVND_SubSection::GetHeight(double& height, bool, double, int) const {
    height = 0;
    return -1;
}

int CVND_SubSection::GetWidth(double& width, bool, double, int, int* pieces) const {
    width = 0;
    if (pieces) *pieces = 0;
    return -1;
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

bool CVND_SubSection::PointInSection(double, double, bool) const { return false; }

bool CVND_SubSection::GetPerimeter(double&, double&) const { return false; }

bool CVND_SubSection::GetArea2(double&, double&) const { return false; }

bool CVND_SubSection::CalcQbCoeff(double&, double&) const { return false; }

double CVND_SubSection::GetTheoryThickness() const { return 0; }

double CVND_SubSection::AutoGetPerimeterLen() const { return 0; }

void CVND_SubSection::GetPolygon2DList(std::vector<CVnPolygon2D>& polygons) const { polygons = m_vecPolygon; }

void CVND_SubSection::GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>&) const {}

void CVND_SubSection::GetValidPolygon2DList(std::vector<CVnPolygon2D>&) const {}

// The formulas "scx" and "scy" stand for the centroid and stay; the stored
// rectangle and properties are not moved.
void CVND_SubSection::Move(double dx, double dy) {
    std::lock_guard<std::mutex> guard(g_polygonLock);
    for (CVND_SectionStressPoint& point : m_StressPointList) {
        if (point.m_X.m_strValue != "scx") point.m_X.m_dValue += dx;
        if (point.m_Y.m_strValue != "scy") point.m_Y.m_dValue += dy;
    }
    for (CVND_SectionConsPoint& joint : m_vecConsPoint) joint.m_Pos.m_dValue += dx;
    for (CVnPolygon2D& polygon : m_vecPolygon) {
        for (CVnPoint2D& point : polygon.m_vecPoint) {
            point.x += dx;
            point.y += dy;
        }
    }
    if (!IsNumericalCrossSection()) return;
    ShiftProperty(m_mapProperty, "形心Ox", dx);
    ShiftProperty(m_mapProperty, "形心Oy", dy);
}

void CVND_SubSection::MirrirX(double x0) {
    {
        std::lock_guard<std::mutex> guard(g_polygonLock);
        m_vecPolygon.clear();
    }
    for (CVND_SectionStressPoint& point : m_StressPointList) point.m_X.m_dValue = 2 * x0 - point.m_X.m_dValue;
    for (CVND_SectionConsPoint& joint : m_vecConsPoint) joint.m_Pos.m_dValue = 2 * x0 - joint.m_Pos.m_dValue;
}

void CVND_SubSection::MirrirY(double y0) {
    {
        std::lock_guard<std::mutex> guard(g_polygonLock);
        m_vecPolygon.clear();
    }
    for (CVND_SectionStressPoint& point : m_StressPointList) point.m_Y.m_dValue = 2 * y0 - point.m_Y.m_dValue;
}

bool CVND_SubSection::GetEdgeLineData(int, std::vector<CVnPoint2DEx>&, bool&, CString*) const { return false; }

bool CVND_SubSection::GetSimpleEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid) const {
    return GetEdgeLineData(loop, points, solid, nullptr);
}

bool CVND_SubSection::IsValidPolygonSameAsWhole() const { return true; }

bool CVND_SubSection::GetPartMesh(CVNM_SynModel*, const CVnPoint2D&, bool, bool, CVnSectMesh&) { return false; }

bool CVND_SubSection::GetValidSection(CVND_SubSection*&, double, double, double, double, int) { return false; }

void CVND_SubSection::GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions&, const sectinstance&,
                                                     std::vector<CVND_SubSection*>&) {}

void CVND_SubSection::GetSectionInfo(std::vector<CVnPoint2DEx>&, std::vector<int>&,
                                     std::vector<std::vector<int>>&) const {}

bool CVND_SubSection::GetHorIntersectLine(CLine2&, double) const { return true; }

bool CVND_SubSection::GetVerIntersectLine(CLine2&, double) const { return true; }

bool CVND_SubSection::GetStaticMoment(bool, CVNM_SynModel*, const CVnPoint2D&, double& moment, bool, double) const {
    moment = 0;
    return false;
}

// The coordinate kind gives the copy into itself; the base cannot.
bool CVND_SubSection::ToCoorSection(CVND_SubSection_Coord&, bool, bool) const { return false; }

bool CVND_SubSection::SplitSection(double, double, double, double, int, int) { return false; }

void CVND_SubSection::RecalcRect() {}

void CVND_SubSection::ExportToDxf(const CString&) const {}

void CVND_SubSection::ExportToDxfGraph(CGraph*, const CString&) const {}

void CVND_SubSection::ExportToDxfGraph(CGraph*) const {}
