#include "modelkeeper/component/base/VnCompNodeData.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kVnCompNodeDataVersion = 7;
constexpr double kVnCompNodeDataSameTolerance = 1e-6;

// A direction as [x, y, z]; a document holding anything else there leaves
// the direction as it is.
struct DirectionForm {
    static void Archive(CArchive& ar, CQVMathLib2::Vector3d& direction) { direction.Serialize(ar); }
    static void WriteJson(Json::Value& value, const CQVMathLib2::Vector3d& direction) {
        value = Json::Value(Json::arrayValue);
        value.append(direction.x);
        value.append(direction.y);
        value.append(direction.z);
    }
    static void ReadJson(const Json::Value& value, CQVMathLib2::Vector3d& direction) {
        if (!value.isArray() || value.size() != 3) return;
        direction = {value[0].asDouble(), value[1].asDouble(), value[2].asDouble()};
    }
};

// A list of plane points as an array of points; a document holding no array
// there leaves the list as it is.
struct PointsForm {
    static void Archive(CArchive& ar, std::vector<CDblPoint>& points) { record_fields::ArchiveValue(ar, points); }
    static void WriteJson(Json::Value& value, const std::vector<CDblPoint>& points) {
        record_fields::JsonValue(value, points);
    }
    static void ReadJson(const Json::Value& value, std::vector<CDblPoint>& points) {
        if (value.isArray()) record_fields::ReadJsonValue(value, points);
    }
};

// The section variables as an array of their names and values; a document
// holding no array there leaves them as they are.
struct VariablesForm {
    static void Archive(CArchive& ar, std::vector<CVND_SectPosVariable>& variables) {
        record_fields::ArchiveValue(ar, variables);
    }
    static void WriteJson(Json::Value& value, const std::vector<CVND_SectPosVariable>& variables) {
        value = Json::Value(Json::arrayValue);
        for (const CVND_SectPosVariable& variable : variables) {
            Json::Value& item = value.append(Json::Value());
            item["m_strName"] = variable.m_strName.GetString();
            item["m_dValue"] = variable.m_dValue;
        }
    }
    static void ReadJson(const Json::Value& value, std::vector<CVND_SectPosVariable>& variables) {
        if (!value.isArray()) return;
        std::vector<CVND_SectPosVariable> read;
        for (const Json::Value& item : value)
            read.emplace_back(JsonText(item.get("m_strName", "")), item["m_dValue"].asDouble());
        variables = std::move(read);
    }
};

// Doubles, the origin and the directions within the row's tolerance, the
// section variables by their own comparison, anything else exactly.
struct SameRowValues {
    bool operator()(double a, double b) const { return IsSameDouble(a, b, kVnCompNodeDataSameTolerance); }
    bool operator()(const CDblPoint3& a, const CDblPoint3& b) const { return IsSamePoint3(a, b); }
    bool operator()(const CQVMathLib2::Vector3d& a, const CQVMathLib2::Vector3d& b) const {
        return IsSameVector3d(a, b);
    }
    bool operator()(const std::vector<CVND_SectPosVariable>& a, const std::vector<CVND_SectPosVariable>& b) const {
        return IsSameRecordList(a, b);
    }
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        return a == b;
    }
};

