#include "modelkeeper/section/template/CVND_SectionStrengthening.h"

#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectionStrengtheningVersion = 1;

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
    return m_strName == other.m_strName && m_Thickness == other.m_Thickness && m_Width == other.m_Width &&
           m_Angle == other.m_Angle && m_LayerCount == other.m_LayerCount &&
           m_UpperStripWidth == other.m_UpperStripWidth && m_UpperAnchorDistance == other.m_UpperAnchorDistance &&
           m_CountAcross == other.m_CountAcross && m_Spacing == other.m_Spacing && m_Start == other.m_Start &&
           m_End == other.m_End && m_Material.IsDataSame(other.m_Material) &&
           m_LowerStripWidth == other.m_LowerStripWidth;
}

void CVND_BondingFiberClothStrengthen::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSectionStrengtheningVersion);
    SerializeFields(ar, m_strName, m_Thickness, m_Width, m_Angle, m_LayerCount, m_UpperStripWidth,
                    m_UpperAnchorDistance, m_CountAcross, m_Spacing, m_Start, m_End, m_Material, m_LowerStripWidth);
}

void CVND_PastedSection::DoEval(CVND_Section* section) {
    m_Thickness.DoEval(section, "厚度");
    m_Width.DoEval(section, "宽度");
    m_VerticalPos.DoEval(section, "竖向位置");
    m_Start.DoEval(section, "布置起点");
    m_End.DoEval(section, "布置终点");
}

bool CVND_PastedSection::IsDataSame(const CVND_PastedSection& other) const {
    return m_strName == other.m_strName && m_Thickness == other.m_Thickness && m_Width == other.m_Width &&
           m_VerticalPos == other.m_VerticalPos && m_Start == other.m_Start && m_End == other.m_End &&
           m_Material.IsDataSame(other.m_Material);
}

void CVND_PastedSection::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSectionStrengtheningVersion);
    SerializeFields(ar, m_strName, m_Thickness, m_Width, m_VerticalPos, m_Start, m_End, m_Material);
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
    return m_strName == other.m_strName && m_Thickness == other.m_Thickness && m_PlateWidth == other.m_PlateWidth &&
           m_Angle == other.m_Angle && m_CountAcross == other.m_CountAcross && m_Spacing == other.m_Spacing &&
           m_Start == other.m_Start && m_End == other.m_End && m_Material.IsDataSame(other.m_Material);
}

void CVND_ObliqueSectionSteelPlate::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSectionStrengtheningVersion);
    SerializeFields(ar, m_strName, m_Thickness, m_PlateWidth, m_Angle, m_CountAcross, m_Spacing, m_Start,
                    m_End, m_Material);
}
