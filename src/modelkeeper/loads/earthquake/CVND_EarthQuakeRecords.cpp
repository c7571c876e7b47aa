#include "modelkeeper/loads/earthquake/CVND_EarthQuakeRecords.h"

#include <cmath>
#include <cstdlib>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/loads/earthquake/CVND_PushOver.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"
#include "platform/shapes/VnMath.h"

namespace {

constexpr int kEarthQuakeGeneralVersion = 5;
constexpr int kEarthQuakeModelModifyVersion = 1;
constexpr int kEarthQuakeSpectrumFuncVersion = 1;
constexpr int kEarthQuakeSpectrumVersion = 6;
constexpr int kEarthQuakeTimeHistoryVersion = 2;
constexpr int kEarthQuakeSupplementVersion = 1;
constexpr double kEarthQuakeRecordsTolerance = 1e-6;
// A step this small counts as no step.
constexpr double kEarthQuakeTimeStepZero = 1e-30;
// Total times are multiples of the step as the user typed them; the
// quotient of the two doubles may fall a hair short of the whole number.
constexpr double kEarthQuakeTimeTickSlack = 1e-9;

bool EarthQuakeRecordsNear(double a, double b) { return IsSameDouble(a, b, kEarthQuakeRecordsTolerance); }

// A list of (text, value) pairs: an int count (checked), then the text and
// the value of each.
void SerializeEarthQuakePairs(CArchive& ar, std::vector<std::pair<CString, double>>& pairs) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(pairs.size());
        for (auto& [text, value] : pairs) ar << text << value;
        return;
    }
    std::vector<std::pair<CString, double>> read(static_cast<std::size_t>(ReadStoredCount(ar)));
    for (auto& [text, value] : read) ar >> text >> value;
    pairs = std::move(read);
}

// A map of values by text: an int count (checked), then each key and value
// in key order; a key read twice keeps the later value.
void SerializeEarthQuakeValueMap(CArchive& ar, std::map<CString, double>& map) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(map.size());
        for (auto& [key, value] : map) ar << key << value;
        return;
    }
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        CString key;
        double value = 0.0;
        ar >> key >> value;
        map[key] = value;
    }
}

}  // namespace

// General settings.

void CVND_EarthQuakeGeneral::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEarthQuakeGeneralVersion);
    SerializeFields(ar, m_bAutoCalcEffRigi, m_nModeNum, m_dSpectReduFactor, m_dInterForceReduFactor, m_eHistPrinc,
                    m_sDynAnalysisCheck, m_bPermanentStiffness, m_dDampRatio, m_eNormSectCheck, m_sReferStage,
                    m_dAuxFactor);
    SerializeEarthQuakePairs(ar, m_vecAuxFactorPairs);
    SerializeField(ar, m_vecAuxNames);
    if (version > 1) SerializeField(ar, m_sAuxText);
    if (version > 2) SerializeField(ar, m_bConstAxialForce);
    if (version > 3) SerializeEarthQuakePairs(ar, m_vecAuxFactorPairs2);
    if (version >= 5) SerializeField(ar, m_nCheckOption);
}

void CVND_EarthQuakeGeneral::ToJsonValue(Json::Value& value) const {
    value["m_bAutoCalcEffRigi"] = m_bAutoCalcEffRigi;
    value["m_nModeNum"] = m_nModeNum;
    value["m_dSpectReduFactor"] = m_dSpectReduFactor;
    value["m_dInterForceReduFactor"] = m_dInterForceReduFactor;
    value["m_eHistPrinc"] = m_eHistPrinc;
    RecordList2Json(value["m_sDynAnalysisCheck"], m_sDynAnalysisCheck);
    value["m_bPermanentStiffness"] = m_bPermanentStiffness;
    value["m_dDampRatio"] = m_dDampRatio;
    value["m_eNormSectCheck"] = m_eNormSectCheck;
    value["m_sReferStage"] = m_sReferStage.GetString();
}

