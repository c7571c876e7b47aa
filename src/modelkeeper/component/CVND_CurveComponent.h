#pragma once
// A component laid along a control line: girders, piers, arch ribs.
#include <vector>

#include "platform/shapes/CVnPoint2D.h"
#include "platform/shapes/CVnPoint3D.h"

#include "modelkeeper/component/CVND_Component.h"
#include "modelkeeper/component/CVND_CurveCompGeneral.h"
#include "curveworks/curves/CVND_Curve.h"

namespace Vn {
struct VnVerSteel;
}  // namespace Vn

class CVND_CurveComponent : public CVND_Component {
    DECLARE_DYNCREATE(CVND_CurveComponent)

public:
    CVND_CurveComponent();
    ~CVND_CurveComponent() override;

    DComponentType GetComponentType() const override { return COMPONENT_CURVE; }
    // The component takes the check type of its general data, which every
    // element then carries. Nodes and elements come with the control-line
    // geometry.
    void Install(const VnModelPreprocessingOptions& options) override;
    // The centre-line cache comes with the control-line geometry.
    virtual void UpdateCenterlineCacheData() {}

    // The spans of the component's group (the component alone outside any
    // group), components taken in table order, bounded by the support and
    // free-end nodes; positions along the whole chain.
    void GetSpan(MutiCompSpanInfo& record) const override;
    // The length between the supports of the group that enclose the element;
    // beyond the outermost support twice the overhang, with the flag set; 0
    // without the element, its nodes, the model or two supports.
    double GetSpan(const CVND_CompElement* element, bool* cantilever) const override;
    // The flag of the component's template; false without one.
    bool IsCompositeBeam() const;
    // The member is set up as a plate-type flexural member.
    bool IsBendPlate() const { return m_General.m_nBendPlate == 1; }
    // The hoops that act between the two positions along the component
    // (mm), of its main parts or, with sideParts, of its other parts; out is
    // emptied first. The hoop layouts come with the reinforcement: until
    // then a component has none.
    virtual void GetHoopingSteel(double start, double end, std::vector<Vn::VnVerSteel>& out, bool sideParts) const;

    // The placement of sections along the component, which its elements map
    // section-local points and outlines with. The section directions, the
    // beta of the sections and the install directions come with the
    // curve-component geometry: until then a point maps to its start value
    // (0, x, y) and an outline is placed across the element direction with
    // the global vertical as up.
    int GetSectionDirType() const { return 0; }
    double GetSectionBeta(const CVND_CompElement& element) const {
        (void)element;
        return 0.0;
    }
    CDblPoint3 GetGlobalPoint(unsigned leftNode, unsigned rightNode, bool first, const CDblPoint3& leftPoint,
                              const CDblPoint3& rightPoint, const CDblPoint& origin, double beta,
                              const CDblPoint& point, int dirType) const;
    CDblPoint3 GetGlobalPoint2(unsigned leftNode, unsigned rightNode, bool first, const CDblPoint3& base,
                               const CDblPoint3& before, const CDblPoint3& after, const CDblPoint& origin,
                               double beta, const CDblPoint& point, int dirType) const;
    CDblPoint3 GetGlobalPoint_BranchPipe(bool first, const CDblPoint3& leftPoint, const CDblPoint3& rightPoint,
                                         const CDblPoint& origin, double beta, const CDblPoint& point,
                                         const CVND_Curve& line, int dirType) const;
    std::vector<CVnPoint3D> GetGlobalPoints2(const std::vector<CVnPoint2D>& points, const CVnPoint3D& origin,
                                             const CVnPoint3D& direction, double beta, int dirType) const;
    std::vector<CVnPoint3D> GetGlobalPoints2_BranchPipe(const std::vector<CVnPoint2D>& points,
                                                        const CVnPoint3D& origin,
                                                        const CVnPoint3D& direction) const;
    // The centre line's point at the distance; the extended form continues
    // the line straight beyond its ends.
    CDblPoint3 GetRealPoint(double distance) const { return m_CenterLine.GetPointByDistance(distance); }
    CDblPoint3 GetRealPointWithExtend(double distance) const {
        return m_CenterLine.GetPointByDistanceWithExtend(distance);
    }

    CVND_CurveCompGeneral m_General;
    // The centre line in global coordinates; stations along the component
    // are distances along it.
    CVND_Curve m_CenterLine;
};
