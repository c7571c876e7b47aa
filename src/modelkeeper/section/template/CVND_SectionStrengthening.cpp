#include "modelkeeper/section/template/CVND_SectionStrengthening.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

// Each record's values compare by their own equality, its material by name,
// type and id.

namespace {

constexpr int kSectionStrengtheningVersion = 1;

using record_fields::Field;
using record_fields::Fields;

const auto& FiberClothFields() {
    using Cloth = CVND_BondingFiberClothStrengthen;
    static const auto table =
        Fields(Field("m_strName", &Cloth::m_strName), Field("m_Thickness", &Cloth::m_Thickness),
               Field("m_Width", &Cloth::m_Width), Field("m_Angle", &Cloth::m_Angle),
               Field("m_LayerCount", &Cloth::m_LayerCount), Field("m_UpperStripWidth", &Cloth::m_UpperStripWidth),
               Field("m_UpperAnchorDistance", &Cloth::m_UpperAnchorDistance),
               Field("m_CountAcross", &Cloth::m_CountAcross), Field("m_Spacing", &Cloth::m_Spacing),
               Field("m_Start", &Cloth::m_Start), Field("m_End", &Cloth::m_End),
               Field("m_Material", &Cloth::m_Material), Field("m_LowerStripWidth", &Cloth::m_LowerStripWidth));
    return table;
}

const auto& PastedSectionFields() {
    using Pasted = CVND_PastedSection;
    static const auto table =
        Fields(Field("m_strName", &Pasted::m_strName), Field("m_Thickness", &Pasted::m_Thickness),
               Field("m_Width", &Pasted::m_Width), Field("m_VerticalPos", &Pasted::m_VerticalPos),
               Field("m_Start", &Pasted::m_Start), Field("m_End", &Pasted::m_End),
               Field("m_Material", &Pasted::m_Material));
    return table;
}

const auto& ObliquePlateFields() {
    using Plate = CVND_ObliqueSectionSteelPlate;
    static const auto table =
        Fields(Field("m_strName", &Plate::m_strName), Field("m_Thickness", &Plate::m_Thickness),
               Field("m_PlateWidth", &Plate::m_PlateWidth), Field("m_Angle", &Plate::m_Angle),
               Field("m_CountAcross", &Plate::m_CountAcross), Field("m_Spacing", &Plate::m_Spacing),
               Field("m_Start", &Plate::m_Start), Field("m_End", &Plate::m_End),
               Field("m_Material", &Plate::m_Material));
    return table;
}

}  // namespace

void CVND_BondingFiberClothStrengthen::DoEval(CVND_Section* section) {
    m_Thickness.DoEval(section, "厚度");
    m_Width.DoEval(section, "宽度");
    m_Angle.DoEval(section, "角度");
    m_LayerCount.DoEval(section, "层数");
    m_UpperStripWidth.DoEval(section, "上侧锚固区压条宽度");
    m_UpperAnchorDistance.DoEval(section, "梁顶面至上侧锚固区上边缘距离");
    m_CountAcross.DoEval(section, "横向数量");
    m_Spacing.DoEval(section, "纵向间距");
    m_Start.DoEval(section, "布置起点");
    m_End.DoEval(section, "布置终点");
    m_LowerStripWidth.DoEval(section, "下侧锚固区压条宽度");
}

bool CVND_BondingFiberClothStrengthen::IsDataSame(const CVND_BondingFiberClothStrengthen& other) const {
    return record_fields::SameFields(*this, other, FiberClothFields(), record_fields::DataSame());
}

void CVND_BondingFiberClothStrengthen::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionStrengtheningVersion);
    record_fields::ArchiveFields(ar, *this, FiberClothFields(), version);
}

void CVND_PastedSection::DoEval(CVND_Section* section) {
    m_Thickness.DoEval(section, "厚度");
    m_Width.DoEval(section, "宽度");
    m_VerticalPos.DoEval(section, "竖向位置");
    m_Start.DoEval(section, "布置起点");
    m_End.DoEval(section, "布置终点");
}

bool CVND_PastedSection::IsDataSame(const CVND_PastedSection& other) const {
    return record_fields::SameFields(*this, other, PastedSectionFields(), record_fields::DataSame());
}

void CVND_PastedSection::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionStrengtheningVersion);
    record_fields::ArchiveFields(ar, *this, PastedSectionFields(), version);
}

void CVND_ObliqueSectionSteelPlate::DoEval(CVND_Section* section) {
    m_Thickness.DoEval(section, "厚度");
    m_PlateWidth.DoEval(section, "钢板宽度");
    m_Angle.DoEval(section, "钢板倾斜角度");
    m_CountAcross.DoEval(section, "横向数量");
    m_Spacing.DoEval(section, "钢板分布间距");
    m_Start.DoEval(section, "布置起点");
    m_End.DoEval(section, "布置终点");
}

bool CVND_ObliqueSectionSteelPlate::IsDataSame(const CVND_ObliqueSectionSteelPlate& other) const {
    return record_fields::SameFields(*this, other, ObliquePlateFields(), record_fields::DataSame());
}

void CVND_ObliqueSectionSteelPlate::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionStrengtheningVersion);
    record_fields::ArchiveFields(ar, *this, ObliquePlateFields(), version);
}

void CVND_BondingFiberClothStrengthen::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FiberClothFields());
}

void CVND_BondingFiberClothStrengthen::FromJsonValue(const Json::Value& value) { record_fields::ReadJsonFields(value, *this, FiberClothFields()); }

void CVND_PastedSection::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, PastedSectionFields());
}

void CVND_PastedSection::FromJsonValue(const Json::Value& value) { record_fields::ReadJsonFields(value, *this, PastedSectionFields()); }

void CVND_ObliqueSectionSteelPlate::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ObliquePlateFields());
}

void CVND_ObliqueSectionSteelPlate::FromJsonValue(const Json::Value& value) { record_fields::ReadJsonFields(value, *this, ObliquePlateFields()); }