// A key the document leaves out keeps the value the record holds, a new
// stage's own: read as 0, a left-out reduction factor would zero the
// checked members' seismic forces and a left-out mode count leave the
// stage without modes.
void CVND_EarthQuakeGeneral::FromJsonValue(const Json::Value& value) {
    m_bAutoCalcEffRigi = value.get("m_bAutoCalcEffRigi", m_bAutoCalcEffRigi).asInt();
    m_nModeNum = value.get("m_nModeNum", m_nModeNum).asInt();
    m_dSpectReduFactor = value.get("m_dSpectReduFactor", m_dSpectReduFactor).asDouble();
    m_dInterForceReduFactor = value.get("m_dInterForceReduFactor", m_dInterForceReduFactor).asDouble();
    m_eHistPrinc = value.get("m_eHistPrinc", m_eHistPrinc).asInt();
    Json2RecordList(value["m_sDynAnalysisCheck"], m_sDynAnalysisCheck);
    m_bPermanentStiffness = value.get("m_bPermanentStiffness", m_bPermanentStiffness).asInt();
    m_dDampRatio = value.get("m_dDampRatio", m_dDampRatio).asDouble();
    m_eNormSectCheck = value.get("m_eNormSectCheck", m_eNormSectCheck).asInt();
    m_sReferStage = JsonText(value.get("m_sReferStage", ""));
}

bool CVND_EarthQuakeGeneral::GetDynAnalyElementList(const CVNF_Model& model, std::vector<CVNF_Element*>& out) const {
    return GetSeismicElementList(m_sDynAnalysisCheck, model, out);
}

// Model modification.

void CVND_EarthQuakeModelModify::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kEarthQuakeModelModifyVersion);
    SerializeFields(ar, m_vecNodeQuality, m_vecComponentQuality, m_vecBendRigiRdjust, m_vecAnalogDamper,
                    m_vecPlasticHinge, m_vecSupportConstrian, m_vecNonlinearSupportConstrian, m_vecRestrainConstrian,
                    m_vecNodeConnection, m_vecFreedomRelease);
}

void CVND_EarthQuakeModelModify::ToJsonValue(Json::Value& value) const {
    RecordList2Json(value["m_vecNodeQuality"], m_vecNodeQuality);
    RecordList2Json(value["m_vecComponentQuality"], m_vecComponentQuality);
    RecordList2Json(value["m_vecBendRigiRdjust"], m_vecBendRigiRdjust);
    RecordList2Json(value["m_vecAnalogDamper"], m_vecAnalogDamper);
    RecordList2Json(value["m_vecPlasticHinge"], m_vecPlasticHinge);
    RecordList2Json(value["m_vecSupportConstrian"], m_vecSupportConstrian);
    RecordList2Json(value["m_vecNonlinearSupportConstrian"], m_vecNonlinearSupportConstrian);
    RecordList2Json(value["m_vecRestrainConstrian"], m_vecRestrainConstrian);
    RecordList2Json(value["m_vecNodeConnection"], m_vecNodeConnection);
}

void CVND_EarthQuakeModelModify::FromJsonValue(const Json::Value& value) {
    Json2RecordList(value["m_vecNodeQuality"], m_vecNodeQuality);
    Json2RecordList(value["m_vecComponentQuality"], m_vecComponentQuality);
    Json2RecordList(value["m_vecBendRigiRdjust"], m_vecBendRigiRdjust);
    Json2RecordList(value["m_vecAnalogDamper"], m_vecAnalogDamper);
    Json2RecordList(value["m_vecPlasticHinge"], m_vecPlasticHinge);
    Json2RecordList(value["m_vecSupportConstrian"], m_vecSupportConstrian);
    Json2RecordList(value["m_vecNonlinearSupportConstrian"], m_vecNonlinearSupportConstrian);
    Json2RecordList(value["m_vecRestrainConstrian"], m_vecRestrainConstrian);
    Json2RecordList(value["m_vecNodeConnection"], m_vecNodeConnection);
}

bool CVND_EarthQuakeModelModify::IsDataSame(const CVND_EarthQuakeModelModify& other) const {
    return IsSameRecordList(m_vecNodeQuality, other.m_vecNodeQuality) &&
           IsSameRecordList(m_vecComponentQuality, other.m_vecComponentQuality) &&
           IsSameRecordList(m_vecBendRigiRdjust, other.m_vecBendRigiRdjust) &&
           IsSameRecordList(m_vecAnalogDamper, other.m_vecAnalogDamper) &&
           IsSameRecordList(m_vecPlasticHinge, other.m_vecPlasticHinge) &&
           IsSameRecordList(m_vecSupportConstrian, other.m_vecSupportConstrian) &&
           IsSameRecordList(m_vecNonlinearSupportConstrian, other.m_vecNonlinearSupportConstrian) &&
           IsSameRecordList(m_vecRestrainConstrian, other.m_vecRestrainConstrian) &&
           IsSameRecordList(m_vecNodeConnection, other.m_vecNodeConnection) &&
           IsSameRecordList(m_vecFreedomRelease, other.m_vecFreedomRelease);
}

