#include "modelkeeper/stage/settings/CVND_StageSetting.h"

#include <utility>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kStageSettingVersion = 2;
// Member 08 joined the record with its second version, stored after 05.
constexpr int kItem08Version = 2;

using record_fields::Field;
using record_fields::Fields;

// The fields in the archive's order, as four tables one after another: one
// table of all 122 compiles several times as long.

const auto& Members01To30() {
    using Stage = CVND_StageSetting;
    static const auto table =
        Fields(Field("m_nItem01", &Stage::m_nItem01), Field("m_dItem02", &Stage::m_dItem02),
               Field("m_nItem03", &Stage::m_nItem03), Field("m_dItem04", &Stage::m_dItem04),
               Field("m_nItem05", &Stage::m_nItem05), Field("m_nItem08", &Stage::m_nItem08).Since(kItem08Version),
               Field("m_nItem06", &Stage::m_nItem06), Field("m_nItem07", &Stage::m_nItem07),
               Field("m_strItem09", &Stage::m_strItem09), Field("m_nItem10", &Stage::m_nItem10),
               Field("m_nItem11", &Stage::m_nItem11), Field("m_nItem12", &Stage::m_nItem12),
               Field("m_nItem13", &Stage::m_nItem13), Field("m_nItem14", &Stage::m_nItem14),
               Field("m_nItem15", &Stage::m_nItem15), Field("m_nItem16", &Stage::m_nItem16),
               Field("m_nItem17", &Stage::m_nItem17), Field("m_nItem18", &Stage::m_nItem18),
               Field("m_nItem19", &Stage::m_nItem19), Field("m_dItem20", &Stage::m_dItem20),
               Field("m_dItem21", &Stage::m_dItem21), Field("m_dItem22", &Stage::m_dItem22),
               Field("m_dItem23", &Stage::m_dItem23), Field("m_nItem24", &Stage::m_nItem24),
               Field("m_nItem25", &Stage::m_nItem25), Field("m_nItem26", &Stage::m_nItem26),
               Field("m_nItem27", &Stage::m_nItem27), Field("m_nItem28", &Stage::m_nItem28),
               Field("m_nItem29", &Stage::m_nItem29), Field("m_nItem30", &Stage::m_nItem30));
    return table;
}

const auto& Members31To62() {
    using Stage = CVND_StageSetting;
    static const auto table = Fields(Field("m_dItem31", &Stage::m_dItem31), Field("m_dItem32", &Stage::m_dItem32),
                                     Field("m_nItem33", &Stage::m_nItem33), Field("m_nItem34", &Stage::m_nItem34),
                                     Field("m_dItem35", &Stage::m_dItem35), Field("m_dItem36", &Stage::m_dItem36),
                                     Field("m_dItem37", &Stage::m_dItem37), Field("m_dItem38", &Stage::m_dItem38),
                                     Field("m_dItem39", &Stage::m_dItem39), Field("m_dItem40", &Stage::m_dItem40),
                                     Field("m_dItem41", &Stage::m_dItem41), Field("m_dItem42", &Stage::m_dItem42),
                                     Field("m_dItem43", &Stage::m_dItem43), Field("m_dItem44", &Stage::m_dItem44),
                                     Field("m_dItem45", &Stage::m_dItem45), Field("m_dItem46", &Stage::m_dItem46),
                                     Field("m_dItem47", &Stage::m_dItem47), Field("m_dItem48", &Stage::m_dItem48),
                                     Field("m_strItem49", &Stage::m_strItem49), Field("m_nItem50", &Stage::m_nItem50),
                                     Field("m_dItem51", &Stage::m_dItem51), Field("m_dItem52", &Stage::m_dItem52),
                                     Field("m_dItem53", &Stage::m_dItem53), Field("m_dItem54", &Stage::m_dItem54),
                                     Field("m_dItem55", &Stage::m_dItem55), Field("m_dItem56", &Stage::m_dItem56),
                                     Field("m_dItem57", &Stage::m_dItem57), Field("m_dItem58", &Stage::m_dItem58),
                                     Field("m_strItem59", &Stage::m_strItem59), Field("m_nItem60", &Stage::m_nItem60),
                                     Field("m_dItem61", &Stage::m_dItem61), Field("m_dItem62", &Stage::m_dItem62));
    return table;
}

