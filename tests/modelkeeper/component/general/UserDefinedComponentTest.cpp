#include <gtest/gtest.h>

#include <memory>

#include <json/value.h>

#include "modelkeeper/component/general/CVND_UserDefinedComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/models/ComponentFrameFixture.h"
#include "support/sections/SectionInstFixture.h"

namespace {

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
        component_frame_fixture::FillFrame(*component);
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
    component_frame_fixture::ExpectSameGeneratedData(*back, *user.component);
}

TEST(UserDefinedComponent, CacheReopensTheSameData) {
    UserModel user;
    const Bytes cache = StoreBytes([&](CArchive& ar) { user.component->SerializeCacheData(ar); });
    CVND_UserDefinedComponent back;
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { back.SerializeCacheData(ar); }), 0u);
    back.m_strName = user.component->m_strName;
    component_frame_fixture::ExpectSameGeneratedData(back, *user.component);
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

// The model's recalculation installs the components kind by kind; a
// user-defined component is installed in its turn, not passed over.
class InstallingModel : public CVNM_SynModel {
public:
    using CVNM_SynModel::Recalc_Install_Component;
};

TEST(UserDefinedComponent, TheModelsRecalculationInstallsIt) {
    InstallingModel model;
    auto* entry = new CVNM_Component;
    entry->SetName("自定义");
    auto design = std::make_unique<CVND_UserDefinedComponent>();
    CVND_UserDefinedComponent* component = design.get();
    entry->SetComponent(std::move(design));
    model.m_ComponentTable.push_back(entry);
    entry->SetRelationPointer();
    component_frame_fixture::FillFrame(*component);
    entry->SetModifiedFlag(1);
    model.Recalc_Install_Component(VnModelPreprocessingOptions());
    EXPECT_EQ(entry->GetModifiedFlag(), 0) << "installed";
    EXPECT_EQ(component->GetCompNode(2u), component->m_vecCompNode[1].get());
}

TEST(UserDefinedComponent, CloneAndJsonKeepTheGeneratedData) {
    UserModel user;
    std::unique_ptr<CVND_Component> clone(user.component->Clone());
    ASSERT_NE(dynamic_cast<CVND_UserDefinedComponent*>(clone.get()), nullptr);
    component_frame_fixture::ExpectSameGeneratedData(*clone, *user.component);

    Json::Value json;
    user.component->ToJsonValue(json);
    EXPECT_TRUE(json["m_vecSegment"].isNull());
    EXPECT_EQ(json["m_mapCompSection"].size(), 2u);
    CVND_UserDefinedComponent back;
    back.FromJsonValue(json);
    ASSERT_EQ(back.m_vecCompElement.size(), 2u);
    EXPECT_EQ(back.m_vecCompElement[1]->m_RightNode, 3u);
    EXPECT_EQ(back.m_vecCompNode[1]->m_data.m_sFeatureName, CString("跨中"));
    // The cable name is kept with its node.
    EXPECT_EQ(back.m_vecCompNode[1]->m_strCableName, user.component->m_vecCompNode[1]->m_strCableName);
    EXPECT_NE(back.GetSectionInst(2), nullptr);
}

}  // namespace
