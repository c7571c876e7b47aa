#include "modelkeeper/loads/earthquake/CVND_PlasticHinge.h"

#include <utility>
#include <vector>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kPlasticHingeVersion = 5;
constexpr double kPlasticHingeTolerance = 1e-6;

// The fields in the archive's order, each with the layout that added it.
// The JSON form holds the name, the sets, the time-history and displacement
// characters with their parameters and the stiffness terms, an absent key
// read as 0 or empty; the comparison takes those, the first two host values,
// the hoop ratio and the strength character with its parameters.
const auto& PlasticHingeFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    using record_fields::kJson;
    using H = CVND_PlasticHinge;
    static const auto table = record_fields::Fields(
        Field("m_name", &H::m_name).AbsentReadsNull(),
        Field("m_Element", &H::m_Element).AbsentReadsNull(),
        Field("m_Node", &H::m_Node).AbsentReadsNull(),
        Field("m_HingeCharacter", &H::m_HingeCharacter).AbsentReadsNull(),
        Field("m_ys", &H::m_ys).AbsentReadsNull(),
        Field("m_P0", &H::m_P0).AbsentReadsNull(),
        Field("m_Pt", &H::m_Pt).AbsentReadsNull(),
        Field("m_My0", &H::m_My0).AbsentReadsNull(),
        Field("m_Mz0", &H::m_Mz0).AbsentReadsNull(),
        Field("m_a1", &H::m_a1).AbsentReadsNull(),
        Field("m_a2", &H::m_a2).AbsentReadsNull(),
        Field("m_a3", &H::m_a3).AbsentReadsNull(),
        Field("m_b1", &H::m_b1).AbsentReadsNull(),
        Field("m_b2", &H::m_b2).AbsentReadsNull(),
        Field("m_b3", &H::m_b3).AbsentReadsNull(),
        Field("m_a", &H::m_a).AbsentReadsNull(),
        Field("m_b", &H::m_b).AbsentReadsNull(),
        Field("m_pushover_hinge_feature", &H::m_pushover_hinge_feature).AbsentReadsNull(),
        Field("m_pushover_P0", &H::m_pushover_P0).AbsentReadsNull(),
        Field("m_pushover_Pt", &H::m_pushover_Pt).AbsentReadsNull(),
        Field("m_pushover_My0", &H::m_pushover_My0).AbsentReadsNull(),
        Field("m_pushover_Mz0", &H::m_pushover_Mz0).AbsentReadsNull(),
        Field("m_pushover_a1", &H::m_pushover_a1).AbsentReadsNull(),
        Field("m_pushover_a2", &H::m_pushover_a2).AbsentReadsNull(),
        Field("m_pushover_a3", &H::m_pushover_a3).AbsentReadsNull(),
        Field("m_pushover_b1", &H::m_pushover_b1).AbsentReadsNull(),
        Field("m_pushover_b2", &H::m_pushover_b2).AbsentReadsNull(),
        Field("m_pushover_b3", &H::m_pushover_b3).AbsentReadsNull(),
        Field("m_pushover_a", &H::m_pushover_a).AbsentReadsNull(),
        Field("m_pushover_b", &H::m_pushover_b).AbsentReadsNull(),
        Field("m_Kii1", &H::m_Kii1).AbsentReadsNull(),
        Field("m_Kii2", &H::m_Kii2).AbsentReadsNull(),
        Field("m_Kii3", &H::m_Kii3).AbsentReadsNull(),
        Field("m_Kii4", &H::m_Kii4).AbsentReadsNull(),
        Field("m_Kii5", &H::m_Kii5).AbsentReadsNull(),
        Field("m_Kii6", &H::m_Kii6).AbsentReadsNull(),
        Field("m_Ke_extra_coe", &H::m_Ke_extra_coe).AbsentReadsNull(),
        Field("m_dEquiLength", &H::m_dEquiLength).AbsentReadsNull(),
        Field("m_dMaxPermAngle", &H::m_dMaxPermAngle).AbsentReadsNull(),
        Field("m_dAuxValue1", &H::m_dAuxValue1).Without(kJson),
        Field("m_dAuxValue2", &H::m_dAuxValue2).Without(kJson),
        Field("m_dVolumeHoopingRate", &H::m_dVolumeHoopingRate).Since(2).Without(kJson),
        Field("m_dAuxValue3", &H::m_dAuxValue3).Since(3).Without(kJson | kCompare),
        Field("m_dAuxValue4", &H::m_dAuxValue4).Since(3).Without(kJson | kCompare),
        Field("m_dAuxValue5", &H::m_dAuxValue5).Since(3).Without(kJson | kCompare),
        Field("m_dAuxValue6", &H::m_dAuxValue6).Since(3).Without(kJson | kCompare),
        Field("m_strength_hinge_feature", &H::m_strength_hinge_feature).Since(3).Without(kJson),
        Field("m_strength_P0", &H::m_strength_P0).Since(3).Without(kJson),
        Field("m_strength_Pt", &H::m_strength_Pt).Since(3).Without(kJson),
        Field("m_strength_My0", &H::m_strength_My0).Since(3).Without(kJson),
        Field("m_strength_Mz0", &H::m_strength_Mz0).Since(3).Without(kJson),
        Field("m_strength_a1", &H::m_strength_a1).Since(3).Without(kJson),
        Field("m_strength_a2", &H::m_strength_a2).Since(3).Without(kJson),
        Field("m_strength_a3", &H::m_strength_a3).Since(3).Without(kJson),
        Field("m_strength_b1", &H::m_strength_b1).Since(3).Without(kJson),
        Field("m_strength_b2", &H::m_strength_b2).Since(3).Without(kJson),
        Field("m_strength_b3", &H::m_strength_b3).Since(3).Without(kJson),
        Field("m_strength_a", &H::m_strength_a).Since(3).Without(kJson),
        Field("m_strength_b", &H::m_strength_b).Since(3).Without(kJson),
        Field("m_nPushoverBase", &H::m_nPushoverBase).Since(4).Without(kJson | kCompare),
        Field("m_bAuxFlag", &H::m_bAuxFlag).Since(5).Without(kJson | kCompare));
    return table;
}

