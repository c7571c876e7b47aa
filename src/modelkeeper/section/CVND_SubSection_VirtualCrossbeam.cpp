#include "modelkeeper/section/CVND_SubSection_VirtualCrossbeam.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/SectionRecordArchive.h"

IMPLEMENT_SERIAL(CVND_SubSection_VirtualCrossbeam, CVND_SubSection, 1)

namespace {

constexpr int kVersion = 2;
// The first stored form had no centre.
constexpr int kCentreVersion = 2;

}  // namespace

CVND_SubSection_VirtualCrossbeam::CVND_SubSection_VirtualCrossbeam(const CVND_SubSection_VirtualCrossbeam& other)
    : CVND_SubSection() {
    Copy(other);
}

CVND_SubSection_VirtualCrossbeam& CVND_SubSection_VirtualCrossbeam::operator=(
    const CVND_SubSection_VirtualCrossbeam& other) {
    if (this != &other) Copy(other);
    return *this;
}

CVND_SubSection_VirtualCrossbeam::~CVND_SubSection_VirtualCrossbeam() = default;

void CVND_SubSection_VirtualCrossbeam::Serialize(CArchive& ar) {
    CVND_SubSection::Serialize(ar);
    const int version = SerializeKnownVersion(ar, kVersion);
    SerializeFields(ar, m_Width, m_Height, m_TopThickness, m_BottomThickness, m_WebThickness, m_ElementLength);
    if (version >= kCentreVersion) m_Center.Serialize(ar);
}

void CVND_SubSection_VirtualCrossbeam::Copy(const CVND_SubSection& other) {
    if (&other == this) return;
    Clear();
    CVND_SubSection::Copy(other);
    const auto* beam = dynamic_cast<const CVND_SubSection_VirtualCrossbeam*>(&other);
    if (!beam) return;
    m_Width = beam->m_Width;
    m_Height = beam->m_Height;
    m_TopThickness = beam->m_TopThickness;
    m_BottomThickness = beam->m_BottomThickness;
    m_WebThickness = beam->m_WebThickness;
    m_ElementLength = beam->m_ElementLength;
    m_Center = beam->m_Center;
}

bool CVND_SubSection_VirtualCrossbeam::IsEqual(const CVND_SubSection& other) const {
    const auto* beam = dynamic_cast<const CVND_SubSection_VirtualCrossbeam*>(&other);
    return beam && m_Width == beam->m_Width && m_Height == beam->m_Height &&
           m_TopThickness == beam->m_TopThickness && m_BottomThickness == beam->m_BottomThickness &&
           m_WebThickness == beam->m_WebThickness && m_ElementLength == beam->m_ElementLength &&
           m_Center == beam->m_Center;
}

bool CVND_SubSection_VirtualCrossbeam::IsDataSame(const CVND_SubSection& other) const {
    return IsEqual(other) && CVND_SubSection::IsDataSame(other);
}

// The dimensions under their member names, so that a crossbeam read back
// from JSON keeps them.
void CVND_SubSection_VirtualCrossbeam::ToJsonValue(Json::Value& value) const {
    CVND_SubSection::ToJsonValue(value);
    m_Width.ToJsonValue(value["m_Width"]);
    m_Height.ToJsonValue(value["m_Height"]);
    m_TopThickness.ToJsonValue(value["m_TopThickness"]);
    m_BottomThickness.ToJsonValue(value["m_BottomThickness"]);
    m_WebThickness.ToJsonValue(value["m_WebThickness"]);
    m_ElementLength.ToJsonValue(value["m_ElementLength"]);
    m_Center.ToJsonValue(value["m_Center"]);
}

void CVND_SubSection_VirtualCrossbeam::FromJsonValue(const Json::Value& value) {
    CVND_SubSection::FromJsonValue(value);
    m_Width.FromJsonValue(value["m_Width"]);
    m_Height.FromJsonValue(value["m_Height"]);
    m_TopThickness.FromJsonValue(value["m_TopThickness"]);
    m_BottomThickness.FromJsonValue(value["m_BottomThickness"]);
    m_WebThickness.FromJsonValue(value["m_WebThickness"]);
    m_ElementLength.FromJsonValue(value["m_ElementLength"]);
    m_Center.FromJsonValue(value["m_Center"]);
}

bool CVND_SubSection_VirtualCrossbeam::GetPerimeter(double& outer, double& inner) const {
    outer = m_TopThickness.GetValue() + m_BottomThickness.GetValue();
    inner = 0;
    return true;
}

bool CVND_SubSection_VirtualCrossbeam::CalcQbCoeff(double&, double&) const { return true; }
