#include "modelkeeper/fem/CVNF_Model.h"

#include <algorithm>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/fem/CVNF_Node.h"
#include "modelkeeper/fem/CVNF_PlasticHingeElement.h"
#include "modelkeeper/fem/CVNF_Restrain.h"
#include "modelkeeper/fem/CVNF_Section.h"
#include "modelkeeper/fem/CVNF_SpringElement.h"
#include "modelkeeper/fem/CVNF_Support.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

CVNF_Model::CVNF_Model() = default;
CVNF_Model::~CVNF_Model() = default;

CVNF_Node* CVNF_Model::AddFemNode(std::unique_ptr<CVNF_Node> node) {
    if (!node) {
        return nullptr;
    }
    CVNF_Node* added = node.get();
    m_mapNode[node->GetFemID()] = std::move(node);
    return added;
}

CVNF_Element* CVNF_Model::AddFemElement(std::unique_ptr<CVNF_Element> element) {
    if (!element) {
        return nullptr;
    }
    CVNF_Element* added = element.get();
    added->SetFModel(this);
    m_mapElement[element->GetFemID()] = std::move(element);
    return added;
}

CVNF_Element* CVNF_Model::GetFemElement(unsigned id) const {
    const auto found = m_mapElement.find(id);
    return found != m_mapElement.end() ? found->second.get() : nullptr;
}

CVNF_Node* CVNF_Model::GetFemNode(int id) const {
    const auto found = m_mapNode.find(id);
    return found != m_mapNode.end() ? found->second.get() : nullptr;
}

int CVNF_Model::GetHingeFemID(const CString& hingeName) const {
    for (const auto& [id, element] : m_mapElement) {
        const auto* hinge = dynamic_cast<const CVNF_PlasticHingeElement*>(element.get());
        if (hinge && hinge->GetPlasticHinge() && hinge->GetHingeName() == hingeName) return static_cast<int>(id);
    }
    return 0;
}

void CVNF_Model::GetMapElement(std::map<unsigned, CVNF_Element*>& out) const {
    for (const auto& [id, element] : m_mapElement) {
        out[id] = element.get();
    }
}

void CVNF_Model::GetComponentElements(const CString& componentName, std::vector<CVNF_Element*>& out) const {
    out.clear();
    for (const auto& [id, element] : m_mapElement) {
        if (element->GetComponentName() == componentName) out.push_back(element.get());
    }
}

void CVNF_Model::AddSection(unsigned id, std::unique_ptr<CVNF_Section> section) {
    if (!section) return;
    section->SetFModel(this);
    m_mapSection[id] = std::move(section);
}

CVNF_Section* CVNF_Model::GetFemSection(unsigned id) const {
    const auto found = m_mapSection.find(id);
    return found != m_mapSection.end() ? found->second.get() : nullptr;
}

CVND_SectionInst* CVNF_Model::GetFemSectionInst(unsigned id) const {
    const CVNF_Section* section = GetFemSection(id);
    return section ? section->GetSectionInst() : nullptr;
}

CVND_Component* CVNF_Model::FindDesignComponent(const CString& name, unsigned id) const {
    if (!m_pModel) return nullptr;
    const CVNM_Component* entry = m_pModel->m_ComponentTable.GetComponent(name, id);
    return entry ? entry->GetComponent() : nullptr;
}

std::unique_ptr<CVNF_Model> CVNF_Model::Clone() const {
    auto copy = std::make_unique<CVNF_Model>();
    copy->m_pModel = m_pModel;
    copy->m_Index = m_Index;
    copy->m_nPushOverType = m_nPushOverType;
    copy->CopyPartsFrom(*this);
    copy->m_mapStageNode = m_mapStageNode;
    copy->m_mapStageElement = m_mapStageElement;
    copy->m_mapInstalledSection = m_mapInstalledSection;
    copy->m_mapConsStageElementFemID = m_mapConsStageElementFemID;
    copy->m_mapConsStageRestrainID = m_mapConsStageRestrainID;
    for (const auto& [key, support] : m_mapSupport) copy->AddSupport(key, std::make_unique<CVNF_Support>(*support));
    for (const auto& [id, restrain] : m_mapRestrain) {
        auto restrainCopy = std::make_unique<CVNF_Restrain>();
        restrainCopy->Copy(*restrain);
        copy->AddRestrain(id, std::move(restrainCopy));
    }
    return copy;
}

void CVNF_Model::CopyPartsFrom(const CVNF_Model& other) {
    if (&other == this) return;
    m_mapCompNodeFemID = other.m_mapCompNodeFemID;
    m_mapCompEleFemID = other.m_mapCompEleFemID;
    m_mapElement.clear();
    m_mapSection.clear();
    m_mapNode.clear();
    for (const auto& [id, node] : other.m_mapNode) AddFemNode(std::make_unique<CVNF_Node>(*node));
    for (const auto& [id, section] : other.m_mapSection) AddSection(id, std::make_unique<CVNF_Section>(*section));
    for (const auto& [id, element] : other.m_mapElement) {
        const CVNF_Node* start = element->GetNode(true);
        const CVNF_Node* end = element->GetNode(false);
        AddFemElement(element->CloneOnto(start ? GetFemNode(start->GetFemID()) : nullptr,
                                         end ? GetFemNode(end->GetFemID()) : nullptr));
    }
}

