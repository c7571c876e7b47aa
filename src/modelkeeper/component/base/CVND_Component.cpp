/*
 * Owns a component's segments, blocks, nodes, elements and section instances, ties them together
 * with plain pointers, and answers lookups by id, distance or feature name. Nodes and elements
 * carry ids, which SetComponentPointer resolves into direct links once the lists are filled.
 * BuildNodeIndexMap then adds lookup tables over the node list; the queries use them when filled
 * and otherwise fall back to searching the list. Whatever replaces nodes or section instances must
 * be followed by linking again, because the links and tables do not own what they point to. Long
 * lists are freed in parallel, short ones on the calling thread.
 */
#include "modelkeeper/component/base/CVND_Component.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/CVND_MathFunction.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/VnModelLink.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanP0.h"
#include "platform/shapes/CVnAxis3D.h"

IMPLEMENT_SERIAL(CVND_Component, CObject, 1)

namespace {

using IdNode = std::pair<unsigned, CVND_CompNode*>;

// The argument order, entry first and id second, is the one std::lower_bound calls with, so the id
// index can be searched without building a dummy pair.
bool IdBelow(const IdNode& entry, unsigned id) { return entry.first < id; }

// The entries sorted by id, each id once with its last node in the list,
// as assigning them in turn to a map would leave it. Ids normally come in
// order and once each.
void KeepLastOfEachId(std::vector<IdNode>& entries) {
    const auto byId = [](const IdNode& left, const IdNode& right) { return left.first < right.first; };
    // The check costs one pass and spares the usual ordered list a sort. The sort has to be
    // stable: equal ids must keep their list order, or the last of a run would no longer be the
    // last node in the list.
    if (!std::is_sorted(entries.begin(), entries.end(), byId))
        std::stable_sort(entries.begin(), entries.end(), byId);
    const auto sameId = [](const IdNode& left, const IdNode& right) { return left.first == right.first; };
    if (std::adjacent_find(entries.begin(), entries.end(), sameId) == entries.end()) return;
    // Back to front, so that the last of each run is the one kept.
    std::reverse(entries.begin(), entries.end());
    // std::unique keeps the first of each run, which after the reversal is the later node. With
    // (1,a) (2,b) (2,c), the reversed list is (2,c) (2,b) (1,a), unique leaves (2,c) (1,a), and
    // the second reversal gives (1,a) (2,c).
    entries.erase(std::unique(entries.begin(), entries.end(), sameId), entries.end());
    std::reverse(entries.begin(), entries.end());
}

// Node positions bracket a distance within this.
constexpr double kBracketTolerance = 0.001;
// Fewer section instances than this are freed on the calling thread; a task
// frees this many.
constexpr std::size_t kComponentParallelClearCount = 64;
constexpr std::size_t kComponentClearInstancesPerTask = 16;
// Nodes and elements are small: a task frees this many.
constexpr std::size_t kComponentClearMembersPerTask = 256;

// A long list of nodes or elements is freed on every core; none refers to
// another when it goes.
template <class Member>
void FreeMembers(std::vector<std::unique_ptr<Member>>& members) {
    if (members.size() >= kComponentClearMembersPerTask) {
        // A range is halved only while it is longer than the grain, so 256 members stay one piece
        // and 600 may go down to pieces of 150. Each index falls in exactly one piece and the
        // vector is not resized meanwhile, so the resets need no lock.
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, members.size(), kComponentClearMembersPerTask),
                          [&](const tbb::blocked_range<std::size_t>& part) {
                              for (std::size_t k = part.begin(); k != part.end(); ++k) members[k].reset();
                          });
    }
    // After the parallel pass this drops only empty pointers; for a short list it is the step that
    // destroys the members.
    members.clear();
}

// A segment distance given as a formula in the component length "L"
// becomes its value.
void FixSegmentDistance(SectionCoorValue& distance, double length) {
    // A distance that is already a number stays as it is, so a later change of the component
    // length does not move it. With a length of 30, the formula L/2 becomes 15.
    if (distance.IsNumber()) return;
    CVND_MathFunction formula;
    formula["L"] = length;
    formula.m_strExpression = distance.m_strValue;
    formula.m_bConstant = false;
    distance.SetValue(formula.Value());
}

}  // namespace

