#include "modelkeeper/section/template/CVND_SectionBasic.h"

#include <algorithm>
#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/afx/CArchive.h"
#include "platform/common/StringTools.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectionBasicBasicVersion = 4;
constexpr int kSubSectionVersion = 1;
constexpr double SectionBasicNumberTolerance = 1e-6;
const char* const kSectionBasicNotComputed = "不计算";
const char* const kAllEffective = "全部有效";
const char* const kSectionBasicNameSeparators = " ,;";

bool IsSameNumber(double a, double b) { return std::fabs(a - b) < SectionBasicNumberTolerance; }

}  // namespace

bool CVND_SectionBasic_subsection::IsDataSame(const CVND_SectionBasic_subsection& other) const {
    return m_strName == other.m_strName && m_MatInfo.IsDataSame(other.m_MatInfo) &&
           m_strInstallOrder == other.m_strInstallOrder && m_ValidWidthMode == other.m_ValidWidthMode &&
           m_nSubFlag == other.m_nSubFlag && m_nAutoStressPoint == other.m_nAutoStressPoint &&
           IsSameNumber(m_dPerimeterLen, other.m_dPerimeterLen) && m_nSubOption == other.m_nSubOption;
}

void CVND_SectionBasic_subsection::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSubSectionVersion);
    SerializeFields(ar, m_strName, m_MatInfo, m_strInstallOrder, m_ValidWidthMode, m_nSubFlag,
                    m_nAutoStressPoint, m_dPerimeterLen, m_nSubOption);
}

int CVND_SectionBasic::getSectionBasic_subsection(const CString& subSectionName,
                                                  CVND_SectionBasic_subsection& record) const {
    for (const CVND_SectionBasic_subsection& override : m_vecSubSectBasic) {
        if (override.m_strName == subSectionName) {
            record = override;
            return 1;
        }
    }
    return 0;
}

CString CVND_SectionBasic::GetValidWidthMode(const CString& subSectionName) const {
    CVND_SectionBasic_subsection override;
    if (getSectionBasic_subsection(subSectionName, override)) {
        return override.m_ValidWidthMode == kAllEffective ? CString(kSectionBasicNotComputed) : override.m_ValidWidthMode;
    }
    if (m_ValidWidthMode2.IsEmpty() || m_ValidWidthMode2 == kSectionBasicNotComputed) return m_ValidWidthMode;
    const std::vector<CString> names = string_tools::split_string(m_strMode2SubSect, kSectionBasicNameSeparators, true);
    if (names.empty() || std::find(names.begin(), names.end(), subSectionName) != names.end()) {
        return m_ValidWidthMode2;
    }
    return m_ValidWidthMode;
}

void CVND_SectionBasic::Clear() {
    m_vecParam.clear();
    m_vecSubSectBasic.clear();
}

bool CVND_SectionBasic::IsDataSame(const CVND_SectionBasic& other) const {
    return m_beamLineX == other.m_beamLineX && m_beamLineY == other.m_beamLineY &&
           m_bVertSection == other.m_bVertSection && m_stressCalcPoint == other.m_stressCalcPoint &&
           IsSameNumber(m_roofThickness, other.m_roofThickness) &&
           IsSameNumber(m_pavingThickness, other.m_pavingThickness) && m_temGradientMode == other.m_temGradientMode &&
           m_horTemGradientMode == other.m_horTemGradientMode && m_nWeatherCode == other.m_nWeatherCode &&
           IsSameNumber(m_dBoxRoomWidth, other.m_dBoxRoomWidth) && IsSameRecordList(m_vecParam, other.m_vecParam) &&
           m_AlignType == other.m_AlignType && m_X == other.m_X && m_Y == other.m_Y &&
           m_ValidWidthMode == other.m_ValidWidthMode && m_ValidWidthMode2 == other.m_ValidWidthMode2 &&
           m_strMode2SubSect == other.m_strMode2SubSect && IsSameNumber(m_dBasicValue, other.m_dBasicValue) &&
           m_nSectType == other.m_nSectType && IsSameRecordList(m_vecSubSectBasic, other.m_vecSubSectBasic) &&
           m_nSortType == other.m_nSortType && m_bSplit == other.m_bSplit;
}

void CVND_SectionBasic::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionBasicBasicVersion);
    SerializeFields(ar, m_beamLineX, m_beamLineY, m_bVertSection, m_stressCalcPoint, m_roofThickness,
                    m_pavingThickness, m_temGradientMode, m_horTemGradientMode, m_nWeatherCode, m_dBoxRoomWidth,
                    m_vecParam, m_AlignType, m_X, m_Y, m_ValidWidthMode, m_ValidWidthMode2, m_strMode2SubSect,
                    m_strName, m_dBasicValue, m_nSectType, m_vecSubSectBasic, m_nSortType);
    if (version >= 2) SerializeField(ar, m_bSplit);
    if (version >= 3) SerializeField(ar, m_bAutoSplit);
    if (version >= 4) SerializeField(ar, m_nSplitOption);
}

void CVND_SectionBasic::ToJsonValue(Json::Value& value) const {
    value["m_beamLineX"] = m_beamLineX.GetString();
    value["m_beamLineY"] = m_beamLineY.GetString();
    value["m_bVertSection"] = m_bVertSection;
    value["m_stressCalcPoint"] = m_stressCalcPoint;
    value["m_roofThickness"] = m_roofThickness;
    value["m_pavingThickness"] = m_pavingThickness;
    value["m_temGradientMode"] = m_temGradientMode.GetString();
    value["m_horTemGradientMode"] = m_horTemGradientMode.GetString();
    value["m_nWeatherCode"] = m_nWeatherCode;
    value["m_dBoxRoomWidth"] = m_dBoxRoomWidth;
    value["m_AlignType"] = m_AlignType;
    m_X.ToJsonValue(value["m_X"]);
    m_Y.ToJsonValue(value["m_Y"]);
    value["m_ValidWidthMode"] = m_ValidWidthMode.GetString();
    value["m_strName"] = m_strName.GetString();
}

void CVND_SectionBasic::FromJsonValue(const Json::Value& value) {
    m_beamLineX = JsonText(value.get("m_beamLineX", ""));
    m_beamLineY = JsonText(value.get("m_beamLineY", ""));
    m_bVertSection = value.get("m_bVertSection", 0).asInt();
    m_stressCalcPoint = value.get("m_stressCalcPoint", 0).asInt();
    m_roofThickness = value.get("m_roofThickness", 0.0).asDouble();
    m_pavingThickness = value.get("m_pavingThickness", 0.0).asDouble();
    m_temGradientMode = JsonText(value.get("m_temGradientMode", ""));
    m_horTemGradientMode = JsonText(value.get("m_horTemGradientMode", ""));
    m_nWeatherCode = value.get("m_nWeatherCode", 0).asInt();
    m_dBoxRoomWidth = value.get("m_dBoxRoomWidth", 0.0).asDouble();
    m_AlignType = value.get("m_AlignType", 0).asInt();
    m_X.FromJsonValue(value["m_X"]);
    m_Y.FromJsonValue(value["m_Y"]);
    m_ValidWidthMode = JsonText(value.get("m_ValidWidthMode", ""));
    m_strName = JsonText(value.get("m_strName", ""));
}
