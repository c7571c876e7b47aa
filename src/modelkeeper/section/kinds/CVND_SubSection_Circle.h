#pragma once
// A solid disc: a centre and a radius, each a number or a formula of the
// template until the sub-section is instanced. Its properties are closed
// forms; it meshes its 72-point outline only when its section instance
// needs a mesh.
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/subsection/CVND_SubSectionKind.h"
#include "modelkeeper/section/template/SectionCoorValue.h"

class CXmlFileWriter;
class VnSectionFeatureParameters;
class VnSectionMeshEx;

class CVND_SubSection_Circle : public CVND_SubSectionKind<CVND_SubSection_Circle> {
    DECLARE_SERIAL(CVND_SubSection_Circle)

public:
    CVND_SubSection_Circle() = default;
    CVND_SubSection_Circle(const CVND_SubSection_Circle& other);
    CVND_SubSection_Circle& operator=(const CVND_SubSection_Circle& other);
    ~CVND_SubSection_Circle() override;

    void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) override;
    bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                        CVNM_SynModel* model, const CVND_SectionalProperties* properties) override;
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const override;
    bool PointInSection(double x, double y, bool whole) const override;
    bool GetPerimeter(double& outer, double& inner) const override;
    bool GetArea2(double& outer, double& inner) const override;
    // r^2/3 both ways.
    bool CalcQbCoeff(double& vertical, double& horizontal) const override;
    // The effective outline is the cached outline as it stands.
    void GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const override;
    void GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const override;
    void Move(double dx, double dy) override;
    void MirrirX(double x0) override;
    void MirrirY(double y0) override;
    bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const override;
    // An 18-gon; a radius not above 0 draws one of radius 10.
    bool GetSimpleEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid) const override;
    int GetEdgeCount() const override { return 1; }
    void GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                        std::vector<std::vector<int>>& loops) const override;
    bool ToCoorSection(CVND_SubSection_Coord& target, bool flag, bool toCentroid) const override;
    bool SplitSection(double x1, double y1, double x2, double y2, int first, int second) override;

    // The centre and radius texts.
    virtual void ExportXml(CXmlFileWriter& writer) const;
    using CVND_SubSection::GetValidSection;
    virtual bool GetValidSection(CVND_SubSection*& section, double left, double right, double top,
                                 double bottom, int first, int second);

    // The kind's mesh cache, keyed by (centre x, centre y, r).
    static void AddCircleMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh);
    static bool GetCircleMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh);
    static void clear_circle_meshes();

    CVND_SectionCoor m_Center;
    SectionCoorValue m_r;
    // Only stored, copied and compared.
    int m_nOption1 = 1;
    int m_nOption2 = 1;

private:
    std::vector<CVnPoint2DEx> Outline() const;
    void SetClosedForms();
    // The working mesh from the cache or the mesher; empty when meshing fails.
    void MeshWhenNeeded(VnSectionMeshEx& working) const;
    void SetStirrupRegion();
};

extern template class CVND_SubSectionKind<CVND_SubSection_Circle>;