CVND_Component::CVND_Component() = default;

// Going through the Clear methods gives large components the parallel release. The section
// instances go last, after the nodes and elements that were linked to them.
CVND_Component::~CVND_Component() {
    ClearSegments();
    ClearBlockInsts();
    ClearCompNodes();
    ClearCompElements();
    ClearCompSections();
}

// Each step of the chain model, design code, table row may be missing, and any gap ends in
// COMP_None.
GuiFanConst::EComponentType CVND_Component::GetECompType() const {
    const CGuiFanP0* code = m_pModel ? VnGetModelDesignCode(m_pModel) : nullptr;
    const CGuiFanYansuanCompRow* row = code ? code->m_YansuanComp.Get(m_strCheckType) : nullptr;
    return row ? row->m_eCompType : GuiFanConst::COMP_None;
}

void CVND_Component::Install(const VnModelPreprocessingOptions& options) { (void)options; }

// The runtime class creates an object of the actual derived kind, and the virtual Copy then fills
// it, so a caller holding only a base pointer gets a full copy. The caller owns the result.
CVND_Component* CVND_Component::Clone() const {
    CObject* created = GetRuntimeClass()->CreateObject();
    if (!created) return nullptr;
    // The kind is checked before the static_cast, which itself verifies nothing; an object of
    // another kind is deleted here so that it does not leak.
    if (!created->IsKindOf(RUNTIME_CLASS(CVND_Component))) {
        delete created;
        return nullptr;
    }
    auto* copy = static_cast<CVND_Component*>(created);
    copy->Copy(*this);
    return copy;
}

int CVND_Component::GetMCompMoFlag() const { return m_pMComponent ? m_pMComponent->GetModifiedFlag() : 1; }

void CVND_Component::ResetMCompMoFlag() {
    if (m_pMComponent) m_pMComponent->SetModifiedFlag(0);
}

void CVND_Component::SetModel(CVNM_SynModel* model) {
    m_pModel = model;
    for (const auto& [id, section] : m_mapCompSection) {
        if (!section) continue;
        section->SetModel(model);
        section->SetComponent(this);
    }
}

// Ids are resolved through GetSectionInst and GetCompNode, so the instances and nodes must be in
// place before this runs. It does not rebuild the node index; without one, GetCompNode searches
// the list.
void CVND_Component::SetComponentPointer() {
    for (const auto& segment : m_vecSegment) {
        if (segment) segment->SetComponent(this);
    }
    for (const auto& block : m_vecBlockInst) {
        if (block) block->SetComponent(this);
    }
    // Passing the model it already has looks idle, but SetModel is what hands the model and this
    // component to every section instance.
    SetModel(m_pModel);
    for (const auto& node : m_vecCompNode) {
        node->SetComponent(this);
        if (node->m_vecCompSection.empty()) continue;
        const std::vector<unsigned>& ids = node->m_vecCompSection;
        node->set_left_section(GetSectionInst(ids[0]));
        // A single id serves both sides: the list 7, 8 gives left 7 and right 8, while the list 7
        // gives 7 twice. An empty list was skipped above and leaves the node's links untouched.
        node->set_right_section(GetSectionInst(ids.size() >= 2 ? ids[1] : ids[0]));
    }
    for (const auto& element : m_vecCompElement) {
        element->SetComponent(this);
        element->set_left_node(GetCompNode(element->m_LeftNode));
        element->set_right_node(GetCompNode(element->m_RightNode));
        // By the map only: a missing key leaves no instance and keeps the id.
        element->set_left_section(GetSectionInst(element->m_LeftSection));
        element->set_right_section(GetSectionInst(element->m_RightSection));
    }
}

