#include "modelkeeper/component/curve/CVND_CurveCompGeneral.h"

#include <json/value.h>

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionObjectList.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int kCurveCompGeneralArchiveVersion = 5;

// A sanity bound, not a code's limit: the factor scales the weight of the
// component's own material, and the heaviest a bridge is built of, steel,
// weighs three times what concrete does. No member weighs a hundred times
// its material, nor less than nothing; a factor past that is a slip, refused
// where it is entered rather than surfacing far on in a check.
//
// The rest are bounds of the physical kind: a cover, an effective length or
// an age is never negative (nought, the default of the lengths and ages, is
// read as ever). No stirrup lies a metre inside the concrete's face, no
// member buckles over more than ten kilometres, and no concrete is older
// than a hundred years when it is loaded or starts to shrink.
constexpr model_record::FieldRange kCurveCompGeneralRanges[] = {
    {"m_dWeightFactor", 0, 100, ""},
    {"m_dStirrupCoverTop", 0, 1000, "mm"},
    {"m_dStirrupCoverBottom", 0, 1000, "mm"},
    {"m_dStirrupCoverLeft", 0, 1000, "mm"},
    {"m_dStirrupCoverRight", 0, 1000, "mm"},
    {"m_dCalcLength", 0, 1e7, "mm"},
    {"m_dCalcLength_Y", 0, 1e7, "mm"},
    {"m_dLoadAge", 0, 36525, "d"},
    {"m_dShrinkAge", 0, 36525, "d"},
};

}  // namespace

// Each version appended items to the end, so a reader stops after the last
// item of the version it meets and leaves the later members as they are.
void CVND_CurveCompGeneral::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kCurveCompGeneralArchiveVersion);
    SerializeFields(ar, m_strForceType, m_strHNTConstructType, m_strCheckType);
    SerializeFields(ar, m_dCalcLength, m_dCalcLength_Y, m_dWeightFactor, m_bVerticalSect, m_fBeta, m_nBetaType);
    SerializeFields(ar, m_dLoadAge, m_dShrinkAge);
    SerializeFields(ar, m_bShearArea, m_bN, m_bMx, m_bMy, m_CheckMethod, m_nSwitch1, m_nWarpingShear);
    SerializeFields(ar, m_dSpare1, m_strSpare);
    SerializeFields(ar, m_vecBendingMomentInfluCoeff, m_vecPrestressIncCoeff, m_vecStabilityCoeff3,
                    m_vecStabilityCoeff4, m_vecStabilityCoeff5, m_vecStabilityCoeff6);
    SerializeFields(ar, m_vecCrackScope, m_dTopFlangeCoeff, m_dBottomFlangeCoeff, m_dStirrupCoverTop);
    // Before version 5 one cover stood for all four sides.
    if (ar.IsLoading() && version < 5)
        m_dStirrupCoverBottom = m_dStirrupCoverLeft = m_dStirrupCoverRight = m_dStirrupCoverTop;
    SerializeObjectList(ar, m_vecRib);
    SerializeFields(ar, m_vecTransRibsLay, m_dSpare2, m_dSpare3, m_dSpare4, m_dSpare5);
    SerializeFields(ar, m_nBendPlate, m_strElementType, m_bMz, m_nStrengthCheckMode, m_vecShearConnector, m_nWarping);
    SerializeFields(ar, m_bStartShearTransfer, m_bEndShearTransfer, m_dStartShearTransferLength,
                    m_dEndShearTransferLength);
    SerializeFields(ar, m_vecCrossCut, m_MasonryAttribute, m_ConcreteAttribute, m_strCompTemplate);
    SerializeFields(ar, m_nTemplateInt1, m_nTemplateInt2, m_nTemplateInt3, m_nTemplateInt4, m_nExclude);
    SerializeFields(ar, m_nNoCheckStress, m_nMirror);
    if (version < 2) return;
    SerializeFields(ar, m_vecStabilityCoeff1, m_vecStabilityCoeff2);
    if (version < 3) return;
    SerializeFields(ar, m_vecStabilityCoeff7, m_vecStabilityCoeff8);
    if (version < 4) return;
    SerializeFields(ar, m_vecShearCoeff);
    if (version < 5) return;
    SerializeFields(ar, m_dStirrupCoverBottom, m_dStirrupCoverLeft, m_dStirrupCoverRight);
}

