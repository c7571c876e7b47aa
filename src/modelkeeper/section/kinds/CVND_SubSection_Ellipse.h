#pragma once
// A solid ellipse with axes along x and y: a centre and the semi-axes a
// (along x) and b (along y), each a number or a formula of the template
// until the sub-section is instanced. It has no closed forms: it meshes its
// 72-point outline and takes every property from the section engine, and
// its mesh cache keeps the properties with the mesh so that equal ellipses
// are computed once.
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/subsection/CVND_SubSectionKind.h"
#include "modelkeeper/section/template/SectionCoorValue.h"

class CSectionProperties;
class VnSectionFeatureParameters;
class VnSectionMeshEx;

class CVND_SubSection_Ellipse : public CVND_SubSectionKind<CVND_SubSection_Ellipse> {
    DECLARE_SERIAL(CVND_SubSection_Ellipse)

public:
    CVND_SubSection_Ellipse() = default;
    CVND_SubSection_Ellipse(const CVND_SubSection_Ellipse& other);
    CVND_SubSection_Ellipse& operator=(const CVND_SubSection_Ellipse& other);
    ~CVND_SubSection_Ellipse() override;

    void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) override;
    bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                        CVNM_SynModel* model, const CVND_SectionalProperties* properties) override;
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const override;
    // pi*a*b.
    bool GetArea2(double& outer, double& inner) const override;
    // 2*pi*b + 4*(a - b) over the larger semi-axis a and the smaller b.
    bool GetPerimeter(double& outer, double& inner) const override;
    void Move(double dx, double dy) override;
    void MirrirX(double x0) override;
    void MirrirY(double y0) override;
    bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const override;
    int GetEdgeCount() const override { return 1; }
    bool ToCoorSection(CVND_SubSection_Coord& target, bool flag, bool toCentroid) const override;
    bool SplitSection(double x1, double y1, double x2, double y2, int first, int second) override;

    using CVND_SubSection::GetValidSection;
    virtual bool GetValidSection(CVND_SubSection*& section, double left, double right, double top,
                                 double bottom, int first, int second);

    // The kind's mesh cache, keyed by (centre x, centre y, a, b); an entry
    // holds the mesh and the properties computed from it.
    static void AddEllipseMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh);
    static bool GetEllipseMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh);
    static void clear_ellipse_meshes();

    CVND_SectionCoor m_Center;
    SectionCoorValue m_a;
    SectionCoorValue m_b;

private:
    std::vector<CVnPoint2DEx> Outline() const;
    // Area, inertias, torsion constant, shear areas and centroid from the
    // engine, kept in the working words; false, reported, on a failure.
    bool CalcEngineValues(CSectionProperties& engine, VnSectionMeshEx& working);
    void TakeCachedValues(const VnSectionMeshEx& working);
    void CalcStressPoints(CSectionProperties& engine);
};

extern template class CVND_SubSectionKind<CVND_SubSection_Ellipse>;
