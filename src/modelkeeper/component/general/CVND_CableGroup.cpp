#include "modelkeeper/component/general/CVND_CableGroup.h"

#include <json/value.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/cable/CableConsSegments.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

IMPLEMENT_SERIAL(CVND_CableGroup, CVND_Component, 1)

namespace {

constexpr int kCableGroupVersion = 1;
constexpr int kCableGroupCacheVersion = 1;

// The rows, each by its own forms; a document without them has none.
const auto& CableGroupFields() {
    static const auto table = record_fields::Fields(
        record_fields::Field("m_vecCableNumber", &CVND_CableGroup::m_vecCableNumber).AbsentReadsNull());
    return table;
}

}  // namespace

CVND_CableGroup::CVND_CableGroup() = default;

CVND_CableGroup::~CVND_CableGroup() = default;

void CVND_CableGroup::Serialize(CArchive& ar) {
    CVND_Component::Serialize(ar);
    SerializeVersion(ar, kCableGroupVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, CableGroupFields());
}

void CVND_CableGroup::SerializeCacheData(CArchive& ar) {
    CVND_Component::SerializeCacheData(ar);
    SerializeVersion(ar, kCableGroupCacheVersion);
}

void CVND_CableGroup::Copy(const CVND_Component& other) {
    CVND_Component::Copy(other);
    if (&other == this) return;
    if (const auto* group = dynamic_cast<const CVND_CableGroup*>(&other))
        record_fields::CopyFields(*this, *group, CableGroupFields());
}

void CVND_CableGroup::ToJsonValue(Json::Value& value) const {
    CVND_Component::ToJsonValue(value);
    record_fields::WriteJsonFields(value, *this, CableGroupFields());
}

void CVND_CableGroup::FromJsonValue(const Json::Value& value) {
    CVND_Component::FromJsonValue(value);
    record_fields::ReadJsonFields(value, *this, CableGroupFields());
}

bool CVND_CableGroup::IsDataSame(const CVND_Component& other) const {
    const auto* group = dynamic_cast<const CVND_CableGroup*>(&other);
    if (group && !record_fields::SameFields(*this, *group, CableGroupFields(), record_fields::RecordsAtMost{}))
        return false;
    return CVND_Component::IsDataSame(other);
}

int CVND_CableGroup::GetRelationMoFlag(CVNMObject* object) const {
    if (!object || !m_pModel) return 0;
    const CVNM_ComponentTable& table = m_pModel->GetComponentTable();
    const auto depends = [&](const std::vector<CVND_NodeSet>& sets) {
        for (const CVND_NodeSet& set : sets) {
            const CVNM_Component* entry = table.GetComponent(set.GetComponentName(), set.m_nComponentID);
            if (entry && (entry == object || entry->GetModifiedFlag())) return true;
        }
        return false;
    };
    for (const CVND_CableNumber& row : m_vecCableNumber) {
        if (depends(row.m_LeftNode) || depends(row.m_RightNode)) return 1;
    }
    return 0;
}

int CVND_CableGroup::GetCableNumber(CVND_CableNumber& out, const CString& name) const {
    for (const CVND_CableNumber& row : m_vecCableNumber) {
        if (row.m_strNumber != name) continue;
        out = row;
        return 1;
    }
    return 0;
}

void CVND_CableGroup::GetConsStageName_Inner(std::vector<std::tuple<CString, unsigned, unsigned>>& out) const {
    GetCableConsStageNames(*this, out);
}

void CVND_CableGroup::GetConsElement_Inner(std::vector<ConsElements>& out) const { GetCableConsElements(*this, out); }

void CVND_CableGroup::GetElementList_Cons_Inner(std::vector<CVND_CompElement*>& out, const CString& name,
                                                unsigned number) const {
    (void)number;
    GetCableElementList(*this, out, name);
}
