#include "modelkeeper/fem/design/CVND_FreedomRelease.h"

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"

namespace {

const auto& FreedomReleaseFields() {
    using record_fields::Field;
    using R = CVND_FreedomRelease;
    static const auto table =
        record_fields::Fields(Field("m_strName", &R::m_strName), Field("m_NodeSet", &R::m_NodeSet),
                              Field("m_nReleaseFlags", &R::m_nReleaseFlags), Field("m_nID", &R::m_nID));
    return table;
}

}  // namespace

void CVND_FreedomRelease::Serialize(CArchive& ar) {
    int version = 1;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFields(ar, *this, FreedomReleaseFields());
}

bool CVND_FreedomRelease::IsDataSame(const CVND_FreedomRelease& other) const {
    return record_fields::SameFields(*this, other, FreedomReleaseFields(), record_fields::DataSame());
}

void CVND_FreedomRelease::getEleAndNodeID(const CVNF_Model& model, std::vector<unsigned>& elements,
                                          unsigned& node) const {
    node = 0;
    elements.clear();
    const CVNM_SynModel* owner = model.GetModel();
    if (!owner) return;
    const CVNM_ComponentTable* table = &owner->m_ComponentTable;
    std::vector<CVND_CompNode*> nodes;
    m_NodeSet.GetNodeList(nodes, table, CString());
    if (nodes.empty() || !nodes.front()) return;
    const unsigned compNode = nodes.front()->m_nID;
    std::vector<unsigned> femNodes;
    m_NodeSet.GetFemNodeIdList(femNodes, table, model, CString());
    // A node the model did not generate comes back as 0.
    if (femNodes.empty() || femNodes.front() == 0) {
        vn_print_info(hostlink::kMessageError, "%s", "自由度释放节点号找不到");
    } else {
        node = femNodes.front();
    }
    const CVNM_Component* entry = m_NodeSet.GetComponent(table, m_strName);
    const CVND_Component* component = entry ? entry->GetComponent() : nullptr;
    if (!component) return;
    const int side = m_NodeSet.side();
    const CVND_CompElement* after = component->GetCompElement(compNode, 1);
    if (after && (side == 1 || side == 2)) elements.push_back(model.GetFemElementID(component->m_strName, after->GetID()));
    const CVND_CompElement* before = component->GetCompElement(compNode, 0);
    if (before && (side == 0 || side == 2)) {
        const unsigned id = model.GetFemElementID(component->m_strName, before->GetID());
        if (elements.empty() || elements.front() != id) elements.push_back(id);
    }
}
