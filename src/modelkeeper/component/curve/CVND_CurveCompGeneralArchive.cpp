#include "modelkeeper/component/curve/CVND_CurveCompGeneral.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionObjectList.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CRuntimeClass.h"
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
    {"m_dWeightFactor", 0, 100, ""},          {"m_dStirrupCoverTop", 0, 1000, "mm"},
    {"m_dStirrupCoverBottom", 0, 1000, "mm"}, {"m_dStirrupCoverLeft", 0, 1000, "mm"},
    {"m_dStirrupCoverRight", 0, 1000, "mm"},  {"m_dCalcLength", 0, 1e7, "mm"},
    {"m_dCalcLength_Y", 0, 1e7, "mm"},        {"m_dLoadAge", 0, 36525, "d"},
    {"m_dShrinkAge", 0, 36525, "d"},
};

using record_fields::Field;
using record_fields::kArchive;
using record_fields::kBlock;
using record_fields::kCopy;
using record_fields::kJson;
using CurveSettings = CVND_CurveCompGeneral;

// ---- The ribs --------------------------------------------------------------

using Ribs = std::vector<std::unique_ptr<CVND_Rib>>;

// What every rib holds, under its member names.
const auto& RibFields() {
    static const auto table =
        record_fields::Fields(Field("m_strName", &CVND_Rib::m_strName), Field("m_nShapeType", &CVND_Rib::m_nShapeType),
                              Field("m_bRigid", &CVND_Rib::m_bRigid));
    return table;
}

// The rib's kind with its dimensions' table, to visit(kind, table); a rib of
// no kind below, the base's own, is not visited.
template <class Rib, class Visit>
void VisitRibKind(Rib& rib, Visit&& visit) {
    const auto as = [&](auto* kind) {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        return dynamic_cast<std::conditional_t<std::is_const_v<Rib>, const Kind*, Kind*>>(&rib);
    };
    if (auto* plate = as(static_cast<CVND_PlateRib*>(nullptr))) {
        static const auto table = record_fields::Fields(Field("m_hs", &CVND_PlateRib::m_hs),
                                                        Field("m_ts", &CVND_PlateRib::m_ts));
        visit(*plate, table);
    } else if (auto* angle = as(static_cast<CVND_LShapeRib*>(nullptr))) {
        static const auto table = record_fields::Fields(
            Field("m_hs", &CVND_LShapeRib::m_hs), Field("m_ts", &CVND_LShapeRib::m_ts),
            Field("m_bs0", &CVND_LShapeRib::m_bs0), Field("m_ts0", &CVND_LShapeRib::m_ts0));
        visit(*angle, table);
    } else if (auto* tee = as(static_cast<CVND_TShapeRib*>(nullptr))) {
        static const auto table = record_fields::Fields(
            Field("m_hs", &CVND_TShapeRib::m_hs), Field("m_ts", &CVND_TShapeRib::m_ts),
            Field("m_bs0", &CVND_TShapeRib::m_bs0), Field("m_ts0", &CVND_TShapeRib::m_ts0));
        visit(*tee, table);
    } else if (auto* trough = as(static_cast<CVND_UShapeRib*>(nullptr))) {
        static const auto table = record_fields::Fields(
            Field("m_hs", &CVND_UShapeRib::m_hs), Field("m_ts", &CVND_UShapeRib::m_ts),
            Field("m_bs", &CVND_UShapeRib::m_bs), Field("m_bsTop", &CVND_UShapeRib::m_bsTop));
        visit(*trough, table);
    }
}

// Two ribs of one class with the same fields, dimensions by their own
// comparison.
bool SameRib(const CVND_Rib& a, const CVND_Rib& b) {
    if (a.GetRuntimeClass() != b.GetRuntimeClass()) return false;
    if (!record_fields::SameFields(a, b, RibFields(), record_fields::DataSame())) return false;
    bool same = true;
    VisitRibKind(a, [&](const auto& kind, const auto& table) {
        same = record_fields::SameFields(kind, static_cast<decltype(kind)>(b), table, record_fields::DataSame());
    });
    return same;
}

