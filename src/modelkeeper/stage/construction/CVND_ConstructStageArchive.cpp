// The stored, JSON and compared forms of a construction stage, and the
// indexes rebuilt from its set lists.
#include <json/value.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int ConstructStageVersion = 1;

CString ConstructStageOwnerText(const CVND_ConstructStage& stage, const char* what) {
    const CVNM_ConstructStage* owner = stage.GetMConstructStage();
    CString text;
    text.Format("施工阶段[%s]的%s", owner ? owner->GetName().GetString() : "", what);
    return text;
}

using record_fields::Field;
using record_fields::kJson;

// The fields in the archive's order. A key the document lacks reads as
// from null (the general data as a new record's, a list as empty) and an
// empty list is written as null; the generated loads, the releases, the
// form travellers, the overturning, the cable forces and the script have
// no JSON form.
const auto& ConstructStageFields() {
    using S = CVND_ConstructStage;
    static const auto table = record_fields::Fields(
        Field("m_General", &S::m_General).AbsentReadsNull(),
        Field("m_vecInstalledComp", &S::m_vecInstalledComp).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecUnInstalledComp", &S::m_vecUnInstalledComp).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecSupportConstrian", &S::m_vecSupportConstrian).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecNonlinearSupportConstrian", &S::m_vecNonlinearSupportConstrian).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecRestrainConstrian", &S::m_vecRestrainConstrian).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecConcload", &S::m_vecConcload).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecConcload_Inr", &S::m_vecConcload_Inr).Without(kJson),
        Field("m_vecLinearLoad", &S::m_vecLinearLoad).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecUniformLoad", &S::m_vecUniformLoad).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecForcedDisplace", &S::m_vecForcedDisplace).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecGradientTemperature", &S::m_vecGradientTemperature).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecTensiledTendon", &S::m_vecTensiledTendon).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecGroutedTendon", &S::m_vecGroutedTendon).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecRemovedTendon", &S::m_vecRemovedTendon).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecInstallSection", &S::m_vecInstallSection).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecNodeConnection", &S::m_vecNodeConnection).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecFreedomRelease", &S::m_vecFreedomRelease).Without(kJson),
        Field("m_Bucking", &S::m_Bucking).AbsentReadsNull(), Field("m_BasketOper", &S::m_BasketOper).Without(kJson),
        Field("m_Overturning", &S::m_Overturning).Without(kJson),
        Field("m_StageCableForce", &S::m_StageCableForce).Without(kJson),
        Field("m_Script", &S::m_Script).Without(kJson));
    return table;
}

// The components that have a definition, by name; a reference to one of
// them takes its present id, any other keeps its stored one.
struct ConstructStageComponentIds {
    std::unordered_map<std::string, CVNM_Component*> byName;

    template <class Reference>
    void Refresh(Reference& reference) const {
        const auto found = byName.find(reference.component_name().str());
        if (found != byName.end() && found->second) reference.set_component_id(found->second->id());
    }
};

}  // namespace

// Loaded in place: a copy of a whole stage would cost more than its load.
void CVND_ConstructStage::Serialize(CArchive& ar) {
    int version = ConstructStageVersion;
    // Every stored version has the one layout, so the value is passed over.
    if (ar.IsStoring()) {
        ar << version;
    } else {
        ar >> version;
    }
    record_fields::ArchiveFieldsInPlace(ar, *this, ConstructStageFields());
    if (!ar.IsStoring()) RebuildSegmentInstallInfo();
}

void CVND_ConstructStage::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ConstructStageFields());

    // The JSON form has no place for these; a stage holding any is told, so
    // that a JSON copy is not taken for the whole stage. The generated loads
    // are made again at the next recalculation.
    CString leftOut;
    const auto note = [&leftOut](bool held, const char* what) {
        if (!held) return;
        if (!leftOut.IsEmpty()) leftOut += "、";
        leftOut += what;
    };
    note(!m_vecFreedomRelease.empty(), "自由度释放");
    note(!m_BasketOper.IsDataSame(CVND_BasketOper()), "挂篮操作");
    note(!m_Overturning.IsDataSame(CVND_Overturning()), "倾覆");
    note(!m_StageCableForce.IsDataSame(CVND_CableForce()), "索力");
    note(!m_Script.IsDataSame(CVND_ConsStageScript()), "脚本");
    if (!leftOut.IsEmpty()) {
        VnHostMessage(hostlink::kMessageWarning, "%s没有写入JSON文件",
                      ConstructStageOwnerText(*this, leftOut.GetString()).GetString());
    }
}

void CVND_ConstructStage::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, ConstructStageFields());
}

bool CVND_ConstructStage::IsDataSame(const CVND_ConstructStage& other) const {
    return record_fields::SameFields(*this, other, ConstructStageFields(), record_fields::RecordsAtMost{});
}

void CVND_ConstructStage::RebuildSegmentInstallInfo() {
    m_mapInstalledIndex.clear();
    for (size_t index = 0; index < m_vecInstalledComp.size(); ++index)
        m_mapInstalledIndex[m_vecInstalledComp[index].m_strExpression.str()] = static_cast<int>(index);
    m_mapUnInstalledIndex.clear();
    for (size_t index = 0; index < m_vecUnInstalledComp.size(); ++index)
        m_mapUnInstalledIndex[m_vecUnInstalledComp[index].m_strExpression.str()] = static_cast<int>(index);
    RebuildNodeSetInfo();
}

void CVND_ConstructStage::RebuildNodeSetInfo() {
    if (!m_pModel) return;
    ConstructStageComponentIds ids;
    m_pModel->GetComponentTable().GetAllComponents(ids.byName);
    if (ids.byName.empty()) return;
    for (CVND_Support& support : m_vecSupportConstrian) ids.Refresh(support.m_NodeSet);
    for (CVND_NonlinearSupport& support : m_vecNonlinearSupportConstrian) {
        ids.Refresh(support.m_LeftNodeSet);
        ids.Refresh(support.m_RightNodeSet);
    }
    for (CVND_Restrain& restrain : m_vecRestrainConstrian) {
        ids.Refresh(restrain.m_nMasterNode);
        ids.Refresh(restrain.m_nSlaveNode);
    }
    for (auto* loads : {&m_vecConcload, &m_vecConcload_Inr}) {
        for (CVND_Concload& load : *loads) ids.Refresh(load.m_Position);
    }
    for (CVND_LinearLoad& load : m_vecLinearLoad) {
        ids.Refresh(load.m_StartPos);
        ids.Refresh(load.m_EndPos);
    }
    for (CVND_UniformLoad& load : m_vecUniformLoad) {
        ids.Refresh(load.m_StartPos);
        ids.Refresh(load.m_EndPos);
    }
    for (CVND_NodeConnection& connection : m_vecNodeConnection) {
        ids.Refresh(connection.m_sLeftNode);
        ids.Refresh(connection.m_sRightNode);
    }
    for (CVND_FreedomRelease& release : m_vecFreedomRelease) ids.Refresh(release.m_NodeSet);
}