void CVNF_Model::Clear() {
    m_mapElement.clear();
    m_mapSection.clear();
    m_mapNode.clear();
    m_mapSupport.clear();
    m_mapRestrain.clear();
    m_mapStageNode.clear();
    m_mapStageElement.clear();
    m_mapInstalledSection.clear();
    m_mapCompNodeFemID.clear();
    m_mapCompEleFemID.clear();
    m_mapCompSectionFemID.clear();
    m_mapConsStageElementFemID.clear();
    m_mapConsStageRestrainID.clear();
}

const std::vector<CString>* CVNF_Model::GetInstalledSections(unsigned elementId) const {
    const auto found = m_mapInstalledSection.find(elementId);
    return found == m_mapInstalledSection.end() ? nullptr : &found->second;
}

void CVNF_Model::AddSupport(unsigned key, std::unique_ptr<CVNF_Support> support) {
    if (support) m_mapSupport[key] = std::move(support);
}

void CVNF_Model::AddRestrain(unsigned id, std::unique_ptr<CVNF_Restrain> restrain) {
    if (restrain) m_mapRestrain[id] = std::move(restrain);
}

void CVNF_Model::GetConsStageNewAddedElement(std::vector<unsigned>& out, unsigned stage) const {
    const CVNF_Model* whole = WholeModelOfStage();
    if (m_Index.m_nStageType != FemModelIndex::kSingleStage && m_Index.m_nStageType != 4) {
        if (whole) whole->GetConsStageNewAddedElement(out, stage);
        return;
    }
    out.clear();
    const auto found = m_mapConsStageElementFemID.find(stage);
    if (found != m_mapConsStageElementFemID.end()) out = found->second;
}

void CVNF_Model::GetConsStageRestrain(std::vector<unsigned>& out, unsigned stage) const {
    out.clear();
    const auto found = m_mapConsStageRestrainID.find(stage);
    if (found != m_mapConsStageRestrainID.end()) out = found->second;
}

void CVNF_Model::GetLaunchSpringElement(std::map<unsigned, CVNF_SpringElement*>& out) const {
    out.clear();
    for (const auto& [id, element] : m_mapElement) {
        auto* spring = dynamic_cast<CVNF_SpringElement*>(element.get());
        if (spring && spring->launch_bearing()) out[id] = spring;
    }
}

void CVNF_Model::AddStageElement(unsigned id, std::vector<CString> installedSections) {
    m_mapStageElement[id] = id;
    m_mapInstalledSection[id] = std::move(installedSections);
}

bool CVNF_Model::IsSectionInstalled(unsigned elementId, const CString& subSectionName) const {
    if (m_mapStageElement.find(elementId) == m_mapStageElement.end()) return false;
    const auto installed = m_mapInstalledSection.find(elementId);
    if (installed == m_mapInstalledSection.end()) return false;
    return std::find(installed->second.begin(), installed->second.end(), subSectionName) != installed->second.end();
}

CString CVNF_Model::ComponentObjectKey(const CString& componentName, unsigned id) {
    CString key;
    key.Format("%s@%u", componentName.GetString(), id);
    return key;
}

namespace {

unsigned FindFemID(const std::map<CString, unsigned>& ids, const CString& componentName, unsigned id) {
    if (componentName.IsEmpty()) return 0;
    const auto found = ids.find(CVNF_Model::ComponentObjectKey(componentName, id));
    return found == ids.end() ? 0 : found->second;
}

}  // namespace

// A stage model holds no name maps of its own once it is built from the
// whole model: what it lacks, the whole model answers.
unsigned CVNF_Model::GetFemNodeID(const CString& componentName, unsigned nodeId) const {
    if (const unsigned id = FindFemID(m_mapCompNodeFemID, componentName, nodeId)) return id;
    const CVNF_Model* whole = WholeModelOfStage();
    return whole ? whole->GetFemNodeID(componentName, nodeId) : 0;
}

unsigned CVNF_Model::GetFemElementID(const CString& componentName, unsigned elementId) const {
    if (const unsigned id = FindFemID(m_mapCompEleFemID, componentName, elementId)) return id;
    const CVNF_Model* whole = WholeModelOfStage();
    return whole ? whole->GetFemElementID(componentName, elementId) : 0;
}

const CVNF_Model* CVNF_Model::WholeModelOfStage() const {
    const int kind = m_Index.m_nStageType;
    if (!m_pModel || !(kind == 1 || kind == 2 || kind == 3 || kind == 5)) return nullptr;
    const CVNF_Model* whole = m_pModel->GetFemModel(FemModelIndex(FemModelIndex::kSingleStage, 0, 0));
    return whole != this ? whole : nullptr;
}

unsigned CVNF_Model::GetFemNodeID_Support(const CString& key) const {
    const auto found = m_mapCompNodeFemID.find(key);
    return found == m_mapCompNodeFemID.end() ? 0 : found->second;
}

unsigned CVNF_Model::GetFemSectionID(const CString& componentName, unsigned id) const {
    if (const CVNF_Model* whole = WholeModelOfStage()) return whole->GetFemSectionID(componentName, id);
    return FindFemID(m_mapCompSectionFemID, componentName, id);
}