// The row in the archive's order, each later member with the version that
// added it (an older row leaves it as it is). The first keys of the JSON
// form read as empty or 0 when the document lacks them; the others keep
// their values. The position value, the row number and the point list are
// not compared, so that rows at other places with the same attributes are
// alike.
const auto& RowFields() {
    using record_fields::Field;
    using Row = VnCompNodeData;
    static const auto table = record_fields::Fields(
        Field("m_strPos", &Row::m_strPos).AbsentReadsNull(),
        Field("m_sFeatureName", &Row::m_sFeatureName).AbsentReadsNull(),
        Field("m_sConsStageName", &Row::m_sConsStageName).AbsentReadsNull(),
        Field("m_sConsStageName2", &Row::m_sConsStageName2),
        Field("m_strJointFlag", &Row::m_strJointFlag).AbsentReadsNull(),
        Field("m_strBorderFlag", &Row::m_strBorderFlag).AbsentReadsNull(),
        Field("m_strOutputFlag", &Row::m_strOutputFlag).AbsentReadsNull(),
        Field("m_bSpanLine", &Row::m_bSpanLine).AbsentReadsNull(),
        Field("m_bMomentDisCount", &Row::m_bMomentDisCount).AbsentReadsNull(),
        Field("m_dSuppordWidth", &Row::m_dSuppordWidth).AbsentReadsNull(),
        Field("m_dSuppordWidth2", &Row::m_dSuppordWidth2),
        Field("m_nRowSwitch", &Row::m_nRowSwitch),
        Field("m_bLocCoordSys", &Row::m_bLocCoordSys),
        Field("m_ptLocOrigin", &Row::m_ptLocOrigin),
        Field("m_vLocAxisX", &Row::m_vLocAxisX).StoredAs<DirectionForm>(),
        Field("m_vLocAxisY", &Row::m_vLocAxisY).StoredAs<DirectionForm>(),
        Field("m_nXBFlag", &Row::m_nXBFlag),
        Field("m_strSectVarName", &Row::m_strSectVarName),
        Field("m_nConsDirection", &Row::m_nConsDirection),
        Field("m_nBlockMirrorX", &Row::m_nBlockMirrorX),
        Field("m_vecSectPosVariable", &Row::m_vecSectPosVariable).StoredAs<VariablesForm>(),
        Field("m_strLeftSection", &Row::m_strLeftSection),
        Field("m_strRightSection", &Row::m_strRightSection),
        Field("m_nFitMode", &Row::m_nFitMode),
        Field("m_dPos", &Row::m_dPos).AbsentReadsNull().Without(record_fields::kCompare),
        Field("m_bInBlockL", &Row::m_bInBlockL),
        Field("m_bInBlockR", &Row::m_bInBlockR),
        Field("m_strAuxText", &Row::m_strAuxText),
        Field("m_strSectComponent", &Row::m_strSectComponent).Since(5),
        Field("m_dBlockPos", &Row::m_dBlockPos),
        Field("m_bBlockMirror", &Row::m_bBlockMirror),
        // The deduction comes before its side, as the first stored rows had it.
        Field("m_dWeightDeduct", &Row::m_dWeightDeduct),
        Field("m_dWeightSide", &Row::m_dWeightSide),
        Field("m_strLeftSectPos", &Row::m_strLeftSectPos),
        Field("m_strRightSectPos", &Row::m_strRightSectPos),
        Field("m_nRowNo", &Row::m_nRowNo).Without(record_fields::kCompare),
        Field("m_nLeftSectionID", &Row::m_nLeftSectionID).Since(2),
        Field("m_nRightSectionID", &Row::m_nRightSectionID).Since(2),
        Field("m_nAuxInt1", &Row::m_nAuxInt1).Since(2),
        Field("m_nAuxInt2", &Row::m_nAuxInt2).Since(2),
        Field("m_dAuxValue", &Row::m_dAuxValue).Since(3),
        Field("m_dLeftBeta", &Row::m_dLeftBeta).Since(4),
        Field("m_dRightBeta", &Row::m_dRightBeta).Since(4),
        Field("m_vecPolyPoint", &Row::m_vecPolyPoint).StoredAs<PointsForm>().Since(6).Without(record_fields::kCompare),
        Field("m_ptAddGravity", &Row::m_ptAddGravity).Since(7),
        Field("m_vecAddGravity", &Row::m_vecAddGravity).StoredAs<PointsForm>().Since(7),
        Field("m_dClampWeight", &Row::m_dClampWeight).Since(7));
    return table;
}

}  // namespace

void VnCompNodeData::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kVnCompNodeDataVersion);
    record_fields::ArchiveFields(ar, *this, RowFields(), version);
}

void VnCompNodeData::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, RowFields());
}

void VnCompNodeData::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, RowFields());
}

bool VnCompNodeData::IsDataSame(const VnCompNodeData& other) const {
    return record_fields::SameFields(*this, other, RowFields(), SameRowValues());
}

int VnCompNodeData::IsLocCoordSys() const {
    CQVMathLib2::Vector3d x = m_vLocAxisX;
    CQVMathLib2::Vector3d y = m_vLocAxisY;
    x.Normalize();
    y.Normalize();
    return x == CQVMathLib2::Vector3d(1, 0, 0) && y == CQVMathLib2::Vector3d(0, 1, 0) ? 0 : 1;
}

bool LessNodeDataByPos(const VnCompNodeData& a, const VnCompNodeData& b) { return a.m_dPos < b.m_dPos; }
