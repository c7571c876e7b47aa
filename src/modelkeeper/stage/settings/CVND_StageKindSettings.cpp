#include "modelkeeper/stage/settings/CVND_StageKindSettings.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

// Each table lists its record's fields in the archive's order, those a later
// version added with that version. A map that an older file lacks is
// emptied on loading; any other field it lacks keeps its value.

namespace {

constexpr int kViewVersion = 2;
constexpr int kConsStageVersion = 7;
constexpr int kEarthStageVersion = 5;
constexpr int kImpactStageVersion = 4;
constexpr int kOperStageVersion = 6;
constexpr int kOverLoadStageVersion = 4;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kArchive;

const auto& ViewFields() {
    using View = CVND_ConsStage_ViewSetting;
    static const auto table = Fields(Field("m_nItem01", &View::m_nItem01), Field("m_dMatrix", &View::m_dMatrix),
                                     Field("m_dTriple1", &View::m_dTriple1), Field("m_dTriple2", &View::m_dTriple2),
                                     Field("m_dTriple3", &View::m_dTriple3), Field("m_nItem06", &View::m_nItem06),
                                     Field("m_strItem07", &View::m_strItem07).Since(2));
    return table;
}

const auto& ConsStageFields() {
    using Cons = CVND_ConsStage_Setting;
    static const auto table =
        Fields(Field("m_nItem01", &Cons::m_nItem01), Field("m_nItem02", &Cons::m_nItem02),
               Field("m_nItem03", &Cons::m_nItem03), Field("m_nItem04", &Cons::m_nItem04),
               Field("m_nItem05", &Cons::m_nItem05), Field("m_nItem06", &Cons::m_nItem06),
               Field("m_nItem07", &Cons::m_nItem07), Field("m_nItem08", &Cons::m_nItem08),
               Field("m_nItem09", &Cons::m_nItem09), Field("m_nItem10", &Cons::m_nItem10),
               Field("m_nItem11", &Cons::m_nItem11), Field("m_nItem12", &Cons::m_nItem12),
               Field("m_nItem13", &Cons::m_nItem13), Field("m_nItem14", &Cons::m_nItem14),
               Field("m_nItem15", &Cons::m_nItem15), Field("m_nItem16", &Cons::m_nItem16),
               Field("m_nItem17", &Cons::m_nItem17), Field("m_nItem18", &Cons::m_nItem18),
               Field("m_nItem19", &Cons::m_nItem19), Field("m_nItem20", &Cons::m_nItem20),
               Field("m_nItem21", &Cons::m_nItem21), Field("m_nItem24", &Cons::m_nItem24),
               Field("m_vecItem25", &Cons::m_vecItem25), Field("m_nItem22", &Cons::m_nItem22),
               Field("m_nItem23", &Cons::m_nItem23), Field("m_ViewSetting", &Cons::m_ViewSetting),
               Field("m_vecItem26", &Cons::m_vecItem26), Field("m_vecItem27", &Cons::m_vecItem27),
               Field("m_nItem29", &Cons::m_nItem29).Since(2), Field("m_nItem30", &Cons::m_nItem30).Since(2),
               Field("m_nItem31", &Cons::m_nItem31).Since(3), Field("m_mapItem32", &Cons::m_mapItem32).Since(4, {}),
               Field("m_mapItem33", &Cons::m_mapItem33).Since(4, {}), Field("m_nItem34", &Cons::m_nItem34).Since(5),
               Field("m_nItem35", &Cons::m_nItem35).Since(6));
    return table;
}

const auto& EarthStageFields() {
    using Earth = CVND_EarthStage_Setting;
    static const auto table =
        Fields(Field("m_nItem01", &Earth::m_nItem01), Field("m_nItem02", &Earth::m_nItem02),
               Field("m_nItem03", &Earth::m_nItem03), Field("m_nItem04", &Earth::m_nItem04),
               Field("m_nItem05", &Earth::m_nItem05), Field("m_nItem06", &Earth::m_nItem06),
               Field("m_nItem07", &Earth::m_nItem07), Field("m_nItem08", &Earth::m_nItem08),
               Field("m_nItem09", &Earth::m_nItem09), Field("m_nItem10", &Earth::m_nItem10),
               Field("m_nItem11", &Earth::m_nItem11), Field("m_nItem12", &Earth::m_nItem12),
               Field("m_nItem13", &Earth::m_nItem13), Field("m_nItem14", &Earth::m_nItem14),
               Field("m_nItem15", &Earth::m_nItem15), Field("m_nItem16", &Earth::m_nItem16),
               Field("m_nItem17", &Earth::m_nItem17), Field("m_vecItem18", &Earth::m_vecItem18),
               Field("m_strItem19", &Earth::m_strItem19), Field("m_ViewSetting", &Earth::m_ViewSetting),
               Field("m_nItem21", &Earth::m_nItem21).Since(2), Field("m_nItem22", &Earth::m_nItem22).Since(2),
               Field("m_mapItem25", &Earth::m_mapItem25).Since(3, {}),
               Field("m_mapItem26", &Earth::m_mapItem26).Since(3, {}), Field("m_nItem27", &Earth::m_nItem27).Since(4),
               Field("m_nItem24", &Earth::m_nItem24).Since(5), Field("m_nItem23", &Earth::m_nItem23).Since(5));
    return table;
}

const auto& ImpactStageFields() {
    using Impact = CVND_ImpactStage_Setting;
    static const auto table = Fields(
        Field("m_nItem01", &Impact::m_nItem01), Field("m_nItem02", &Impact::m_nItem02),
        Field("m_nItem03", &Impact::m_nItem03), Field("m_nItem04", &Impact::m_nItem04),
        Field("m_nItem05", &Impact::m_nItem05), Field("m_nItem06", &Impact::m_nItem06),
        Field("m_nItem07", &Impact::m_nItem07), Field("m_nItem08", &Impact::m_nItem08),
        Field("m_nItem09", &Impact::m_nItem09), Field("m_nItem10", &Impact::m_nItem10),
        Field("m_vecItem11", &Impact::m_vecItem11), Field("m_ViewSetting", &Impact::m_ViewSetting),
        Field("m_nItem13", &Impact::m_nItem13).Since(2), Field("m_nItem14", &Impact::m_nItem14).Since(2),
        Field("m_mapItem15", &Impact::m_mapItem15).Since(3, {}),
        Field("m_mapItem16", &Impact::m_mapItem16).Since(3, {}), Field("m_nItem17", &Impact::m_nItem17).Since(4));
    return table;
}

// List 37 is a working list, which no archive holds.
const auto& OperStageFields() {
    using Oper = CVND_OperStage_Setting;
    static const auto table = Fields(
        Field("m_nItem01", &Oper::m_nItem01), Field("m_nItem02", &Oper::m_nItem02),
        Field("m_nItem03", &Oper::m_nItem03), Field("m_nItem04", &Oper::m_nItem04),
        Field("m_nItem05", &Oper::m_nItem05), Field("m_nItem06", &Oper::m_nItem06),
        Field("m_nItem07", &Oper::m_nItem07), Field("m_nItem08", &Oper::m_nItem08),
        Field("m_nItem09", &Oper::m_nItem09), Field("m_nItem10", &Oper::m_nItem10),
        Field("m_nItem11", &Oper::m_nItem11), Field("m_nItem12", &Oper::m_nItem12),
        Field("m_nItem13", &Oper::m_nItem13), Field("m_nItem14", &Oper::m_nItem14),
        Field("m_nItem15", &Oper::m_nItem15), Field("m_nItem19", &Oper::m_nItem19),
        Field("m_nItem20", &Oper::m_nItem20), Field("m_nItem21", &Oper::m_nItem21),
        Field("m_nItem25", &Oper::m_nItem25), Field("m_nItem26", &Oper::m_nItem26),
        Field("m_vecItem27", &Oper::m_vecItem27), Field("m_strItem28", &Oper::m_strItem28),
        Field("m_strItem29", &Oper::m_strItem29), Field("m_strItem31", &Oper::m_strItem31),
        Field("m_nItem32", &Oper::m_nItem32), Field("m_nItem33", &Oper::m_nItem33),
        Field("m_nItem34", &Oper::m_nItem34), Field("m_ViewSetting", &Oper::m_ViewSetting),
        Field("m_vecItem35", &Oper::m_vecItem35), Field("m_vecItem36", &Oper::m_vecItem36),
        Field("m_nItem38", &Oper::m_nItem38).Since(2), Field("m_mapItem39", &Oper::m_mapItem39).Since(3, {}),
        Field("m_mapItem40", &Oper::m_mapItem40).Since(3, {}), Field("m_nItem42", &Oper::m_nItem42).Since(4),
        Field("m_nItem16", &Oper::m_nItem16).Since(5), Field("m_nItem17", &Oper::m_nItem17).Since(5),
        Field("m_nItem18", &Oper::m_nItem18).Since(5), Field("m_nItem22", &Oper::m_nItem22).Since(5),
        Field("m_nItem23", &Oper::m_nItem23).Since(5), Field("m_nItem24", &Oper::m_nItem24).Since(5),
        Field("m_vecItem30", &Oper::m_vecItem30).Since(6), Field("m_vecItem37", &Oper::m_vecItem37).Without(kArchive));
    return table;
}

const auto& OverLoadStageFields() {
    using OverLoad = CVND_OverLoadStage_Setting;
    static const auto table = Fields(
        Field("m_nItem01", &OverLoad::m_nItem01), Field("m_nItem02", &OverLoad::m_nItem02),
        Field("m_nItem03", &OverLoad::m_nItem03), Field("m_nItem04", &OverLoad::m_nItem04),
        Field("m_nItem05", &OverLoad::m_nItem05), Field("m_nItem06", &OverLoad::m_nItem06),
        Field("m_nItem07", &OverLoad::m_nItem07), Field("m_nItem08", &OverLoad::m_nItem08),
        Field("m_nItem09", &OverLoad::m_nItem09), Field("m_nItem10", &OverLoad::m_nItem10),
        Field("m_nItem11", &OverLoad::m_nItem11), Field("m_nItem12", &OverLoad::m_nItem12),
        Field("m_vecItem13", &OverLoad::m_vecItem13), Field("m_strItem14", &OverLoad::m_strItem14),
        Field("m_strItem15", &OverLoad::m_strItem15), Field("m_strItem16", &OverLoad::m_strItem16),
        Field("m_ViewSetting", &OverLoad::m_ViewSetting), Field("m_nItem18", &OverLoad::m_nItem18).Since(2),
        Field("m_nItem19", &OverLoad::m_nItem19).Since(2), Field("m_mapItem20", &OverLoad::m_mapItem20).Since(3, {}),
        Field("m_mapItem21", &OverLoad::m_mapItem21).Since(3, {}), Field("m_nItem22", &OverLoad::m_nItem22).Since(4));
    return table;
}

}  // namespace