// The first keys are the settings' long-standing JSON form; every other
// stored member follows under its own name. A reader meeting JSON without
// those later keys keeps the members' values, as it always did, while a
// missing one of the first keys reads as the empty text or 0.
void CVND_CurveCompGeneral::ToJsonValue(Json::Value& value) const {
    value["m_strForceType"] = m_strForceType.GetString();
    value["m_strHNTConstructType"] = m_strHNTConstructType.GetString();
    value["m_strCheckType"] = m_strCheckType.GetString();
    value["m_dCalcLength"] = m_dCalcLength;
    value["m_dCalcLength_Y"] = m_dCalcLength_Y;
    value["m_dWeightFactor"] = m_dWeightFactor;
    value["m_bVerticalSect"] = m_bVerticalSect;
    value["m_fBeta"] = m_fBeta;
    value["m_dLoadAge"] = m_dLoadAge;
    value["m_dShrinkAge"] = m_dShrinkAge;
    value["m_bShearArea"] = m_bShearArea;
    value["m_bN"] = m_bN;
    value["m_bMx"] = m_bMx;
    value["m_bMy"] = m_bMy;
    value["m_CheckMethod"] = m_CheckMethod;

    value["m_strCompTemplate"] = m_strCompTemplate.GetString();
    value["m_nBetaType"] = m_nBetaType;
    value["m_bStartShearTransfer"] = m_bStartShearTransfer;
    value["m_bEndShearTransfer"] = m_bEndShearTransfer;
    value["m_dStartShearTransferLength"] = m_dStartShearTransferLength;
    value["m_dEndShearTransferLength"] = m_dEndShearTransferLength;
    RecordListMemberToJson(value, "m_vecStabilityCoeff1", m_vecStabilityCoeff1);
    RecordListMemberToJson(value, "m_vecStabilityCoeff2", m_vecStabilityCoeff2);
    RecordListMemberToJson(value, "m_vecStabilityCoeff3", m_vecStabilityCoeff3);
    RecordListMemberToJson(value, "m_vecStabilityCoeff4", m_vecStabilityCoeff4);
    RecordListMemberToJson(value, "m_vecStabilityCoeff5", m_vecStabilityCoeff5);
    RecordListMemberToJson(value, "m_vecStabilityCoeff6", m_vecStabilityCoeff6);
    RecordListMemberToJson(value, "m_vecStabilityCoeff7", m_vecStabilityCoeff7);
    RecordListMemberToJson(value, "m_vecStabilityCoeff8", m_vecStabilityCoeff8);
    RecordListMemberToJson(value, "m_vecCrackScope", m_vecCrackScope);
    RecordListMemberToJson(value, "m_vecShearCoeff", m_vecShearCoeff);
    value["m_nNoCheckStress"] = m_nNoCheckStress;
    value["m_nMirror"] = m_nMirror;
    value["m_nStrengthCheckMode"] = m_nStrengthCheckMode;
    value["m_nSwitch1"] = m_nSwitch1;
    value["m_nWarpingShear"] = m_nWarpingShear;
    value["m_dSpare1"] = m_dSpare1;
    value["m_strSpare"] = m_strSpare.GetString();
    RecordListMemberToJson(value, "m_vecBendingMomentInfluCoeff", m_vecBendingMomentInfluCoeff);
    RecordListMemberToJson(value, "m_vecPrestressIncCoeff", m_vecPrestressIncCoeff);
    value["m_dTopFlangeCoeff"] = m_dTopFlangeCoeff;
    value["m_dBottomFlangeCoeff"] = m_dBottomFlangeCoeff;
    value["m_dStirrupCoverTop"] = m_dStirrupCoverTop;
    value["m_dStirrupCoverBottom"] = m_dStirrupCoverBottom;
    value["m_dStirrupCoverLeft"] = m_dStirrupCoverLeft;
    value["m_dStirrupCoverRight"] = m_dStirrupCoverRight;
    RecordListMemberToJson(value, "m_vecTransRibsLay", m_vecTransRibsLay);
    value["m_dSpare2"] = m_dSpare2;
    value["m_dSpare3"] = m_dSpare3;
    value["m_dSpare4"] = m_dSpare4;
    value["m_dSpare5"] = m_dSpare5;
    value["m_nBendPlate"] = m_nBendPlate;
    value["m_strElementType"] = m_strElementType.GetString();
    value["m_bMz"] = m_bMz;
    RecordListMemberToJson(value, "m_vecShearConnector", m_vecShearConnector);
    value["m_nWarping"] = m_nWarping;
    RecordListMemberToJson(value, "m_vecCrossCut", m_vecCrossCut);
    m_MasonryAttribute.ToJsonValue(value["m_MasonryAttribute"]);
    m_ConcreteAttribute.ToJsonValue(value["m_ConcreteAttribute"]);
    value["m_nTemplateInt1"] = m_nTemplateInt1;
    value["m_nTemplateInt2"] = m_nTemplateInt2;
    value["m_nTemplateInt3"] = m_nTemplateInt3;
    value["m_nTemplateInt4"] = m_nTemplateInt4;
    value["m_nExclude"] = m_nExclude;
}

