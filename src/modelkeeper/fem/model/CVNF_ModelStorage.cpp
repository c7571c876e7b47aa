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

FemModelStorage::FemModelStorage(std::unique_ptr<CVNF_Model> earlier) : m_pEarlier(std::move(earlier)) {}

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

FemModelStorage::KeyEntries& FemModelStorage::TakeKeys(CVNF_Model::NameMap& map, Keys& kept) {
    if (!kept.taken) {
        kept.taken = true;
        kept.entries.reserve(map.size());
        while (!map.empty()) kept.entries.push_back(map.extract(map.begin()));
    }
    return kept.entries;
}

FemModelStorage::KeyEntries* FemModelStorage::NodeKeys(const CVNF_Model& model) {
    FemModelStorage* kept = model.m_pKept.get();
    return kept ? &TakeKeys(kept->m_pEarlier->m_mapCompNodeFemID, kept->m_nodeKeys) : nullptr;
}

FemModelStorage::KeyEntries* FemModelStorage::ElementKeys(const CVNF_Model& model) {
    FemModelStorage* kept = model.m_pKept.get();
    return kept ? &TakeKeys(kept->m_pEarlier->m_mapCompElementFemID, kept->m_elementKeys) : nullptr;
}

FemModelStorage::KeyEntries* FemModelStorage::SectionKeys(const CVNF_Model& model) {
    FemModelStorage* kept = model.m_pKept.get();
    return kept ? &TakeKeys(kept->m_pEarlier->m_mapCompSectionFemID, kept->m_sectionKeys) : nullptr;
}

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

void FemModelStorage::PutKey(CVNF_Model::NameMap& map, KeyEntries* kept, CString key, unsigned id) {
    if (!kept || kept->empty()) {
        map.insert_or_assign(std::move(key), id);
        return;
    }
    auto& entry = kept->back();
    entry.key() = std::move(key);
    entry.mapped() = id;
    auto placed = map.insert(std::move(entry));
    kept->pop_back();
    if (!placed.inserted) {
        placed.position->second = id;
        kept->push_back(std::move(placed.node));
    }
}