const auto& Members63To94() {
    using Stage = CVND_StageSetting;
    static const auto table = Fields(Field("m_nItem63", &Stage::m_nItem63), Field("m_nItem64", &Stage::m_nItem64),
                                     Field("m_nItem65", &Stage::m_nItem65), Field("m_nItem66", &Stage::m_nItem66),
                                     Field("m_dItem67", &Stage::m_dItem67), Field("m_dItem68", &Stage::m_dItem68),
                                     Field("m_nItem69", &Stage::m_nItem69), Field("m_nItem70", &Stage::m_nItem70),
                                     Field("m_nItem71", &Stage::m_nItem71), Field("m_nItem72", &Stage::m_nItem72),
                                     Field("m_dItem73", &Stage::m_dItem73), Field("m_dItem74", &Stage::m_dItem74),
                                     Field("m_dItem75", &Stage::m_dItem75), Field("m_dItem76", &Stage::m_dItem76),
                                     Field("m_dItem77", &Stage::m_dItem77), Field("m_nItem78", &Stage::m_nItem78),
                                     Field("m_nItem79", &Stage::m_nItem79), Field("m_nItem80", &Stage::m_nItem80),
                                     Field("m_nItem81", &Stage::m_nItem81), Field("m_nItem82", &Stage::m_nItem82),
                                     Field("m_nItem83", &Stage::m_nItem83), Field("m_nItem84", &Stage::m_nItem84),
                                     Field("m_nItem85", &Stage::m_nItem85), Field("m_dItem86", &Stage::m_dItem86),
                                     Field("m_nItem87", &Stage::m_nItem87), Field("m_nItem88", &Stage::m_nItem88),
                                     Field("m_dItem89", &Stage::m_dItem89), Field("m_dItem90", &Stage::m_dItem90),
                                     Field("m_dItem91", &Stage::m_dItem91), Field("m_nItem92", &Stage::m_nItem92),
                                     Field("m_nItem93", &Stage::m_nItem93), Field("m_dItem94", &Stage::m_dItem94));
    return table;
}

const auto& Members95To122() {
    using Stage = CVND_StageSetting;
    static const auto table = Fields(Field("m_nItem95", &Stage::m_nItem95), Field("m_nItem96", &Stage::m_nItem96),
                                     Field("m_nItem97", &Stage::m_nItem97), Field("m_dItem98", &Stage::m_dItem98),
                                     Field("m_nItem99", &Stage::m_nItem99), Field("m_nItem100", &Stage::m_nItem100),
                                     Field("m_dItem101", &Stage::m_dItem101), Field("m_dItem102", &Stage::m_dItem102),
                                     Field("m_nItem103", &Stage::m_nItem103), Field("m_nItem104", &Stage::m_nItem104),
                                     Field("m_dItem105", &Stage::m_dItem105), Field("m_dItem106", &Stage::m_dItem106),
                                     Field("m_dItem107", &Stage::m_dItem107), Field("m_dItem108", &Stage::m_dItem108),
                                     Field("m_nItem109", &Stage::m_nItem109), Field("m_nItem110", &Stage::m_nItem110),
                                     Field("m_dItem111", &Stage::m_dItem111), Field("m_dItem112", &Stage::m_dItem112),
                                     Field("m_dItem113", &Stage::m_dItem113), Field("m_dItem114", &Stage::m_dItem114),
                                     Field("m_nItem115", &Stage::m_nItem115), Field("m_dItem116", &Stage::m_dItem116),
                                     Field("m_nItem117", &Stage::m_nItem117), Field("m_nItem118", &Stage::m_nItem118),
                                     Field("m_dItem119", &Stage::m_dItem119), Field("m_nItem120", &Stage::m_nItem120),
                                     Field("m_nItem121", &Stage::m_nItem121), Field("m_dItem122", &Stage::m_dItem122));
    return table;
}

void ArchiveMembers(CArchive& ar, CVND_StageSetting& setting, int version) {
    record_fields::ArchiveFields(ar, setting, Members01To30(), version);
    record_fields::ArchiveFields(ar, setting, Members31To62(), version);
    record_fields::ArchiveFields(ar, setting, Members63To94(), version);
    record_fields::ArchiveFields(ar, setting, Members95To122(), version);
}

}  // namespace

void CVND_StageSetting::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kStageSettingVersion);
    if (version != 1 && version != kStageSettingVersion) ThrowUnknownVersion(ar);
    if (ar.IsStoring()) {
        ArchiveMembers(ar, *this, version);
        return;
    }
    // Loading goes into a copy, so that an archive cut short leaves the
    // settings as they were.
    CVND_StageSetting read = *this;
    ArchiveMembers(ar, read, version);
    *this = std::move(read);
}
