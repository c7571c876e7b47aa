#include "modelkeeper/component/general/CVND_Derrick.h"

#include <json/value.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/cable/CableConsSegments.h"
#include "modelkeeper/component/base/Func_StringNum.h"
#include "modelkeeper/component/lattice/LatticeCacheForm.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

IMPLEMENT_SERIAL(CVND_Derrick, CVND_CurveComponent, 1)

namespace {

constexpr int kDerrickVersion = 1;
const char* const kRecordKey = "m_DerrickNumber";

}  // namespace

void CVND_Derrick::Serialize(CArchive& ar) {
    CVND_CurveComponent::Serialize(ar);
    // Any stored value reads: nothing depends on it.
    SerializeVersion(ar, kDerrickVersion);
    m_DerrickNumber.Serialize(ar);
}

void CVND_Derrick::SerializeCacheData(CArchive& ar) { SerializeLatticeCacheData(*this, ar); }

void CVND_Derrick::Copy(const CVND_Component& other) {
    CVND_CurveComponent::Copy(other);
    if (&other == this) return;
    if (const auto* cable = dynamic_cast<const CVND_Derrick*>(&other)) m_DerrickNumber = cable->m_DerrickNumber;
}

void CVND_Derrick::ToJsonValue(Json::Value& value) const {
    CVND_CurveComponent::ToJsonValue(value);
    m_DerrickNumber.ToJsonValue(value[kRecordKey]);
}

// The record is read before anything held is replaced, so that a value of
// the wrong type leaves the component as it was.
void CVND_Derrick::FromJsonValue(const Json::Value& value) {
    CVND_DerrickNumber record = m_DerrickNumber;
    if (value.isMember(kRecordKey)) record.FromJsonValue(value[kRecordKey]);
    CVND_CurveComponent::FromJsonValue(value);
    m_DerrickNumber = std::move(record);
}

bool CVND_Derrick::IsDataSame(const CVND_Component& other) const {
    const auto* cable = dynamic_cast<const CVND_Derrick*>(&other);
    if (cable && !m_DerrickNumber.IsDataSame(cable->m_DerrickNumber)) return false;
    return CVND_Component::IsDataSame(other);
}

int CVND_Derrick::GetRelationMoFlag(CVNMObject* object) const {
    if (!object || !m_pModel) return 0;
    const CVNM_ComponentTable* table = &m_pModel->GetComponentTable();
    CString context;
    context.Format("拉索%s", m_strName.GetString());
    const auto depends = [&](const std::vector<CVND_NodeSet>& sets, const char* side) {
        for (const CVND_NodeSet& set : sets) {
            const CVNM_Component* entry = set.GetComponent(table, context + side);
            if (entry && (entry == object || entry->GetModifiedFlag())) return true;
        }
        return false;
    };
    return depends(m_DerrickNumber.m_LeftNode, "左节点") || depends(m_DerrickNumber.m_RightNode, "右节点") ? 1 : 0;
}

void CVND_Derrick::GetConsStageName_Inner(std::vector<std::tuple<CString, unsigned, unsigned>>& out) const {
    GetCableConsStageNames(*this, out);
}

void CVND_Derrick::GetConsElement_Inner(std::vector<ConsElements>& out) const { GetCableConsElements(*this, out); }

void CVND_Derrick::GetElementList_Cons_Inner(std::vector<CVND_CompElement*>& out, const CString& name,
                                             unsigned number) const {
    (void)number;
    GetCableElementList(*this, out, name);
}

void CVND_Derrick::SetCableArea(const CString& group, const CString& cable, double area) {
    if (group != m_DerrickNumber.m_strCableGroup) return;
    CVND_CompElement* element = nullptr;
    for (const auto& candidate : m_vecCompElement) {
        if (candidate && candidate->m_strCableNumber == cable) {
            element = candidate.get();
            break;
        }
    }
    if (!element) return;
    element->SetCableArea(area);
    // Installation reads the areas by the cable's place among the names, so
    // they are kept by that place: a cable skipped at installation leaves
    // the element list shorter than the names.
    const std::vector<CString> names = Func_StringNum(m_DerrickNumber.m_strNumber);
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] != cable) continue;
        m_DerrickNumber.m_mapArea[static_cast<int>(index + 1)] = area;
        break;
    }
    if (m_pMComponent) m_pMComponent->SetModifiedFlag(1);
}
