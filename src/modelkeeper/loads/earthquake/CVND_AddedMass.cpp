#include "modelkeeper/loads/earthquake/CVND_AddedMass.h"

#include <memory>
#include <utility>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/common/CompareTools.h"
#include "platform/common/MathTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kAddedMassVersion = 2;
constexpr double kAddedMassTolerance = 1e-6;
// The loads of the finite-element model are in N from masses in t.
constexpr double kAddedMassToLoad = 1000.0;
// The resolution mode the masses use for their positions.
constexpr int kAddedMassPositionMode = 1;

// The fields in the archive's order; an absent JSON key reads as 0 or
// empty. The host text, since the second layout, stays out of the JSON form
// and the comparison.
const auto& NodeQualityFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    using record_fields::kJson;
    using M = CVND_NodeQuality;
    static const auto table = record_fields::Fields(Field("m_Pos", &M::m_Pos).AbsentReadsNull(),
                                                    Field("m_M", &M::m_M).AbsentReadsNull(),
                                                    Field("m_sAuxText", &M::m_sAuxText).Since(2).Without(kJson | kCompare));
    return table;
}

const auto& CompQualityFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    using record_fields::kJson;
    using M = CVND_CompQuality;
    static const auto table = record_fields::Fields(
        Field("m_sComponent", &M::m_sComponent).AbsentReadsNull(), Field("m_StartPos", &M::m_StartPos).AbsentReadsNull(),
        Field("m_StartLoadValue", &M::m_StartLoadValue).AbsentReadsNull(),
        Field("m_EndPos", &M::m_EndPos).AbsentReadsNull(), Field("m_EndLoadValue", &M::m_EndLoadValue).AbsentReadsNull(),
        Field("m_sAuxText", &M::m_sAuxText).Since(2).Without(kJson | kCompare));
    return table;
}

// A position resolved on the model's components: its table entry, node and
// distance along the component (mm).
struct AddedMassPlace {
    CVNM_Component* entry = nullptr;
    CVND_CompNode* node = nullptr;
    double distance = 0.0;
};

AddedMassPlace ResolveAddedMassPosition(const CVND_Position& position, const CVNM_SynModel& model,
                                        const CString& prefix) {
    AddedMassPlace place;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    position.Get(&model.m_ComponentTable, kAddedMassPositionMode, place.entry, place.node, place.distance, x, y, z,
                 prefix);
    return place;
}

}  // namespace

void CVND_NodeQuality::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kAddedMassVersion);
    record_fields::ArchiveFields(ar, *this, NodeQualityFields(), version);
}

void CVND_NodeQuality::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, NodeQualityFields());
}

void CVND_NodeQuality::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, NodeQualityFields());
}

bool CVND_NodeQuality::IsDataSame(const CVND_NodeQuality& other) const {
    return record_fields::SameFields(*this, other, NodeQualityFields(), record_fields::NumbersAtMost{kAddedMassTolerance});
}

unsigned CVND_NodeQuality::GetFemNode(const CVNF_Model& model) const {
    const CVNM_SynModel* owner = model.GetModel();
    if (!owner) return 0;
    const CString prefix = model.GetFemModelIndex().GetLoadCasePrefix() + " 附加集中质量";
    const AddedMassPlace place = ResolveAddedMassPosition(m_Pos, *owner, prefix);
    if (place.entry && place.node) return model.GetFemNodeID(place.entry->GetName(), place.node->m_nID);
    vn_print_info(hostlink::kMessageError, "%s 位置\"%s\"输入错误。", prefix.GetString(),
                  m_Pos.m_strExpression.GetString());
    return 0;
}

void CVND_NodeQuality::ToConcentratedLoad(CVND_Concload* load) const {
    if (!load) return;
    load->m_strName = "附加集中质量";
    load->m_Position = m_Pos;
    load->m_Fx = 0.0;
    load->m_Fy = 0.0;
    load->m_Fz = m_M * kAddedMassToLoad;
    load->m_Mx = 0.0;
    load->m_My = 0.0;
    load->m_Mz = 0.0;
    load->m_CoordType = 0;
}