const CVNM_ComponentTable* PlasticHingeTable(const CVNF_Model* model) {
    const CVNM_SynModel* owner = model ? model->GetModel() : nullptr;
    return owner ? &owner->m_ComponentTable : nullptr;
}

}  // namespace

void CVND_PlasticHinge::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kPlasticHingeVersion);
    record_fields::ArchiveFields(ar, *this, PlasticHingeFields(), version);
    // Files from before the strength character hinge the strength push-over
    // like the displacement one; a later file keeps the character it stored.
    if (ar.IsLoading() && version < 3) m_strength_hinge_feature = m_pushover_hinge_feature;
}

void CVND_PlasticHinge::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, PlasticHingeFields());
}

void CVND_PlasticHinge::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, PlasticHingeFields());
}

bool CVND_PlasticHinge::IsDataSame(const CVND_PlasticHinge& other) const {
    return record_fields::SameFields(*this, other, PlasticHingeFields(),
                                     record_fields::NumbersAtMost{kPlasticHingeTolerance});
}

CVND_CompElement* CVND_PlasticHinge::GetComponentElement(const CVNF_Model* model) const {
    const CVNM_ComponentTable* table = PlasticHingeTable(model);
    if (!table) return nullptr;
    const CVND_CompNode* node = m_Node.GetFirstNode(table, CString());
    if (!node) return nullptr;
    // Side flag 0 takes the element left of the node, otherwise the right.
    return node->GetCompElement(m_Node.side() == 0 ? 1 : 0);
}

unsigned CVND_PlasticHinge::GetFemElementID(const CVNF_Model* model) const {
    if (!PlasticHingeTable(model)) return 0;
    const CVND_CompElement* element = GetComponentElement(model);
    if (!element) {
        vn_print_info(hostlink::kMessageError, "抗震分析塑性铰单元号找不到");
        return 0;
    }
    return element->GetFemID(*model);
}

unsigned CVND_PlasticHinge::GetFemNodeID(const CVNF_Model* model) const {
    const CVNM_ComponentTable* table = PlasticHingeTable(model);
    if (!table) return 0;
    std::vector<unsigned> ids;
    m_Node.GetFemNodeIdList(ids, table, *model, CString());
    if (ids.empty()) {
        vn_print_info(hostlink::kMessageError, "抗震分析塑性铰节点号找不到");
        return 0;
    }
    return ids.front();
}