void CVND_ConsStage_ViewSetting::Serialize(CArchive& ar) {
    record_fields::ArchiveFields(ar, *this, ViewFields(), SerializeVersion(ar, kViewVersion));
}

void CVND_ConsStage_Setting::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kConsStageVersion);
    record_fields::ArchiveFields(ar, *this, ConsStageFields(), version);
    // Member 30 of an older version is read and then set to 0.
    if (ar.IsLoading() && version < kConsStageVersion) m_nItem30 = 0;
}

void CVND_EarthStage_Setting::Serialize(CArchive& ar) {
    record_fields::ArchiveFields(ar, *this, EarthStageFields(), SerializeVersion(ar, kEarthStageVersion));
}

void CVND_ImpactStage_Setting::Serialize(CArchive& ar) {
    record_fields::ArchiveFields(ar, *this, ImpactStageFields(), SerializeVersion(ar, kImpactStageVersion));
}

void CVND_OperStage_Setting::Serialize(CArchive& ar) {
    record_fields::ArchiveFields(ar, *this, OperStageFields(), SerializeVersion(ar, kOperStageVersion));
}

void CVND_OverLoadStage_Setting::Serialize(CArchive& ar) {
    record_fields::ArchiveFields(ar, *this, OverLoadStageFields(), SerializeVersion(ar, kOverLoadStageVersion));
}