// Response spectrum.

void CVND_EarthQuakeResponseSpectrumFunc::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kEarthQuakeSpectrumFuncVersion);
    SerializeFields(ar, m_bCustom, m_eRespSpecType, m_left_param, m_HorSpectrumPoint);
}

void CVND_EarthQuakeResponseSpectrumFunc::ToJsonValue(Json::Value& value) const {
    value["m_bCustom"] = m_bCustom;
    value["m_eRespSpecType"] = m_eRespSpecType.GetString();
    Json::Value& parameters = value["m_left_param"];
    for (const auto& [first, second] : m_left_param) {
        Json::Value entry;
        entry["first"] = first.GetString();
        entry["second"] = second.GetString();
        parameters.append(entry);
    }
    RecordList2Json(value["m_HorSpectrumPoint"], m_HorSpectrumPoint);
}

void CVND_EarthQuakeResponseSpectrumFunc::FromJsonValue(const Json::Value& value) {
    m_bCustom = value.get("m_bCustom", 0).asInt();
    m_eRespSpecType = JsonText(value.get("m_eRespSpecType", ""));
    m_left_param.clear();
    const Json::Value& parameters = value["m_left_param"];
    if (parameters.isArray()) {
        for (const Json::Value& entry : parameters)
            m_left_param.emplace_back(JsonText(entry.get("first", "")), JsonText(entry.get("second", "")));
    }
    Json2RecordList(value["m_HorSpectrumPoint"], m_HorSpectrumPoint);
}

bool CVND_EarthQuakeResponseSpectrumFunc::IsDataSame(const CVND_EarthQuakeResponseSpectrumFunc& other) const {
    return m_bCustom == other.m_bCustom && m_eRespSpecType == other.m_eRespSpecType &&
           m_left_param == other.m_left_param && IsSameRecordList(m_HorSpectrumPoint, other.m_HorSpectrumPoint);
}

void CVND_EarthQuakeResponseSpectrum::AuxRecord::Serialize(CArchive& ar) { SerializeFields(ar, m_nID, m_strName, m_dValue); }

void CVND_EarthQuakeResponseSpectrum::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEarthQuakeSpectrumVersion);
    SerializeFields(ar, m_HorSpectrumFunc, m_VerSpectrumFunc, m_dLongiAngle, m_eEqDir, m_eVibrCombMethod,
                    m_eDirCombMethod, m_eEffectNegativeRule);
    if (version > 1) SerializeField(ar, m_vecCaseValue);
    if (ar.IsLoading()) {
        m_mapAuxValue.clear();
        m_vecAuxRecord.clear();
    }
    if (version > 2) SerializeEarthQuakeValueMap(ar, m_mapAuxValue);
    if (version > 3) SerializeField(ar, m_vecAuxRecord);
    if (version > 4) SerializeField(ar, m_sAuxText);
    if (version > 5) SerializeField(ar, m_nAuxOption);
}

void CVND_EarthQuakeResponseSpectrum::ToJsonValue(Json::Value& value) const {
    m_HorSpectrumFunc.ToJsonValue(value["m_HorSpectrumFunc"]);
    m_VerSpectrumFunc.ToJsonValue(value["m_VerSpectrumFunc"]);
    value["m_dLongiAngle"] = m_dLongiAngle;
    Vector2Json(value["m_eEqDir"], m_eEqDir);
    value["m_eVibrCombMethod"] = m_eVibrCombMethod;
    value["m_eDirCombMethod"] = m_eDirCombMethod;
    value["m_eEffectNegativeRule"] = m_eEffectNegativeRule;
}

void CVND_EarthQuakeResponseSpectrum::FromJsonValue(const Json::Value& value) {
    m_HorSpectrumFunc.FromJsonValue(value["m_HorSpectrumFunc"]);
    m_VerSpectrumFunc.FromJsonValue(value["m_VerSpectrumFunc"]);
    m_dLongiAngle = value.get("m_dLongiAngle", 0.0).asDouble();
    Json2Vector(value["m_eEqDir"], m_eEqDir);
    m_eVibrCombMethod = value.get("m_eVibrCombMethod", 0).asInt();
    m_eDirCombMethod = value.get("m_eDirCombMethod", 0).asInt();
    m_eEffectNegativeRule = value.get("m_eEffectNegativeRule", 0).asInt();
}

