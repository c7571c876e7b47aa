#include "modelkeeper/loads/earthquake/CVND_PushOver.h"

#include <algorithm>
#include <map>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kMonitoredNodeVersion = 2;
constexpr int kPushOverVersion = 5;
constexpr double kPushOverTolerance = 1e-6;
// The kind of the spring elements that the export adds to a case's sets.
constexpr int kPushOverSpringKind = 9;

const CVNM_ComponentTable* PushOverTable(const CVNF_Model& model) {
    const CVNM_SynModel* owner = model.GetModel();
    return owner ? &owner->m_ComponentTable : nullptr;
}

using record_fields::Field;
using record_fields::kCompare;
using record_fields::kJson;

// The host factor has no JSON form and is not compared. A key the document
// lacks reads as from null.
const auto& MonitoredNodeFields() {
    using M = CVND_MonitoredNode;
    static const auto table = record_fields::Fields(
        Field("m_MonitoredNodeID", &M::m_MonitoredNodeID).AbsentReadsNull(),
        Field("m_Monitoredir", &M::m_Monitoredir).AbsentReadsNull(), Field("m_DispMag", &M::m_DispMag).AbsentReadsNull(),
        Field("m_dAuxFactor", &M::m_dAuxFactor).Since(2).Without(kJson | kCompare));
    return table;
}

// The load lists archived in place. The host option is compared but has no
// JSON form; the later host members and what the expansion sets have
// neither. Whether strength cases are wanted is in no form. A key the
// document lacks reads as from null.
const auto& PushOverFields() {
    using P = CVND_PushOver;
    static const auto table = record_fields::Fields(
        Field("m_sLoadCase", &P::m_sLoadCase).AbsentReadsNull(),
        Field("m_vecConcload", &P::m_vecConcload).StoredAs<ArchivedLoadList>().AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecLinearLoad", &P::m_vecLinearLoad).StoredAs<ArchivedLoadList>().AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecUniformLoad", &P::m_vecUniformLoad).StoredAs<ArchivedLoadList>().AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecInstalledComp", &P::m_vecInstalledComp).AbsentReadsNull().EmptyListAsNull(),
        Field("m_nAuxOption", &P::m_nAuxOption).Without(kJson), Field("m_step", &P::m_step).AbsentReadsNull(),
        Field("m_bLD", &P::m_bLD).AbsentReadsNull(), Field("m_MonitoredNode", &P::m_MonitoredNode).AbsentReadsNull(),
        Field("m_vecDispCheckNode", &P::m_vecDispCheckNode).AbsentReadsNull().EmptyListAsNull(),
        Field("m_sDuctile", &P::m_sDuctile).AbsentReadsNull().EmptyListAsNull(),
        Field("m_eNormSectCheck", &P::m_eNormSectCheck).AbsentReadsNull(),
        Field("m_nAuxOption2", &P::m_nAuxOption2).Without(kJson | kCompare),
        Field("m_bAuxFlag", &P::m_bAuxFlag).Since(2).Without(kJson | kCompare),
        Field("m_vecAuxConcload", &P::m_vecAuxConcload).StoredAs<ArchivedLoadList>().Since(3).Without(kJson | kCompare),
        Field("m_nCaseKind", &P::m_nCaseKind).Since(4).Without(kJson | kCompare),
        Field("m_bGenerated", &P::m_bGenerated).Since(5).Without(kJson | kCompare));
    return table;
}

void ReversePushOverLoads(std::vector<CVND_Concload>& loads) {
    for (CVND_Concload& load : loads) {
        for (double* component : {&load.m_Fx, &load.m_Fy, &load.m_Fz, &load.m_Mx, &load.m_My, &load.m_Mz})
            *component = -*component;
    }
}

}  // namespace

void CVND_MonitoredNode::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kMonitoredNodeVersion);
    record_fields::ArchiveFields(ar, *this, MonitoredNodeFields(), version);
}

void CVND_MonitoredNode::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, MonitoredNodeFields());
}

void CVND_MonitoredNode::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, MonitoredNodeFields());
}

