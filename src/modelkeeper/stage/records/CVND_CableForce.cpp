#include "modelkeeper/stage/records/CVND_CableForce.h"

#include <algorithm>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/general/CVND_CableGroup.h"
#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kItemVersion = 3;
constexpr int kListVersion = 1;
constexpr double kForceTolerance = 1e-6;

constexpr unsigned kCableNoComponentId = 4294967295u;

// The fields in the archive's order, the component id and cable index
// since the second layout, the adjusted quantity since the third; the
// comparison leaves out the other parameters. The mark lives in memory
// only.
const auto& CableForceItemFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    using Item = CVND_CableForceItem;
    static const auto table = record_fields::Fields(
        Field("m_strGroup", &Item::m_strGroup), Field("m_strCable", &Item::m_strCable),
        Field("m_nComponentID", &Item::m_nComponentID).Since(2), Field("m_nCableIndex", &Item::m_nCableIndex).Since(2),
        Field("m_nParam1", &Item::m_nParam1).Without(kCompare), Field("m_nParam2", &Item::m_nParam2).Without(kCompare),
        Field("m_MatInfo", &Item::m_MatInfo), Field("m_nParam3", &Item::m_nParam3).Without(kCompare),
        Field("m_dParam1", &Item::m_dParam1), Field("m_dParam2", &Item::m_dParam2).Without(kCompare),
        Field("m_dForce", &Item::m_dForce), Field("m_nParam4", &Item::m_nParam4),
        Field("m_strAdjustType", &Item::m_strAdjustType).Since(3));
    return table;
}

bool IsSameCable(const CVND_CableForceItem& item, const CString& group, const CString& cable) {
    return item.m_strGroup == group && item.m_strCable == cable;
}

// The cable flag a component gives its cables: a cable group's first row,
// a stay cable's row, 1 for any other component.
int CableFlagOf(const CVND_Component& component) {
    if (component.GetComponentType() == COMPONENT_CABLE_GROUP) {
        const auto& rows = static_cast<const CVND_CableGroup&>(component).m_vecCableNumber;
        return rows.empty() ? 1 : rows.front().m_nOption;
    }
    if (component.GetComponentType() == COMPONENT_DERRICK)
        return static_cast<const CVND_Derrick&>(component).m_DerrickNumber.m_nCableForceFlag;
    return 1;
}

struct FoundCable {
    const CVNM_Component* entry = nullptr;
    const CVND_CompElement* element = nullptr;
    int flag = 1;
};

// The cable element of the first component of the group's name (or the
// component id) that yields one: by the cable's name, else, after a
// warning, at the cable index.
FoundCable FindCableElement(const CVNM_SynModel* model, const CString& group, unsigned componentId,
                            const CString& cable, int cableIndex) {
    FoundCable found;
    if (!model || group.IsEmpty() || cable.IsEmpty()) return found;
    const CVNM_ComponentTable& table = model->m_ComponentTable;
    for (int position = 0; position < table.size(); ++position) {
        const CVNMObject* object = table[position];
        if (!object || !object->IsKindOf(RUNTIME_CLASS(CVNM_Component))) continue;
        const auto* entry = static_cast<const CVNM_Component*>(object);
        CVND_Component* component = entry->GetComponent();
        if (!component) continue;
        const bool byId = componentId != 0 && componentId != kCableNoComponentId && componentId == component->id();
        if (entry->GetName() != group && !byId) continue;
        std::vector<CVND_CompElement*> elements;
        component->GetElementList(elements);
        const CVND_CompElement* element = nullptr;
        for (const CVND_CompElement* candidate : elements) {
            if (candidate && candidate->m_strCableNumber == cable) {
                element = candidate;
                break;
            }
        }
        if (!element) {
            vn_print_info(hostlink::kMessageWarning, "索力调整：索号\"%s\"在索群\"%s\"中不存在。", cable.GetString(),
                          group.GetString());
            if (cableIndex >= 0 && static_cast<size_t>(cableIndex) < elements.size()) element = elements[cableIndex];
        }
        if (!element) continue;
        found.entry = entry;
        found.element = element;
        found.flag = CableFlagOf(*component);
        return found;
    }
    return found;
}

}  // namespace

void CVND_CableForceItem::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kItemVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFields(ar, *this, CableForceItemFields(), version);
}

bool CVND_CableForceItem::IsDataSame(const CVND_CableForceItem& other) const {
    return record_fields::SameFields(*this, other, CableForceItemFields(), record_fields::NumbersWithin{kForceTolerance});
}

void CVND_CableForce::Serialize(CArchive& ar) {
    // Every layout so far is the one written; the version is read and
    // passed over.
    SerializeVersion(ar, kListVersion);
    SerializeRecordList(ar, m_vecForceItem);
}

bool CVND_CableForce::IsDataSame(const CVND_CableForce& other) const {
    return IsSameRecordList(m_vecForceItem, other.m_vecForceItem);
}

double CVND_CableForce::GetForce(const CString& group, const CString& cable) const {
    for (const CVND_CableForceItem& item : m_vecForceItem) {
        if (item.m_strGroup == group && item.m_strCable == cable) return item.m_dForce;
    }
    return 0.0;
}

int CVND_CableForce::IsExisted(const CString& group, const CString& cable) const {
    const auto same = [&](const CVND_CableForceItem& item) {
        return item.m_strGroup == group && item.m_strCable == cable;
    };
    return std::ranges::any_of(m_vecForceItem, same) ? 1 : 0;
}

int CVND_CableForceItem::GetFemElementID(unsigned& elementId, int& flag, const CVNF_Model& model) const {
    elementId = 0;
    flag = 1;
    const CVNM_SynModel* synModel = model.GetModel();
    if (!synModel) return 0;
    const FoundCable found = FindCableElement(synModel, m_strGroup, m_nComponentID, m_strCable, m_nCableIndex);
    flag = found.flag;
    if (found.entry && found.element) {
        elementId = model.GetFemElementID(found.entry->GetName(), found.element->GetID());
        return 1;
    }
    vn_print_info(hostlink::kMessageError, "索力调整：索群\"%s\"的索号\"%s\"不存在。", m_strGroup.GetString(),
                  m_strCable.GetString());
    return 0;
}

void CVND_CableForce::AddItem(const CVND_CableForceItem& item) { m_vecForceItem.push_back(item); }

void CVND_CableForce::DeleteItem(const CVND_CableForceItem& item) {
    std::erase_if(m_vecForceItem, [&](const CVND_CableForceItem& held) {
        return IsSameCable(held, item.m_strGroup, item.m_strCable);
    });
}

void CVND_CableForce::ModifyItem(const CVND_CableForceItem& item) {
    for (CVND_CableForceItem& held : m_vecForceItem) {
        if (!IsSameCable(held, item.m_strGroup, item.m_strCable)) continue;
        held = item;
        return;
    }
}
