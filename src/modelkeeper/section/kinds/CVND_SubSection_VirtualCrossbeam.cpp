#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/SectionMeshCache.h"
#include "modelkeeper/section/subsection/SimpleSubSectionRules.h"
#include "modelkeeper/section/subsection/SubSectionKindFields.h"
#include "platform/hostlink/HostLink.h"

IMPLEMENT_SERIAL(CVND_SubSection_VirtualCrossbeam, CVND_SubSection, 1)

namespace {

// The first stored form had no centre.
constexpr int kCentreVersion = 2;

using CrossbeamMeshes = SectionMeshCache<CVND_SubSection_VirtualCrossbeam>;

}  // namespace

template <>
struct subsection_kind::KindFields<CVND_SubSection_VirtualCrossbeam> {
    static constexpr int kVersion = 2;
    // The kind's own fields, in the archive's order; each form is written from
    // them. The dimensions are under their member names in JSON, so that a
    // crossbeam read back from JSON keeps them.
    static const auto& Table() {
        using Beam = CVND_SubSection_VirtualCrossbeam;
        using record_fields::Field;
        static const auto table = record_fields::Fields(
            Field("m_Width", &Beam::m_Width), Field("m_Height", &Beam::m_Height),
            Field("m_TopThickness", &Beam::m_TopThickness), Field("m_BottomThickness", &Beam::m_BottomThickness),
            Field("m_WebThickness", &Beam::m_WebThickness), Field("m_ElementLength", &Beam::m_ElementLength),
            Field("m_Center", &Beam::m_Center).Since(kCentreVersion));
        return table;
    }
};

template class CVND_SubSectionKind<CVND_SubSection_VirtualCrossbeam>;

CVND_SubSection_VirtualCrossbeam::CVND_SubSection_VirtualCrossbeam(const CVND_SubSection_VirtualCrossbeam& other)
    : CVND_SubSectionKind() {
    Copy(other);
}

CVND_SubSection_VirtualCrossbeam& CVND_SubSection_VirtualCrossbeam::operator=(
    const CVND_SubSection_VirtualCrossbeam& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_SubSection_VirtualCrossbeam::~CVND_SubSection_VirtualCrossbeam() = default;

bool CVND_SubSection_VirtualCrossbeam::GetPerimeter(double& outer, double& inner) const {
    outer = m_TopThickness.GetValue() + m_BottomThickness.GetValue();
    inner = 0;
    return true;
}

bool CVND_SubSection_VirtualCrossbeam::CalcQbCoeff(double&, double&) const { return true; }

bool CVND_SubSection_VirtualCrossbeam::GetSectCoord(double&, double&, double&, double&) const { return true; }

bool CVND_SubSection_VirtualCrossbeam::GetArea2(double&, double&) const { return true; }

int CVND_SubSection_VirtualCrossbeam::GetHeight(double&, bool, double, int) const { return 0; }

int CVND_SubSection_VirtualCrossbeam::GetWidth(double&, bool, double, int, int*) const { return 0; }

bool CVND_SubSection_VirtualCrossbeam::ToCoorSection(CVND_SubSection_Coord&, bool, bool) const { return true; }

void CVND_SubSection_VirtualCrossbeam::GetHeights(std::vector<std::pair<double, double>>& heights) const {
    heights.clear();
}

void CVND_SubSection_VirtualCrossbeam::GetWidths(std::vector<std::pair<double, double>>& widths) const {
    widths.clear();
}

bool CVND_SubSection_VirtualCrossbeam::GetEdgeLineData(int loop, std::vector<CVnPoint2DEx>& points, bool& solid,
                                                       CString*) const {
    const double x0 = m_Center.m_X.GetValue();
    const double y0 = m_Center.m_Y.GetValue();
    const double halfW = m_Width.GetValue() / 2;
    const double halfH = m_Height.GetValue() / 2;
    solid = true;
    if (loop == 0) {
        const double bottom = y0 + halfH - m_TopThickness.GetValue();
        points = {CVnPoint2DEx(x0 - halfW, bottom), CVnPoint2DEx(x0 + halfW, bottom),
                  CVnPoint2DEx(x0 + halfW, y0 + halfH), CVnPoint2DEx(x0 - halfW, y0 + halfH)};
    } else {
        const double top = y0 - halfH + m_BottomThickness.GetValue();
        points = {CVnPoint2DEx(x0 - halfW, y0 - halfH), CVnPoint2DEx(x0 + halfW, y0 - halfH),
                  CVnPoint2DEx(x0 + halfW, top), CVnPoint2DEx(x0 - halfW, top)};
    }
    return true;
}

void CVND_SubSection_VirtualCrossbeam::Move(double dx, double dy) {
    CVND_SubSection::Move(dx, dy);
    m_Center.Move(dx, dy);
}

void CVND_SubSection_VirtualCrossbeam::MirrirX(double x0) {
    CVND_SubSection::MirrirX(x0);
    m_Center.MirrirX(x0);
    simple_subsection::MirrorEffectiveItems(*this, true, x0);
}

void CVND_SubSection_VirtualCrossbeam::MirrirY(double y0) {
    CVND_SubSection::MirrirY(y0);
    m_Center.MirrirY(y0);
    simple_subsection::MirrorEffectiveItems(*this, false, y0);
}

void CVND_SubSection_VirtualCrossbeam::Clear() { CVND_SubSection::Clear(); }

bool CVND_SubSection_VirtualCrossbeam::SplitSection(double, double, double, double, int, int) {
    VnHostMessage(hostlink::kMessageError, "虚拟横梁截面不支持梁格自动剖分");
    ClearCache();
    return true;
}

bool CVND_SubSection_VirtualCrossbeam::GetValidSection(CVND_SubSection*&, double, double, double, double, int,
                                                       int) {
    return false;
}

void CVND_SubSection_VirtualCrossbeam::SetElementLength(CVND_SectionInst& instance, double start, double end) {
    for (const std::unique_ptr<CVND_SubSection>& subSection : instance.m_vecSubSection) {
        auto* beam = dynamic_cast<CVND_SubSection_VirtualCrossbeam*>(subSection.get());
        if (beam) beam->m_ElementLength.SetValue(end - start);
    }
}

void CVND_SubSection_VirtualCrossbeam::AddCrossbeamMesh(const VnSectionFeatureParameters& key,
                                                        const VnSectionMeshEx& mesh) {
    CrossbeamMeshes::Add(key, mesh);
}

bool CVND_SubSection_VirtualCrossbeam::GetCrossbeamMesh(const VnSectionFeatureParameters& key,
                                                        VnSectionMeshEx& mesh) {
    return CrossbeamMeshes::Get(key, mesh);
}

void CVND_SubSection_VirtualCrossbeam::clear_crossbeam_meshes() { CrossbeamMeshes::Clear(); }

double CVND_SubSection_VirtualCrossbeam::GetMaxH() const { return simple_subsection::MaxHeight(*this); }
