#include "modelkeeper/fem/design/CVND_Restrain.h"

#include <array>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/design/NodeSetEnds.h"

namespace {

constexpr int RestrainVersion = 3;
constexpr double RestrainTolerance = 1e-6;

// The fields in the archive's order. The JSON form of the first files reads
// an absent key as 0 or empty; the seats and the id, added to it later,
// keep their members when a file lacks them. The directions are booleans
// in the JSON form, written beside the table.
const auto& RestrainFields() {
    using record_fields::Field;
    using record_fields::kJson;
    using R = CVND_Restrain;
    static const auto table = record_fields::Fields(
        Field("m_name", &R::m_name).AbsentReadsNull(), Field("m_nMasterNode", &R::m_nMasterNode).AbsentReadsNull(),
        Field("m_nSlaveNode", &R::m_nSlaveNode).AbsentReadsNull(),
        Field("m_strMasterSeatName", &R::m_strMasterSeatName), Field("m_strSlaveSeatName", &R::m_strSlaveSeatName),
        Field("m_bFx", &R::m_bFx).Without(kJson), Field("m_bFy", &R::m_bFy).Without(kJson),
        Field("m_bFz", &R::m_bFz).Without(kJson), Field("m_bMx", &R::m_bMx).Without(kJson),
        Field("m_bMy", &R::m_bMy).Without(kJson), Field("m_bMz", &R::m_bMz).Without(kJson),
        Field("m_CoordType", &R::m_CoordType).AbsentReadsNull(),
        Field("m_dStiffness", &R::m_dStiffness).AbsentReadsNull(), Field("m_nID", &R::m_nID),
        Field("m_nMasterSeatID", &R::m_nMasterSeatID).Since(2), Field("m_nSlaveSeatID", &R::m_nSlaveSeatID).Since(2),
        Field("m_nMasterFemNodeID", &R::m_nMasterFemNodeID).Since(3).Without(kJson),
        Field("m_nSlaveFemNodeID", &R::m_nSlaveFemNodeID).Since(3).Without(kJson),
        Field("m_nFemElementID", &R::m_nFemElementID).Since(3).Without(kJson));
    return table;
}

template <class Restrain>
auto RestrainDirections(Restrain& r) {
    return std::array{std::pair{"m_bFx", &r.m_bFx}, std::pair{"m_bFy", &r.m_bFy}, std::pair{"m_bFz", &r.m_bFz},
                      std::pair{"m_bMx", &r.m_bMx}, std::pair{"m_bMy", &r.m_bMy}, std::pair{"m_bMz", &r.m_bMz}};
}

}  // namespace

void CVND_Restrain::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, RestrainVersion);
    record_fields::ArchiveFields(ar, *this, RestrainFields(), version);
}

void CVND_Restrain::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, RestrainFields());
    for (const auto& [key, flag] : RestrainDirections(*this)) value[key] = *flag == 1;
}

void CVND_Restrain::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, RestrainFields());
    for (const auto& [key, flag] : RestrainDirections(*this)) *flag = value.get(key, false).asBool() ? 1 : 0;
}

bool CVND_Restrain::IsDataSame(const CVND_Restrain& other) const {
    return record_fields::SameFields(*this, other, RestrainFields(), record_fields::NumbersAtMost{RestrainTolerance});
}

CVND_CompNode* CVND_Restrain::GetMasterCompNode(const CVNM_SynModel* model) const {
    return FirstCompNode(m_nMasterNode, model, "主从约束主节点找不到");
}

CVND_CompNode* CVND_Restrain::GetSlaveCompNode(const CVNM_SynModel* model) const {
    return FirstCompNode(m_nSlaveNode, model, "主从约束从节点找不到");
}

unsigned CVND_Restrain::GetMasterFemNodeID(const CVNF_Model& model) const {
    return FirstFemNode(m_nMasterNode, model, "主从约束主节点号找不到");
}

unsigned CVND_Restrain::GetSlaveFemNodeID(const CVNF_Model& model) const {
    return FirstFemNode(m_nSlaveNode, model, "主从约束从节点号找不到");
}
