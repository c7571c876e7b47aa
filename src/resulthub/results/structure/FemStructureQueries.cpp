#include "resulthub/results/structure/FemStructure.h"

namespace VnData {

namespace {

// The entry of a stage; stage 0 stands for the last stage present.
template <class Map>
auto StageEntry(const Map& stages, int stage) -> const typename Map::mapped_type* {
    if (stages.empty()) return nullptr;
    if (stage == 0) return &stages.rbegin()->second;
    const auto found = stages.find(stage);
    return found != stages.end() ? &found->second : nullptr;
}

template <class Map>
auto Entry(const Map& map, const typename Map::key_type& key) -> const typename Map::mapped_type* {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

}  // namespace

int FemStructure::FindSectionID(int element, int part) const {
    const std::vector<int>* sections = Entry(m_mapBeamSectID, element);
    if (sections == nullptr || part <= 0 || static_cast<std::size_t>(part) > sections->size()) return 0;
    return (*sections)[part - 1];
}

bool FemStructure::GetElementNode(unsigned element, unsigned& leftNode, unsigned& rightNode) const {
    const VnElement* found = Entry(m_mapElement, static_cast<int>(element));
    if (found == nullptr) return false;
    leftNode = static_cast<unsigned>(found->m_nLeftNode);
    rightNode = static_cast<unsigned>(found->m_nRightNode);
    return true;
}

bool FemStructure::GetElement(unsigned element, VnElement& out) const {
    const VnElement* found = Entry(m_mapElement, static_cast<int>(element));
    if (found == nullptr) return false;
    out = *found;
    return true;
}

bool FemStructure::GetCreepModule(unsigned stage, unsigned element, int part, bool left, double& e, double& g) const {
    const StructCreepModule* moduli = StageEntry(m_mapCreepModule, static_cast<int>(stage));
    if (moduli == nullptr) return false;
    const int section = part != 0 ? FindSectionID(static_cast<int>(element), part) : 0;
    return moduli->GetCreepModule(element, section, left, e, g);
}

int FemStructure::GetStrengthenStageID(unsigned element, bool left, const CString&) const {
    Vn::StrengthenSection found;
    for (const auto& [stage, sections] : m_mapStrengthen) {
        if (sections.Find(element, left, found)) return stage;
    }
    return -1;
}

Vn::STRENGTHEN_METHOD FemStructure::GetStrengthenType(unsigned element, bool left) const {
    Vn::StrengthenSection found;
    for (const auto& entry : m_mapStrengthen) {
        if (entry.second.Find(element, left, found)) return static_cast<Vn::STRENGTHEN_METHOD>(found.m_nMethod);
    }
    return Vn::STRENGTHEN_NONE;
}

bool FemStructure::FindConstrainElements(int constraint, std::vector<int>& elements) const {
    const std::vector<int>* found = Entry(m_mapConstrainElement, constraint);
    if (found == nullptr) return false;
    elements = *found;
    return true;
}

int FemStructure::FindConstrainID(bool masterSlave, int stage, const CString& name) const {
    const std::map<CString, int>* names = StageEntry(m_mapConstrainID[masterSlave ? 0 : 1], stage);
    const int* id = names ? Entry(*names, name) : nullptr;
    return id ? *id : -1;
}

const Vn::VnComponents* FemStructure::FindComps(int stage) const {
    if (const Vn::VnComponents* found = Entry(m_mapComps, stage)) return found;
    return stage == 0 ? StageEntry(m_mapComps, 0) : nullptr;
}

bool FemStructure::IsSimuEleValid(int stage, int element) const {
    const std::map<int, int>* valid = Entry(m_mapValidElement, stage);
    return valid != nullptr && valid->count(element) != 0;
}

const Vn::SimulateSupportDirection* FemStructure::GetSimulatedElement(int stage, int support, int component) const {
    const Vn::SimulateSupport* simulated = Entry(m_mapSimulateSupport, support);
    const Vn::SimulateSupportDirections* directions = simulated ? Entry(*simulated, component) : nullptr;
    if (directions == nullptr) return nullptr;
    for (const Vn::SimulateSupportDirection& direction : *directions) {
        if (IsSimuEleValid(stage, direction.m_nElement)) return &direction;
    }
    return nullptr;
}

int FemStructure::GetSimulatedElementID(int stage, int support, int component) const {
    const Vn::SimulateSupportDirection* found = GetSimulatedElement(stage, support, component);
    return found ? found->m_nElement : 0;
}

}  // namespace VnData
