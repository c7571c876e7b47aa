#include <gtest/gtest.h>

#include <memory>

#include <json/value.h>

#include "modelkeeper/component/CVND_UserDefinedComponent.h"
#include "modelkeeper/component/CVNM_Component.h"
#include "modelkeeper/component/CVNM_ComponentTable.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/CVNM_SynModel.h"
#include "modelkeeper/section/CVND_SectionInst.h"
#include "support/ArchiveBytes.h"
#include "support/SectionInstFixture.h"

namespace {

// Three nodes in a row along x, elements 1 (nodes 1-2) and 2 (nodes 2-3),
// instance 1 at node 1 and the left of node 2, instance 2 from there on.
void FillFrame(CVND_Component& component) {
    for (unsigned id = 1; id <= 3; ++id) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = id;
        node->m_x = 5000.0 * (id - 1);
        node->m_xStart = node->m_x;
        node->m_data.m_sFeatureName = id == 2 ? "跨中" : "";
        node->m_data.m_vecSectPosVariable = {CVND_SectPosVariable("L", 0.5 * id)};
        node->m_vecCompSection = id == 1 ? std::vector<unsigned>{1} : id == 2 ? std::vector<unsigned>{1, 2}
                                                                                : std::vector<unsigned>{2};
        node->m_vecCompElement = id == 2 ? std::vector<unsigned>{1, 2} : std::vector<unsigned>{id == 1 ? 1u : 2u};
        node->m_strCableName = "C1";
        node->m_nRefComponentID = 4;
        component.AddCompNode(std::move(node));
    }
    for (unsigned id = 1; id <= 2; ++id) {
        auto element = std::make_unique<CVND_CompElement>(id, id, id + 1);
        element->m_dLeftPos = 5000.0 * (id - 1);
        element->m_dRightPos = 5000.0 * id;
        element->m_LeftSection = element->m_RightSection = id;
        element->m_strCheckType = "钢筋混凝土梁";
        element->m_strSegmentName = "S" + CString(id == 1 ? "1" : "2");
        element->m_dSectionBeta = 15.0 * id;
        component.AddCompElement(std::move(element));
    }
    for (unsigned id = 1; id <= 2; ++id) {
        auto section = std::make_unique<CVND_SectionInst>();
        section_inst_fixture::FillInstance(*section);
        component.SetSectionInst(id, std::move(section));
    }
    CVND_ConsElements segment;
    segment.m_strName = "S1";
    segment.m_nID = 1;
    segment.m_vecElementID = {1, 2};
    component.m_vecConsElements = {segment};
    component.SetComponentPointer();
}

Bytes InstanceBytes(CVND_SectionInst& section) {
    return StoreBytes([&](CArchive& ar) { section.Serialize(ar); });
}

// The generated data of both components the same: nodes and elements field
// by field, instances by their stored bytes.
void ExpectSameGeneratedData(const CVND_Component& read, const CVND_Component& written) {
    ASSERT_EQ(read.m_vecCompNode.size(), written.m_vecCompNode.size());
    for (size_t index = 0; index < read.m_vecCompNode.size(); ++index) {
        EXPECT_TRUE(read.m_vecCompNode[index]->IsDataSame(*written.m_vecCompNode[index])) << index;
        EXPECT_EQ(read.m_vecCompNode[index]->GetComponent(), &read);
    }
    ASSERT_EQ(read.m_vecCompElement.size(), written.m_vecCompElement.size());
    for (size_t index = 0; index < read.m_vecCompElement.size(); ++index) {
        const CVND_CompElement& back = *read.m_vecCompElement[index];
        const CVND_CompElement& front = *written.m_vecCompElement[index];
        const Bytes expected = StoreBytes([&](CArchive& ar) { CVND_CompElement(front).Serialize(ar); });
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { CVND_CompElement(back).Serialize(ar); }), expected) << index;
        EXPECT_EQ(back.GetLeftCompNode(), read.m_vecCompNode[index].get());
        EXPECT_EQ(back.GetSectionInst(1), read.GetSectionInst(back.m_LeftSection));
    }
    ASSERT_EQ(read.m_mapCompSection.size(), written.m_mapCompSection.size());
    for (const auto& [id, section] : written.m_mapCompSection) {
        CVND_SectionInst* back = read.GetSectionInst(id);
        ASSERT_NE(back, nullptr) << id;
        EXPECT_EQ(back->GetComponent(), &read);
        EXPECT_EQ(InstanceBytes(*back), InstanceBytes(*section)) << id;
    }
    EXPECT_TRUE(read.IsDataSame(written));
}

