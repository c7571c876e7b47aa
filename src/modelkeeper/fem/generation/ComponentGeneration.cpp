#include "modelkeeper/fem/generation/ComponentGeneration.h"

#include <utility>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_CompNodeData.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/fem/model/CVNF_Section.h"
#include "modelkeeper/fem/model/FemModelStorage.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/common/MapStretches.h"
#include "platform/hostlink/HostLink.h"

namespace {

// Sections per task of the section making: an allocation and two keys each.
constexpr std::size_t kSectionsPerTask = 64;
// Instances per part of the walk over a component's instances, at least:
// a step each, mostly to memory not in the cache.
constexpr std::size_t kInstancesPerPart = 128;

}  // namespace

namespace fem_generation {

std::vector<std::pair<unsigned, CVND_SectionInst*>> SectionInstances(const CVND_Component& component) {
    using Found = std::vector<std::pair<unsigned, CVND_SectionInst*>>;
    const auto& instances = component.m_mapCompSection;
    // The stretches are walked side by side and joined in number order.
    const auto bounds = MapStretches(instances, kInstancesPerPart);
    if (bounds.empty()) return {};
    std::vector<Found> found(bounds.size() - 1);
    tbb::parallel_for(std::size_t{0}, found.size(), [&](std::size_t part) {
        for (auto entry = bounds[part]; entry != bounds[part + 1]; ++entry)
            if (entry->second) found[part].emplace_back(entry->first, entry->second.get());
    });
    Found sections;
    sections.reserve(instances.size());
    for (const Found& range : found) sections.insert(sections.end(), range.begin(), range.end());
    return sections;
}

void AddSections(CVNF_Model& model, const CVNM_Component& entry,
                 const std::vector<std::pair<unsigned, CVND_SectionInst*>>& sections) {
    const CString entryName = entry.GetName();
    const CString designName = entry.GetComponent() ? entry.GetComponent()->GetName() : entryName;
    const bool entryKeyToo = designName != entryName;
    // Each section takes the next id, so the keys need only the numbers:
    // they go in on another thread from the start, while the sections are
    // made on every thread and added in number order on this one.
    const unsigned firstId = model.GetMaxSectionID() + 1;
    tbb::task_group keying;
    keying.run([&] {
        CVNF_Model::NameMap& keys = model.getMapCompSectionFemID();
        keys.reserve(keys.size() + sections.size() * (entryKeyToo ? 2 : 1));
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const unsigned id = firstId + static_cast<unsigned>(k);
            const unsigned number = sections[k].first;
            keys.insert_or_assign(CVNF_Model::ComponentObjectKey(designName, number), id);
            if (entryKeyToo) keys.insert_or_assign(CVNF_Model::ComponentObjectKey(entryName, number), id);
        }
    });
    std::vector<std::unique_ptr<CVNF_Section>> made(sections.size());
    std::vector<std::unique_ptr<CVNF_Section>> kept;
    if (FemModelStorage* storage = model.kept_storage()) kept = storage->TakeSections(sections.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, sections.size(), kSectionsPerTask),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          for (std::size_t k = part.begin(); k != part.end(); ++k) {
                              auto section =
                                  FemModelStorage::Renewed(k < kept.size() ? std::move(kept[k]) : nullptr);
                              section->m_nSectionID = firstId + static_cast<unsigned>(k);
                              section->m_strComponentName = entryName;
                              section->m_nSectionInstID = sections[k].first;
                              section->m_nComponentID = entry.id();
                              made[k] = std::move(section);
                          }
                      });
    for (std::size_t k = 0; k < made.size(); ++k)
        model.AddSection(firstId + static_cast<unsigned>(k), std::move(made[k]));
    keying.wait();
}

CVNF_CompNodeData CompNodeRecord(const CString& componentName, const CVND_CompNode& node) {
    CVNF_CompNodeData record;
    record.m_strComponentName = componentName;
    record.m_nCompNodeID = node.GetID();
    record.m_xStart = node.m_xStart;
    record.m_strFeatureName = node.m_data.m_sFeatureName;
    record.m_strConsStageName = node.m_data.m_sConsStageName;
    record.m_strJoint = node.m_data.m_strJointFlag;
    record.m_strBorder = node.m_data.m_strBorderFlag;
    record.m_Point = node.GetPoint();
    record.m_bLocCoordSys = node.m_data.m_bLocCoordSys;
    record.m_LocOrigin = node.m_data.m_ptLocOrigin;
    record.m_LocX = node.m_data.m_vLocAxisX;
    record.m_LocY = node.m_data.m_vLocAxisY;
    return record;
}

