// The stored forms of a section instance, the project and cache archive and
// JSON, and its copy, all from one table of its fields.
#include <json/value.h>

#include <memory>
#include <mutex>
#include <vector>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/section/template/SectionRecordFields.h"
#include "modelkeeper/section/template/SectionShapeArchive.h"

namespace {

constexpr int kSectionInstArchiveVersion = 13;
// The first stored form held the user-given properties as numbers.
constexpr int kSectionInstArchiveNumericPropertyVersion = 1;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kArchive;
using section_record_fields::Added;
using section_record_fields::Copied;
using section_record_fields::JsonList;
using section_record_fields::Stored;

// Set while an instance reads into its copy, so that the copy reads its
// fields itself.
thread_local bool g_sectionInstReadingAside = false;

class SectionInstReadingAside {
public:
    SectionInstReadingAside() : m_previous(g_sectionInstReadingAside) { g_sectionInstReadingAside = true; }
    ~SectionInstReadingAside() { g_sectionInstReadingAside = m_previous; }
    SectionInstReadingAside(const SectionInstReadingAside&) = delete;
    SectionInstReadingAside& operator=(const SectionInstReadingAside&) = delete;

private:
    bool m_previous;
};

// The whole-section sub-section: a presence flag, then the sub-section with
// its class; a copy owns a clone of it.
struct PresentSubSection {
    static void Archive(CArchive& ar, std::unique_ptr<CVND_SubSection>& subSection) {
        if (ar.IsStoring()) {
            ar << (subSection ? 1 : 0);
            if (subSection) ar.WriteObject(subSection.get());
            return;
        }
        subSection.reset();
        int present = 0;
        ar >> present;
        if (present == 0) return;
        std::unique_ptr<CObject> object(ar.ReadOwnedObject(RUNTIME_CLASS(CVND_SubSection)));
        subSection.reset(static_cast<CVND_SubSection*>(object.release()));
    }
    static void Copy(std::unique_ptr<CVND_SubSection>& to, const std::unique_ptr<CVND_SubSection>& from) {
        to.reset(from ? from->Clone() : nullptr);
    }
};

}  // namespace

// The lists and records before the kept rectangle, which is archived by hand
// under its lock. The instance compares no fields by its table: IsEqual
// asks for the name and the sub-sections only.
const auto& CVND_SectionInst::FieldsBeforeRect() {
    using S = CVND_SectionInst;
    static const auto table =
        Fields(JsonList("m_VarList", &S::m_VarList), Added("m_vecPosVar", &S::m_vecPosVar),
               JsonList("m_vecSubSection", &S::m_vecSubSection),
               Field("m_Basic", &S::m_Basic).AbsentReadsNull(), JsonList("m_vecSeat", &S::m_vecSeat),
               JsonList("m_vecAnchorPoint", &S::m_vecAnchorPoint),
               JsonList("m_vecSteelReferPoint", &S::m_vecSteelReferPoint),
               JsonList("m_vecValidWidth", &S::m_vecValidWidth),
               Added("m_vecSubSectionInstall", &S::m_vecSubSectionInstall), Stored("m_Mesh", &S::m_Mesh));
    return table;
}

// From the script to the id, before the user-given properties, which are
// archived by hand (the first version held numbers).
const auto& CVND_SectionInst::FieldsBeforeProperties() {
    using S = CVND_SectionInst;
    static const auto table =
        Fields(Stored("m_Script", &S::m_Script), Stored("m_vecRib", &S::m_vecRib),
               // A document written before the torsion data had a JSON form
               // leaves them as they are.
               Field("m_Torsion", &S::m_Torsion), Added("m_vecObliquePlate", &S::m_vecObliquePlate),
               Added("m_vecFiberCloth", &S::m_vecFiberCloth), Stored("id_", &S::id_));
    return table;
}

