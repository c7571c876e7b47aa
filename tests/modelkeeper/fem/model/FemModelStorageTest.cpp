// A model generated in the storage of an earlier one: the records it hands
// out are new ones in every stored field, the kept map entries take new ids
// and records, records of other kinds stay behind and no key is kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/elements/CVNF_SpringElement.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/fem/model/CVNF_Section.h"
#include "modelkeeper/fem/model/FemModelStorage.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"

namespace {

template <class Record>
std::string StorageStoredBytes(Record& record) {
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        record.Serialize(archive);
        archive.Close();
    }
    return std::string(reinterpret_cast<const char*>(file.GetData()), static_cast<std::size_t>(file.GetLength()));
}

// One node, one beam, one spring and one section, each filled with what a
// new one lacks, and two keys of each kind.
std::unique_ptr<CVNF_Model> StorageEarlierModel() {
    auto model = std::make_unique<CVNF_Model>();
    auto node = std::make_unique<CVNF_Node>();
    node->SetFemID(7);
    CVNF_CompNodeData& record = node->m_vecCompNodeData.emplace_back();
    record.m_strComponentName = "主梁";
    record.m_nCompNodeID = 1;
    record.m_xStart = 2500.0;
    node->m_vecElementID = {3, 4};
    node->m_vecSectionID = {5, 5};
    model->AddNode(7, std::move(node));
    auto beam = std::make_unique<CVNF_Element>();
    beam->SetFemID(3);
    beam->SetComponentName("主梁");
    beam->SetNodeID(1, 7);
    beam->SetSectionID(0, 5);
    beam->set_segment_name("一段");
    beam->set_check_type("全预应力构件");
    beam->set_component_id(2);
    model->AddElement(3, std::move(beam));
    model->AddElement(4, std::make_unique<CVNF_SpringElement>());
    auto section = std::make_unique<CVNF_Section>();
    section->m_nSectionID = 5;
    section->m_strComponentName = "主梁";
    section->m_nSectionInstID = 9;
    section->m_nComponentID = 2;
    model->AddSection(5, std::move(section));
    for (const char* key : {"主梁@1", "主梁@2"}) {
        model->AddCompNodeFemID(key, 7);
        model->AddCompElementFemID(key, 3);
        model->AddCompSectionFemID(key, 5);
    }
    model->BuildCache();
    return model;
}

// The one record taken, renewed, is stored as a new one is and belongs to
// no model.
template <class Record>
void ExpectRenewedAsNew(std::vector<std::unique_ptr<Record>> taken) {
    ASSERT_EQ(taken.size(), 1u);
    std::unique_ptr<Record> record = FemModelStorage::Renewed(std::move(taken.front()));
    Record newRecord;
    EXPECT_EQ(StorageStoredBytes(*record), StorageStoredBytes(newRecord));
    EXPECT_EQ(record->GetFModel(), nullptr);
}

TEST(FemModelStorage, KeptRecordsComeOutAsNewOnes) {
    CVNF_Model model;
    model.KeepStorageOf(StorageEarlierModel());
    FemModelStorage& storage = *model.kept_storage();

    ExpectRenewedAsNew(storage.TakeNodes(5));
    EXPECT_TRUE(storage.TakeNodes(5).empty());
    // The spring stays behind: only plain beams are kept.
    ExpectRenewedAsNew(storage.TakeElements(5));
    ExpectRenewedAsNew(storage.TakeSections(5));

    // Without a kept record a new one is made.
    EXPECT_NE(FemModelStorage::Renewed(std::unique_ptr<CVNF_Node>()), nullptr);
}

TEST(FemModelStorage, KeptEntriesTakeNewIdsAndRecords) {
    CVNF_Model model;
    model.KeepStorageOf(StorageEarlierModel());
    // The first node takes the kept entry, the second a new one; the
    // earlier model's node 7 is gone.
    CVNF_Node* first = model.AddNode(1, std::make_unique<CVNF_Node>());
    CVNF_Node* second = model.AddNode(2, std::make_unique<CVNF_Node>());
    ASSERT_EQ(model.getMapNode().size(), 2u);
    EXPECT_EQ(model.getMapNode().begin()->first, 1u);
    EXPECT_EQ(model.getMapNode().begin()->second.get(), first);
    EXPECT_EQ(model.getMapNode().rbegin()->second.get(), second);
    EXPECT_EQ(model.GetFemNode(7), nullptr);

    // None of the earlier model's keys is taken over.
    EXPECT_TRUE(model.getMapCompNodeFemID().empty());
    EXPECT_EQ(model.GetFemNodeID("主梁", 1), 0u);
    EXPECT_EQ(model.GetFemElementID("主梁", 1), 0u);
    EXPECT_EQ(model.GetFemSectionID("主梁", 1), 0u);

    // What is left goes with the storage taken back.
    EXPECT_NE(model.TakeKeptStorage(), nullptr);
    EXPECT_EQ(model.kept_storage(), nullptr);
}

}  // namespace
