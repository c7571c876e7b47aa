#include "modelkeeper/component/general/CVND_BellyBarNumber.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kBellyBarNumberVersion = 7;
// The version that holds each end as one node set, not as a list of them.
constexpr int kOneNodeSetVersion = 3;
constexpr double kBellyBarNumberValueTolerance = 1e-6;

// Before version 3 each end held a list of node sets; the first one of each
// list is the end's node set, and an empty list leaves it as it is.
void LoadNodeSetList(CArchive& ar, CVND_NodeSet& first) {
    std::vector<CVND_NodeSet> sets;
    SerializeRecordList(ar, sets);
    if (!sets.empty()) first = sets.front();
}

// The section members of a node row that the row's own JSON form leaves
// out and the bar's installation reads: the bar's form carries them beside
// the row's keys.
const auto& RowSectionFields() {
    using record_fields::Field;
    using Row = VnCompNodeData;
    static const auto table = record_fields::Fields(
        Field("m_strSectVarName", &Row::m_strSectVarName), Field("m_strLeftSection", &Row::m_strLeftSection),
        Field("m_strRightSection", &Row::m_strRightSection), Field("m_nFitMode", &Row::m_nFitMode),
        Field("m_strLeftSectPos", &Row::m_strLeftSectPos), Field("m_strRightSectPos", &Row::m_strRightSectPos),
        Field("m_nLeftSectionID", &Row::m_nLeftSectionID), Field("m_nRightSectionID", &Row::m_nRightSectionID));
    return table;
}

// The node rows: in the archive as the tables keep a list, in the JSON
// document each by its own form and its section members.
struct BarRowsForm {
    static void Archive(CArchive& ar, std::vector<VnCompNodeData>& rows) { record_fields::ArchiveValue(ar, rows); }
    static void WriteJson(Json::Value& value, const std::vector<VnCompNodeData>& rows) {
        value = Json::Value(Json::arrayValue);
        for (const VnCompNodeData& row : rows) {
            Json::Value& entry = value.append(Json::Value());
            row.ToJsonValue(entry);
            record_fields::WriteJsonFields(entry, row, RowSectionFields());
        }
    }
    static void ReadJson(const Json::Value& value, std::vector<VnCompNodeData>& rows) {
        std::vector<VnCompNodeData> read;
        for (const Json::Value& entry : value) {
            VnCompNodeData& row = read.emplace_back();
            row.FromJsonValue(entry);
            record_fields::ReadJsonFields(entry, row, RowSectionFields());
        }
        rows = std::move(read);
    }
};

using record_fields::Field;
using Number = CVND_BellyBarNumber;

// The name and the two ends, whose older archive form is read by hand.
const auto& HeadFields() {
    static const auto table = record_fields::Fields(Field("m_strNumber", &Number::m_strNumber).AbsentReadsNull(),
                                                    Field("m_LeftNodeSet", &Number::m_LeftNodeSet),
                                                    Field("m_RightNodeSet", &Number::m_RightNodeSet));
    return table;
}

// Every field after the ends, in the archive's order with the version that
// added each.
const auto& TailFields() {
    static const auto table = record_fields::Fields(
        Field("m_vecNodeData", &Number::m_vecNodeData).StoredAs<BarRowsForm>(),
        Field("m_dLeftOffset", &Number::m_dLeftOffset), Field("m_dRightOffset", &Number::m_dRightOffset),
        Field("m_nNumberID", &Number::m_nNumberID).Since(2), Field("m_dSpare1", &Number::m_dSpare1).Since(3),
        Field("m_dSpare2", &Number::m_dSpare2).Since(3), Field("m_dSpare3", &Number::m_dSpare3).Since(3),
        Field("m_vecCoeff1", &Number::m_vecCoeff1).Since(3), Field("m_vecCoeff2", &Number::m_vecCoeff2).Since(3),
        Field("m_vecCoeff3", &Number::m_vecCoeff3).Since(3), Field("m_vecCoeff4", &Number::m_vecCoeff4).Since(3),
        Field("m_vecCoeff5", &Number::m_vecCoeff5).Since(4), Field("m_vecCoeff6", &Number::m_vecCoeff6).Since(4),
        Field("m_dBeta", &Number::m_dBeta).Since(5), Field("m_strSegmentName", &Number::m_strSegmentName).Since(6),
        Field("m_vecSegmentName", &Number::m_vecSegmentName).Since(7));
    return table;
}

const auto& BarNumberFields() {
    static const auto table = std::tuple_cat(HeadFields(), TailFields());
    return table;
}

}  // namespace

void CVND_BellyBarNumber::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kBellyBarNumberVersion);
    if (ar.IsStoring() || version >= kOneNodeSetVersion) {
        record_fields::ArchiveFieldsInPlace(ar, *this, BarNumberFields(), version);
        return;
    }
    SerializeField(ar, m_strNumber);
    LoadNodeSetList(ar, m_LeftNodeSet);
    LoadNodeSetList(ar, m_RightNodeSet);
    record_fields::ArchiveFieldsInPlace(ar, *this, TailFields(), version);
}

void CVND_BellyBarNumber::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, BarNumberFields());
}

void CVND_BellyBarNumber::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, BarNumberFields());
}

bool CVND_BellyBarNumber::IsDataSame(const CVND_BellyBarNumber& other) const {
    return record_fields::SameFields(*this, other, BarNumberFields(),
                                     record_fields::RecordsAtMost{kBellyBarNumberValueTolerance});
}
