#include "modelkeeper/component/general/CVND_NodeSet.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/general/CVND_BlockInst.h"
#include "modelkeeper/component/general/CVND_Segment.h"
#include "modelkeeper/component/general/SetExpressionForms.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "platform/afx/CArchive.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kNodeSetVersion = 2;
constexpr int kNodeNameVersion = 2;
// Node names are separated by blanks, commas and semicolons.
constexpr const char* kNodeSetNameSeparators = " ,;";

std::vector<CString> SplitNames(const CString& text) {
    return string_tools::split_string(text, kNodeSetNameSeparators, true);
}

// The owner's nodes whose ids the list holds, in the owner's order.
std::vector<CVND_CompNode*> OwnedNodes(const CVND_Component& component, const std::vector<unsigned>& ids) {
    const std::unordered_set<unsigned> wanted(ids.begin(), ids.end());
    std::vector<CVND_CompNode*> nodes;
    for (const auto& node : component.m_vecCompNode) {
        if (node && wanted.contains(node->m_nID)) nodes.push_back(node.get());
    }
    return nodes;
}

// "text|kind": the text before the bar, the number at the start of what
// follows it (0 when none).
void SplitFlagged(const CString& piece, CString& text, int& kind) {
    const std::vector<CString> parts = string_tools::split_string(piece, "|");
    text = PieceAt(parts, 0);
    kind = std::atoi(PieceAt(parts, 1).GetString());
}

// In the archive's order. The JSON form holds the expression alone and
// is written by hand.
const auto& NodeSetFields() {
    using record_fields::Field;
    using Set = CVND_NodeSet;
    static const auto table = record_fields::Fields(
        Field("m_strExpression", &Set::m_strExpression), Field("m_strDisplay", &Set::m_strDisplay),
        Field("m_nSide", &Set::m_nSide), Field("m_strComponentName", &Set::m_strComponentName),
        Field("m_nComponentID", &Set::m_nComponentID), Field("m_strSegmentName", &Set::m_strSegmentName),
        Field("m_nSegmentID", &Set::m_nSegmentID), Field("m_strNodeList", &Set::m_strNodeList),
        Field("m_bFeatureName", &Set::m_bFeatureName), Field("m_nBlockType", &Set::m_nBlockType),
        Field("m_vecNodeName", &Set::m_vecNodeName).Since(kNodeNameVersion));
    return table;
}

}  // namespace

bool CVND_NodeSet::IsDataSame(const CVND_NodeSet& other) const {
    return record_fields::SameFields(*this, other, NodeSetFields());
}

void CVND_NodeSet::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kNodeSetVersion);
    record_fields::ArchiveFields(ar, *this, NodeSetFields(), version);
}

void CVND_NodeSet::ToJsonValue(Json::Value& value) const { WriteExpressionJson(value, m_strExpression); }

void CVND_NodeSet::FromJsonValue(const Json::Value& value) {
    const int side = m_nSide;
    *this = CVND_NodeSet();
    m_strExpression = ReadExpressionJson(value);
    // The side belongs to the set's owner, not to the expression.
    m_nSide = side;
}

CString CVND_NodeSet::GetUserExpression() const { return UserExpressionText(m_strDisplay, m_strExpression); }

CString CVND_NodeSet::GetComponentName() const {
    if (!m_strComponentName.IsEmpty()) return m_strComponentName;
    CString component, part, nodes;
    int nodeKind = 0;
    int partKind = 0;
    SplitExpression(component, part, nodes, nodeKind, partKind);
    return component;
}

void CVND_NodeSet::SetExpression(const CString& component, const CString& part, const CString& nodes, int nodeKind,
                                 int partKind) {
    m_strExpression.Format("%s@%s|%d@%s|%d", component.GetString(), part.GetString(), partKind, nodes.GetString(),
                           nodeKind);
    m_strDisplay.Format("构件\"%s\"%s\"%s\"节点[%s(%s)]", component.GetString(), partKind == 1 ? "块" : "段",
                        part.GetString(), nodes.GetString(), nodeKind == 1 ? "特征名" : "序号");
    m_strComponentName = component;
    m_strSegmentName = part;
    m_strNodeList = nodes;
    m_bFeatureName = nodeKind;
    m_nBlockType = partKind;
    m_vecNodeName = SplitNames(nodes);
}