void CVND_CompQuality::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kAddedMassVersion);
    record_fields::ArchiveFields(ar, *this, CompQualityFields(), version);
}

void CVND_CompQuality::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, CompQualityFields());
}

void CVND_CompQuality::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, CompQualityFields());
}

bool CVND_CompQuality::IsDataSame(const CVND_CompQuality& other) const {
    return record_fields::SameFields(*this, other, CompQualityFields(), record_fields::NumbersAtMost{kAddedMassTolerance});
}

void CVND_CompQuality::GetMassInfo(const CVNF_Model& model, std::vector<CompQualityLinearMass>& out) const {
    out.clear();
    const CVNM_SynModel* owner = model.GetModel();
    if (!owner) return;
    const CString prefix = model.GetFemModelIndex().GetLoadCasePrefix() + " 附加分布质量";
    const AddedMassPlace start = ResolveAddedMassPosition(m_StartPos, *owner, prefix);
    if (!start.entry || !start.node) {
        vn_print_info(hostlink::kMessageError, "%s 起点位置\"%s\"输入错误。", prefix.GetString(),
                      m_StartPos.m_strExpression.GetString());
        return;
    }
    const AddedMassPlace end = ResolveAddedMassPosition(m_EndPos, *owner, prefix);
    if (!end.entry || !end.node) {
        vn_print_info(hostlink::kMessageError, "%s 终点位置\"%s\"输入错误。", prefix.GetString(),
                      m_EndPos.m_strExpression.GetString());
        return;
    }
    if (start.entry != end.entry) {
        vn_print_info(hostlink::kMessageError, "附加分布质量起、终点位置应属于同一个构件。");
        return;
    }
    const CVND_Component* component = start.entry->GetComponent();
    if (!component) return;
    // Each value stays with its position when the ends come in reverse.
    double a = start.distance;
    double b = end.distance;
    double va = m_StartLoadValue;
    double vb = m_EndLoadValue;
    if (IsGreaterEps(a, b)) {
        std::swap(a, b);
        std::swap(va, vb);
    }
    const auto line = [&](double x) { return math_tools::GetValueByLinear(x, a, b, va, vb); };
    double r1 = 0.0;
    double r2 = 0.0;
    const CVND_CompElement* first = component->GetCompElement(r1, a);
    const CVND_CompElement* last = component->GetCompElement(r2, b);
    if (!first || !last) {
        vn_print_info(hostlink::kMessageError, "构件附加质量起、终点位置查找不到对应的单元");
        return;
    }
    const CString name = start.entry->GetName();
    const auto femId = [&](const CVND_CompElement& element) { return model.GetFemElementID(name, element.GetID()); };
    if (first == last) {
        if (!IsEqualEps(r1, r2)) out.push_back({femId(*first), r1, va, r2, vb, b - a});
        return;
    }
    if (!IsEqualEps(r1, 1.0))
        out.push_back({femId(*first), r1, va, 1.0, line(first->m_dRightPos), first->m_dRightPos - a});
    for (const std::unique_ptr<CVND_CompElement>& held : component->m_vecCompElement) {
        const CVND_CompElement* element = held.get();
        if (!element || element == first || element == last) continue;
        if (!IsGreaterEqualEps(element->m_dLeftPos, a) || !IsLessEqualEps(element->m_dRightPos, b)) continue;
        out.push_back({femId(*element), 0.0, line(element->m_dLeftPos), 1.0, line(element->m_dRightPos),
                       element->m_dRightPos - element->m_dLeftPos});
    }
    if (!IsEqualEps(r2, 0.0))
        out.push_back({femId(*last), 0.0, line(last->m_dLeftPos), r2, vb, b - last->m_dLeftPos});
}
