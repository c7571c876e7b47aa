#pragma once
// A strengthening steel plate: the band of width m_Width along the
// reference line from m_StartPoint to m_EndPoint. The line lies on the
// plate's centre line (m_nLinePos 0), or the centre line lies half a width
// to its right (1) or to its left (2). Its gross properties are closed
// forms of the band; the shear centre, warping and the values at its stress
// points come from the section engine on its mesh, which equal plates share
// through the kind's mesh cache.
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/subsection/CVND_SubSectionKind.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/template/SectionCoorValue.h"

class CSectionProperties;
class VnSectionFeatureParameters;
class VnSectionMeshEx;

class CVND_SubSection_SteelPlate : public CVND_SubSectionKind<CVND_SubSection_SteelPlate> {
    DECLARE_SERIAL(CVND_SubSection_SteelPlate)

public:
    CVND_SubSection_SteelPlate() = default;
    CVND_SubSection_SteelPlate(const CVND_SubSection_SteelPlate& other);
    CVND_SubSection_SteelPlate& operator=(const CVND_SubSection_SteelPlate& other);
    ~CVND_SubSection_SteelPlate() override;

    // Only within an instance of a model: the formulas evaluated and the
    // rectangle rebuilt.
    void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) override;
    bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                        CVNM_SynModel* model, const CVND_SectionalProperties* properties) override;
    // The four corners' extremes; all 0 and false for an invalid plate.
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const override;
    bool GetPerimeter(double& outer, double& inner) const override;
    bool GetArea2(double& outer, double& inner) const override;
    // t^2/8 and L^2/8.
    bool CalcQbCoeff(double& across, double& along) const override;
    // The polygons of the effective-section items.
    void GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const override;
    void GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const override;
    void Move(double dx, double dy) override;
    void MirrirX(double x0) override;
    void MirrirY(double y0) override;
    // Every loop is the one outline: left start, left end, right end, right
    // start; false for an invalid plate.
    bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const override;
    int GetEdgeCount() const override { return 1; }
    void GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                        std::vector<std::vector<int>>& loops) const override;
    bool IsHasEmptyHole() const override { return true; }
    void Clear() override;
    // The rectangle's effective section over this plate's cut, the flange
    // ends and web positions not kept in the items' results. Joint parts
    // are not made for a plate.
    void GenerateValidSection(const sectinstance& request) override;
    bool ToCoorSection(CVND_SubSection_Coord& target, bool flag, bool toCentroid) const override;
    // Reported and refused: the outline polygons are dropped, the plate
    // stays whole.
    bool SplitSection(double x1, double y1, double x2, double y2, int first, int second) override;

    // The plate cut by the effective strips, as unnamed coordinates and one
    // polygon edge per piece; false without an outline or for a strip width
    // not above 0 (the lower width tested with cutMode 0 only).
    virtual bool GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                                 std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, double topLeft,
                                 double topWidth, double bottomLeft, double bottomWidth, int cutMode, int webSide);
    // The sub-section form of the effective-section cut: a plate gives none.
    using CVND_SubSection::GetValidSection;
    virtual bool GetValidSection(CVND_SubSection*& section, double left, double right, double top,
                                 double bottom, int first, int second);

    // The centre line and the two face lines half a width to its left and
    // right. An invalid length or width is reported (level 0) and false;
    // the centre line then holds the given line.
    bool getlines(CLine2& centre, CLine2& left, CLine2& right) const;

    void CalcProperties_Valid(CVNM_SynModel* model, const CVND_SectionalProperties* properties);
    bool FindSectionCoor(CVND_SectionCoor& coordinate, int index) const;
    // The height of the bounding rectangle.
    double GetMaxH() const;

    static void AddSteelplateMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh);
    static bool GetSteelplateMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh);
    static void clear_steelplate_meshes();

    CVND_SectionCoor m_StartPoint;
    CVND_SectionCoor m_EndPoint;
    SectionCoorValue m_Width;
    int m_nLinePos = 0;

protected:
    void Instance_DoEval(CVND_Section* section);

private:
    // Left start, left end, right end, right start; empty for an invalid
    // plate.
    std::vector<CVnPoint2DEx> Outline() const;
    void SetClosedForms(const CLine2& centre, const CVND_SectionalProperties* properties);
    bool CalcEngineProperties(CVNM_SynModel* model, VnSectionMeshEx& working, bool cached);
};

extern template class CVND_SubSectionKind<CVND_SubSection_SteelPlate>;
