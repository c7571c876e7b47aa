// The beam generator: curve components, tube and pile-cap foundation
// components, main cables and truss web members become sections, nodes and
// beam, truss, main-cable and spring elements.
#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/substructure/CVND_Fdn_CapPileFdn.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/fem/elements/CVNF_CableElement.h"
#include "modelkeeper/fem/model/CVNF_CompNodeData.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/fem/model/FemModelStorage.h"
#include "modelkeeper/fem/elements/CVNF_SpringElement.h"
#include "modelkeeper/fem/generation/ComponentGeneration.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace {

// Elements per task of the element filling: a few lookups each.
constexpr std::size_t kBeamElementsPerTask = 64;
// Sections whose meshes and engines are made ahead at a time, per thread.
constexpr std::size_t kBeamSectionsAheadPerThread = 16;
// Nodes per task of the node records: a few strings each.
constexpr std::size_t kBeamNodesPerTask = 32;

// The element of a beam component's element type, a beam in the kept
// element when there is one; null for the types the beam generator does
// not make.
std::unique_ptr<CVNF_Element> BeamGenerationElement(const CVND_Component& component, const CVND_CompElement& source,
                                                    std::unique_ptr<CVNF_Element> kept) {
    switch (source.m_nElementType) {
        case CVNF_Element::kBeamKind:
            return FemModelStorage::Renewed(std::move(kept));
        case CVNF_Element::kTrussKind:
            return std::make_unique<CVNF_TrussElement>();
        case CVNF_Element::kMainCableKind:
            return std::make_unique<CVNF_MainCableElement>();
        case CVNF_Element::kSpringKind: {
            auto spring = std::make_unique<CVNF_SpringElement>();
            spring->m_nMode1 = 1;
            spring->m_strName = source.m_strOriginName;
            if (const auto* foundation = dynamic_cast<const CVND_Fdn_CapPileFdn*>(&component)) {
                spring->m_nExFdn = foundation->IsExFdn() == 1 ? 1 : 0;
                spring->m_nFdnCalc = foundation->m_nCalcFlag;
            }
            spring->set_origin_type(0);
            spring->set_origin_name(source.m_strOriginName);
            spring->m_Support.m_strName = source.m_strOriginName;
            return spring;
        }
        default:
            return nullptr;
    }
}

// What a component node brings to the model, made on every thread: the
// node it becomes when it takes an id of its own, holding its record and
// room for the two elements a chain node ends, and its key under the entry.
struct BeamGenerationNodeMade {
    std::unique_ptr<CVNF_Node> node;
    CString key;
};

// Elements of one component that meet at a chain node.
constexpr std::size_t kBeamElementsAtNode = 2;

// What a component's own sections or nodes became, by their numbers.
// Where a number comes twice the later answers, as the key registered
// later does.
template <class Made>
class BeamGenerationIds {
public:
    void Reserve(std::size_t count) { m_made.reserve(count); }
    void Add(unsigned number, Made made) { m_made.emplace_back(number, made); }
    // To be called once everything is added, before the first Find.
    void Sort() {
        const auto byNumber = [](const Entry& left, const Entry& right) { return left.first < right.first; };
        if (!std::is_sorted(m_made.begin(), m_made.end(), byNumber))
            std::stable_sort(m_made.begin(), m_made.end(), byNumber);
        m_bConsecutive = std::adjacent_find(m_made.begin(), m_made.end(), [](const Entry& left, const Entry& right) {
                             return right.first != left.first + 1;
                         }) == m_made.end();
    }
    // Null when the component has no such number.
    const Made* Find(unsigned number) const {
        if (m_bConsecutive) {
            if (m_made.empty() || number < m_made.front().first || number > m_made.back().first) return nullptr;
            return &m_made[number - m_made.front().first].second;
        }
        const auto after = std::upper_bound(m_made.begin(), m_made.end(), number,
                                            [](unsigned value, const Entry& entry) { return value < entry.first; });
        if (after == m_made.begin() || std::prev(after)->first != number) return nullptr;
        return &std::prev(after)->second;
    }

private:
    using Entry = std::pair<unsigned, Made>;
    std::vector<Entry> m_made;
    // Each number one more than the one before: a number finds its place
    // at once.
    bool m_bConsecutive = false;
};

