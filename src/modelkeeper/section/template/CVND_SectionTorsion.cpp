#include "modelkeeper/section/template/CVND_SectionTorsion.h"

#include <json/value.h>

#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectionTorsionVersion = 1;

bool IsSameValues(const std::vector<SectionCoorValue>& first, const std::vector<SectionCoorValue>& second) {
    return IsSameRecordList(first, second);
}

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

bool CVND_SectionTorsion::IsDataSame(const CVND_SectionTorsion& other) const {
    return m_nType == other.m_nType && m_Height == other.m_Height && m_Width == other.m_Width &&
           m_TopThickness == other.m_TopThickness && m_BottomThickness == other.m_BottomThickness &&
           m_WebThickness == other.m_WebThickness && m_CoreWidth == other.m_CoreWidth &&
           m_CoreHeight == other.m_CoreHeight && m_StirrupMat.IsDataSame(other.m_StirrupMat) &&
           m_LongBarMat.IsDataSame(other.m_LongBarMat) && m_StirrupDia == other.m_StirrupDia &&
           m_StirrupSpace == other.m_StirrupSpace && IsSameValues(m_vecLongBarDia, other.m_vecLongBarDia) &&
           IsSameValues(m_vecLongBarNum, other.m_vecLongBarNum);
}

void CVND_SectionTorsion::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSectionTorsionVersion);
    SerializeFields(ar, m_nType, m_Height, m_Width, m_TopThickness, m_BottomThickness, m_WebThickness,
                    m_CoreWidth, m_CoreHeight, m_StirrupMat, m_LongBarMat, m_StirrupDia, m_StirrupSpace,
                    m_vecLongBarDia, m_vecLongBarNum);
}

void CVND_SectionTorsion::ToJsonValue(Json::Value& value) const {
    value["m_nType"] = m_nType;
    m_Height.ToJsonValue(value["m_Height"]);
    m_Width.ToJsonValue(value["m_Width"]);
    m_TopThickness.ToJsonValue(value["m_TopThickness"]);
    m_BottomThickness.ToJsonValue(value["m_BottomThickness"]);
    m_WebThickness.ToJsonValue(value["m_WebThickness"]);
    m_CoreWidth.ToJsonValue(value["m_CoreWidth"]);
    m_CoreHeight.ToJsonValue(value["m_CoreHeight"]);
    m_StirrupMat.ToJsonValue(value["m_StirrupMat"]);
    m_LongBarMat.ToJsonValue(value["m_LongBarMat"]);
    m_StirrupDia.ToJsonValue(value["m_StirrupDia"]);
    m_StirrupSpace.ToJsonValue(value["m_StirrupSpace"]);
    RecordList2JsonOrNull(value["m_vecLongBarDia"], m_vecLongBarDia);
    RecordList2JsonOrNull(value["m_vecLongBarNum"], m_vecLongBarNum);
}

void CVND_SectionTorsion::FromJsonValue(const Json::Value& value) {
    m_nType = value.get("m_nType", 2).asInt();
    m_Height.FromJsonValue(value["m_Height"]);
    m_Width.FromJsonValue(value["m_Width"]);
    m_TopThickness.FromJsonValue(value["m_TopThickness"]);
    m_BottomThickness.FromJsonValue(value["m_BottomThickness"]);
    m_WebThickness.FromJsonValue(value["m_WebThickness"]);
    m_CoreWidth.FromJsonValue(value["m_CoreWidth"]);
    m_CoreHeight.FromJsonValue(value["m_CoreHeight"]);
    m_StirrupMat = VND_MatInfo();
    m_LongBarMat = VND_MatInfo();
    if (value["m_StirrupMat"].isObject()) m_StirrupMat.FromJsonValue(value["m_StirrupMat"]);
    if (value["m_LongBarMat"].isObject()) m_LongBarMat.FromJsonValue(value["m_LongBarMat"]);
    m_StirrupDia.FromJsonValue(value["m_StirrupDia"]);
    m_StirrupSpace.FromJsonValue(value["m_StirrupSpace"]);
    Json2RecordList(value["m_vecLongBarDia"], m_vecLongBarDia);
    Json2RecordList(value["m_vecLongBarNum"], m_vecLongBarNum);
}
