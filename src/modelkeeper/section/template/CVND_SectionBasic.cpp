#include "modelkeeper/section/template/CVND_SectionBasic.h"

#include <algorithm>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordFields.h"
#include "platform/common/StringTools.h"

namespace {

constexpr int kSectionBasicBasicVersion = 4;
constexpr int kSubSectionVersion = 1;
constexpr double kSectionBasicNumberTolerance = 1e-6;
const char* const kSectionBasicNotComputed = "不计算";
const char* const kAllEffective = "全部有效";
const char* const kSectionBasicNameSeparators = " ,;";

using record_fields::Field;
using record_fields::Fields;
using record_fields::kCompare;
using section_record_fields::Always;
using section_record_fields::SameWithin;
using section_record_fields::Stored;

}  // namespace

// The perimeter compared within a millionth; no JSON form.
const auto& CVND_SectionBasic_subsection::FieldTable() {
    using Sub = CVND_SectionBasic_subsection;
    static const auto table =
        Fields(Field("m_strName", &Sub::m_strName), Field("m_MatInfo", &Sub::m_MatInfo),
               Field("m_strInstallOrder", &Sub::m_strInstallOrder), Field("m_ValidWidthMode", &Sub::m_ValidWidthMode),
               Field("m_nSubFlag", &Sub::m_nSubFlag), Field("m_nAutoStressPoint", &Sub::m_nAutoStressPoint),
               Field("m_dPerimeterLen", &Sub::m_dPerimeterLen), Field("m_nSubOption", &Sub::m_nSubOption));
    return table;
}

bool CVND_SectionBasic_subsection::IsDataSame(const CVND_SectionBasic_subsection& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), SameWithin{kSectionBasicNumberTolerance});
}

void CVND_SectionBasic_subsection::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSubSectionVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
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

// The JSON form holds the settings every document has held: a document
// without one reads it empty or 0. The split flags and the name are not
// compared; the numbers are, within a millionth.
const auto& CVND_SectionBasic::FieldTable() {
    using B = CVND_SectionBasic;
    static const auto table = Fields(
        Always("m_beamLineX", &B::m_beamLineX), Always("m_beamLineY", &B::m_beamLineY),
        Always("m_bVertSection", &B::m_bVertSection), Always("m_stressCalcPoint", &B::m_stressCalcPoint),
        Always("m_roofThickness", &B::m_roofThickness), Always("m_pavingThickness", &B::m_pavingThickness),
        Always("m_temGradientMode", &B::m_temGradientMode), Always("m_horTemGradientMode", &B::m_horTemGradientMode),
        Always("m_nWeatherCode", &B::m_nWeatherCode), Always("m_dBoxRoomWidth", &B::m_dBoxRoomWidth),
        Stored("m_vecParam", &B::m_vecParam), Always("m_AlignType", &B::m_AlignType), Always("m_X", &B::m_X),
        Always("m_Y", &B::m_Y), Always("m_ValidWidthMode", &B::m_ValidWidthMode),
        Stored("m_ValidWidthMode2", &B::m_ValidWidthMode2), Stored("m_strMode2SubSect", &B::m_strMode2SubSect),
        Always("m_strName", &B::m_strName).Without(kCompare), Stored("m_dBasicValue", &B::m_dBasicValue),
        Stored("m_nSectType", &B::m_nSectType), Stored("m_vecSubSectBasic", &B::m_vecSubSectBasic),
        Stored("m_nSortType", &B::m_nSortType), Stored("m_bSplit", &B::m_bSplit).Since(2),
        Stored("m_bAutoSplit", &B::m_bAutoSplit).Since(3).Without(kCompare),
        Stored("m_nSplitOption", &B::m_nSplitOption).Since(4).Without(kCompare));
    return table;
}

bool CVND_SectionBasic::IsDataSame(const CVND_SectionBasic& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), SameWithin{kSectionBasicNumberTolerance});
}

void CVND_SectionBasic::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionBasicBasicVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_SectionBasic::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectionBasic::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}