// The finite-element node a component node became and its id.
struct BeamGenerationNodeId {
    unsigned id = 0;
    CVNF_Node* node = nullptr;
};
using BeamGenerationSectionIds = BeamGenerationIds<unsigned>;
using BeamGenerationNodeIds = BeamGenerationIds<BeamGenerationNodeId>;

// The finite-element node of one component node: a web member's end on
// another component's node shares that node's; any other node takes the id
// the rigid connections give it. The node and its id are returned; the
// caller registers the node's key.
BeamGenerationNodeId BeamGenerationNode(CVNF_Model& model, const CVND_Component& component, const CVND_CompNode& node,
                                        BeamGenerationNodeMade& made) {
    CVNF_CompNodeData& record = made.node->m_vecCompNodeData.front();
    unsigned id = 0;
    CVNF_Node* femNode = nullptr;
    const bool reference = dynamic_cast<const CVND_BellyBar*>(&component) && !node.m_strRefComponent.IsEmpty() &&
                           node.m_nRefCompNode != 0;
    if (reference) {
        id = model.GetFemNodeID(node.m_strRefComponent, node.m_nRefCompNode);
        if (id != 0) {
            femNode = fem_generation::AddNodeRecord(model, id, std::move(record));
        } else {
            id = model.GetMaxNodeID() + 1;
            CVNF_Node* added = femNode = fem_generation::AddNodeRecord(model, id, std::move(record));
            // The referenced node keeps its own record, so that the node
            // still answers for it once its component is generated.
            const CVND_CompNode* referenced = nullptr;
            if (const CVND_Component* other = model.FindDesignComponent(node.m_strRefComponent, 0xFFFFFFFFu))
                referenced = other->GetCompNode(node.m_nRefCompNode);
            if (referenced)
                added->m_vecCompNodeData.push_back(fem_generation::CompNodeRecord(node.m_strRefComponent, *referenced));
        }
    } else {
        CVNF_Node* existing = nullptr;
        id = model.GenFemNodeID(node.GetComponentName(), node.GetID(), &existing);
        if (existing)
            (femNode = existing)->m_vecCompNodeData.push_back(std::move(record));
        else
            femNode = fem_generation::AddMadeNode(model, id, std::move(made.node));
    }
    return {id, femNode};
}

// Whether the model joins no component nodes by rigid connections, once
// it has been asked for a node's id.
bool BeamGenerationNoRigidGroups(const CVNF_Model& model) {
    std::vector<FemIDHepler> groups;
    model.GetVecFemIDHelper(groups);
    return groups.empty();
}