// Each later field with the version that added it; a field an older file
// lacks keeps its value.
const auto& CVND_SectionInst::FieldsAfterProperties() {
    using S = CVND_SectionInst;
    static const auto table = Fields(
        Stored("m_nSectionKind", &S::m_nSectionKind), Stored("sectional_properties_", &S::sectional_properties_),
        Added("m_vecIsotherm", &S::m_vecIsotherm).Since(3),
        Added("m_vecPastedSection", &S::m_vecPastedSection).Since(4), Stored("shape_", &S::shape_).Since(5),
        Added("m_vecCorrugatedWeb", &S::m_vecCorrugatedWeb).Since(6),
        Field("m_bCorrugatedWebSection", &S::m_bCorrugatedWebSection).Since(7),
        Added("m_vecConsPoint", &S::m_vecConsPoint).Since(8), Stored("export_t1", &S::midas_t1_).Since(9),
        Stored("export_t2", &S::midas_t2_).Since(9), Stored("export_bt", &S::midas_bt_).Since(9),
        Stored("export_ht", &S::midas_ht_).Since(9), Stored("export_tw", &S::midas_tw_).Since(9),
        Stored("export_z1", &S::midas_z1_).Since(9), Stored("export_z3", &S::midas_z3_).Since(9),
        Stored("total_cross_section_", &S::total_cross_section_).StoredAs<PresentSubSection>().Since(10),
        Stored("cross_section_sums_", &S::cross_section_sums_).Since(11),
        Stored("construct_stage_sectional_properties_", &S::construct_stage_sectional_properties_).Since(12),
        Stored("xstart_", &S::xstart_).Since(13));
    return table;
}

// Beside the stored fields, a copy takes the links, the position text and
// the model-export flag and names. The kept rectangle is copied by hand
// under both locks; the clones made before joint cutting are not copied.
const auto& CVND_SectionInst::FieldTable() {
    using S = CVND_SectionInst;
    static const auto table = std::tuple_cat(
        FieldsBeforeRect(), FieldsBeforeProperties(),
        Fields(Stored("m_mapUserProperty", &S::m_mapUserProperty).Without(kArchive),
               Copied("m_pModel", &S::m_pModel), Copied("m_pComponent", &S::m_pComponent),
               Copied("m_pSection", &S::m_pSection), Copied("position_", &S::position_),
               Copied("midas_param_flag_", &S::midas_param_flag_),
               Copied("midas_param_names_", &S::midas_param_names_)),
        FieldsAfterProperties());
    return table;
}

void CVND_SectionInst::Serialize(CArchive& ar) {
    if (ar.IsLoading() && !g_sectionInstReadingAside) {
        // Read into a copy and taken over only when whole: a cut archive or
        // an unknown version leaves this instance as it was.
        CVND_SectionInst read;
        read.CVND_SectionInst::Copy(*this);
        {
            const SectionInstReadingAside aside;
            read.CVND_SectionInst::Serialize(ar);
        }
        // Moved out of the copy read aside, which is dropped next: its
        // sub-sections, ribs and sums change hands instead of being cloned
        // once more.
        ClearSubSections();
        ClearRibs();
        record_fields::MoveFields(*this, read, FieldTable());
        TakeKeptRect(read);
        return;
    }
    const int version = SerializeKnownVersion(ar, kSectionInstArchiveVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldsBeforeRect(), version);
    {
        std::lock_guard<std::mutex> guard(m_RectLock);
        SerializeRect2D(ar, m_Rect);
    }
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldsBeforeProperties(), version);
    SerializeUserProperties(ar, version);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldsAfterProperties(), version);
    SetSubSectionInstPointer();
}

void CVND_SectionInst::SerializeUserProperties(CArchive& ar, int version) {
    if (ar.IsLoading() && version == kSectionInstArchiveNumericPropertyVersion) {
        LoadNumericTextMap(ar, m_mapUserProperty);
    } else {
        SerializeTextMap(ar, m_mapUserProperty);
    }
}

void CVND_SectionInst::Copy(const CVND_SectionInst& other) {
    if (this == &other) return;
    ClearSubSections();
    ClearRibs();
    record_fields::CopyFields(*this, other, FieldTable());
    TakeKeptRect(other);
}

// The rectangle under both locks, and every sub-section linked to this
// instance and its component.
void CVND_SectionInst::TakeKeptRect(const CVND_SectionInst& other) {
    {
        std::scoped_lock guard(m_RectLock, other.m_RectLock);
        m_Rect = other.m_Rect;
    }
    SetSubSectionInstPointer();
}

void CVND_SectionInst::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectionInst::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
    SetSubSectionInstPointer();
}