void CVND_CurveCompGeneral::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("构件总体信息", value, kCurveCompGeneralRanges);
    m_strForceType = JsonText(value.get("m_strForceType", ""));
    m_strHNTConstructType = JsonText(value.get("m_strHNTConstructType", ""));
    m_strCheckType = JsonText(value.get("m_strCheckType", ""));
    m_dCalcLength = value["m_dCalcLength"].asDouble();
    m_dCalcLength_Y = value["m_dCalcLength_Y"].asDouble();
    // Without a stated factor a component weighs what its material weighs:
    // reading a missing factor as 0 would drop its dead load unseen.
    m_dWeightFactor = value.get("m_dWeightFactor", 1.0).asDouble();
    m_bVerticalSect = value["m_bVerticalSect"].asInt();
    m_fBeta = value["m_fBeta"].asDouble();
    m_dLoadAge = value["m_dLoadAge"].asDouble();
    m_dShrinkAge = value["m_dShrinkAge"].asDouble();
    m_bShearArea = static_cast<int>(value["m_bShearArea"].asUInt());
    m_bN = value["m_bN"].asInt();
    m_bMx = value["m_bMx"].asInt();
    m_bMy = value["m_bMy"].asInt();
    m_CheckMethod = value["m_CheckMethod"].asInt();

    TextFromJson(value, "m_strCompTemplate", m_strCompTemplate);
    IntFromJson(value, "m_nBetaType", m_nBetaType);
    IntFromJson(value, "m_bStartShearTransfer", m_bStartShearTransfer);
    IntFromJson(value, "m_bEndShearTransfer", m_bEndShearTransfer);
    DoubleFromJson(value, "m_dStartShearTransferLength", m_dStartShearTransferLength);
    DoubleFromJson(value, "m_dEndShearTransferLength", m_dEndShearTransferLength);
    RecordListMemberFromJson(value, "m_vecStabilityCoeff1", m_vecStabilityCoeff1);
    RecordListMemberFromJson(value, "m_vecStabilityCoeff2", m_vecStabilityCoeff2);
    RecordListMemberFromJson(value, "m_vecStabilityCoeff3", m_vecStabilityCoeff3);
    RecordListMemberFromJson(value, "m_vecStabilityCoeff4", m_vecStabilityCoeff4);
    RecordListMemberFromJson(value, "m_vecStabilityCoeff5", m_vecStabilityCoeff5);
    RecordListMemberFromJson(value, "m_vecStabilityCoeff6", m_vecStabilityCoeff6);
    RecordListMemberFromJson(value, "m_vecStabilityCoeff7", m_vecStabilityCoeff7);
    RecordListMemberFromJson(value, "m_vecStabilityCoeff8", m_vecStabilityCoeff8);
    RecordListMemberFromJson(value, "m_vecCrackScope", m_vecCrackScope);
    RecordListMemberFromJson(value, "m_vecShearCoeff", m_vecShearCoeff);
    IntFromJson(value, "m_nNoCheckStress", m_nNoCheckStress);
    IntFromJson(value, "m_nMirror", m_nMirror);
    IntFromJson(value, "m_nStrengthCheckMode", m_nStrengthCheckMode);
    IntFromJson(value, "m_nSwitch1", m_nSwitch1);
    IntFromJson(value, "m_nWarpingShear", m_nWarpingShear);
    DoubleFromJson(value, "m_dSpare1", m_dSpare1);
    TextFromJson(value, "m_strSpare", m_strSpare);
    RecordListMemberFromJson(value, "m_vecBendingMomentInfluCoeff", m_vecBendingMomentInfluCoeff);
    RecordListMemberFromJson(value, "m_vecPrestressIncCoeff", m_vecPrestressIncCoeff);
    DoubleFromJson(value, "m_dTopFlangeCoeff", m_dTopFlangeCoeff);
    DoubleFromJson(value, "m_dBottomFlangeCoeff", m_dBottomFlangeCoeff);
    DoubleFromJson(value, "m_dStirrupCoverTop", m_dStirrupCoverTop);
    DoubleFromJson(value, "m_dStirrupCoverBottom", m_dStirrupCoverBottom);
    DoubleFromJson(value, "m_dStirrupCoverLeft", m_dStirrupCoverLeft);
    DoubleFromJson(value, "m_dStirrupCoverRight", m_dStirrupCoverRight);
    RecordListMemberFromJson(value, "m_vecTransRibsLay", m_vecTransRibsLay);
    DoubleFromJson(value, "m_dSpare2", m_dSpare2);
    DoubleFromJson(value, "m_dSpare3", m_dSpare3);
    DoubleFromJson(value, "m_dSpare4", m_dSpare4);
    DoubleFromJson(value, "m_dSpare5", m_dSpare5);
    IntFromJson(value, "m_nBendPlate", m_nBendPlate);
    TextFromJson(value, "m_strElementType", m_strElementType);
    IntFromJson(value, "m_bMz", m_bMz);
    RecordListMemberFromJson(value, "m_vecShearConnector", m_vecShearConnector);
    IntFromJson(value, "m_nWarping", m_nWarping);
    RecordListMemberFromJson(value, "m_vecCrossCut", m_vecCrossCut);
    if (value.isMember("m_MasonryAttribute")) m_MasonryAttribute.FromJsonValue(value["m_MasonryAttribute"]);
    if (value.isMember("m_ConcreteAttribute")) m_ConcreteAttribute.FromJsonValue(value["m_ConcreteAttribute"]);
    IntFromJson(value, "m_nTemplateInt1", m_nTemplateInt1);
    IntFromJson(value, "m_nTemplateInt2", m_nTemplateInt2);
    IntFromJson(value, "m_nTemplateInt3", m_nTemplateInt3);
    IntFromJson(value, "m_nTemplateInt4", m_nTemplateInt4);
    IntFromJson(value, "m_nExclude", m_nExclude);
}