bool CVND_EarthQuakeResponseSpectrum::IsDataSame(const CVND_EarthQuakeResponseSpectrum& other) const {
    return m_HorSpectrumFunc.IsDataSame(other.m_HorSpectrumFunc) &&
           m_VerSpectrumFunc.IsDataSame(other.m_VerSpectrumFunc) &&
           EarthQuakeRecordsNear(m_dLongiAngle, other.m_dLongiAngle) && m_eEqDir == other.m_eEqDir &&
           m_eVibrCombMethod == other.m_eVibrCombMethod && m_eDirCombMethod == other.m_eDirCombMethod &&
           m_eEffectNegativeRule == other.m_eEffectNegativeRule && m_vecCaseValue == other.m_vecCaseValue;
}

void CVND_EarthQuakeResponseSpectrum::GetSpectrums(std::vector<VND_Spectrum>& out) const {
    out.clear();
    for (const CString& direction : m_eEqDir) out.push_back({std::atoi(direction.GetString())});
}

void CVND_EarthQuakeResponseSpectrum::GetSpectrums(std::vector<VND_SpectrumCase>& out) const {
    out.clear();
    std::vector<VND_Spectrum> directions;
    GetSpectrums(directions);
    VND_SpectrumCase loaded;
    for (const VND_Spectrum& direction : directions) {
        if (direction.m_nDirection == 0) loaded.m_bX = 1;
        if (direction.m_nDirection == 1) loaded.m_bY = 1;
        if (direction.m_nDirection == 2) loaded.m_bZ = 1;
    }
    for (std::size_t i = 0; i < m_vecCaseValue.size(); ++i) {
        VND_SpectrumCase spectrum = loaded;
        spectrum.m_dValue = m_vecCaseValue[i];
        spectrum.m_nIndex = static_cast<int>(i + 1);
        out.push_back(spectrum);
    }
}

void VND_SpectrumCase::ToList(std::vector<VND_Spectrum>& out) const {
    out.clear();
    if (m_bX != 0) out.push_back({0});
    if (m_bY != 0) out.push_back({1});
    if (m_bZ != 0) out.push_back({2});
}

// Time histories.

void CVND_EarthQuakeTimeHistory::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEarthQuakeTimeHistoryVersion);
    SerializeFields(ar, m_sLoadCase, m_nMethod, m_dLongEqAngle, m_Longitudinal, m_Transverse, m_Vertical,
                    m_dTotalTime, m_dAnalysisStepTime, m_dOutputStepTime, m_bNonLinear, m_nMaxIterNum,
                    m_dRayleDampPeriod1, m_dRayleDampPeriod2, m_step, m_Tol, m_Ksi, m_nAuxOption);
    if (version >= 2) SerializeField(ar, m_vecAuxValues);
}

void CVND_EarthQuakeTimeHistory::ToJsonValue(Json::Value& value) const {
    value["m_sLoadCase"] = m_sLoadCase.GetString();
    value["m_nMethod"] = m_nMethod;
    value["m_dLongEqAngle"] = m_dLongEqAngle;
    value["m_Longitudinal"] = m_Longitudinal.GetString();
    value["m_Transverse"] = m_Transverse.GetString();
    value["m_Vertical"] = m_Vertical.GetString();
    value["m_dTotalTime"] = m_dTotalTime;
    value["m_dAnalysisStepTime"] = m_dAnalysisStepTime;
    value["m_dOutputStepTime"] = m_dOutputStepTime;
    value["m_bNonLinear"] = m_bNonLinear;
    value["m_nMaxIterNum"] = m_nMaxIterNum;
    value["m_dRayleDampPeriod1"] = m_dRayleDampPeriod1;
    value["m_dRayleDampPeriod2"] = m_dRayleDampPeriod2;
    value["m_step"] = m_step;
    value["m_Tol"] = m_Tol;
    Vector2Json(value["m_Ksi"], m_Ksi);
}