// The ribs, objects of their own kinds: archived with their class tags and
// cloned on copying. In JSON each is its class's name under "classname"
// with its fields and its kind's dimensions; a null rib is left out. An
// entry of a class this build does not know, or of no rib class, is
// skipped; a list held as anything but an array, or an entry as anything
// but an object, is refused, and the ribs are replaced only once every
// entry is read.
struct StoredRibs {
    static void Archive(CArchive& ar, Ribs& ribs) { SerializeObjectList(ar, ribs); }
    static void Copy(Ribs& to, const Ribs& from) { CloneObjectList(from, to); }
    static void WriteJson(Json::Value& value, const Ribs& ribs) {
        value = Json::Value(Json::arrayValue);
        for (const std::unique_ptr<CVND_Rib>& rib : ribs) {
            if (!rib) continue;
            Json::Value& entry = value.append(Json::Value(Json::objectValue));
            entry["classname"] = rib->GetRuntimeClass()->m_lpszClassName;
            record_fields::WriteJsonFields(entry, *rib, RibFields());
            VisitRibKind(*rib, [&](const auto& kind, const auto& table) {
                record_fields::WriteJsonFields(entry, kind, table);
            });
        }
    }
    static void ReadJson(const Json::Value& value, Ribs& ribs) {
        if (!value.isNull() && !value.isArray()) throw Json::LogicError("m_vecRib: a list is an array");
        Ribs read;
        for (const Json::Value& entry : value) {
            if (!entry.isObject()) throw Json::LogicError("m_vecRib: a rib is an object");
            std::unique_ptr<CObject> created(record_fields::CreateNamedObject(entry));
            if (!created || !created->IsKindOf(RUNTIME_CLASS(CVND_Rib))) continue;
            std::unique_ptr<CVND_Rib> rib(static_cast<CVND_Rib*>(created.release()));
            record_fields::ReadJsonFields(entry, *rib, RibFields());
            VisitRibKind(*rib, [&](auto& kind, const auto& table) { record_fields::ReadJsonFields(entry, kind, table); });
            read.push_back(std::move(rib));
        }
        ribs = std::move(read);
    }
};

// The ribs a list holds, null entries passed over as every form passes
// them over.
std::vector<const CVND_Rib*> HeldRibs(const Ribs& ribs) {
    std::vector<const CVND_Rib*> held;
    for (const std::unique_ptr<CVND_Rib>& rib : ribs)
        if (rib) held.push_back(rib.get());
    return held;
}

// The settings' numbers by IsEqualEps, the ribs rib by rib, the rest as the
// curve records compare theirs.
struct SettingsNumbersSame {
    bool operator()(double a, double b) const { return IsEqualEps(a, b); }
};
struct SettingsSame : curve_fields::SameBy<SettingsNumbersSame> {
    using SameBy::operator();
    bool operator()(const Ribs& a, const Ribs& b) const {
        const std::vector<const CVND_Rib*> first = HeldRibs(a);
        const std::vector<const CVND_Rib*> second = HeldRibs(b);
        if (first.size() != second.size()) return false;
        for (std::size_t index = 0; index < first.size(); ++index)
            if (!SameRib(*first[index], *second[index])) return false;
        return true;
    }
};

// ---- The settings ----------------------------------------------------------

// The settings' long-standing JSON keys, in the archive's order: a document
// without one of them reads it as the empty text or 0, the weight factor as
// 1, as these keys always did; every later key left out keeps its field.
const auto& CurveSettingsLongStandingFields() {
    static const auto table = record_fields::Fields(
        Field("m_strForceType", &CurveSettings::m_strForceType),
        Field("m_strHNTConstructType", &CurveSettings::m_strHNTConstructType),
        Field("m_strCheckType", &CurveSettings::m_strCheckType), Field("m_dCalcLength", &CurveSettings::m_dCalcLength),
        Field("m_dCalcLength_Y", &CurveSettings::m_dCalcLength_Y),
        Field("m_dWeightFactor", &CurveSettings::m_dWeightFactor),
        Field("m_bVerticalSect", &CurveSettings::m_bVerticalSect), Field("m_fBeta", &CurveSettings::m_fBeta),
        Field("m_dLoadAge", &CurveSettings::m_dLoadAge), Field("m_dShrinkAge", &CurveSettings::m_dShrinkAge),
        Field("m_bShearArea", &CurveSettings::m_bShearArea), Field("m_bN", &CurveSettings::m_bN),
        Field("m_bMx", &CurveSettings::m_bMx), Field("m_bMy", &CurveSettings::m_bMy),
        Field("m_CheckMethod", &CurveSettings::m_CheckMethod));
    return table;
}

