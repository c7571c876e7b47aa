#include "modelkeeper/component/general/CVND_Segment.h"

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/ComponentPartMembers.h"
#include "modelkeeper/component/base/JointNameExpression.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSegmentArchiveVersion = 1;

// A distance: in the archive by its own form, in the JSON document by its
// own form too, where a missing one or one that is no object is the
// number 0.
struct DistanceForm {
    static void Archive(CArchive& ar, SectionCoorValue& distance) { record_fields::ArchiveValue(ar, distance); }
    static void WriteJson(Json::Value& value, const SectionCoorValue& distance) { distance.ToJsonValue(value); }
    static void ReadJson(const Json::Value& value, SectionCoorValue& distance) {
        SectionCoorValue read(0.0);
        if (value.isObject()) read.FromJsonValue(value);
        distance = read;
    }
};

// In the archive's order. The document's keys but the id's read as empty
// when it lacks them; the id takes no part in the comparison. The owner is
// in no stored form.
const auto& SegmentFields() {
    using record_fields::Field;
    using Segment = CVND_Segment;
    static const auto table =
        record_fields::Fields(Field("m_strName", &Segment::m_strName).AbsentReadsNull(),
                              Field("m_strDir", &Segment::m_strDir).AbsentReadsNull(),
                              Field("m_dStartX", &Segment::m_dStartX).StoredAs<DistanceForm>().AbsentReadsNull(),
                              Field("m_dEndX", &Segment::m_dEndX).StoredAs<DistanceForm>().AbsentReadsNull(),
                              Field("m_NodeList", &Segment::m_NodeList).AbsentReadsNull(),
                              Field("m_ElemList", &Segment::m_ElemList).AbsentReadsNull(),
                              Field("m_nID", &Segment::m_nID).Without(record_fields::kCompare));
    return table;
}

}  // namespace

void CVND_Segment::Copy(const CVND_Segment& other) {
    if (&other == this) return;
    *this = other;
}

bool CVND_Segment::IsDataSame(const CVND_Segment& other) const {
    return record_fields::SameFields(*this, other, SegmentFields(), record_fields::DataSame());
}

void CVND_Segment::GetStartEndX(double& start, double& end) const {
    start = m_dStartX.GetValue();
    end = m_dEndX.GetValue();
}

void CVND_Segment::SetStartEndX(double start, double end) {
    m_dStartX.SetValue(start);
    m_dEndX.SetValue(end);
}

void CVND_Segment::GetNodeList(std::vector<CVND_CompNode*>& nodes) const {
    SelectListedNodes(m_pComponent, m_NodeList, nodes);
}

void CVND_Segment::GetElementList(std::vector<CVND_CompElement*>& elements) const {
    SelectListedElements(m_pComponent, m_ElemList, elements);
}

void CVND_Segment::GetElementList_Cons(std::vector<CVND_CompElement*>& elements, const CString& expression,
                                       unsigned id) const {
    (void)id;
    std::vector<CVND_CompNode*> nodes;
    std::vector<CVND_CompElement*> owned;
    GetNodeList(nodes);
    GetElementList(owned);
    SelectElementsByJointExpression(expression, nodes, owned, elements);
}

void CVND_Segment::GetNodeDefine(std::vector<VnCompNodeData>& rows) const {
    rows.clear();
    if (!m_pComponent) return;
    std::vector<VnCompNodeData> all;
    m_pComponent->GetNodeDataDefine(all);
    SelectRows(all, rows);
}

void CVND_Segment::GetNodeDist(std::vector<VnCompNodeData>& rows) const {
    rows.clear();
    if (!m_pComponent) return;
    std::vector<VnCompNodeData> all;
    m_pComponent->GetNodeDist(all);
    SelectRows(all, rows);
}

void CVND_Segment::SelectRows(const std::vector<VnCompNodeData>& all, std::vector<VnCompNodeData>& rows) const {
    double start = 0;
    double end = 0;
    GetStartEndX(start, end);
    SelectRowsBetween(all, start, end, rows);
}

void CVND_Segment::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSegmentArchiveVersion);
    record_fields::ArchiveFields(ar, *this, SegmentFields());
}

void CVND_Segment::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SegmentFields());
}

// Everything is read before anything held is replaced.
void CVND_Segment::FromJsonValue(const Json::Value& value) {
    CVND_Segment read(*this);
    record_fields::ReadJsonFields(value, read, SegmentFields());
    *this = std::move(read);
}
