#pragma once
// An annulus, a circular tube wall: a centre, the outer radius r and the
// wall thickness t, each a number or a formula of the template until the
// sub-section is instanced. Its properties are closed forms; it meshes its
// outline only when its section instance needs a mesh.
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/subsection/CVND_SubSectionKind.h"
#include "modelkeeper/section/template/SectionCoorValue.h"

class VnSectionFeatureParameters;
class VnSectionMeshEx;

class CVND_SubSection_Ring : public CVND_SubSectionKind<CVND_SubSection_Ring> {
    DECLARE_SERIAL(CVND_SubSection_Ring)

public:
    CVND_SubSection_Ring() = default;
    CVND_SubSection_Ring(const CVND_SubSection_Ring& other);
    CVND_SubSection_Ring& operator=(const CVND_SubSection_Ring& other);
    ~CVND_SubSection_Ring() override;

    void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) override;
    // A thickness not above 0 or not below the radius is refused.
    bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                        CVNM_SynModel* model, const CVND_SectionalProperties* properties) override;
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const override;
    bool PointInSection(double x, double y, bool whole) const override;
    bool GetPerimeter(double& outer, double& inner) const override;
    bool GetArea2(double& outer, double& inner) const override;
    // (r^3 - ri^3)/(3t) both ways.
    bool CalcQbCoeff(double& vertical, double& horizontal) const override;
    // The effective outline is the cached outline as it stands.
    void GetValidPolygon2DList(std::vector<std::vector<CVnPolygon2D>>& polygons) const override;
    void GetValidPolygon2DList(std::vector<CVnPolygon2D>& polygons) const override;
    void Move(double dx, double dy) override;
    void MirrirX(double x0) override;
    void MirrirY(double y0) override;
    // Loop 0 the outer edge, any other the inner: 144 points each, 72 when
    // the ring shares its section instance with other sub-sections.
    bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const override;
    int GetEdgeCount() const override { return 2; }
    void GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                        std::vector<std::vector<int>>& loops) const override;
    bool ToCoorSection(CVND_SubSection_Coord& target, bool flag, bool toCentroid) const override;
    bool SplitSection(double x1, double y1, double x2, double y2, int first, int second) override;

    // The kind's mesh cache, keyed by (centre x, centre y, r, t).
    static void AddRingMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh);
    static bool GetRingMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh);
    static void clear_ring_meshes();

    CVND_SectionCoor m_Center;
    SectionCoorValue m_r;
    SectionCoorValue m_t;
    // Only stored, copied and compared.
    int m_nOption1 = 1;
    int m_nOption2 = 1;

private:
    double InnerRadius() const { return m_r.GetValue() - m_t.GetValue(); }
    std::vector<CVnPoint2DEx> Edge(double radius, int count) const;
    bool CheckDimensions() const;
    void SetClosedForms();
    void MeshWhenNeeded(VnSectionMeshEx& working) const;
};

extern template class CVND_SubSectionKind<CVND_SubSection_Ring>;