// The fields the archive holds before the ribs, in its order: the beta
// type goes after the beta angle (place 7).
const auto& CurveSettingsBeforeRibs() {
    static const auto table = std::tuple_cat(
        CurveSettingsLongStandingFields(),
        record_fields::Fields(
            Field("m_nBetaType", &CurveSettings::m_nBetaType).ArchivePlace(7),
            Field("m_nSwitch1", &CurveSettings::m_nSwitch1), Field("m_nWarpingShear", &CurveSettings::m_nWarpingShear),
            Field("m_dSpare1", &CurveSettings::m_dSpare1), Field("m_strSpare", &CurveSettings::m_strSpare),
            Field("m_vecBendingMomentInfluCoeff", &CurveSettings::m_vecBendingMomentInfluCoeff),
            Field("m_vecPrestressIncCoeff", &CurveSettings::m_vecPrestressIncCoeff),
            Field("m_vecStabilityCoeff3", &CurveSettings::m_vecStabilityCoeff3),
            Field("m_vecStabilityCoeff4", &CurveSettings::m_vecStabilityCoeff4),
            Field("m_vecStabilityCoeff5", &CurveSettings::m_vecStabilityCoeff5),
            Field("m_vecStabilityCoeff6", &CurveSettings::m_vecStabilityCoeff6),
            Field("m_vecCrackScope", &CurveSettings::m_vecCrackScope),
            Field("m_dTopFlangeCoeff", &CurveSettings::m_dTopFlangeCoeff),
            Field("m_dBottomFlangeCoeff", &CurveSettings::m_dBottomFlangeCoeff),
            Field("m_dStirrupCoverTop", &CurveSettings::m_dStirrupCoverTop)));
    return table;
}

// The ribs, then the fields after them, each version's items appended to
// the end. The volumetric hoop ratios are only compared. Every form takes
// the two parts in turn.
const auto& CurveSettingsAfterRibs() {
    static const auto table = record_fields::Fields(
        Field("m_vecRib", &CurveSettings::m_vecRib).StoredAs<StoredRibs>().Without(kBlock),
        Field("m_vecTransRibsLay", &CurveSettings::m_vecTransRibsLay), Field("m_dSpare2", &CurveSettings::m_dSpare2),
        Field("m_dSpare3", &CurveSettings::m_dSpare3), Field("m_dSpare4", &CurveSettings::m_dSpare4),
        Field("m_dSpare5", &CurveSettings::m_dSpare5), Field("m_nBendPlate", &CurveSettings::m_nBendPlate),
        Field("m_strElementType", &CurveSettings::m_strElementType), Field("m_bMz", &CurveSettings::m_bMz),
        Field("m_nStrengthCheckMode", &CurveSettings::m_nStrengthCheckMode),
        Field("m_vecShearConnector", &CurveSettings::m_vecShearConnector),
        Field("m_nWarping", &CurveSettings::m_nWarping),
        Field("m_bStartShearTransfer", &CurveSettings::m_bStartShearTransfer),
        Field("m_bEndShearTransfer", &CurveSettings::m_bEndShearTransfer),
        Field("m_dStartShearTransferLength", &CurveSettings::m_dStartShearTransferLength),
        Field("m_dEndShearTransferLength", &CurveSettings::m_dEndShearTransferLength),
        Field("m_vecCrossCut", &CurveSettings::m_vecCrossCut),
        Field("m_MasonryAttribute", &CurveSettings::m_MasonryAttribute),
        Field("m_ConcreteAttribute", &CurveSettings::m_ConcreteAttribute),
        Field("m_strCompTemplate", &CurveSettings::m_strCompTemplate),
        Field("m_nTemplateInt1", &CurveSettings::m_nTemplateInt1),
        Field("m_nTemplateInt2", &CurveSettings::m_nTemplateInt2),
        Field("m_nTemplateInt3", &CurveSettings::m_nTemplateInt3),
        Field("m_nTemplateInt4", &CurveSettings::m_nTemplateInt4), Field("m_nExclude", &CurveSettings::m_nExclude),
        Field("m_nNoCheckStress", &CurveSettings::m_nNoCheckStress), Field("m_nMirror", &CurveSettings::m_nMirror),
        Field("m_vecStabilityCoeff1", &CurveSettings::m_vecStabilityCoeff1).Since(2),
        Field("m_vecStabilityCoeff2", &CurveSettings::m_vecStabilityCoeff2).Since(2),
        Field("m_vecStabilityCoeff7", &CurveSettings::m_vecStabilityCoeff7).Since(3),
        Field("m_vecStabilityCoeff8", &CurveSettings::m_vecStabilityCoeff8).Since(3),
        Field("m_vecShearCoeff", &CurveSettings::m_vecShearCoeff).Since(4),
        Field("m_dStirrupCoverBottom", &CurveSettings::m_dStirrupCoverBottom).Since(5),
        Field("m_dStirrupCoverLeft", &CurveSettings::m_dStirrupCoverLeft).Since(5),
        Field("m_dStirrupCoverRight", &CurveSettings::m_dStirrupCoverRight).Since(5),
        Field("m_vecVolumeHoopingRate", &CurveSettings::m_vecVolumeHoopingRate)
            .Without(kArchive | kBlock | kJson | kCopy));
    return table;
}

}  // namespace

