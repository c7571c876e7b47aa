#include "modelkeeper/tendon/CVnTendonSegment.h"

#include <utility>
#include <vector>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"

const unsigned CVnTendonSegment::m_sVersion = 1;

namespace {

// In the archive's order.
const auto& TendonSegmentFields() {
    using record_fields::Field;
    using Segment = CVnTendonSegment;
    static const auto table = record_fields::Fields(
        Field("m_dOffset1", &Segment::m_dOffset1), Field("m_strRefLine1", &Segment::m_strRefLine1),
        Field("m_dOffset2", &Segment::m_dOffset2), Field("m_strRefLine2", &Segment::m_strRefLine2),
        Field("m_dRadius", &Segment::m_dRadius), Field("m_strKind", &Segment::m_strKind),
        Field("m_dAngle", &Segment::m_dAngle), Field("m_strRefLine3", &Segment::m_strRefLine3),
        Field("m_dLeadLength", &Segment::m_dLeadLength), Field("m_dRunLength", &Segment::m_dRunLength),
        Field("m_strLastText", &Segment::m_strLastText), Field("m_nInt1", &Segment::m_nInt1),
        Field("m_nInt2", &Segment::m_nInt2), Field("m_dOffset3", &Segment::m_dOffset3),
        Field("m_nInt3", &Segment::m_nInt3));
    return table;
}

}  // namespace

// Numbers less than the default tolerance apart count as equal.
bool CVnTendonSegment::operator==(const CVnTendonSegment& other) const {
    return record_fields::SameFields(*this, other, TendonSegmentFields(),
                                     record_fields::NumbersWithin{kVnDefaultTolerance});
}

void CVnTendonSegment::CaclReflineName(const CDblPoint& point, const ConstructionLineMap& lines) {
    std::vector<std::pair<CString, const CQVCurve*>> across, along;
    for (const auto& [name, line] : lines) {
        if (line.m_nDirection == kDirectionAcross) across.emplace_back(name, &line.m_Curve);
        if (line.m_nDirection == kDirectionHeight) along.emplace_back(name, &line.m_Curve);
    }
    CString name1, name2;
    double offset1 = 0, offset2 = 0;
    if (!FindNearestRefLine(point, across, 0, name1, offset1) || !FindNearestRefLine(point, along, 1, name2, offset2))
        return;
    m_strRefLine1 = name1;
    m_dOffset1 = offset1;
    m_strRefLine2 = name2;
    m_dOffset2 = offset2;
}

void CVnTendonSegment::ReplaceRefLine(const std::map<CString, CString>& names) {
    ReplaceRefLineName(m_strRefLine1, m_dOffset1, names);
    ReplaceRefLineName(m_strRefLine2, m_dOffset2, names);
    ReplaceRefLineName(m_strRefLine3, m_dOffset3, names);
}

void CVnTendonSegment::Serialize(CArchive& ar) {
    steel_entry_forms::SerializeUncheckedVersion(ar, static_cast<int>(m_sVersion));
    record_fields::ArchiveFieldsInPlace(ar, *this, TendonSegmentFields());
}