void CVND_Component::SetSectionInst(unsigned id, std::unique_ptr<CVND_SectionInst> section) {
    if (section) {
        section->set_id(static_cast<int>(id));
        section->SetModel(m_pModel);
        section->SetComponent(this);
    }
    // The assignment destroys an instance already held under this id. Nodes and elements linked to
    // that one have to be linked again before their section links are used.
    m_mapCompSection[id] = std::move(section);
}

CVND_SectionInst* CVND_Component::GetSectionInst(unsigned id) const {
    const auto found = m_mapCompSection.find(id);
    return found != m_mapCompSection.end() ? found->second.get() : nullptr;
}

// The owner is set before the move, which empties the parameter. The returned pointer stays valid
// while the list grows, since the vector moves only the owning pointers. The new node is not
// entered in the id index; GetCompNode reaches it through its fallbacks until the index is
// rebuilt.
CVND_CompNode* CVND_Component::AddCompNode(std::unique_ptr<CVND_CompNode> node) {
    node->SetComponent(this);
    m_vecCompNode.push_back(std::move(node));
    return m_vecCompNode.back().get();
}

CVND_CompElement* CVND_Component::AddCompElement(std::unique_ptr<CVND_CompElement> element) {
    element->SetComponent(this);
    m_vecCompElement.push_back(std::move(element));
    return m_vecCompElement.back().get();
}

void CVND_Component::ClearSegments() { m_vecSegment.clear(); }

void CVND_Component::ReCalcSegment() {
    const double length = GetLength(COMP_LENGTH_CONTROL_LINE);
    if (m_vecSegment.empty()) {
        auto segment = std::make_unique<CVND_Segment>();
        segment->m_strName = "默认段";
        segment->m_nID = 1;
        segment->SetStartEndX(0.0, length);
        segment->SetComponent(this);
        m_vecSegment.push_back(std::move(segment));
        return;
    }
    for (const auto& segment : m_vecSegment) {
        if (!segment) continue;
        segment->SetComponent(this);
        // Both ends must be numbers before the sort below, which compares start values.
        FixSegmentDistance(segment->m_dStartX, length);
        FixSegmentDistance(segment->m_dEndX, length);
    }
    // Exact starts and a stable order: segments that start together keep
    // the user's order at every installation.
    std::stable_sort(m_vecSegment.begin(), m_vecSegment.end(), [](const auto& a, const auto& b) {
        // An entry precedes a null one and two nulls count as equal, which keeps the strict
        // ordering the sort requires and avoids reading through a null pointer.
        if (!a || !b) return a && !b;
        return a->m_dStartX.GetValue() < b->m_dStartX.GetValue();
    });
}

void CVND_Component::ClearBlockInsts() { m_vecBlockInst.clear(); }

void CVND_Component::ClearCompNodes() {
    // The indexes point into the list: they go with it.
    ClearNodeIndexMaps();
    FreeMembers(m_vecCompNode);
}

void CVND_Component::ClearCompElements() { FreeMembers(m_vecCompElement); }

// The node index is empty after this, so lookups by id use place and search until
// BuildNodeIndexMap runs. Elements still linked to the old nodes need linking again.
void CVND_Component::CompNodeBestMatching(std::vector<std::unique_ptr<CVND_CompNode>> nodes) {
    ClearCompNodes();
    m_vecCompNode = std::move(nodes);
}

void CVND_Component::CompElementBestMatching(std::vector<std::unique_ptr<CVND_CompElement>> elements) {
    ClearCompElements();
    m_vecCompElement = std::move(elements);
}

void CVND_Component::ClearCompSections() {
    if (m_mapCompSection.size() < kComponentParallelClearCount) {
        m_mapCompSection.clear();
        return;
    }
    // A girder's instances run to thousands, each with its sub-sections and
    // their caches: freed on every core. An instance frees only what it owns.
    std::vector<std::unique_ptr<CVND_SectionInst>> instances;
    // The instances move into a vector because the parallel range needs access by position, which
    // a map does not offer. The map is then cleared while it holds only empty pointers.
    instances.reserve(m_mapCompSection.size());
    for (auto& entry : m_mapCompSection) instances.push_back(std::move(entry.second));
    m_mapCompSection.clear();
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, instances.size(), kComponentClearInstancesPerTask),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          for (std::size_t k = part.begin(); k != part.end(); ++k) instances[k].reset();
                      });
}

