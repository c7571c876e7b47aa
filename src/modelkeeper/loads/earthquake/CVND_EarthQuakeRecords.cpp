#include "modelkeeper/loads/earthquake/CVND_EarthQuakeRecords.h"

#include <cmath>
#include <cstdlib>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/loads/earthquake/CVND_PushOver.h"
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

using record_fields::Field;
using record_fields::kCompare;
using record_fields::kJson;

// A map of values by text: an int count (checked), then each key and value
// in key order. Loading replaces the map once every entry is read; a key
// read twice keeps the later value.
struct OverwritingValueMap {
    static void Archive(CArchive& ar, std::map<CString, double>& map) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(map.size());
            for (auto& [key, value] : map) ar << key << value;
            return;
        }
        const int count = ReadStoredCount(ar);
        std::map<CString, double> read;
        for (int i = 0; i < count; ++i) {
            CString key;
            double value = 0.0;
            ar >> key >> value;
            read[key] = value;
        }
        map = std::move(read);
    }
};

// The settings up to the reference stage have a JSON form, the host members
// none. A key the document leaves out keeps the value the record holds, a
// new stage's own: read as 0, a left-out reduction factor would zero the
// checked members' seismic forces and a left-out mode count leave the stage
// without modes. The checked members and the reference stage read as empty.
const auto& GeneralFields() {
    using G = CVND_EarthQuakeGeneral;
    static const auto table = record_fields::Fields(
        Field("m_bAutoCalcEffRigi", &G::m_bAutoCalcEffRigi), Field("m_nModeNum", &G::m_nModeNum),
        Field("m_dSpectReduFactor", &G::m_dSpectReduFactor),
        Field("m_dInterForceReduFactor", &G::m_dInterForceReduFactor), Field("m_eHistPrinc", &G::m_eHistPrinc),
        Field("m_sDynAnalysisCheck", &G::m_sDynAnalysisCheck).AbsentReadsNull().EmptyListAsNull(),
        Field("m_bPermanentStiffness", &G::m_bPermanentStiffness), Field("m_dDampRatio", &G::m_dDampRatio),
        Field("m_eNormSectCheck", &G::m_eNormSectCheck), Field("m_sReferStage", &G::m_sReferStage).AbsentReadsNull(),
        Field("m_dAuxFactor", &G::m_dAuxFactor).Without(kJson),
        Field("m_vecAuxFactorPairs", &G::m_vecAuxFactorPairs).Without(kJson),
        Field("m_vecAuxNames", &G::m_vecAuxNames).Without(kJson),
        Field("m_sAuxText", &G::m_sAuxText).Since(2).Without(kJson),
        Field("m_bConstAxialForce", &G::m_bConstAxialForce).Since(3).Without(kJson),
        Field("m_vecAuxFactorPairs2", &G::m_vecAuxFactorPairs2).Since(4).Without(kJson),
        Field("m_nCheckOption", &G::m_nCheckOption).Since(5).Without(kJson));
    return table;
}

// Every list read as empty when the document lacks it; the releases have
// no JSON form.
const auto& ModelModifyFields() {
    using M = CVND_EarthQuakeModelModify;
    static const auto table = record_fields::Fields(
        Field("m_vecNodeQuality", &M::m_vecNodeQuality).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecComponentQuality", &M::m_vecComponentQuality).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecBendRigiRdjust", &M::m_vecBendRigiRdjust).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecAnalogDamper", &M::m_vecAnalogDamper).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecPlasticHinge", &M::m_vecPlasticHinge).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecSupportConstrian", &M::m_vecSupportConstrian).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecNonlinearSupportConstrian", &M::m_vecNonlinearSupportConstrian).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecRestrainConstrian", &M::m_vecRestrainConstrian).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecNodeConnection", &M::m_vecNodeConnection).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecFreedomRelease", &M::m_vecFreedomRelease).Without(kJson));
    return table;
}

// Text pairs as an array of {"first", "second"} objects, written null when
// there are none; reading takes an entry's missing text as empty, and
// anything but an array as no pairs. Archived as any list of pairs.
struct TextPairObjects {
    using Pairs = std::vector<std::pair<CString, CString>>;
    static void Archive(CArchive& ar, Pairs& pairs) { record_fields::ArchiveValue(ar, pairs); }
    static void WriteJson(Json::Value& value, const Pairs& pairs) {
        for (const auto& [first, second] : pairs) {
            Json::Value entry;
            entry["first"] = first.GetString();
            entry["second"] = second.GetString();
            value.append(entry);
        }
    }
    static void ReadJson(const Json::Value& value, Pairs& pairs) {
        Pairs read;
        if (value.isArray()) {
            for (const Json::Value& entry : value)
                read.emplace_back(JsonText(entry.get("first", "")), JsonText(entry.get("second", "")));
        }
        pairs = std::move(read);
    }
};

