// The virtual crossbeam's instancing and closed-form properties: the top
// and bottom plates act as one closed cell across the box, and the webs
// enter only the shear area through the cell's distortion over the element
// length.
#include <cmath>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/subsection/SubSectionEngineRoute.h"

namespace {

// The transverse inertia of the strip counts the plates per metre of width.
constexpr double kStripInertiaFactor = 1000.0;
constexpr double kDistortionFactor = 2.5;

}  // namespace

void CVND_SubSection_VirtualCrossbeam::Instance(const VnModelPreprocessingOptions& options, CVND_Section* section) {
    CVND_SubSection::Instance(options, section);
    if (!section) return;
    m_Center.m_X.DoEval(section, CString());
    m_Center.m_Y.DoEval(section, CString());
    m_Center.m_X.NearByInt();
    m_Center.m_Y.NearByInt();
    for (SectionCoorValue* value :
         {&m_Width, &m_Height, &m_TopThickness, &m_BottomThickness, &m_WebThickness, &m_ElementLength})
        value->DoEval(section, CString());
    RecalcRect();
}

bool CVND_SubSection_VirtualCrossbeam::CheckDimensions() const {
    using simple_subsection::RequirePositive;
    const double h = m_Height.GetValue();
    const double tt = m_TopThickness.GetValue();
    const double tb = m_BottomThickness.GetValue();
    return RequirePositive(h, "截面\"%s\"高度\"%s\"应大于0，请检查。", m_strName) &&
           RequirePositive(m_Width.GetValue(), "截面\"%s\"宽度\"%s\"应大于0，请检查。", m_strName) &&
           RequirePositive(tt, "截面\"%s\"顶板厚度\"%s\"应大于0，请检查。", m_strName) &&
           RequirePositive(tb, "截面\"%s\"底板厚度\"%s\"应大于0，请检查。", m_strName) &&
           RequirePositive(m_WebThickness.GetValue(), "截面\"%s\"箱梁腹板厚度\"%s\"应大于0，请检查。", m_strName) &&
           RequirePositive(m_ElementLength.GetValue(), "截面\"%s\"单元长度\"%s\"应大于0，请检查。", m_strName) &&
           RequirePositive(h - tt / 2 - tb / 2, "截面\"%s\"顶底板中心距\"%s\"应大于0，请检查。", m_strName);
}

bool CVND_SubSection_VirtualCrossbeam::CalcProperties(const VnModelPreprocessingOptions& options,
                                                      const CMesh_SubSection&, CVNM_SynModel* model,
                                                      const CVND_SectionalProperties* properties) {
    if (!CheckDimensions()) return false;
    if (options.m_bStirrupRegionMesh) {
        SetClosedForms(properties);
        m_fxs = m_fys = m_fIww = 0;
        simple_subsection::SetEdgeAndCoreDistances(*this);
    }
    if (options.m_bValidSectionProperty) CalcProperties_Valid(model, properties);
    simple_subsection::ApplyUserProperties(*this);
    return true;
}

void CVND_SubSection_VirtualCrossbeam::SetClosedForms(const CVND_SectionalProperties* properties) {
    // The plates' centroid, by the polygon formulas over the two plates.
    double sums[8] = {};
    SubSectionEngineRoute::PolygonSums(get_polygons(), sums);
    m_fxC = sums[1];
    m_fyC = sums[2];
    const double w = m_Width.GetValue();
    const double tt = m_TopThickness.GetValue();
    const double tb = m_BottomThickness.GetValue();
    const double tw = m_WebThickness.GetValue();
    const double length = m_ElementLength.GetValue();
    const double hc = m_Height.GetValue() - tt / 2 - tb / 2;
    const double t = tt + tb;
    const double plates = std::pow(tt, 3) + std::pow(tb, 3);
    const double webs = std::pow(tw, 3) * length;
    m_fArea = t * w;
    m_fAreaM = 0;
    m_fIy = w * hc * hc * tt * tb / t;
    m_fIz = t * kStripInertiaFactor * std::pow(w, 3) / 12;
    m_fJ = 2 * w * hc * hc * tt * tb / t;
    m_fShearAreaY = t * w;
    m_fShearAreaZ = webs / (plates * hc + webs) * kDistortionFactor * w * plates / (length * length);
    m_fyCOrg = m_fyC;
    m_fIyOrg = m_fIy;
    simple_subsection::ShiftToWholeCentroid(*this, properties);
}

void CVND_SubSection_VirtualCrossbeam::CalcProperties_Valid(CVNM_SynModel* model,
                                                            const CVND_SectionalProperties* properties) {
    simple_subsection::CalcEffectiveFromItems(*this, model, properties);
}