// A model whose table holds one entry with a user-defined component.
struct UserModel {
    UserModel() {
        entry = new CVNM_Component;
        entry->SetName("自定义");
        auto design = std::make_unique<CVND_UserDefinedComponent>();
        component = design.get();
        entry->SetComponent(std::move(design));
        model.m_ComponentTable.push_back(entry);
        entry->SetRelationPointer();
        FillFrame(*component);
    }

    CVNM_SynModel model;
    CVNM_Component* entry = nullptr;
    CVND_UserDefinedComponent* component = nullptr;
};

CVND_UserDefinedComponent* ReadComponent(const Bytes& bytes) {
    CObject* object = nullptr;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ar >> object; }), 0u);
    return dynamic_cast<CVND_UserDefinedComponent*>(object);
}

TEST(UserDefinedComponent, ProjectArchiveAloneKeepsTheGeneratedData) {
    UserModel user;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << static_cast<CObject*>(user.component); });
    std::unique_ptr<CVND_UserDefinedComponent> back(ReadComponent(bytes));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strName, CString("自定义"));
    ExpectSameGeneratedData(*back, *user.component);
}

TEST(UserDefinedComponent, CacheReopensTheSameData) {
    UserModel user;
    const Bytes cache = StoreBytes([&](CArchive& ar) { user.component->SerializeCacheData(ar); });
    CVND_UserDefinedComponent back;
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { back.SerializeCacheData(ar); }), 0u);
    back.m_strName = user.component->m_strName;
    ExpectSameGeneratedData(back, *user.component);
    // A second read replaces what the first gave.
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { back.SerializeCacheData(ar); }), 0u);
    EXPECT_EQ(back.m_vecCompNode.size(), 3u);
}

TEST(UserDefinedComponent, VersionOneArchiveHoldsOnlyTheDesignData) {
    UserModel user;
    CVND_UserDefinedComponent empty;
    empty.m_strName = "自定义";
    // The base's form, then the component's version 1.
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        empty.CVND_Component::Serialize(ar);
        ar << 1;
    });
    CVND_UserDefinedComponent back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_strName, CString("自定义"));
    EXPECT_TRUE(back.m_vecCompNode.empty());
    EXPECT_TRUE(back.m_mapCompSection.empty());
}

TEST(UserDefinedComponent, InstallRegistersAndIndexesWithoutChangingAnything) {
    UserModel user;
    VnModelPreprocessingOptions options;
    user.entry->SetModifiedFlag(1);
    user.component->Install(options);
    EXPECT_EQ(user.entry->GetModifiedFlag(), 0);
    options.m_bReinstallAll = true;
    user.component->Install(options);
    user.component->Install(options);
    EXPECT_EQ(user.component->m_vecCompNode.size(), 3u);
    EXPECT_EQ(user.component->m_vecCompElement.size(), 2u);
    EXPECT_EQ(user.component->m_mapCompSection.size(), 2u);
    EXPECT_EQ(user.component->GetCompNode(2u), user.component->m_vecCompNode[1].get());
    EXPECT_EQ(user.component->GetComponentType(), COMPONENT_USER_DEFINED);
    std::vector<CVNM_Component*> found;
    user.model.m_ComponentTable.GetAllTypeComponent(found, COMPONENT_USER_DEFINED);
    EXPECT_EQ(found, std::vector<CVNM_Component*>{user.entry});

    // Without a model the component is left as it is.
    CVND_UserDefinedComponent detached;
    detached.Install(options);
    EXPECT_TRUE(detached.m_vecCompNode.empty());
}

TEST(UserDefinedComponent, CloneAndJsonKeepTheGeneratedData) {
    UserModel user;
    std::unique_ptr<CVND_Component> clone(user.component->Clone());
    ASSERT_NE(dynamic_cast<CVND_UserDefinedComponent*>(clone.get()), nullptr);
    ExpectSameGeneratedData(*clone, *user.component);

    Json::Value json;
    user.component->ToJsonValue(json);
    EXPECT_TRUE(json["m_vecSegment"].isNull());
    EXPECT_EQ(json["m_mapCompSection"].size(), 2u);
    CVND_UserDefinedComponent back;
    back.FromJsonValue(json);
    ASSERT_EQ(back.m_vecCompElement.size(), 2u);
    EXPECT_EQ(back.m_vecCompElement[1]->m_RightNode, 3u);
    EXPECT_EQ(back.m_vecCompNode[1]->m_data.m_sFeatureName, CString("跨中"));
    // The cable name has no key.
    EXPECT_TRUE(back.m_vecCompNode[1]->m_strCableName.IsEmpty());
    EXPECT_NE(back.GetSectionInst(2), nullptr);
}

}  // namespace