void CVND_EarthQuakeTimeHistory::FromJsonValue(const Json::Value& value) {
    m_sLoadCase = JsonText(value.get("m_sLoadCase", ""));
    m_nMethod = value.get("m_nMethod", 0).asInt();
    m_dLongEqAngle = value.get("m_dLongEqAngle", 0.0).asDouble();
    m_Longitudinal = JsonText(value.get("m_Longitudinal", ""));
    m_Transverse = JsonText(value.get("m_Transverse", ""));
    m_Vertical = JsonText(value.get("m_Vertical", ""));
    m_dTotalTime = value.get("m_dTotalTime", 0.0).asDouble();
    m_dAnalysisStepTime = value.get("m_dAnalysisStepTime", 0.0).asDouble();
    m_dOutputStepTime = value.get("m_dOutputStepTime", 0.0).asDouble();
    m_bNonLinear = value.get("m_bNonLinear", 0).asInt();
    m_nMaxIterNum = value.get("m_nMaxIterNum", 0).asInt();
    m_dRayleDampPeriod1 = value.get("m_dRayleDampPeriod1", 0.0).asDouble();
    m_dRayleDampPeriod2 = value.get("m_dRayleDampPeriod2", 0.0).asDouble();
    m_step = value.get("m_step", 0).asInt();
    m_Tol = value.get("m_Tol", 0.0).asDouble();
    Json2Vector(value["m_Ksi"], m_Ksi);
}

bool CVND_EarthQuakeTimeHistory::IsDataSame(const CVND_EarthQuakeTimeHistory& other) const {
    return m_sLoadCase == other.m_sLoadCase && m_nMethod == other.m_nMethod &&
           EarthQuakeRecordsNear(m_dLongEqAngle, other.m_dLongEqAngle) && m_Longitudinal == other.m_Longitudinal &&
           m_Transverse == other.m_Transverse && m_Vertical == other.m_Vertical &&
           EarthQuakeRecordsNear(m_dTotalTime, other.m_dTotalTime) &&
           EarthQuakeRecordsNear(m_dAnalysisStepTime, other.m_dAnalysisStepTime) &&
           EarthQuakeRecordsNear(m_dOutputStepTime, other.m_dOutputStepTime) && m_bNonLinear == other.m_bNonLinear &&
           m_nMaxIterNum == other.m_nMaxIterNum && EarthQuakeRecordsNear(m_dRayleDampPeriod1, other.m_dRayleDampPeriod1) &&
           EarthQuakeRecordsNear(m_dRayleDampPeriod2, other.m_dRayleDampPeriod2) && m_step == other.m_step &&
           EarthQuakeRecordsNear(m_Tol, other.m_Tol) && m_Ksi == other.m_Ksi && m_vecAuxValues == other.m_vecAuxValues;
}

int CVND_EarthQuakeTimeHistory::GetTimeTickCount() const {
    if (VnMath::IsNearZero(m_dAnalysisStepTime, kEarthQuakeTimeStepZero)) return 1;
    return static_cast<int>(std::floor(m_dTotalTime / m_dAnalysisStepTime + kEarthQuakeTimeTickSlack)) + 1;
}

// Supplementary seismic forces.

void CVND_EarthQuakeSupplementSeismicForce::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kEarthQuakeSupplementVersion);
    SerializeField(ar, m_sLoadCase);
    ArchiveSerializeVector(ar, m_vecConcload);
    ArchiveSerializeVector(ar, m_vecLinearLoad);
    ArchiveSerializeVector(ar, m_vecUniformLoad);
    SerializeField(ar, m_nAuxOption);
}

void CVND_EarthQuakeSupplementSeismicForce::ToJsonValue(Json::Value& value) const {
    value["m_sLoadCase"] = m_sLoadCase.GetString();
    VectorToJsonValue(value["m_vecConcload"], m_vecConcload);
    VectorToJsonValue(value["m_vecLinearLoad"], m_vecLinearLoad);
    VectorToJsonValue(value["m_vecUniformLoad"], m_vecUniformLoad);
}

void CVND_EarthQuakeSupplementSeismicForce::FromJsonValue(const Json::Value& value) {
    m_sLoadCase = JsonText(value.get("m_sLoadCase", ""));
    VectorFromJsonValue(value["m_vecConcload"], m_vecConcload);
    VectorFromJsonValue(value["m_vecLinearLoad"], m_vecLinearLoad);
    VectorFromJsonValue(value["m_vecUniformLoad"], m_vecUniformLoad);
}

bool CVND_EarthQuakeSupplementSeismicForce::IsDataSame(const CVND_EarthQuakeSupplementSeismicForce& other) const {
    return m_sLoadCase == other.m_sLoadCase && IsDataSameVector(m_vecConcload, other.m_vecConcload) &&
           IsDataSameVector(m_vecLinearLoad, other.m_vecLinearLoad) &&
           IsDataSameVector(m_vecUniformLoad, other.m_vecUniformLoad);
}
