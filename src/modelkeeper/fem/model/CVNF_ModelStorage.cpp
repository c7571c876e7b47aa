// A finite-element model keeps the records and map entries of the model it
// replaces, so that its generation reuses them instead of freeing the old
// and making new ones.
#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/fem/model/CVNF_Section.h"
#include "modelkeeper/fem/model/FemModelStorage.h"

namespace {

// The entries of the map whose records are of exactly that type go to the
// list, their records to their own list, in id order; the map keeps the
// entries of records of other kinds.
template <class Record, class Kept>
void TakeRecords(std::map<unsigned, std::unique_ptr<Record>>& map, Kept& kept) {
    if (kept.taken) return;
    kept.taken = true;
    kept.records.reserve(map.size());
    kept.entries.reserve(map.size());
    for (auto entry = map.begin(); entry != map.end();) {
        const auto next = std::next(entry);
        if (entry->second && typeid(*entry->second) == typeid(Record)) {
            auto handle = map.extract(entry);
            kept.records.push_back(std::move(handle.mapped()));
            kept.entries.push_back(std::move(handle));
        }
        entry = next;
    }
}

// Up to count of the records, the first first.
template <class Record>
std::vector<std::unique_ptr<Record>> TakeFirst(std::vector<std::unique_ptr<Record>>& records, std::size_t& next,
                                               std::size_t count) {
    const std::size_t taken = std::min(count, records.size() - next);
    std::vector<std::unique_ptr<Record>> out(std::make_move_iterator(records.begin() + next),
                                             std::make_move_iterator(records.begin() + next + taken));
    next += taken;
    return out;
}

}  // namespace

struct FemModelStorage::Keys {
    CVNF_Model::NameMap nodes;
    CVNF_Model::NameMap elements;
    CVNF_Model::NameMap sections;
};

FemModelStorage::FemModelStorage(std::unique_ptr<CVNF_Model> earlier) : m_pEarlier(std::move(earlier)) {
    if (!m_pEarlier) return;
    auto keys = std::make_unique<Keys>();
    keys->nodes.swap(m_pEarlier->m_mapCompNodeFemID);
    keys->elements.swap(m_pEarlier->m_mapCompElementFemID);
    keys->sections.swap(m_pEarlier->m_mapCompSectionFemID);
    std::vector<std::unique_ptr<Keys>> released;
    released.push_back(std::move(keys));
    m_keysRelease.Release(std::move(released), 1);
}

FemModelStorage::~FemModelStorage() = default;

void CVNF_Model::KeepStorageOf(std::unique_ptr<CVNF_Model> earlier) {
    if (!earlier) return;
    // Its caches would point at the records taken.
    earlier->m_vecNodeCache.clear();
    earlier->m_vecElementCache.clear();
    earlier->m_vecSectionCache.clear();
    m_pKept = std::make_unique<FemModelStorage>(std::move(earlier));
}

std::unique_ptr<FemModelStorage> CVNF_Model::TakeKeptStorage() { return std::move(m_pKept); }

FemModelStorage::Kept<CVNF_Node>& FemModelStorage::Nodes() {
    TakeRecords(m_pEarlier->m_mapNode, m_nodes);
    return m_nodes;
}

FemModelStorage::Kept<CVNF_Element>& FemModelStorage::Elements() {
    TakeRecords(m_pEarlier->m_mapElement, m_elements);
    return m_elements;
}

FemModelStorage::Kept<CVNF_Section>& FemModelStorage::Sections() {
    TakeRecords(m_pEarlier->m_mapSection, m_sections);
    return m_sections;
}

std::vector<std::unique_ptr<CVNF_Node>> FemModelStorage::TakeNodes(std::size_t count) {
    Kept<CVNF_Node>& kept = Nodes();
    return TakeFirst(kept.records, kept.next, count);
}

std::vector<std::unique_ptr<CVNF_Element>> FemModelStorage::TakeElements(std::size_t count) {
    Kept<CVNF_Element>& kept = Elements();
    return TakeFirst(kept.records, kept.next, count);
}

std::vector<std::unique_ptr<CVNF_Section>> FemModelStorage::TakeSections(std::size_t count) {
    Kept<CVNF_Section>& kept = Sections();
    return TakeFirst(kept.records, kept.next, count);
}

FemModelStorage::Entries<CVNF_Node>& FemModelStorage::NodeEntries() { return Nodes().entries; }
FemModelStorage::Entries<CVNF_Element>& FemModelStorage::ElementEntries() { return Elements().entries; }
FemModelStorage::Entries<CVNF_Section>& FemModelStorage::SectionEntries() { return Sections().entries; }

std::unique_ptr<CVNF_Node> FemModelStorage::Renewed(std::unique_ptr<CVNF_Node> kept) {
    if (!kept) return std::make_unique<CVNF_Node>();
    // Every member as a new node has it; the lists keep their memory.
    *kept = CVNF_Node();
    return kept;
}

std::unique_ptr<CVNF_Section> FemModelStorage::Renewed(std::unique_ptr<CVNF_Section> kept) {
    if (!kept) return std::make_unique<CVNF_Section>();
    *kept = CVNF_Section();
    return kept;
}

std::unique_ptr<CVNF_Element> FemModelStorage::Renewed(std::unique_ptr<CVNF_Element> kept) {
    static_assert(std::is_nothrow_default_constructible_v<CVNF_Element>);
    if (!kept) return std::make_unique<CVNF_Element>();
    // Only plain elements are kept: made anew in the same place, the
    // element is a new one in every member.
    CVNF_Element* element = kept.get();
    std::destroy_at(element);
    std::construct_at(element);
    return kept;
}
