#pragma once
// What an earlier finite-element model leaves for the generation of the
// next one to reuse: its nodes, plain beam elements and sections, each
// handed out as a new one is, and the entries of its node, element and
// section maps, which take new ids and records. A girder's recalculation
// otherwise frees tens of thousands of these, often on other threads than
// those that made them, and makes as many anew. Each list is taken from the
// earlier model when it is first asked for, on the task that asks: the
// generation asks for the nodes, the elements and the sections on different
// tasks, and for each on one task at a time. The earlier model's keys are
// not reused (taking them out of their map costs more than making new
// ones): they are freed on other threads meanwhile.
#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "modelkeeper/core/BackgroundRelease.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/fem/model/CVNF_Section.h"

class FemModelStorage {
public:
    template <class Record>
    using Entries = std::vector<typename std::map<unsigned, std::unique_ptr<Record>>::node_type>;

    explicit FemModelStorage(std::unique_ptr<CVNF_Model> earlier);
    ~FemModelStorage();
    FemModelStorage(const FemModelStorage&) = delete;
    FemModelStorage& operator=(const FemModelStorage&) = delete;

    // Up to count of the kept records, not yet renewed: each is renewed on
    // the task that fills it. The caller owns them.
    std::vector<std::unique_ptr<CVNF_Node>> TakeNodes(std::size_t count);
    std::vector<std::unique_ptr<CVNF_Element>> TakeElements(std::size_t count);
    std::vector<std::unique_ptr<CVNF_Section>> TakeSections(std::size_t count);
    // The kept record as a new one is, or a new one for null.
    static std::unique_ptr<CVNF_Node> Renewed(std::unique_ptr<CVNF_Node> kept);
    static std::unique_ptr<CVNF_Element> Renewed(std::unique_ptr<CVNF_Element> kept);
    static std::unique_ptr<CVNF_Section> Renewed(std::unique_ptr<CVNF_Section> kept);

    // The kept entries of the node, element and section maps, without
    // their records.
    Entries<CVNF_Node>& NodeEntries();
    Entries<CVNF_Element>& ElementEntries();
    Entries<CVNF_Section>& SectionEntries();

private:
    template <class Record>
    struct Kept {
        bool taken = false;
        std::vector<std::unique_ptr<Record>> records;
        // The first record not yet handed out.
        std::size_t next = 0;
        Entries<Record> entries;
    };
    // The earlier model's node, element and section keys.
    struct Keys;

    Kept<CVNF_Node>& Nodes();
    Kept<CVNF_Element>& Elements();
    Kept<CVNF_Section>& Sections();

    // What is left of the earlier model, freed with the storage.
    std::unique_ptr<CVNF_Model> m_pEarlier;
    Kept<CVNF_Node> m_nodes;
    Kept<CVNF_Element> m_elements;
    Kept<CVNF_Section> m_sections;
    BackgroundRelease m_keysRelease;
};