CVNF_Node* AddNodeRecord(CVNF_Model& model, unsigned id, CVNF_CompNodeData record) {
    const auto& nodes = model.getMapNode();
    if (auto found = nodes.find(id); found != nodes.end() && found->second) {
        found->second->m_vecCompNodeData.push_back(std::move(record));
        return found->second.get();
    }
    auto node = std::make_unique<CVNF_Node>();
    node->SetFemID(id);
    node->m_vecCompNodeData.push_back(std::move(record));
    return model.AddNode(id, std::move(node));
}

CVNF_Node* AddMadeNode(CVNF_Model& model, unsigned id, std::unique_ptr<CVNF_Node> made) {
    const auto& nodes = model.getMapNode();
    if (auto found = nodes.find(id); found != nodes.end() && found->second) {
        for (CVNF_CompNodeData& record : made->m_vecCompNodeData)
            found->second->m_vecCompNodeData.push_back(std::move(record));
        return found->second.get();
    }
    made->SetFemID(id);
    return model.AddNode(id, std::move(made));
}

void FillElement(CVNF_Element& element, const CVNF_Model& model, const CString& entryName,
                 const CVND_CompElement& compElement) {
    element.SetFemID(model.GetMaxElementID() + 1);
    FillElementLinks(element, model, entryName, compElement);
}

void FillElementLinks(CVNF_Element& element, const CVNF_Model& model, const CString& entryName,
                      const CVND_CompElement& compElement) {
    FillElementSource(element, entryName, compElement);
    element.SetSectionID(1, model.GetFemSectionID(entryName, compElement.m_LeftSection));
    element.SetSectionID(0, model.GetFemSectionID(entryName, compElement.m_RightSection));
    element.SetNodeID(1, model.GetFemNodeID(entryName, compElement.m_LeftNode));
    element.SetNodeID(0, model.GetFemNodeID(entryName, compElement.m_RightNode));
}

void FillElementSource(CVNF_Element& element, const CString& entryName, const CVND_CompElement& compElement) {
    element.SetComponentName(entryName);
    element.SetCompElementID(compElement.GetID());
    element.SetKind(compElement.m_nElementType);
    element.SetPosition(1, compElement.m_dLeftPos);
    element.SetPosition(0, compElement.m_dRightPos);
    element.SetUserDefine(1);
}

CVNF_Element* AddElement(CVNF_Model& model, const CString& entryName, std::unique_ptr<CVNF_Element> element) {
    CString key = CVNF_Model::ComponentObjectKey(entryName, element->GetCompElementID());
    return AddElement(model, entryName, std::move(element), std::move(key));
}

CVNF_Element* AddElement(CVNF_Model& model, const CString& entryName, std::unique_ptr<CVNF_Element> element,
                         CString key) {
    CVNF_Element* stored = AddElementUnkeyed(model, entryName, std::move(element));
    if (stored) model.getMapCompElementFemID().insert_or_assign(std::move(key), stored->GetFemID());
    return stored;
}

bool ElementHasEnds(const CVNF_Element& element) { return element.GetNodeID(1) != 0 && element.GetNodeID(0) != 0; }

bool CheckElementEnds(const CString& entryName, const CVNF_Element& element) {
    if (ElementHasEnds(element)) return true;
    vn_print_info(hostlink::kMessageDataError, "构件[%s]单元[%u]的端点没有生成有限元节点, 不生成该单元",
                  entryName.GetString(), element.GetCompElementID());
    return false;
}

CVNF_Element* AddElementUnkeyed(CVNF_Model& model, const CString& entryName, std::unique_ptr<CVNF_Element> element) {
    const unsigned id = element->GetFemID();
    if (!CheckElementEnds(entryName, *element)) return nullptr;
    for (const int start : {1, 0}) {
        if (CVNF_Node* node = model.GetFemNode(element->GetNodeID(start))) {
            node->m_vecElementID.push_back(id);
            node->m_vecSectionID.push_back(element->GetSectionID(start));
        }
    }
    return model.AddElement(id, std::move(element));
}

}  // namespace fem_generation