void CVND_NodeSet::SplitExpression(CString& component, CString& part, CString& nodes, int& nodeKind,
                                   int& partKind) const {
    if (!m_strComponentName.IsEmpty()) {
        component = m_strComponentName;
        part = m_strSegmentName;
        nodes = m_strNodeList;
        nodeKind = m_bFeatureName;
        partKind = m_nBlockType;
        return;
    }
    const std::vector<CString> pieces = string_tools::split_string(m_strExpression, "@");
    component = PieceAt(pieces, 0);
    SplitFlagged(PieceAt(pieces, 1), part, partKind);
    SplitFlagged(PieceAt(pieces, 2), nodes, nodeKind);
}

CVNM_Component* CVND_NodeSet::GetComponent(const CVNM_ComponentTable* table, const CString& prefix) const {
    if (!table) return nullptr;
    CString component, part, nodes;
    int nodeKind = 0;
    int partKind = 0;
    SplitExpression(component, part, nodes, nodeKind, partKind);
    if (component.IsEmpty() && part.IsEmpty() && nodes.IsEmpty()) {
        VnHostMessage(hostlink::kMessageError, "%s,节点为空，请检查输入。", prefix.GetString());
        return nullptr;
    }
    if (component.IsEmpty() && nodes.IsEmpty()) {
        VnHostMessage(hostlink::kMessageError, "%s,%s不正确。", prefix.GetString(), GetUserExpression().GetString());
        return nullptr;
    }
    CVNM_Component* entry = table->GetComponent(component, m_nComponentID);
    if (!entry)
        VnHostMessage(hostlink::kMessageError, "%s：构件\"%s\"不存在,%s。", prefix.GetString(), component.GetString(),
                      GetUserExpression().GetString());
    return entry;
}

void CVND_NodeSet::GetNodeList(std::vector<CVND_CompNode*>& nodes, const CVNM_ComponentTable* table,
                               const CString& prefix) const {
    nodes.clear();
    if (!table) {
        VnHostMessage(hostlink::kMessageError, "%s：构件表为空。", prefix.GetString());
        return;
    }
    CString componentName, part, nodeText;
    int nodeKind = 0;
    int partKind = 0;
    SplitExpression(componentName, part, nodeText, nodeKind, partKind);
    if (componentName.IsEmpty()) return;
    const CString user = GetUserExpression();
    CVNM_Component* entry = table->GetComponent(componentName, m_nComponentID);
    CVND_Component* component = entry ? entry->GetComponent() : nullptr;
    if (!component) {
        VnHostMessage(hostlink::kMessageError,
                      entry ? "%s：%s的构件\"%s\"的数据不存在。" : "%s：%s的构件\"%s\"不存在。", prefix.GetString(),
                      user.GetString(), componentName.GetString());
        return;
    }
    std::vector<CVND_CompNode*> candidates;
    if (!GetCandidates(*component, componentName, part, partKind, prefix, candidates)) return;
    if (nodeText.IsEmpty()) {
        nodes = candidates;
    } else if (nodeKind != 0) {
        SelectByFeature(*component, candidates, nodeKind, nodeText, nodes);
    } else {
        for (int number : string_tools::CalQVNumber(nodeText)) {
            if (CVND_CompNode* node = component->GetCompNode(static_cast<unsigned>(number))) nodes.push_back(node);
        }
    }
    if (nodes.empty())
        VnHostMessage(hostlink::kMessageError, "%s：%s找不到对应的节点。", prefix.GetString(), user.GetString());
}

bool CVND_NodeSet::GetCandidates(const CVND_Component& component, const CString& componentName, const CString& part,
                                 int partKind, const CString& prefix, std::vector<CVND_CompNode*>& candidates) const {
    if (part.IsEmpty()) {
        component.GetNodeList(candidates);
        return true;
    }
    const std::vector<unsigned>* ids = nullptr;
    if (partKind == 1) {
        if (const CVND_BlockInst* block = component.GetBlockInst(part)) ids = &block->m_NodeList;
    } else if (const CVND_Segment* segment = component.GetSegment(part, m_nSegmentID)) {
        ids = &segment->m_NodeList;
    }
    if (!ids) {
        VnHostMessage(hostlink::kMessageError,
                      partKind == 1 ? "%s：表达式的\"%s\"构件\"%s\"的块\"%s\"不存在。"
                                    : "%s：表达式的\"%s\"构件\"%s\"的段\"%s\"不存在。",
                      prefix.GetString(), GetUserExpression().GetString(), componentName.GetString(), part.GetString());
        return false;
    }
    candidates = OwnedNodes(component, *ids);
    return true;
}