void CVND_Component::ClearNodeIndexMaps() {
    m_vecIdNode.clear();
    m_mapFeatureNode.clear();
}

// Reads the elements' own node and section links, so these must be set first. With elements A from
// node 1 to 2 and B from 2 to 3, node 1 gets the start of A on both sides, node 2 the end of A and
// the start of B, and node 3 the end of B twice.
void CVND_Component::UpdateNodeSectionInst() {
    for (size_t index = 0; index < m_vecCompElement.size(); ++index) {
        const CVND_CompElement* element = m_vecCompElement[index].get();
        if (!element) continue;
        CVND_CompNode* left = element->GetLeftCompNode();
        CVND_CompNode* right = element->GetRightCompNode();
        CVND_SectionInst* start = element->GetSectionInst(1);
        CVND_SectionInst* end = element->GetSectionInst(0);
        if (left) {
            if (index == 0) left->set_left_section(start);
            left->set_right_section(start);
        }
        if (right) {
            right->set_left_section(end);
            if (index + 1 == m_vecCompElement.size()) right->set_right_section(end);
        }
    }
}

// The nodes and segment records are taken as they stand, so both have to be filled before the
// names are registered.
void CVND_Component::BuildNames() {
    if (!m_pModel || !m_pMComponent) return;
    m_pModel->AddComonentName(m_pMComponent);
    for (const auto& node : m_vecCompNode) m_pMComponent->AddNodeName(node.get());
    for (const CVND_ConsElements& segment : m_vecConsElements) m_pMComponent->AddConsName(segment);
}

void CVND_Component::BuildNodeIndexMap() {
    ClearNodeIndexMaps();
    const DComponentType kind = GetComponentType();
    const bool indexFeatures = kind == COMPONENT_CURVE || kind == COMPONENT_MAIN_CABLE;
    m_vecIdNode.reserve(m_vecCompNode.size());
    for (const auto& node : m_vecCompNode) {
        if (!node) continue;
        m_vecIdNode.emplace_back(node->m_nID, node.get());
        const CString& feature = node->m_data.m_sFeatureName;
        if (feature.IsEmpty() || !indexFeatures) continue;
        // try_emplace leaves an existing entry alone and tells whether the name was new, so a
        // repeat can be reported before the later node takes over.
        auto [place, added] = m_mapFeatureNode.try_emplace(feature.GetString(), node.get());
        if (added) continue;
        VnHostMessage(hostlink::kMessageError, "%s", ("构件[" + m_strName + "]存在重名的节点, 其特征名为[" + feature +
                                                       "]").GetString());
        place->second = node.get();
    }
    // Until this call the index is in list order and may hold repeats; the binary search in
    // GetCompNode needs it sorted.
    KeepLastOfEachId(m_vecIdNode);
}

CVND_CompNode* CVND_Component::GetCompNode(unsigned id) const {
    // A miss is not final: the index may be empty or older than a node appended since, so the node
    // list is consulted next.
    const auto found = std::lower_bound(m_vecIdNode.begin(), m_vecIdNode.end(), id, IdBelow);
    if (found != m_vecIdNode.end() && found->first == id) return found->second;
    // Ids normally follow the places: try the place first.
    if (id >= 1 && id <= m_vecCompNode.size() && m_vecCompNode[id - 1] && m_vecCompNode[id - 1]->m_nID == id)
        return m_vecCompNode[id - 1].get();
    for (const auto& node : m_vecCompNode) {
        if (node && node->m_nID == id) return node.get();
    }
    return nullptr;
}

// Goes by the node ids stored in the element and not by its links, so it also works before the
// links are set.
CVND_CompNode* CVND_Component::GetCompNode(const CVND_CompElement& element, int side) const {
    return GetCompNode(side != 0 ? element.m_LeftNode : element.m_RightNode);
}

