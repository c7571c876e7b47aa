#include "modelkeeper/loads/liveload/CVND_DeckTransLine.h"

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr int DeckTransLineVersion = 2;
constexpr double DeckTransLineTolerance = 1e-6;
// The line's plan values are in m, the model's positions in mm.
constexpr double DeckTransLineMetre = 0.001;
// The node from which the anchor's station counts.
constexpr unsigned DeckTransLineFirstNode = 1;

using record_fields::Field;
using record_fields::kArchive;
using record_fields::kCompare;
using record_fields::kJson;

// The JSON form holds the kind and the length; a missing key reads as 0.
// The flag came with version 2 and is not compared.
const auto& DeckTransSegmentFields() {
    using Segment = CVND_DeckTransSegment;
    static const auto table = record_fields::Fields(
        Field("m_nType", &Segment::m_nType).AbsentReadsNull(),
        Field("m_fLength", &Segment::m_fLength).AbsentReadsNull(), Field("m_nExtra", &Segment::m_nExtra).Without(kJson),
        Field("m_bFlag", &Segment::m_bFlag).StoredAs<BYTE>().Since(2).Without(kJson | kCompare));
    return table;
}

// The segments are archived in place, so that a segment of version 1 read
// into one the line holds keeps its flag. The JSON form holds the end
// points, the divisions and the segments (null when none), a missing key
// read as 0 or no segments, and the anchor position, a missing key keeping
// it, so that a line exchanged through JSON still moves to its anchor and
// a document without one reads as before. The value and the station are
// compared only.
const auto& DeckTransLineFields() {
    using Line = CVND_DeckTransLine;
    static const auto table = record_fields::Fields(
        Field("m_fX1", &Line::m_fX1).AbsentReadsNull(), Field("m_fY1", &Line::m_fY1).AbsentReadsNull(),
        Field("m_fX2", &Line::m_fX2).AbsentReadsNull(), Field("m_fY2", &Line::m_fY2).AbsentReadsNull(),
        Field("m_nNum", &Line::m_nNum).AbsentReadsNull(),
        Field("m_Segments", &Line::m_Segments).StoredAs<ArchivedLoadList>().EmptyListAsNull().AbsentReadsNull(),
        Field("m_vecData", &Line::m_vecData).Without(kJson), Field("m_Position", &Line::m_Position).Since(2),
        Field("m_fValue", &Line::m_fValue).Without(kArchive | kJson),
        Field("m_fDistance", &Line::m_fDistance).Without(kArchive | kJson));
    return table;
}

const record_fields::RecordsAtMost DeckSame{DeckTransLineTolerance};

}  // namespace

void CVND_DeckTransSegment::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, DeckTransLineVersion);
    record_fields::ArchiveFields(ar, *this, DeckTransSegmentFields(), version);
}

void CVND_DeckTransSegment::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, DeckTransSegmentFields());
}

void CVND_DeckTransSegment::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, DeckTransSegmentFields());
}

bool CVND_DeckTransSegment::IsDataSame(const CVND_DeckTransSegment& other) const {
    return record_fields::SameFields(*this, other, DeckTransSegmentFields(), DeckSame);
}

void CVND_DeckTransLine::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, DeckTransLineVersion);
    record_fields::ArchiveFields(ar, *this, DeckTransLineFields(), version);
}

void CVND_DeckTransLine::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, DeckTransLineFields());
}

void CVND_DeckTransLine::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, DeckTransLineFields());
}

bool CVND_DeckTransLine::IsDataSame(const CVND_DeckTransLine& other) const {
    return record_fields::SameFields(*this, other, DeckTransLineFields(), DeckSame);
}

void CVND_DeckTransLine::ReclacPosition(const CVNM_SynModel& model) {
    if (m_Position.m_strExpression.IsEmpty()) return;
    const CVNM_ComponentTable* table = &model.m_ComponentTable;
    double x = 0, y = 0, z = 0;
    m_Position.GetCoordWithExtend(table, 1, x, y, z, CString());
    m_fX1 = x * DeckTransLineMetre;
    m_fY1 = y * DeckTransLineMetre;
    CVNM_Component* entry = nullptr;
    CVND_CompNode* node = nullptr;
    double distance = 0;
    m_Position.GetWithExtend(table, 1, entry, node, distance, x, y, z, CString());
    const CVND_Component* design = entry ? entry->GetComponent() : nullptr;
    if (!node || !design) return;
    double base = node->m_xStart;
    if (const CVND_CompNode* first = design->GetCompNode(DeckTransLineFirstNode)) base = first->m_xStart;
    m_fDistance = (distance - base) * DeckTransLineMetre;
}
