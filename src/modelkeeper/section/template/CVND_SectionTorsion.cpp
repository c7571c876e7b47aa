#include "modelkeeper/section/template/CVND_SectionTorsion.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordFields.h"

namespace {

constexpr int kSectionTorsionVersion = 1;
// The type of a section without torsion data.
constexpr int kNoTorsion = 2;

using record_fields::Field;
using record_fields::Fields;
using section_record_fields::Always;
using section_record_fields::JsonList;
using section_record_fields::MaterialObject;

}  // namespace

void CVND_SectionTorsion::DoEval(CVND_Section* section) {
    m_Height.DoEval(section, "截面高度");
    m_Width.DoEval(section, "截面宽度");
    m_TopThickness.DoEval(section, "顶板厚度");
    m_BottomThickness.DoEval(section, "底板厚度");
    m_WebThickness.DoEval(section, "腹板厚度");
    m_CoreWidth.DoEval(section, "核心宽度");
    m_CoreHeight.DoEval(section, "核心高度");
    m_StirrupDia.DoEval(section, "抗扭箍筋直径");
    m_StirrupSpace.DoEval(section, "抗扭箍筋间距");
    for (SectionCoorValue& diameter : m_vecLongBarDia) diameter.DoEval(section, "抗扭纵筋直径");
    for (SectionCoorValue& count : m_vecLongBarNum) count.DoEval(section, "抗扭纵筋根数");
}

void CVND_SectionTorsion::Clear() {
    m_vecLongBarDia.clear();
    m_vecLongBarNum.clear();
}

// A document without a value reads it empty, without a material a material
// of nothing, without a list an empty list.
const auto& CVND_SectionTorsion::FieldTable() {
    using T = CVND_SectionTorsion;
    static const auto table = Fields(
        Field("m_nType", &T::m_nType), Always("m_Height", &T::m_Height), Always("m_Width", &T::m_Width),
        Always("m_TopThickness", &T::m_TopThickness), Always("m_BottomThickness", &T::m_BottomThickness),
        Always("m_WebThickness", &T::m_WebThickness), Always("m_CoreWidth", &T::m_CoreWidth),
        Always("m_CoreHeight", &T::m_CoreHeight), Always("m_StirrupMat", &T::m_StirrupMat).StoredAs<MaterialObject>(),
        Always("m_LongBarMat", &T::m_LongBarMat).StoredAs<MaterialObject>(), Always("m_StirrupDia", &T::m_StirrupDia),
        Always("m_StirrupSpace", &T::m_StirrupSpace), JsonList("m_vecLongBarDia", &T::m_vecLongBarDia),
        JsonList("m_vecLongBarNum", &T::m_vecLongBarNum));
    return table;
}

bool CVND_SectionTorsion::IsDataSame(const CVND_SectionTorsion& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), section_record_fields::SameWithin());
}

void CVND_SectionTorsion::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionTorsionVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_SectionTorsion::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

// A document without the type holds no torsion data.
void CVND_SectionTorsion::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
    if (!value.isMember("m_nType")) m_nType = kNoTorsion;
}