void CVND_NodeSet::SelectByFeature(const CVND_Component& component, const std::vector<CVND_CompNode*>& candidates,
                                   int nodeKind, const CString& nodeText, std::vector<CVND_CompNode*>& nodes) const {
    if (nodeKind != 1) {
        VnHostMessage(hostlink::kMessageError, "当前版本的节点选择仅支持特征名");
    } else {
        const std::vector<CString> names = m_vecNodeName.empty() ? SplitNames(nodeText) : m_vecNodeName;
        for (const CString& name : names) {
            if (CVND_CompNode* node = component.GetCompNodeByFeature(name)) nodes.push_back(node);
        }
    }
    if (!nodes.empty() || candidates.empty()) return;
    // "L" and "R" name the ends of the candidates; on a stay cable a cable
    // name before them picks that cable's nodes first.
    const std::vector<CString> pieces = string_tools::split_string(nodeText, ".");
    std::vector<CVND_CompNode*> ends = candidates;
    CString end = pieces.empty() ? CString() : pieces.back();
    if (component.GetComponentType() == COMPONENT_DERRICK) {
        if (pieces.size() != 2) return;
        ends.clear();
        for (CVND_CompNode* node : candidates) {
            if (node->m_strCableName == pieces[0]) ends.push_back(node);
        }
        if (ends.size() < 2) return;
    }
    if (end == "L") nodes.push_back(ends.front());
    if (end == "R") nodes.push_back(ends.back());
}

CVND_CompNode* CVND_NodeSet::GetFirstNode(const CVNM_ComponentTable* table, const CString& prefix) const {
    std::vector<CVND_CompNode*> nodes;
    GetNodeList(nodes, table, prefix);
    return nodes.empty() ? nullptr : nodes.front();
}

void CVND_NodeSet::GetNodeList(std::vector<VnCompNodeData>& rows, const CVNM_ComponentTable* table,
                               const CString& prefix) const {
    std::vector<CVND_CompNode*> nodes;
    GetNodeList(nodes, table, prefix);
    rows.clear();
    for (const CVND_CompNode* node : nodes) rows.push_back(node->m_data);
}

CVnAxis3D CVND_NodeSet::GetNodeAxis(const CVNM_ComponentTable* table, const CString& prefix) const {
    const CVND_CompNode* node = GetFirstNode(table, prefix);
    return node ? node->GetAxis3D() : CVnAxis3D();
}

void CVND_NodeSet::GetFemNodeIdList(std::vector<unsigned>& ids, const CVNM_ComponentTable* table,
                                    const CVNF_Model& model, const CString& prefix) const {
    ids.clear();
    std::vector<CVND_CompNode*> nodes;
    GetNodeList(nodes, table, prefix);
    for (const CVND_CompNode* node : nodes) {
        if (!node) continue;
        const CVND_Component* owner = node->GetComponent();
        ids.push_back(model.GetFemNodeID(owner ? owner->GetName() : CString(), node->m_nID));
    }
}

int CVND_NodeSet::IsValidComponent(const CVNM_ComponentTable* table) const {
    if (!table) return 0;
    std::vector<CVND_CompNode*> nodes;
    GetNodeList(nodes, table, CString());
    return nodes.empty() ? 0 : 1;
}

void CVND_NodeSet::ReplaceComponentName(const CString& oldName, const CString& newName, unsigned id) {
    CString component, part, nodes;
    int nodeKind = 0;
    int partKind = 0;
    SplitExpression(component, part, nodes, nodeKind, partKind);
    // Only a set of the renamed component takes its id: another set would
    // otherwise be looked up by the id of the renamed one.
    if (component != oldName) return;
    SetExpression(newName, part, nodes, nodeKind, partKind);
    m_nComponentID = id;
}

void CVND_NodeSet::ReplaceComponentNodeFeature(const CString& component, const CString& oldFeature,
                                               const CString& newFeature) {
    CString name, part, nodes;
    int nodeKind = 0;
    int partKind = 0;
    SplitExpression(name, part, nodes, nodeKind, partKind);
    if (name != component || nodeKind != 1) return;
    std::vector<CString> pieces = SplitNames(nodes);
    bool replaced = false;
    for (CString& piece : pieces) {
        if (piece != oldFeature) continue;
        piece = newFeature;
        replaced = true;
    }
    if (replaced) SetExpression(name, part, string_tools::merge_string(pieces, ","), 1, partKind);
}
