#pragma once
// A solid rectangular part of a section: a centre and the sides l (along x)
// and h (along y), each a number or a formula of the template until the
// sub-section is instanced. Its gross properties are closed forms; the
// shear centre, warping and the stresses at its stress points come from the
// section engine on its mesh, which equal rectangles share through the
// kind's mesh cache.
#include <memory>
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/subsection/CVND_SubSectionKind.h"
#include "modelkeeper/section/template/SectionCoorValue.h"

class CSectionProperties;
class VnSectionFeatureParameters;
class VnSectionMeshEx;

class CVND_SubSection_Rect : public CVND_SubSectionKind<CVND_SubSection_Rect> {
    DECLARE_SERIAL(CVND_SubSection_Rect)

public:
    CVND_SubSection_Rect() = default;
    CVND_SubSection_Rect(const CVND_SubSection_Rect& other);
    CVND_SubSection_Rect& operator=(const CVND_SubSection_Rect& other);
    ~CVND_SubSection_Rect() override;

    // The centre brought to 0.001; the sides evaluated as they are.
    void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) override;
    bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                        CVNM_SynModel* model, const CVND_SectionalProperties* properties) override;
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const override;
    // Both sides measured from the main sub-section's gross centroid.
    void GetHeights(std::vector<std::pair<double, double>>& heights) const override;
    void GetWidths(std::vector<std::pair<double, double>>& widths) const override;
    int GetHeight(double& height, bool all, double x, int mode) const override;
    int GetWidth(double& width, bool all, double y, int mode, int* pieces) const override;
    bool PointInSection(double x, double y, bool whole) const override;
    bool GetPerimeter(double& outer, double& inner) const override;
    bool GetArea2(double& outer, double& inner) const override;
    // h^2/8 and l^2/8: first moment of area over width at the neutral axes.
    bool CalcQbCoeff(double& vertical, double& horizontal) const override;
    void Move(double dx, double dy) override;
    void MirrirX(double x0) override;
    void MirrirY(double y0) override;
    bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const override;
    int GetEdgeCount() const override { return 1; }
    void GetSectionInfo(std::vector<CVnPoint2DEx>& points, std::vector<int>& solids,
                        std::vector<std::vector<int>>& loops) const override;
    void Clear() override;
    bool ToCoorSection(CVND_SubSection_Coord& target, bool flag, bool toCentroid) const override;
    // Reported and refused: the outline polygons are dropped, the rectangle
    // stays whole.
    bool SplitSection(double x1, double y1, double x2, double y2, int first, int second) override;

    // The effective section and the construction-joint parts this kind
    // shares with the virtual crossbeam; see SimpleEffectiveSection.h.
    void GenerateValidSection(const sectinstance& request) override;
    void GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions& options, const sectinstance& request,
                                        std::vector<CVND_SubSection*>& parts) override;
    // The outline part inside one web line's effective region.
    virtual bool GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                                 std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, double topLeftX,
                                 double topWidth, double botLeftX, double botWidth, int cutMode, int webSide) const;
    // The sub-section form of the effective-section cut: a rectangle gives
    // none.
    using CVND_SubSection::GetValidSection;
    virtual bool GetValidSection(CVND_SubSection*& section, double left, double right, double top,
                                 double bottom, int first, int second);

    // The effective values summed over the effective-section items; the
    // gross ones when the items give no area.
    void CalcProperties_Valid(CVNM_SynModel* model, const CVND_SectionalProperties* properties);

    // The kind's mesh cache, keyed by (centre x, centre y, l, h).
    // The height of the bounding rectangle.
    double GetMaxH() const;

    static void AddRectMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh);
    static bool GetRectMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh);
    static void clear_rect_meshes();

    CVND_SectionCoor m_Center;
    SectionCoorValue m_l;
    SectionCoorValue m_h;

private:
    // The four corners counter-clockwise from the lower left.
    std::vector<CVnPoint2DEx> Corners() const;
    bool IsCornerPoint(double x, double y) const;
    // The closed forms, shifted to the whole section's centroid when given.
    void SetClosedForms(const CVND_SectionalProperties* properties);
    // Shear centre, warping and the stress-point values from the engine.
    bool CalcEngineProperties(CVNM_SynModel* model, VnSectionMeshEx& working, bool cached);
    void CalcStressPoints(CSectionProperties& engine, double xs, double ys, double wI);
    void SetStirrupRegion();
};

extern template class CVND_SubSectionKind<CVND_SubSection_Rect>;
