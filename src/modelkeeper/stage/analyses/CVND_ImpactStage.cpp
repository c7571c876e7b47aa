#include "modelkeeper/stage/analyses/CVND_ImpactStage.h"

#include <algorithm>

#include <json/json.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanP0.h"

namespace {

constexpr const char* ImpactStageText = "撞击分析";
constexpr const char* ImpactStageLoadKind = "集中荷载";

// The loads archived in place; a document without them reads none, and
// none are written as null.
const auto& ImpactStageFields() {
    static const auto table = record_fields::Fields(record_fields::Field("m_vecConcload", &CVND_ImpactStage::m_vecConcload)
                                                        .StoredAs<ArchivedLoadList>()
                                                        .AbsentReadsNull()
                                                        .EmptyListAsNull());
    return table;
}

}  // namespace

void CVND_ImpactStage::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, ImpactStageFields());
}

void CVND_ImpactStage::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ImpactStageFields());
}

void CVND_ImpactStage::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, ImpactStageFields());
}

bool CVND_ImpactStage::IsDataSame(const CVND_ImpactStage& other) const {
    return record_fields::SameFields(*this, other, ImpactStageFields(), record_fields::RecordsAtMost{});
}

int CVND_ImpactStage::CheckLoadName() const {
    if (!m_pModel || m_vecConcload.empty()) return 1;
    for (const CVND_Concload& load : m_vecConcload) {
        if (load.m_strName.IsEmpty())
            vn_print_info(hostlink::kMessageError, "%s的%s名称不能为空。", ImpactStageText, ImpactStageLoadKind);
    }
    const CGuiFanP0* code = m_pModel->GetGuiFan();
    const std::vector<CString> allowed =
        code ? code->m_JingZai.GetJingZaiType(GuiFanConst::GK_Impact) : std::vector<CString>();
    for (const CVND_Concload& load : m_vecConcload) {
        CVND_ConstructStage::CheckSystemLoadName(load.m_strName, ImpactStageLoadKind, ImpactStageText);
        CVND_ConstructStage::CheckLoadType(load.m_strName, load.m_strLoadType, ImpactStageLoadKind, ImpactStageText,
                                           ImpactStageText, allowed);
    }
    return 1;
}

void CVND_ImpactStage::RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) {
    std::erase_if(m_vecConcload, [table](const CVND_Concload& load) { return !load.m_Position.IsValidComponent(table); });
}

void CVND_ImpactStage::ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
    for (CVND_Concload& load : m_vecConcload) load.m_Position.ReplaceComponentName(oldName, newName, newId);
}

void CVND_ImpactStage::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName,
                                                        const CString& newName) {
    for (CVND_Concload& load : m_vecConcload) load.m_Position.ReplaceComponentNodeFeature(component, oldName, newName);
}