void CVND_CurveCompGeneral::ExportXmlFile(CXmlFileWriter* writer) const {
    if (!writer) return;
    writer->WriteItem("受力类型", m_strForceType);
    writer->WriteItem("混凝土施工类型", m_strHNTConstructType);
    writer->WriteItem("验算类型", m_strCheckType);
    writer->WriteItem("构件模板", m_strCompTemplate);
    writer->WriteItem("自重系数", m_dWeightFactor);
    writer->WriteItem("混凝土加载龄期", m_dLoadAge);
    writer->WriteItem("x方向计算长度", m_dCalcLength);
    writer->WriteItem("y方向计算长度", m_dCalcLength_Y);
    writer->WriteItem("截面Beta角", m_fBeta);
    writer->WriteFlag("垂直截面", m_bVerticalSect);
    // Readers of the export have always met the beta angle a second time here.
    writer->WriteItem("截面Beta角", m_fBeta);
}

// The bending-moment influence list, the prestress increase list, the ribs
// and the template integer are left out of the comparison.
bool CVND_CurveCompGeneral::IsDataSame(const CVND_CurveCompGeneral& other) const {
    const bool texts = m_strForceType == other.m_strForceType &&
                       m_strHNTConstructType == other.m_strHNTConstructType &&
                       m_strCheckType == other.m_strCheckType && m_strCompTemplate == other.m_strCompTemplate &&
                       m_strSpare == other.m_strSpare && m_strElementType == other.m_strElementType;
    const bool doubles =
        IsEqualEps(m_dWeightFactor, other.m_dWeightFactor) && IsEqualEps(m_dLoadAge, other.m_dLoadAge) &&
        IsEqualEps(m_dCalcLength, other.m_dCalcLength) && IsEqualEps(m_dCalcLength_Y, other.m_dCalcLength_Y) &&
        IsEqualEps(m_fBeta, other.m_fBeta) && IsEqualEps(m_dStartShearTransferLength, other.m_dStartShearTransferLength) &&
        IsEqualEps(m_dEndShearTransferLength, other.m_dEndShearTransferLength) && IsEqualEps(m_dShrinkAge, other.m_dShrinkAge) &&
        IsEqualEps(m_dSpare1, other.m_dSpare1) && IsEqualEps(m_dTopFlangeCoeff, other.m_dTopFlangeCoeff) &&
        IsEqualEps(m_dBottomFlangeCoeff, other.m_dBottomFlangeCoeff) && IsEqualEps(m_dSpare2, other.m_dSpare2) &&
        IsEqualEps(m_dSpare3, other.m_dSpare3) && IsEqualEps(m_dSpare4, other.m_dSpare4) && IsEqualEps(m_dSpare5, other.m_dSpare5) &&
        IsEqualEps(m_dStirrupCoverTop, other.m_dStirrupCoverTop) &&
        IsEqualEps(m_dStirrupCoverBottom, other.m_dStirrupCoverBottom) &&
        IsEqualEps(m_dStirrupCoverLeft, other.m_dStirrupCoverLeft) && IsEqualEps(m_dStirrupCoverRight, other.m_dStirrupCoverRight);
    const bool ints =
        m_bVerticalSect == other.m_bVerticalSect && m_nBetaType == other.m_nBetaType &&
        m_bStartShearTransfer == other.m_bStartShearTransfer && m_bEndShearTransfer == other.m_bEndShearTransfer &&
        m_nNoCheckStress == other.m_nNoCheckStress && m_nMirror == other.m_nMirror &&
        m_bShearArea == other.m_bShearArea && m_bN == other.m_bN && m_bMx == other.m_bMx && m_bMy == other.m_bMy &&
        m_nStrengthCheckMode == other.m_nStrengthCheckMode && m_CheckMethod == other.m_CheckMethod &&
        m_nSwitch1 == other.m_nSwitch1 && m_nWarpingShear == other.m_nWarpingShear &&
        m_nBendPlate == other.m_nBendPlate && m_bMz == other.m_bMz && m_nWarping == other.m_nWarping &&
        m_nTemplateInt1 == other.m_nTemplateInt1 && m_nTemplateInt2 == other.m_nTemplateInt2 &&
        m_nTemplateInt3 == other.m_nTemplateInt3 && m_nTemplateInt4 == other.m_nTemplateInt4 &&
        m_nExclude == other.m_nExclude;
    const bool lists = IsSameRecordList(m_vecStabilityCoeff1, other.m_vecStabilityCoeff1) &&
                       IsSameRecordList(m_vecStabilityCoeff2, other.m_vecStabilityCoeff2) &&
                       IsSameRecordList(m_vecStabilityCoeff3, other.m_vecStabilityCoeff3) &&
                       IsSameRecordList(m_vecStabilityCoeff4, other.m_vecStabilityCoeff4) &&
                       IsSameRecordList(m_vecStabilityCoeff5, other.m_vecStabilityCoeff5) &&
                       IsSameRecordList(m_vecStabilityCoeff6, other.m_vecStabilityCoeff6) &&
                       IsSameRecordList(m_vecStabilityCoeff7, other.m_vecStabilityCoeff7) &&
                       IsSameRecordList(m_vecStabilityCoeff8, other.m_vecStabilityCoeff8) &&
                       IsSameRecordList(m_vecCrackScope, other.m_vecCrackScope) &&
                       IsSameRecordList(m_vecShearCoeff, other.m_vecShearCoeff) &&
                       IsSameRecordList(m_vecVolumeHoopingRate, other.m_vecVolumeHoopingRate) &&
                       IsSameRecordList(m_vecTransRibsLay, other.m_vecTransRibsLay) &&
                       IsSameRecordList(m_vecShearConnector, other.m_vecShearConnector) &&
                       IsSameRecordList(m_vecCrossCut, other.m_vecCrossCut) &&
                       m_ConcreteAttribute.IsDataSame(other.m_ConcreteAttribute);
    return texts && doubles && ints && lists && m_MasonryAttribute.IsDataSame(other.m_MasonryAttribute);
}

