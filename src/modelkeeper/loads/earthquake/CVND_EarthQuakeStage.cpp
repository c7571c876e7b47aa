#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/fem/model/CVNF_Restrain.h"
#include "modelkeeper/fem/model/CVNF_Section.h"
#include "modelkeeper/fem/model/CVNF_Support.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"

#include <algorithm>
#include <map>
#include <memory>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/vndefine.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kEarthQuakeStageVersion = 2;

// The expanded cases come with the second version (a stage of the first
// keeps those it holds until the next recalculation rebuilds them) and have
// no JSON form. A key the document lacks reads as from null.
const auto& EarthQuakeStageFields() {
    using record_fields::Field;
    using S = CVND_EarthQuakeStage;
    static const auto table = record_fields::Fields(
        Field("m_General", &S::m_General).AbsentReadsNull(), Field("m_ModelModify", &S::m_ModelModify).AbsentReadsNull(),
        Field("m_ResponseSpectrum", &S::m_ResponseSpectrum).AbsentReadsNull(),
        Field("m_vecSeismicWave", &S::m_vecSeismicWave).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecTimeHistory", &S::m_vecTimeHistory).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecSupplementSeismicForce", &S::m_vecSupplementSeismicForce).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecPushOver", &S::m_vecPushOver).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecPushOverCalc", &S::m_vecPushOverCalc).Since(2).Without(record_fields::kJson));
    return table;
}

// The texts a stage's JSON form leaves out, joined by "、"; empty when it
// holds none of them.
CString EarthQuakeStageJsonDropped(const CVND_EarthQuakeStage& stage) {
    CString dropped;
    const auto add = [&dropped](const char* what) {
        if (!dropped.IsEmpty()) dropped += "、";
        dropped += what;
    };
    for (const CVND_SeismicWave& wave : stage.m_vecSeismicWave) {
        if (!wave.m_vecTime.empty()) {
            add("地震波的采样时间");
            break;
        }
    }
    if (!stage.m_vecPushOverCalc.empty()) add("Pushover展开工况");
    if (!stage.m_ModelModify.m_vecFreedomRelease.empty()) add("自由度释放");
    return dropped;
}

}  // namespace

CString CVND_EarthQuakeStage::GetName() const {
    return m_pMEarthQuakeStage ? m_pMEarthQuakeStage->GetName() : CString();
}

void CVND_EarthQuakeStage::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEarthQuakeStageVersion);
    record_fields::ArchiveFields(ar, *this, EarthQuakeStageFields(), version);
}

void CVND_EarthQuakeStage::ToJsonValue(Json::Value& value) const {
    const CString dropped = EarthQuakeStageJsonDropped(*this);
    if (!dropped.IsEmpty())
        vn_print_info(hostlink::kMessageWarning, "地震阶段[%s]的%s没有JSON格式,不写入JSON文件", GetName().GetString(),
                      dropped.GetString());
    record_fields::WriteJsonFields(value, *this, EarthQuakeStageFields());
}

void CVND_EarthQuakeStage::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, EarthQuakeStageFields());
}

void CVND_EarthQuakeStage::Copy(const CVND_EarthQuakeStage* other) {
    if (!other || other == this) return;
    *this = *other;
}

int CVND_EarthQuakeStage::IsSupportEmpty() const {
    if (!m_ModelModify.m_vecSupportConstrian.empty() || !m_ModelModify.m_vecNonlinearSupportConstrian.empty()) return 0;
    for (const CVND_NodeConnection& connection : m_ModelModify.m_vecNodeConnection) {
        if (connection.m_bGround) return 0;
    }
    if (!m_pModel) return 1;
    const CVNM_ComponentTable& table = m_pModel->m_ComponentTable;
    for (int index = 0; index < table.size(); ++index) {
        const auto* entry = dynamic_cast<const CVNM_Component*>(table[index]);
        const CVND_Component* design = entry ? entry->GetComponent() : nullptr;
        if (design && design->GetComponentType() == COMPONENT_CAP_PILE_FDN) return 0;
    }
    return 1;
}

bool CVND_EarthQuakeStage::HasCommonId(const std::vector<unsigned>& first, const std::vector<unsigned>& second) {
    return std::any_of(second.begin(), second.end(),
                       [&first](unsigned id) { return std::find(first.begin(), first.end(), id) != first.end(); });
}
