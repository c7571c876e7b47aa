#include "modelkeeper/fem/design/CVND_NonlinearSupport.h"

#include <cstddef>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/design/NodeSetEnds.h"

namespace {

constexpr int NonlinearSupportVersion = 4;
constexpr double NonlinearSupportTolerance = 1e-6;

const auto& SpringLawFields() {
    using record_fields::Field;
    using Law = CVND_NonlinearSpringLaw;
    static const auto table = record_fields::Fields(
        Field("m_Dir", &Law::m_Dir).AbsentReadsNull(), Field("m_K_Ks", &Law::m_K_Ks).AbsentReadsNull(),
        Field("m_Kp_c", &Law::m_Kp_c).AbsentReadsNull(), Field("m_Xy_a", &Law::m_Xy_a).AbsentReadsNull());
    return table;
}

using SpringLaws = decltype(CVND_NonlinearSupport::m_Laws);

// The laws First to Last (not included) in the archive, in order, and in
// JSON as a list of the laws' documents; loading leaves the others as the
// support holds them, and so does a list that holds fewer. A list held as
// anything but an array is refused before any law is read.
template <std::size_t First, std::size_t Last>
struct StoredSpringLaws {
    SpringLaws laws;
    StoredSpringLaws(const SpringLaws& all) : laws(all) {}
    operator SpringLaws() const { return laws; }
    void Serialize(CArchive& ar) {
        for (std::size_t law = First; law < Last; ++law) laws[law].Serialize(ar);
    }
    static void WriteJson(Json::Value& value, const SpringLaws& all) {
        value = Json::Value(Json::arrayValue);
        for (std::size_t law = First; law < Last; ++law) all[law].ToJsonValue(value.append(Json::Value()));
    }
    static void ReadJson(const Json::Value& value, SpringLaws& all) {
        if (!value.isNull() && !value.isArray()) throw Json::LogicError("a support's later laws are a list");
        SpringLaws read = all;
        for (Json::ArrayIndex index = 0; index < value.size() && First + index < Last; ++index)
            read[First + index].FromJsonValue(value[index]);
        all = read;
    }
};

// The fields in the archive's order: the first law among the first
// fields, the other five since the third layout. The JSON form holds the
// node sets, the grounded flag, the reference point, the angle and the
// first law's keys, an absent key read as 0 or empty, and the name, the
// seats with their ids, the rigid arm, the id and the other five laws,
// which a document written before them leaves as the support holds them;
// the comparison leaves out the reference point and the last block. The
// right node's and the element's ids are not archived.
const auto& NonlinearSupportFields() {
    using record_fields::Field;
    using record_fields::kArchive;
    using record_fields::kCompare;
    using record_fields::kJson;
    using S = CVND_NonlinearSupport;
    static const auto table = record_fields::Fields(
        Field("m_strName", &S::m_strName),
        Field("m_LeftNodeSet", &S::m_LeftNodeSet).AbsentReadsNull(),
        Field("m_RightNodeSet", &S::m_RightNodeSet).AbsentReadsNull(),
        Field("m_strLeftSeatName", &S::m_strLeftSeatName),
        Field("m_strRightSeatName", &S::m_strRightSeatName),
        Field("m_bRightNodeFixed", &S::m_bRightNodeFixed).AbsentReadsNull(),
        Field("m_RefPoint", &S::m_RefPoint).Without(kCompare).AbsentReadsNull(),
        Field("m_Laws", &S::m_Laws).StoredAs<StoredSpringLaws<0, 1>>().Without(kJson),
        Field("m_dAngle", &S::m_dAngle).AbsentReadsNull(), Field("m_bRigidArm", &S::m_bRigidArm),
        Field("m_dRigidArmRatio", &S::m_dRigidArmRatio), Field("m_nID", &S::m_nID),
        Field("m_nLeftSeatID", &S::m_nLeftSeatID).Since(2),
        Field("m_nRightSeatID", &S::m_nRightSeatID).Since(2),
        Field("m_nLeftFemNodeID", &S::m_nLeftFemNodeID).Since(3).Without(kJson),
        Field("m_LaterLaws", &S::m_Laws).StoredAs<StoredSpringLaws<1, 6>>().Since(3).Without(kCompare),
        Field("m_nExtParam", &S::m_nExtParam).Since(4).Without(kJson | kCompare),
        Field("m_dExtParams", &S::m_dExtParams).Since(4).Without(kJson | kCompare),
        Field("m_nRightFemNodeID", &S::m_nRightFemNodeID).Without(kArchive | kJson),
        Field("m_nFemElementID", &S::m_nFemElementID).Without(kArchive | kJson));
    return table;
}

}  // namespace

void CVND_NonlinearSpringLaw::Serialize(CArchive& ar) { record_fields::ArchiveFields(ar, *this, SpringLawFields()); }

void CVND_NonlinearSpringLaw::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SpringLawFields());
}

void CVND_NonlinearSpringLaw::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, SpringLawFields());
}

bool CVND_NonlinearSpringLaw::IsDataSame(const CVND_NonlinearSpringLaw& other) const {
    return record_fields::SameFields(*this, other, SpringLawFields(),
                                     record_fields::NumbersAtMost{NonlinearSupportTolerance});
}

void CVND_NonlinearSupport::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, NonlinearSupportVersion);
    record_fields::ArchiveFields(ar, *this, NonlinearSupportFields(), version);
}

// The first law's keys stand beside the support's.
void CVND_NonlinearSupport::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, NonlinearSupportFields());
    m_Laws[0].ToJsonValue(value);
}

void CVND_NonlinearSupport::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, NonlinearSupportFields());
    m_Laws[0].FromJsonValue(value);
}

bool CVND_NonlinearSupport::IsDataSame(const CVND_NonlinearSupport& other) const {
    return record_fields::SameFields(*this, other, NonlinearSupportFields(),
                                     record_fields::NumbersAtMost{NonlinearSupportTolerance});
}

CVND_CompNode* CVND_NonlinearSupport::GetLeftCompNode(const CVNM_SynModel* model) const {
    return FirstCompNode(m_LeftNodeSet, model, "非线性支座左节点找不到");
}

CVND_CompNode* CVND_NonlinearSupport::GetRightCompNode(const CVNM_SynModel* model) const {
    return FirstCompNode(m_RightNodeSet, model, "非线性支座右节点找不到");
}

unsigned CVND_NonlinearSupport::GetLeftFemNodeID(const CVNF_Model& model) const {
    return FirstFemNode(m_LeftNodeSet, model, "非线性支座左节点号找不到");
}

unsigned CVND_NonlinearSupport::GetRightFemNodeID_Pre(const CVNF_Model& model) const {
    return FirstFemNode(m_RightNodeSet, model, "非线性支座右节点号找不到");
}

unsigned CVND_NonlinearSupport::GetRightFemNodeID(const CVNF_Model& model) const {
    return m_bRightNodeFixed ? m_nRightFemNodeID : GetRightFemNodeID_Pre(model);
}