// The volumetric hoop ratios and the template integer are not copied.
void CVND_CurveCompGeneral::Copy(const CVND_CurveCompGeneral& other) {
    if (&other == this) return;
    Clear();
    m_strForceType = other.m_strForceType;
    m_strHNTConstructType = other.m_strHNTConstructType;
    m_strCheckType = other.m_strCheckType;
    m_strCompTemplate = other.m_strCompTemplate;
    m_dWeightFactor = other.m_dWeightFactor;
    m_dLoadAge = other.m_dLoadAge;
    m_dCalcLength = other.m_dCalcLength;
    m_dCalcLength_Y = other.m_dCalcLength_Y;
    m_fBeta = other.m_fBeta;
    m_bVerticalSect = other.m_bVerticalSect;
    m_nBetaType = other.m_nBetaType;
    m_bStartShearTransfer = other.m_bStartShearTransfer;
    m_bEndShearTransfer = other.m_bEndShearTransfer;
    m_dStartShearTransferLength = other.m_dStartShearTransferLength;
    m_dEndShearTransferLength = other.m_dEndShearTransferLength;
    m_vecStabilityCoeff1 = other.m_vecStabilityCoeff1;
    m_vecStabilityCoeff2 = other.m_vecStabilityCoeff2;
    m_vecStabilityCoeff3 = other.m_vecStabilityCoeff3;
    m_vecStabilityCoeff4 = other.m_vecStabilityCoeff4;
    m_vecStabilityCoeff5 = other.m_vecStabilityCoeff5;
    m_vecStabilityCoeff6 = other.m_vecStabilityCoeff6;
    m_vecStabilityCoeff7 = other.m_vecStabilityCoeff7;
    m_vecStabilityCoeff8 = other.m_vecStabilityCoeff8;
    m_vecCrackScope = other.m_vecCrackScope;
    m_vecShearCoeff = other.m_vecShearCoeff;
    m_nNoCheckStress = other.m_nNoCheckStress;
    m_nMirror = other.m_nMirror;
    m_dShrinkAge = other.m_dShrinkAge;
    m_bShearArea = other.m_bShearArea;
    m_bN = other.m_bN;
    m_bMx = other.m_bMx;
    m_bMy = other.m_bMy;
    m_nStrengthCheckMode = other.m_nStrengthCheckMode;
    m_CheckMethod = other.m_CheckMethod;
    m_nSwitch1 = other.m_nSwitch1;
    m_nWarpingShear = other.m_nWarpingShear;
    m_dSpare1 = other.m_dSpare1;
    m_strSpare = other.m_strSpare;
    m_vecBendingMomentInfluCoeff = other.m_vecBendingMomentInfluCoeff;
    m_vecPrestressIncCoeff = other.m_vecPrestressIncCoeff;
    m_dTopFlangeCoeff = other.m_dTopFlangeCoeff;
    m_dBottomFlangeCoeff = other.m_dBottomFlangeCoeff;
    m_dStirrupCoverTop = other.m_dStirrupCoverTop;
    m_dStirrupCoverBottom = other.m_dStirrupCoverBottom;
    m_dStirrupCoverLeft = other.m_dStirrupCoverLeft;
    m_dStirrupCoverRight = other.m_dStirrupCoverRight;
    CloneObjectList(other.m_vecRib, m_vecRib);
    m_vecTransRibsLay = other.m_vecTransRibsLay;
    m_dSpare2 = other.m_dSpare2;
    m_dSpare3 = other.m_dSpare3;
    m_dSpare4 = other.m_dSpare4;
    m_dSpare5 = other.m_dSpare5;
    m_nBendPlate = other.m_nBendPlate;
    m_strElementType = other.m_strElementType;
    m_bMz = other.m_bMz;
    m_vecShearConnector = other.m_vecShearConnector;
    m_nWarping = other.m_nWarping;
    m_vecCrossCut = other.m_vecCrossCut;
    m_MasonryAttribute = other.m_MasonryAttribute;
    m_ConcreteAttribute = other.m_ConcreteAttribute;
    m_nTemplateInt1 = other.m_nTemplateInt1;
    m_nTemplateInt2 = other.m_nTemplateInt2;
    m_nTemplateInt3 = other.m_nTemplateInt3;
    m_nTemplateInt4 = other.m_nTemplateInt4;
    m_nExclude = other.m_nExclude;
}
