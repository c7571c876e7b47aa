#pragma once
// A transverse member of a box girder's grillage model: a deck strip of
// width w whose top and bottom plates act together. It is never meshed and
// its properties come from closed forms in its six dimensions; it carries
// no mass. Dimensions in millimetres, each a number or a formula of the
// template until the sub-section is instanced.
#include <memory>
#include <vector>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/subsection/CVND_SubSectionKind.h"
#include "modelkeeper/section/template/SectionCoorValue.h"

class VnSectionFeatureParameters;
class VnSectionMeshEx;

class CVND_SubSection_VirtualCrossbeam : public CVND_SubSectionKind<CVND_SubSection_VirtualCrossbeam> {
    DECLARE_SERIAL(CVND_SubSection_VirtualCrossbeam)

public:
    CVND_SubSection_VirtualCrossbeam() = default;
    CVND_SubSection_VirtualCrossbeam(const CVND_SubSection_VirtualCrossbeam& other);
    CVND_SubSection_VirtualCrossbeam& operator=(const CVND_SubSection_VirtualCrossbeam& other);
    ~CVND_SubSection_VirtualCrossbeam() override;

    // The centre brought to 0.001; the dimensions evaluated as they are.
    void Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) override;
    // Closed forms of the two plates acting together; no mesh, no
    // stress-point values.
    bool CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection& mesh,
                        CVNM_SynModel* model, const CVND_SectionalProperties* properties) override;
    // The two plates: top plus bottom thickness, no inner part.
    bool GetPerimeter(double& outer, double& inner) const override;
    // A grillage member is never checked: the bounds, areas, shear-flow
    // coefficients, sizes and coordinate copy are not given (true, or 0,
    // with nothing written).
    bool CalcQbCoeff(double& top, double& bottom) const override;
    bool GetSectCoord(double& minX, double& maxX, double& minY, double& maxY) const override;
    bool GetArea2(double& outer, double& inner) const override;
    int GetHeight(double& height, bool all, double x, int mode) const override;
    int GetWidth(double& width, bool all, double y, int mode, int* pieces) const override;
    bool ToCoorSection(CVND_SubSection_Coord& target, bool flag, bool toCentroid) const override;
    void GetHeights(std::vector<std::pair<double, double>>& heights) const override;
    void GetWidths(std::vector<std::pair<double, double>>& widths) const override;
    // Loop 0 the top plate, any other the bottom plate; the webs are not
    // drawn.
    bool GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid, CString* name) const override;
    int GetEdgeCount() const override { return 2; }
    void Move(double dx, double dy) override;
    void MirrirX(double x0) override;
    void MirrirY(double y0) override;
    void Clear() override;
    // Reported and refused: the outline polygons are dropped.
    bool SplitSection(double x1, double y1, double x2, double y2, int first, int second) override;

    // The effective section and the construction-joint parts this kind
    // shares with the rectangle; see SimpleEffectiveSection.h.
    void GenerateValidSection(const sectinstance& request) override;
    void GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions& options, const sectinstance& request,
                                        std::vector<CVND_SubSection*>& parts) override;
    // The outline part inside one web line's effective region.
    virtual bool GetValidSection(std::vector<CVND_SectionCoor>& coordinates,
                                 std::vector<std::unique_ptr<CVND_SectionEdge>>& edges, double topLeftX,
                                 double topWidth, double botLeftX, double botWidth, int cutMode, int webSide) const;
    // The polygons of any sub-section's own edges, each with its edge's flag.
    static void Func_Section2Polygon2DList(std::vector<CVnPolygon2D>& polygons, const CVND_SubSection& subSection);
    // The joint parts of the sorted points.
    void Func_ConsPoint_Section(const std::vector<CVND_SectionConsPoint>& points,
                                std::vector<CVND_SubSection*>& parts) const;
    // The sub-section form of the effective-section cut: none.
    using CVND_SubSection::GetValidSection;
    virtual bool GetValidSection(CVND_SubSection*& section, double left, double right, double top,
                                 double bottom, int first, int second);
    void CalcProperties_Valid(CVNM_SynModel* model, const CVND_SectionalProperties* properties);

    // The height of the bounding rectangle.
    double GetMaxH() const;

    // A component element installing its section gives every crossbeam of
    // the instance its own length along the component (end minus start).
    static void SetElementLength(CVND_SectionInst& instance, double start, double end);

    // Part of the kind's interface; nothing fills or reads it yet.
    static void AddCrossbeamMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh);
    static bool GetCrossbeamMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh);
    static void clear_crossbeam_meshes();

    // w, h, tt, tb, the web thickness tw and the element length L.
    SectionCoorValue m_Width;
    SectionCoorValue m_Height;
    SectionCoorValue m_TopThickness;
    SectionCoorValue m_BottomThickness;
    SectionCoorValue m_WebThickness;
    SectionCoorValue m_ElementLength;
    // The member's centre, its y at mid-height.
    CVND_SectionCoor m_Center;

private:
    // The six dimensions positive and the plates apart.
    bool CheckDimensions() const;
    void SetClosedForms(const CVND_SectionalProperties* properties);
};

extern template class CVND_SubSectionKind<CVND_SubSection_VirtualCrossbeam>;