// Each version appended items to the end, so a reader stops after the last
// item of the version it meets and leaves the later members as they are.
void CVND_CurveCompGeneral::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kCurveCompGeneralArchiveVersion);
    record_fields::ArchiveFields(ar, *this, CurveSettingsBeforeRibs(), version);
    // Before version 5 one cover stood for all four sides.
    if (ar.IsLoading() && version < 5)
        m_dStirrupCoverBottom = m_dStirrupCoverLeft = m_dStirrupCoverRight = m_dStirrupCoverTop;
    record_fields::ArchiveFields(ar, *this, CurveSettingsAfterRibs(), version);
}

void CVND_CurveCompGeneral::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, CurveSettingsBeforeRibs());
    record_fields::WriteJsonFields(value, *this, CurveSettingsAfterRibs());
}

void CVND_CurveCompGeneral::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("构件总体信息", value, kCurveCompGeneralRanges);
    curve_fields::RefuseListsThatAreNoArrays(value, CurveSettingsBeforeRibs());
    curve_fields::RefuseListsThatAreNoArrays(value, CurveSettingsAfterRibs());
    // The shear-area flag has always been read as an unsigned number: a
    // negative one is refused.
    if (value.isMember("m_bShearArea")) static_cast<void>(value["m_bShearArea"].asUInt());
    record_fields::ForEachField(CurveSettingsLongStandingFields(), [&](const auto& field) {
        using Member = typename std::decay_t<decltype(field)>::MemberType;
        if (!value.isMember(field.name)) field.Of(*this) = Member{};
    });
    // Without a stated factor a component weighs what its material weighs:
    // reading a missing factor as 0 would drop its dead load unseen.
    if (!value.isMember("m_dWeightFactor")) m_dWeightFactor = 1.0;
    record_fields::ReadJsonFields(value, *this, CurveSettingsBeforeRibs());
    record_fields::ReadJsonFields(value, *this, CurveSettingsAfterRibs());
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

bool CVND_CurveCompGeneral::IsDataSame(const CVND_CurveCompGeneral& other) const {
    const SettingsSame same{{SettingsNumbersSame()}};
    return record_fields::SameFields(*this, other, CurveSettingsBeforeRibs(), same) &&
           record_fields::SameFields(*this, other, CurveSettingsAfterRibs(), same);
}

// The volumetric hoop ratios and the template integer are not copied.
void CVND_CurveCompGeneral::Copy(const CVND_CurveCompGeneral& other) {
    if (&other == this) return;
    Clear();
    record_fields::CopyFields(*this, other, CurveSettingsBeforeRibs());
    record_fields::CopyFields(*this, other, CurveSettingsAfterRibs());
}
