#include "modelkeeper/fem/design/NodeSetEnds.h"

#include <vector>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"

CVND_CompNode* FirstCompNode(const CVND_NodeSet& set, const CVNM_SynModel* model, const char* missing) {
    if (!model) return nullptr;
    std::vector<CVND_CompNode*> nodes;
    set.GetNodeList(nodes, &model->m_ComponentTable, CString());
    if (nodes.empty() || !nodes.front()) {
        if (missing) vn_print_info(hostlink::kMessageError, "%s", missing);
        return nullptr;
    }
    return nodes.front();
}

unsigned FirstFemNode(const CVND_NodeSet& set, const CVNF_Model& model, const char* missing) {
    const CVNM_SynModel* owner = model.GetModel();
    if (!owner) return 0;
    std::vector<unsigned> ids;
    set.GetFemNodeIdList(ids, &owner->m_ComponentTable, model, CString());
    if (ids.empty()) {
        vn_print_info(hostlink::kMessageError, "%s", missing);
        return 0;
    }
    return ids.front();
}
