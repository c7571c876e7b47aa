// The stored forms of a section instance: the project and cache archive,
// and JSON.
#include <json/value.h>

#include <memory>
#include <mutex>
#include <vector>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/CVND_SectionInstFields.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/template/SectionObjectList.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/section/template/SectionShapeArchive.h"
#include "modelkeeper/section/subsection/SubSectionJsonList.h"

namespace {

constexpr int kSectionInstArchiveVersion = 13;
// The first stored form held the user-given properties as numbers.
constexpr int kSectionInstArchiveNumericPropertyVersion = 1;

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

}  // namespace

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
        // What Copy copies, moved out of the copy read aside, which is
        // dropped next: its sub-sections, ribs and sums change hands
        // instead of being cloned once more.
        AssignFields(std::move(read));
        return;
    }
    const int version = SerializeKnownVersion(ar, kSectionInstArchiveVersion);
    SerializeFields(ar, m_VarList, m_vecPosVar);
    SerializeObjectList(ar, m_vecSubSection);
    SerializeFields(ar, m_Basic, m_vecSeat, m_vecAnchorPoint, m_vecSteelReferPoint, m_vecValidWidth,
                    m_vecSubSectionInstall, m_Mesh);
    {
        std::lock_guard<std::mutex> guard(m_RectLock);
        SerializeRect2D(ar, m_Rect);
    }
    SerializeField(ar, m_Script);
    SerializeObjectList(ar, m_vecRib);
    SerializeFields(ar, m_Torsion, m_vecObliquePlate, m_vecFiberCloth, id_);
    SerializeUserProperties(ar, version);
    SerializeFields(ar, m_nSectionKind, sectional_properties_);
    SerializeLater(ar, version);
    SetSubSectionInstPointer();
}

void CVND_SectionInst::SerializeUserProperties(CArchive& ar, int version) {
    if (ar.IsLoading() && version == kSectionInstArchiveNumericPropertyVersion) {
        LoadNumericTextMap(ar, m_mapUserProperty);
    } else {
        SerializeTextMap(ar, m_mapUserProperty);
    }
}

// The fields added by later versions; a field not stored keeps its value.
void CVND_SectionInst::SerializeLater(CArchive& ar, int version) {
    if (version >= 3) SerializeField(ar, m_vecIsotherm);
    if (version >= 4) SerializeField(ar, m_vecPastedSection);
    if (version >= 5) SerializeField(ar, shape_);
    if (version >= 6) SerializeField(ar, m_vecCorrugatedWeb);
    if (version >= 7) SerializeField(ar, m_bCorrugatedWebSection);
    if (version >= 8) SerializeField(ar, m_vecConsPoint);
    if (version >= 9) SerializeFields(ar, midas_t1_, midas_t2_, midas_bt_, midas_ht_, midas_tw_, midas_z1_, midas_z3_);
    if (version >= 10) SerializeTotalCrossSection(ar);
    if (version >= 11) SerializeObjectList(ar, cross_section_sums_);
    if (version >= 12) SerializeField(ar, construct_stage_sectional_properties_);
    if (version >= 13) SerializeField(ar, xstart_);
}

// A presence flag, then the sub-section with its class.
void CVND_SectionInst::SerializeTotalCrossSection(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << (total_cross_section_ ? 1 : 0);
        if (total_cross_section_) ar.WriteObject(total_cross_section_.get());
        return;
    }
    total_cross_section_.reset();
    int present = 0;
    ar >> present;
    if (present == 0) return;
    std::unique_ptr<CObject> object(ar.ReadOwnedObject(RUNTIME_CLASS(CVND_SubSection)));
    total_cross_section_.reset(static_cast<CVND_SubSection*>(object.release()));
}

void CVND_SectionInst::ToJsonValue(Json::Value& value) const {
    RecordList2JsonOrNull(value["m_VarList"], m_VarList);
    SubSectionList2Json(value["m_vecSubSection"], m_vecSubSection);
    m_Basic.ToJsonValue(value["m_Basic"]);
    RecordList2JsonOrNull(value["m_vecSeat"], m_vecSeat);
    RecordList2JsonOrNull(value["m_vecAnchorPoint"], m_vecAnchorPoint);
    RecordList2JsonOrNull(value["m_vecSteelReferPoint"], m_vecSteelReferPoint);
    RecordList2JsonOrNull(value["m_vecValidWidth"], m_vecValidWidth);
    m_Torsion.ToJsonValue(value["m_Torsion"]);
}

void CVND_SectionInst::FromJsonValue(const Json::Value& value) {
    Json2RecordList(value["m_VarList"], m_VarList);
    Json2SubSectionList(value["m_vecSubSection"], m_vecSubSection);
    m_Basic.FromJsonValue(value["m_Basic"]);
    Json2RecordList(value["m_vecSeat"], m_vecSeat);
    Json2RecordList(value["m_vecAnchorPoint"], m_vecAnchorPoint);
    Json2RecordList(value["m_vecSteelReferPoint"], m_vecSteelReferPoint);
    Json2RecordList(value["m_vecValidWidth"], m_vecValidWidth);
    SetSubSectionInstPointer();
    // Files written before the torsion data had a JSON form keep what is held.
    if (value.isMember("m_Torsion")) m_Torsion.FromJsonValue(value["m_Torsion"]);
}