// The component's nodes, records and keys made on every thread, then
// numbered and added in node order, as one thread adds them; their ids by
// component node are returned with their nodes. A web member's node may
// refer to another of the member's nodes, so its keys go in with the
// nodes; any other component's keys go in on another thread, which the
// caller waits for, while this one goes on. Where the model has no rigid
// connections every named node after the first is a new one numbered on
// from the last, so that those nodes take their ids and go into the model
// on another thread too.
//
// A line of memory another core last wrote costs this one some hundreds of
// nanoseconds to read, more than the numbering of a node: the tasks copy
// what the numbering reads into short lists of their own, and the numbering
// reads those instead of the nodes they made.
BeamGenerationNodeIds BeamGenerationNodes(CVNF_Model& model, const CString& entryName, const CVND_Component& component,
                                          tbb::task_group& keying) {
    const auto& nodes = component.m_vecCompNode;
    auto made = std::make_shared<std::vector<BeamGenerationNodeMade>>(nodes.size());
    std::vector<CVNF_Node*> femNodes(nodes.size(), nullptr);
    std::vector<unsigned> numbers(nodes.size(), 0);
    std::atomic<bool> someUnnamed{false};
    FemModelStorage* storage = model.kept_storage();
    std::vector<std::unique_ptr<CVNF_Node>> kept;
    if (storage) kept = storage->TakeNodes(nodes.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, nodes.size(), kBeamNodesPerTask),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          for (std::size_t k = part.begin(); k != part.end(); ++k) {
                              const CVND_CompNode* node = nodes[k].get();
                              if (!node) continue;
                              BeamGenerationNodeMade& slot = (*made)[k];
                              auto& femNode = slot.node =
                                  FemModelStorage::Renewed(k < kept.size() ? std::move(kept[k]) : nullptr);
                              femNode->m_vecCompNodeData.push_back(fem_generation::CompNodeRecord(entryName, *node));
                              femNode->m_vecElementID.reserve(kBeamElementsAtNode);
                              femNode->m_vecSectionID.reserve(kBeamElementsAtNode);
                              slot.key = CVNF_Model::ComponentObjectKey(entryName, node->GetID());
                              // A node of a component without a name takes id 0.
                              if (node->GetComponentName().IsEmpty())
                                  someUnnamed.store(true, std::memory_order_relaxed);
                              femNodes[k] = femNode.get();
                              numbers[k] = node->GetID();
                          }
                      });
    const bool referencing = dynamic_cast<const CVND_BellyBar*>(&component) != nullptr;
    const bool allNamed = !someUnnamed.load(std::memory_order_relaxed);
    CVNF_Model::NameMap& keys = model.getMapCompNodeFemID();
    BeamGenerationNodeIds ids;
    ids.Reserve(nodes.size());
    auto femIds = std::make_shared<std::vector<unsigned>>(nodes.size(), 0);
    // The positions of the nodes numbered on, and the id of the first and
    // the next (0 until the nodes are numbered on).
    auto numberedOn = std::make_shared<std::vector<std::size_t>>();
    unsigned firstNumberedOn = 0;
    unsigned next = 0;
    bool first = true;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        if (!femNodes[k]) continue;
        BeamGenerationNodeId femNode;
        if (next != 0) {
            femNode = {next++, femNodes[k]};
            numberedOn->push_back(k);
        } else {
            femNode = BeamGenerationNode(model, component, *nodes[k], (*made)[k]);
        }
        ids.Add(numbers[k], femNode);
        if (referencing)
            keys.insert_or_assign(std::move((*made)[k].key), femNode.id);
        else
            (*femIds)[k] = femNode.id;
        if (first && !referencing && allNamed && BeamGenerationNoRigidGroups(model))
            firstNumberedOn = next = model.GetMaxNodeID() + 1;
        first = false;
    }
    ids.Sort();
    if (!referencing) {
        keying.run([&keys, &nodes, made, femIds] {
            keys.reserve(keys.size() + nodes.size());
            for (std::size_t k = 0; k < nodes.size(); ++k)
                if (nodes[k]) keys.insert_or_assign(std::move((*made)[k].key), (*femIds)[k]);
        });
    }
    if (!numberedOn->empty()) {
        keying.run([&model, made, numberedOn, firstNumberedOn] {
            unsigned id = firstNumberedOn;
            for (const std::size_t k : *numberedOn) {
                std::unique_ptr<CVNF_Node>& node = (*made)[k].node;
                node->SetFemID(id);
                model.AddNode(id++, std::move(node));
            }
        });
    }
    return ids;
}