// A key the document lacks reads as 0 or empty.
const auto& SpectrumFuncFields() {
    using F = CVND_EarthQuakeResponseSpectrumFunc;
    static const auto table = record_fields::Fields(
        Field("m_bCustom", &F::m_bCustom).AbsentReadsNull(),
        Field("m_eRespSpecType", &F::m_eRespSpecType).AbsentReadsNull(),
        Field("m_left_param", &F::m_left_param).StoredAs<TextPairObjects>().AbsentReadsNull(),
        Field("m_HorSpectrumPoint", &F::m_HorSpectrumPoint).AbsentReadsNull().EmptyListAsNull());
    return table;
}

// The host members have no JSON form. A file older than the host map or
// records leaves them empty, one older than the rest of the later members
// keeps what the record holds. A key the document lacks reads as from null,
// but for the case values, which a document written before their key
// leaves as the record holds them.
const auto& SpectrumFields() {
    using S = CVND_EarthQuakeResponseSpectrum;
    static const auto table = record_fields::Fields(
        Field("m_HorSpectrumFunc", &S::m_HorSpectrumFunc).AbsentReadsNull(),
        Field("m_VerSpectrumFunc", &S::m_VerSpectrumFunc).AbsentReadsNull(),
        Field("m_dLongiAngle", &S::m_dLongiAngle).AbsentReadsNull(),
        Field("m_eEqDir", &S::m_eEqDir).AbsentReadsNull().EmptyListAsNull(),
        Field("m_eVibrCombMethod", &S::m_eVibrCombMethod).AbsentReadsNull(),
        Field("m_eDirCombMethod", &S::m_eDirCombMethod).AbsentReadsNull(),
        Field("m_eEffectNegativeRule", &S::m_eEffectNegativeRule).AbsentReadsNull(),
        Field("m_vecCaseValue", &S::m_vecCaseValue).Since(2).EmptyListAsNull(),
        Field("m_mapAuxValue", &S::m_mapAuxValue).StoredAs<OverwritingValueMap>().Since(3, {}).Without(kJson | kCompare),
        Field("m_vecAuxRecord", &S::m_vecAuxRecord).Since(4, {}).Without(kJson | kCompare),
        Field("m_sAuxText", &S::m_sAuxText).Since(5).Without(kJson | kCompare),
        Field("m_nAuxOption", &S::m_nAuxOption).Since(6).Without(kJson | kCompare));
    return table;
}

const auto& SpectrumAuxRecordFields() {
    using A = CVND_EarthQuakeResponseSpectrum::AuxRecord;
    static const auto table = record_fields::Fields(Field("m_nID", &A::m_nID), Field("m_strName", &A::m_strName),
                                                    Field("m_dValue", &A::m_dValue));
    return table;
}

// The host option has no JSON form and is not compared. A key the document
// lacks reads as 0 or empty, but for the angle list, which a document
// written before its key leaves as the record holds it.
const auto& TimeHistoryFields() {
    using H = CVND_EarthQuakeTimeHistory;
    static const auto table = record_fields::Fields(
        Field("m_sLoadCase", &H::m_sLoadCase).AbsentReadsNull(), Field("m_nMethod", &H::m_nMethod).AbsentReadsNull(),
        Field("m_dLongEqAngle", &H::m_dLongEqAngle).AbsentReadsNull(),
        Field("m_Longitudinal", &H::m_Longitudinal).AbsentReadsNull(),
        Field("m_Transverse", &H::m_Transverse).AbsentReadsNull(),
        Field("m_Vertical", &H::m_Vertical).AbsentReadsNull(),
        Field("m_dTotalTime", &H::m_dTotalTime).AbsentReadsNull(),
        Field("m_dAnalysisStepTime", &H::m_dAnalysisStepTime).AbsentReadsNull(),
        Field("m_dOutputStepTime", &H::m_dOutputStepTime).AbsentReadsNull(),
        Field("m_bNonLinear", &H::m_bNonLinear).AbsentReadsNull(),
        Field("m_nMaxIterNum", &H::m_nMaxIterNum).AbsentReadsNull(),
        Field("m_dRayleDampPeriod1", &H::m_dRayleDampPeriod1).AbsentReadsNull(),
        Field("m_dRayleDampPeriod2", &H::m_dRayleDampPeriod2).AbsentReadsNull(),
        Field("m_step", &H::m_step).AbsentReadsNull(), Field("m_Tol", &H::m_Tol).AbsentReadsNull(),
        Field("m_Ksi", &H::m_Ksi).AbsentReadsNull().EmptyListAsNull(),
        Field("m_nAuxOption", &H::m_nAuxOption).Without(kJson | kCompare),
        Field("m_vecAuxValues", &H::m_vecAuxValues).Since(2).EmptyListAsNull());
    return table;
}