bool CVND_MonitoredNode::IsDataSame(const CVND_MonitoredNode& other) const {
    return record_fields::SameFields(*this, other, MonitoredNodeFields(), record_fields::RecordsAtMost{kPushOverTolerance});
}

unsigned CVND_MonitoredNode::GetFemNodeID(const CVNF_Model& model) const {
    const CVNM_ComponentTable* table = PushOverTable(model);
    if (!table) return 0;
    std::vector<unsigned> ids;
    m_MonitoredNodeID.GetFemNodeIdList(ids, table, model, CString());
    if (ids.empty()) {
        vn_print_info(hostlink::kMessageError, "抗震分析推停点检测节点号找不到");
        return 0;
    }
    return ids.front();
}

std::pair<unsigned, bool> CVND_MonitoredNode::GetFemElementID(const CVNF_Model& model) const {
    std::pair<unsigned, bool> result{0, false};
    if (const CVNM_ComponentTable* table = PushOverTable(model)) {
        const CVND_CompNode* node = m_MonitoredNodeID.GetFirstNode(table, CString());
        const CVND_CompElement* element = node ? node->GetCompElement(1) : nullptr;
        if (element) result = {element->GetFemID(model), element->m_LeftNode == node->m_nID};
    }
    if (result.first == 0) vn_print_info(hostlink::kMessageError, "抗震分析推停点检测节点号找不到");
    return result;
}

void CVND_PushOver::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kPushOverVersion);
    record_fields::ArchiveFields(ar, *this, PushOverFields(), version);
}

void CVND_PushOver::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, PushOverFields());
}

void CVND_PushOver::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, PushOverFields());
}

bool CVND_PushOver::IsDataSame(const CVND_PushOver& other) const {
    return record_fields::SameFields(*this, other, PushOverFields(), record_fields::RecordsAtMost{kPushOverTolerance});
}

void CVND_PushOver::ReverseLoad() {
    ReversePushOverLoads(m_vecConcload);
    for (CVND_LinearLoad& load : m_vecLinearLoad) {
        load.m_StartLoadValue = -load.m_StartLoadValue;
        load.m_EndLoadValue = -load.m_EndLoadValue;
    }
    for (CVND_UniformLoad& load : m_vecUniformLoad) load.m_LoadValue = -load.m_LoadValue;
    m_MonitoredNode.m_DispMag = -m_MonitoredNode.m_DispMag;
}

void CVND_PushOver::GetInstallElementIds(std::vector<unsigned>& ids, const CVNF_Model& model) const {
    const CVNM_ComponentTable* table = PushOverTable(model);
    if (!table) return;
    ids.clear();
    std::map<unsigned, CVNF_Element*> springs;
    const bool exporting = CVNM_SynModel::export_midas_model();
    if (exporting) {
        model.GetMapElement(springs);
        std::erase_if(springs, [](const auto& entry) {
            return !entry.second || entry.second->GetKind() != kPushOverSpringKind;
        });
    }
    for (const CVND_ConstructSet& set : m_vecInstalledComp) {
        std::vector<unsigned> setIds;
        set.GetFemElementIdList(setIds, table, model, CString());
        ids.insert(ids.end(), setIds.begin(), setIds.end());
        if (!exporting) continue;
        const CString component = set.GetComponentName();
        for (const auto& [id, element] : springs) {
            if (element->GetComponentName() == component) ids.push_back(id);
        }
    }
}

bool CVND_PushOver::GetDuctileElementList(const CVNF_Model& model, std::vector<CVNF_Element*>& out) const {
    return GetSeismicElementList(m_sDuctile, model, out);
}

bool GetSeismicElementList(const std::vector<CVND_ConstructSet>& sets, const CVNF_Model& model,
                           std::vector<CVNF_Element*>& out) {
    out.clear();
    const CVNM_ComponentTable* table = PushOverTable(model);
    if (!table) return false;
    std::vector<unsigned> ids;
    for (const CVND_ConstructSet& set : sets) {
        std::vector<unsigned> setIds;
        set.GetFemElementIdList(setIds, table, model, CString());
        ids.insert(ids.end(), setIds.begin(), setIds.end());
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (unsigned id : ids) out.push_back(model.GetFemElement(id));
    return !out.empty();
}