CVND_CompNode* CVND_Component::GetCompNode(double distance, const CString& text) const {
    (void)text;
    for (const auto& node : m_vecCompNode) {
        if (node && IsEqualEps(node->m_xStart, distance)) return node.get();
    }
    return nullptr;
}

// With a repeated name the two ways differ: the index holds the last such node, the search finds
// the first. Only curve components and main cables fill the index, so other kinds always search.
CVND_CompNode* CVND_Component::GetCompNodeByFeature(const CString& featureName) const {
    if (const auto found = m_mapFeatureNode.find(featureName.GetString()); found != m_mapFeatureNode.end())
        return found->second;
    for (const auto& node : m_vecCompNode) {
        if (node && node->m_data.m_sFeatureName == featureName) return node.get();
    }
    return nullptr;
}

// Id 5 is first looked for at index 4. Id 0 skips that try, since id - 1 would wrap around in
// unsigned arithmetic, and goes straight to the search.
CVND_CompElement* CVND_Component::GetCompElement(unsigned id) const {
    // Ids normally follow the places: try the place first.
    if (id >= 1 && id <= m_vecCompElement.size() && m_vecCompElement[id - 1] && m_vecCompElement[id - 1]->GetID() == id)
        return m_vecCompElement[id - 1].get();
    for (const auto& element : m_vecCompElement) {
        if (element && element->GetID() == id) return element.get();
    }
    return nullptr;
}

// For nodes at 0, 10 and 25, distance 16 falls in the second pair and gives (16 - 10) / 15 = 0.4.
// At 10 both pairs qualify and the first wins, with relative 1. When no pair brackets the
// distance, relative keeps the caller's value.
CVND_CompElement* CVND_Component::GetCompElement(double& relative, double distance) const {
    for (size_t index = 1; index < m_vecCompNode.size(); ++index) {
        const CVND_CompNode* first = m_vecCompNode[index - 1].get();
        const CVND_CompNode* second = m_vecCompNode[index].get();
        if (!first || !second) continue;
        if (!IsGreaterEqualEps(distance, first->m_xStart, kBracketTolerance) ||
            !IsLessEqualEps(distance, second->m_xStart, kBracketTolerance))
            continue;
        // Nodes closer than the bracket still make an element; only a pair
        // at one station, or running backwards, has no place along it.
        const double length = second->m_xStart - first->m_xStart;
        if (!IsGreaterEps(length, 0.0)) return nullptr;
        // The clamp absorbs the bracket tolerance: 10.0005 still matches the pair 0 to 10, and its
        // ratio of 1.00005 becomes 1.
        relative = std::clamp((distance - first->m_xStart) / length, 0.0, 1.0);
        // The element is the one that starts at the pair's first node. If none does, the result is
        // null although relative has already been written.
        return GetCompElement(first->m_nID, 1);
    }
    return nullptr;
}

bool CVND_Component::GetLocalAxis(unsigned nodeId, double distance, CVnAxis3D& axis) const {
    (void)distance;
    if (const CVND_CompNode* node = GetCompNode(nodeId)) {
        axis = node->GetAxis3D();
        return true;
    }
    axis = CVnAxis3D();
    return false;
}

void CVND_Component::GetFeatureName(std::vector<CString>& names) const {
    names.clear();
    for (const auto& node : m_vecCompNode) {
        if (node && !node->m_data.m_sFeatureName.IsEmpty()) names.push_back(node->m_data.m_sFeatureName);
    }
    // std::unique removes only neighbouring repeats, so the sort must come first; the names
    // therefore do not follow the node order.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
}

// The pointers are borrowed and last only until the nodes are cleared or replaced. Null entries
// are passed on, so positions match the node list.
void CVND_Component::GetNodeList(std::vector<CVND_CompNode*>& nodes) const {
    nodes.clear();
    for (const auto& node : m_vecCompNode) nodes.push_back(node.get());
}