// The load lists archived in place; the host option has no JSON form and
// is not compared. A key the document lacks reads as 0 or empty.
const auto& SupplementFields() {
    using F = CVND_EarthQuakeSupplementSeismicForce;
    static const auto table = record_fields::Fields(
        Field("m_sLoadCase", &F::m_sLoadCase).AbsentReadsNull(),
        Field("m_vecConcload", &F::m_vecConcload).StoredAs<ArchivedLoadList>().AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecLinearLoad", &F::m_vecLinearLoad).StoredAs<ArchivedLoadList>().AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecUniformLoad", &F::m_vecUniformLoad).StoredAs<ArchivedLoadList>().AbsentReadsNull().EmptyListAsNull(),
        Field("m_nAuxOption", &F::m_nAuxOption).Without(kJson | kCompare));
    return table;
}

const record_fields::RecordsAtMost kEarthQuakeRecordsSame{kEarthQuakeRecordsTolerance};

}  // namespace

// General settings.

void CVND_EarthQuakeGeneral::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEarthQuakeGeneralVersion);
    record_fields::ArchiveFields(ar, *this, GeneralFields(), version);
}

void CVND_EarthQuakeGeneral::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, GeneralFields());
}

void CVND_EarthQuakeGeneral::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, GeneralFields());
}

bool CVND_EarthQuakeGeneral::GetDynAnalyElementList(const CVNF_Model& model, std::vector<CVNF_Element*>& out) const {
    return GetSeismicElementList(m_sDynAnalysisCheck, model, out);
}

// Model modification.

void CVND_EarthQuakeModelModify::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEarthQuakeModelModifyVersion);
    record_fields::ArchiveFields(ar, *this, ModelModifyFields(), version);
}

void CVND_EarthQuakeModelModify::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ModelModifyFields());
}

void CVND_EarthQuakeModelModify::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, ModelModifyFields());
}

bool CVND_EarthQuakeModelModify::IsDataSame(const CVND_EarthQuakeModelModify& other) const {
    return record_fields::SameFields(*this, other, ModelModifyFields(), kEarthQuakeRecordsSame);
}

// Response spectrum.

void CVND_EarthQuakeResponseSpectrumFunc::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEarthQuakeSpectrumFuncVersion);
    record_fields::ArchiveFields(ar, *this, SpectrumFuncFields(), version);
}

void CVND_EarthQuakeResponseSpectrumFunc::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SpectrumFuncFields());
}

void CVND_EarthQuakeResponseSpectrumFunc::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, SpectrumFuncFields());
}

bool CVND_EarthQuakeResponseSpectrumFunc::IsDataSame(const CVND_EarthQuakeResponseSpectrumFunc& other) const {
    return record_fields::SameFields(*this, other, SpectrumFuncFields(), kEarthQuakeRecordsSame);
}

void CVND_EarthQuakeResponseSpectrum::AuxRecord::Serialize(CArchive& ar) {
    record_fields::ArchiveFields(ar, *this, SpectrumAuxRecordFields());
}

void CVND_EarthQuakeResponseSpectrum::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEarthQuakeSpectrumVersion);
    record_fields::ArchiveFields(ar, *this, SpectrumFields(), version);
}

void CVND_EarthQuakeResponseSpectrum::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SpectrumFields());
}

void CVND_EarthQuakeResponseSpectrum::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, SpectrumFields());
}

bool CVND_EarthQuakeResponseSpectrum::IsDataSame(const CVND_EarthQuakeResponseSpectrum& other) const {
    return record_fields::SameFields(*this, other, SpectrumFields(), kEarthQuakeRecordsSame);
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
    record_fields::ArchiveFields(ar, *this, TimeHistoryFields(), version);
}

void CVND_EarthQuakeTimeHistory::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, TimeHistoryFields());
}

void CVND_EarthQuakeTimeHistory::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, TimeHistoryFields());
}

bool CVND_EarthQuakeTimeHistory::IsDataSame(const CVND_EarthQuakeTimeHistory& other) const {
    return record_fields::SameFields(*this, other, TimeHistoryFields(), kEarthQuakeRecordsSame);
}

int CVND_EarthQuakeTimeHistory::GetTimeTickCount() const {
    if (VnMath::IsNearZero(m_dAnalysisStepTime, kEarthQuakeTimeStepZero)) return 1;
    return static_cast<int>(std::floor(m_dTotalTime / m_dAnalysisStepTime + kEarthQuakeTimeTickSlack)) + 1;
}

// Supplementary seismic forces.

void CVND_EarthQuakeSupplementSeismicForce::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEarthQuakeSupplementVersion);
    record_fields::ArchiveFields(ar, *this, SupplementFields(), version);
}

void CVND_EarthQuakeSupplementSeismicForce::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SupplementFields());
}

void CVND_EarthQuakeSupplementSeismicForce::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, SupplementFields());
}

bool CVND_EarthQuakeSupplementSeismicForce::IsDataSame(const CVND_EarthQuakeSupplementSeismicForce& other) const {
    return record_fields::SameFields(*this, other, SupplementFields(), kEarthQuakeRecordsSame);
}