// The rigid arms that merged the element's two ends into one node, sorted
// and each once.
std::vector<CString> BeamGenerationMergingArms(const CVNF_Model& model, const CString& entryName,
                                               const CVND_Component& component, const CVND_CompElement& source,
                                               const CVNF_Element& element) {
    std::vector<CString> names;
    std::vector<CString> found;
    model.GetRigidArmInfo(entryName, source.m_LeftNode, element.GetNodeID(1), &found);
    names.insert(names.end(), found.begin(), found.end());
    if (dynamic_cast<const CVND_BellyBar*>(&component)) {
        const CVND_CompNode* ends[] = {component.GetCompNode(source.m_LeftNode), component.GetCompNode(source.m_RightNode)};
        for (int end = 0; end < 2; ++end) {
            if (!ends[end]) continue;
            model.GetRigidArmInfo(ends[end]->m_strRefComponent, ends[end]->m_nRefCompNode,
                                  element.GetNodeID(end == 0 ? 1 : 0), &found);
            names.insert(names.end(), found.begin(), found.end());
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void BeamGenerationReportSameEnds(const CVNF_Model& model, const CString& entryName, const CVND_Component& component,
                                  const CVND_CompElement& source, const CVNF_Element& element) {
    CString text = "构件[" + entryName;
    if (component.GetComponentType() == COMPONENT_BELLY_BAR) {
        text += "]杆号[" + source.m_strCableNumber;
    } else {
        CString number;
        number.Format("%u", source.GetID());
        text += "]单元[" + number;
    }
    CString id;
    id.Format("%u", element.GetFemID());
    text += "]对应的有限单元[" + id + "]左右节点同号";
    const std::vector<CString> arms = BeamGenerationMergingArms(model, entryName, component, source, element);
    if (!arms.empty()) {
        text += ", 请在建模窗口中检查刚臂数据[";
        for (std::size_t index = 0; index < arms.size(); ++index) text += (index ? ", " : "") + arms[index];
        text += "]";
    }
    vn_print_info(hostlink::kMessageDataError, "%s", text.GetString());
}

// An element made on every thread with what its adding needs: its key
// under the entry and, by end (1 the start), the node it joins and the
// section it takes there. An end whose node or section number is not among
// the component's own is looked up among the model's keys once they are
// all in.
struct BeamGenerationElementMade {
    std::unique_ptr<CVNF_Element> element;
    CString key;
    CVNF_Node* nodes[2] = {nullptr, nullptr};
    unsigned sections[2] = {0, 0};
    bool unresolvedNodes[2] = {false, false};
    bool unresolvedSections[2] = {false, false};

    bool Unresolved() const {
        return unresolvedNodes[0] || unresolvedNodes[1] || unresolvedSections[0] || unresolvedSections[1];
    }
};

// The numbers an element's ends name, by end (1 the start).
struct BeamGenerationEndNumbers {
    unsigned sections[2];
    unsigned nodes[2];
    explicit BeamGenerationEndNumbers(const CVND_CompElement& source)
        : sections{source.m_RightSection, source.m_LeftSection}, nodes{source.m_RightNode, source.m_LeftNode} {}
};

// The element of the component element with all that needs no section
// or node; null for the types the beam generator does not make. It reads
// only the component.
void BeamGenerationMakeElement(BeamGenerationElementMade& made, const CVNM_Component& entry,
                               const CVND_Component& component, const CString& name, const CVND_CompElement& source,
                               std::unique_ptr<CVNF_Element> kept) {
    made.element = BeamGenerationElement(component, source, std::move(kept));
    if (!made.element) return;
    fem_generation::FillElementSource(*made.element, name, source);
    made.element->set_check_type(source.check_type());
    made.element->set_component_id(entry.id());
    made.key = CVNF_Model::ComponentObjectKey(name, source.GetID());
}

// The section and node ids of FillElementLinks from the component's own
// (as the model's keys would give them) where it has them; it writes only
// its own element.
void BeamGenerationElementEnds(BeamGenerationElementMade& made, const CString& name, const CVND_CompElement& source,
                               const BeamGenerationSectionIds& sectionIds, const BeamGenerationNodeIds& nodeIds) {
    // The model answers 0 for every number under an empty name.
    if (name.IsEmpty()) return;
    CVNF_Element& element = *made.element;
    const BeamGenerationEndNumbers numbers(source);
    for (const int start : {1, 0}) {
        const unsigned* section = sectionIds.Find(numbers.sections[start]);
        made.unresolvedSections[start] = !section;
        made.sections[start] = section ? *section : 0;
        element.SetSectionID(start, made.sections[start]);
        const BeamGenerationNodeId* node = nodeIds.Find(numbers.nodes[start]);
        made.unresolvedNodes[start] = !node;
        element.SetNodeID(start, node ? node->id : 0);
        if (node) made.nodes[start] = node->node;
    }
}

// The ends left to the model's keys, once every key is in.
void BeamGenerationResolveEnds(BeamGenerationElementMade& made, const CVNF_Model& model, const CString& name,
                               const CVND_CompElement& source) {
    const BeamGenerationEndNumbers numbers(source);
    for (const int start : {1, 0}) {
        if (made.unresolvedSections[start]) {
            made.sections[start] = model.GetFemSectionID(name, numbers.sections[start]);
            made.element->SetSectionID(start, made.sections[start]);
        }
        if (made.unresolvedNodes[start]) {
            const unsigned id = model.GetFemNodeID(name, numbers.nodes[start]);
            made.element->SetNodeID(start, id);
            made.nodes[start] = id != 0 ? model.GetFemNode(id) : nullptr;
        }
    }
}

// Where an element stands before it is numbered.
enum class BeamGenerationElementState : unsigned char {
    kNone,         // no element: its type is not a beam generator's
    kWithEnds,     // both ends on nodes: numbered and added
    kWithoutEnds,  // an end without a node: left out, reported
    kUnresolved,   // an end waits for the model's keys
};

BeamGenerationElementState StateOfEnds(const CVNF_Element& element) {
    return fem_generation::ElementHasEnds(element) ? BeamGenerationElementState::kWithEnds
                                                   : BeamGenerationElementState::kWithoutEnds;
}

// The keys of a component's elements, put in on another thread as soon as
// the elements are made, in element order and without their ids, which
// they are given once the elements are numbered. The model then holds what
// putting each numbered element's key in after the numbering gives: a key
// repeated takes the id of the last numbered element under it, and a key
// that only elements left out brought is taken out again, while one the
// model had before keeps its id.
class BeamGenerationElementKeys {
public:
    // Reads only the made elements' keys, which it takes.
    void Insert(CVNF_Model::NameMap& keys, std::vector<BeamGenerationElementMade>& made) {
        keys.reserve(keys.size() + made.size());
        m_entries.assign(made.size(), Entry{});
        for (std::size_t k = 0; k < made.size(); ++k) {
            if (made[k].key.IsEmpty()) continue;
            auto [entry, added] = keys.try_emplace(std::move(made[k].key), 0u);
            m_entries[k] = {&*entry, added};
        }
    }
    // An element's id is 0 where it is left out; no id given is 0.
    void Assign(CVNF_Model::NameMap& keys, const std::vector<unsigned>& ids) {
        for (std::size_t k = 0; k < m_entries.size(); ++k)
            if (m_entries[k].entry && ids[k] != 0) m_entries[k].entry->second = ids[k];
        for (const Entry& entry : m_entries)
            if (entry.added && entry.entry->second == 0) keys.erase(keys.find(entry.entry->first));
    }

private:
    struct Entry {
        // Stays where it is when the map grows.
        std::pair<const CString, unsigned>* entry = nullptr;
        // Whether this element's key was not in the model before.
        bool added = false;
    };
    std::vector<Entry> m_entries;
};

// Forgets the meshes made ahead for a component's sections when its
// properties are done or stopped.
struct BeamCompsPrefetchedMeshes {
    BeamCompsPrefetchedMeshes() = default;
    BeamCompsPrefetchedMeshes(const BeamCompsPrefetchedMeshes&) = delete;
    BeamCompsPrefetchedMeshes& operator=(const BeamCompsPrefetchedMeshes&) = delete;
    ~BeamCompsPrefetchedMeshes() { CVND_SubSection_Coord::ForgetPrefetchedMeshes(); }
};

}  // namespace

void CVND_SynModel::Func_GetVNF_Model_BeamComps(CVNF_Model& model, const std::vector<CVNM_Component*>& entries,
                                                const VnModelPreprocessingOptions& options) {
    for (const CVNM_Component* entry : entries) {
        const CVND_Component* component = entry ? entry->GetComponent() : nullptr;
        if (!component) continue;
        if (const auto* curve = dynamic_cast<const CVND_CurveComponent*>(component); curve && curve->m_General.m_nExclude)
            continue;
        const CString name = entry->GetName();
        std::vector<std::pair<unsigned, CVND_SectionInst*>> sections;
        if (options.m_bStirrupRegionMesh) {
            sections = fem_generation::SectionInstances(*component);
            // The outlines are meshed, and their engines solved, on every
            // thread; the properties follow in order on this one. A stretch
            // of sections at a time, so that no more meshes and engines are
            // held than the threads keep busy, the next stretch's meshed on
            // the other threads while this one calculates the properties of
            // the last.
            const std::size_t stretch =
                kBeamSectionsAheadPerThread * static_cast<std::size_t>(tbb::this_task_arena::max_concurrency());
            const auto stretchFrom = [&sections, stretch](std::size_t first) {
                std::vector<CVND_SectionInst*> instances;
                for (std::size_t k = first; k < std::min(sections.size(), first + stretch); ++k)
                    instances.push_back(sections[k].second);
                return instances;
            };
            std::vector<CVND_SectionInst*> instances = stretchFrom(0);
            CVND_SubSection_Coord::PrefetchBatchPointer batch =
                CVND_SubSection_Coord::ChooseMeshes(instances, options, nullptr);
            CVND_SubSection_Coord::MakeMeshes(*batch);
            for (std::size_t first = 0; first < sections.size(); first += stretch) {
                CVND_SubSection_Coord::HandOverMeshes(*batch);
                const BeamCompsPrefetchedMeshes forget;
                std::vector<CVND_SectionInst*> next = stretchFrom(first + stretch);
                CVND_SubSection_Coord::PrefetchBatchPointer nextBatch =
                    CVND_SubSection_Coord::ChooseMeshes(next, options, batch.get());
                tbb::task_group meshing;
                meshing.run([&nextBatch] { CVND_SubSection_Coord::MakeMeshes(*nextBatch); });
                bool stopped = false;
                for (CVND_SectionInst* section : instances) {
                    section->CalcProperties(options);
                    stopped = vn_global_parameters::need_stop_calculate();
                    if (stopped) break;
                }
                meshing.wait();
                if (stopped) return;
                instances = std::move(next);
                batch = std::move(nextBatch);
            }
        }
        // Sections and nodes go into maps of their own. This thread, which
        // prints what the nodes report, adds the nodes while the others find
        // the section instances, add their sections and make the elements;
        // the nodes' keys then go in on other threads while the elements'
        // ends are filled, which find their sections and nodes by the
        // component's own ids instead of the keys. Nothing else adds
        // sections, so the instances take the ids from the next one on, in
        // number order.
        const unsigned firstSectionId = model.GetMaxSectionID() + 1;
        BeamGenerationSectionIds sectionIds;
        tbb::task_group sectioning;
        tbb::task_group preparing;
        preparing.run([&] {
            if (!options.m_bStirrupRegionMesh) sections = fem_generation::SectionInstances(*component);
            for (std::size_t k = 0; k < sections.size(); ++k)
                sectionIds.Add(sections[k].first, firstSectionId + static_cast<unsigned>(k));
            sectionIds.Sort();
            sectioning.run([&] { fem_generation::AddSections(model, *entry, sections); });
        });
        // The elements are made and filled on every thread, then numbered
        // and added in element order, as one thread makes them.
        const auto& sources = component->m_vecCompElement;
        std::vector<BeamGenerationElementMade> made(sources.size());
        // The elements' keys go in on another thread once the elements are
        // made, while this one makes the nodes.
        BeamGenerationElementKeys elementKeys;
        tbb::task_group elementKeying;
        const auto eachElement = [&](const auto& fill) {
            tbb::parallel_for(tbb::blocked_range<std::size_t>(0, sources.size(), kBeamElementsPerTask),
                              [&](const tbb::blocked_range<std::size_t>& part) {
                                  for (std::size_t k = part.begin(); k != part.end(); ++k)
                                      if (sources[k]) fill(k, made[k], *sources[k]);
                              });
        };
        preparing.run([&] {
            std::vector<std::unique_ptr<CVNF_Element>> kept;
            if (FemModelStorage* storage = model.kept_storage()) kept = storage->TakeElements(sources.size());
            eachElement([&](std::size_t k, BeamGenerationElementMade& element, const CVND_CompElement& source) {
                BeamGenerationMakeElement(element, *entry, *component, name, source,
                                          k < kept.size() ? std::move(kept[k]) : nullptr);
            });
            elementKeying.run([&] { elementKeys.Insert(model.getMapCompElementFemID(), made); });
        });
        tbb::task_group keying;
        const BeamGenerationNodeIds nodeIds = BeamGenerationNodes(model, name, *component, keying);
        preparing.wait();
        // What the numbering and the adding read of each element, written
        // by the tasks that fill its ends (see BeamGenerationNodes).
        std::vector<BeamGenerationElementState> states(sources.size(), BeamGenerationElementState::kNone);
        eachElement([&](std::size_t k, BeamGenerationElementMade& element, const CVND_CompElement& source) {
            if (!element.element) return;
            BeamGenerationElementEnds(element, name, source, sectionIds, nodeIds);
            states[k] = element.Unresolved() ? BeamGenerationElementState::kUnresolved : StateOfEnds(*element.element);
        });
        // An element takes the id after the elements kept before it. Its
        // places in its end nodes' lists go in on another thread while this
        // one adds the elements and prints their messages in element order,
        // then gives the keys put in meanwhile their ids. An end that names
        // no section or node of the component waits for the model's keys
        // and nodes.
        std::vector<unsigned> givenIds(sources.size(), 0);
        std::vector<unsigned> keptIds(sources.size(), 0);
        unsigned next = model.GetMaxElementID() + 1;
        bool keysIn = false;
        for (std::size_t k = 0; k < sources.size(); ++k) {
            if (states[k] == BeamGenerationElementState::kNone) continue;
            if (states[k] == BeamGenerationElementState::kUnresolved) {
                if (!keysIn) {
                    sectioning.wait();
                    keying.wait();
                    keysIn = true;
                }
                BeamGenerationResolveEnds(made[k], model, name, *sources[k]);
                states[k] = StateOfEnds(*made[k].element);
            }
            givenIds[k] = next;
            if (states[k] == BeamGenerationElementState::kWithEnds) keptIds[k] = next++;
        }
        // The tasks give the elements their ids and their model and hand
        // them over in a list of their own, with whether the element's two
        // ends are one node.
        std::vector<std::unique_ptr<CVNF_Element>> ready(sources.size());
        std::vector<char> sameEnds(sources.size(), 0);
        eachElement([&](std::size_t k, BeamGenerationElementMade& element, const CVND_CompElement& source) {
            if (states[k] == BeamGenerationElementState::kNone) return;
            CVNF_Element& fem = *element.element;
            fem.SetFemID(givenIds[k]);
            fem.SetFModel(&model);
            sameEnds[k] = fem.GetNodeID(1) != 0 && fem.GetNodeID(1) == fem.GetNodeID(0) &&
                          source.m_nElementType != CVNF_Element::kSpringKind;
            ready[k] = std::move(element.element);
        });
        tbb::task_group storing;
        storing.run([&] {
            for (std::size_t k = 0; k < sources.size(); ++k) {
                if (keptIds[k] == 0) continue;
                for (const int start : {1, 0}) {
                    if (CVNF_Node* node = made[k].nodes[start]) {
                        node->m_vecElementID.push_back(keptIds[k]);
                        node->m_vecSectionID.push_back(made[k].sections[start]);
                    }
                }
            }
        });
        for (std::size_t k = 0; k < sources.size(); ++k) {
            if (states[k] == BeamGenerationElementState::kNone) continue;
            if (sameEnds[k]) BeamGenerationReportSameEnds(model, name, *component, *sources[k], *ready[k]);
            if (keptIds[k] != 0)
                model.AddElementPointingHere(keptIds[k], std::move(ready[k]));
            else
                fem_generation::CheckElementEnds(name, *ready[k]);  // reports the end without a node
        }
        elementKeying.wait();
        elementKeys.Assign(model.getMapCompElementFemID(), keptIds);
        storing.wait();
        keying.wait();
        sectioning.wait();
        if (vn_global_parameters::need_stop_calculate()) return;
    }
}
