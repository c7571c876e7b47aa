#include "modelkeeper/component/general/CVND_BellyBarNumber.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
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

// A text member read when its key is present; left as it is otherwise.
void ReadText(const Json::Value& value, const char* key, CString& text) {
    if (value.isMember(key)) text = JsonText(value[key]);
}

void ReadInt(const Json::Value& value, const char* key, int& number) {
    if (value.isMember(key)) number = value[key].asInt();
}

// The node rows: in the archive as the tables keep a list. The row's own
// JSON form leaves out the section members that the bar's installation
// reads; the bar's form carries them beside the row's keys.
struct BarRowsForm {
    static void Archive(CArchive& ar, std::vector<VnCompNodeData>& rows) { record_fields::ArchiveValue(ar, rows); }
    static void WriteJson(Json::Value& value, const std::vector<VnCompNodeData>& rows) {
        value = Json::Value(Json::arrayValue);
        for (const VnCompNodeData& row : rows) RowToJson(value.append(Json::Value()), row);
    }
    static void ReadJson(const Json::Value& value, std::vector<VnCompNodeData>& rows) {
        std::vector<VnCompNodeData> read;
        for (const Json::Value& entry : value) RowFromJson(entry, read.emplace_back());
        rows = std::move(read);
    }
    static void RowToJson(Json::Value& value, const VnCompNodeData& row) {
        row.ToJsonValue(value);
        value["m_strSectVarName"] = row.m_strSectVarName.GetString();
        value["m_strLeftSection"] = row.m_strLeftSection.GetString();
        value["m_strRightSection"] = row.m_strRightSection.GetString();
        value["m_nFitMode"] = row.m_nFitMode;
        value["m_strLeftSectPos"] = row.m_strLeftSectPos.GetString();
        value["m_strRightSectPos"] = row.m_strRightSectPos.GetString();
        value["m_nLeftSectionID"] = row.m_nLeftSectionID;
        value["m_nRightSectionID"] = row.m_nRightSectionID;
    }
    static void RowFromJson(const Json::Value& value, VnCompNodeData& row) {
        row.FromJsonValue(value);
        ReadText(value, "m_strSectVarName", row.m_strSectVarName);
        ReadText(value, "m_strLeftSection", row.m_strLeftSection);
        ReadText(value, "m_strRightSection", row.m_strRightSection);
        ReadInt(value, "m_nFitMode", row.m_nFitMode);
        ReadText(value, "m_strLeftSectPos", row.m_strLeftSectPos);
        ReadText(value, "m_strRightSectPos", row.m_strRightSectPos);
        ReadInt(value, "m_nLeftSectionID", row.m_nLeftSectionID);
        ReadInt(value, "m_nRightSectionID", row.m_nRightSectionID);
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
