// The query cache of a model: installed components by stage, the elements
// of each component in each stage model, and what it answers once it has
// been emptied or its model's component table has changed.
#include <gtest/gtest.h>

#include <vector>

#include "modelkeeper/query/QueryBridgeFixture.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/query/CVND_QueryCache.h"
#include "modelkeeper/query/lookups/QueryModelLookups.h"

namespace {

using QueryCacheNames = std::vector<CString>;

std::vector<unsigned> QueryCacheIds(const std::vector<CVNF_Element*>& elements) {
    std::vector<unsigned> ids;
    for (const CVNF_Element* element : elements) ids.push_back(element->GetFemID());
    return ids;
}

Vn::STAGE_TYPE QueryCacheStage(int type) { return static_cast<Vn::STAGE_TYPE>(type); }

}  // namespace

TEST(QueryCache, InstalledComponentsCountInstallsAndRemovalsUpToTheStage) {
    QueryBridgeFixture bridge;
    CVND_QueryCache& cache = bridge.cache();
    EXPECT_TRUE(cache.GetInstalledComps(&bridge.model, Vn::STAGE_CONSTRUCTION, 1, 0, false).empty());
    cache.intial(&bridge.model);
    const struct {
        int type;
        int stage;
        bool foundations;
        QueryCacheNames names;
    } rows[] = {
        {1, 1, false, {"A"}},
        {1, 2, false, {"A", "B"}},
        {1, 3, false, {"B"}},
        {1, 2, true, {"F"}},
        // After the last stage, for the operation stage and every stage that
        // sees its components.
        {1, 0, false, {"B"}},
        {2, 0, false, {"B"}},
        {5, 0, false, {"B"}},
        {4, 7, false, {"B"}},
        {4, 1, true, {"F"}},
        // The whole model lists every component of the kind asked.
        {100, 0, true, {"F"}},
    };
    for (const auto& row : rows) {
        // Asked twice: the second answer comes from the stored list.
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(cache.GetInstalledComps(&bridge.model, QueryCacheStage(row.type), row.stage, 0, row.foundations),
                      row.names)
                << row.type << " " << row.stage << " " << row.foundations << " pass " << pass;
    }
    // A component installed once more is still installed after one removal.
    CVNM_SynModel other;
    other.SetName("另一座桥");
    EXPECT_TRUE(cache.GetInstalledComps(&other, Vn::STAGE_CONSTRUCTION, 2, 0, false).empty());
    EXPECT_TRUE(cache.GetInstalledComps(nullptr, Vn::STAGE_CONSTRUCTION, 2, 0, false).empty());
}

TEST(QueryCache, AComponentInstalledTwiceAndRemovedOnceStaysInstalled) {
    QueryBridgeFixture bridge;
    bridge.stage(1).m_vecInstalledComp.emplace_back().SetExpression("A", "", "", 1);
    bridge.cache().intial(&bridge.model);
    EXPECT_EQ(bridge.cache().GetInstalledComps(&bridge.model, Vn::STAGE_CONSTRUCTION, 3, 0, false),
              (QueryCacheNames{"A", "B"}));
}

TEST(QueryCache, ElementsAreFiledByStageModelAndComponent) {
    QueryBridgeFixture bridge;
    CVND_QueryCache& cache = bridge.cache();
    EXPECT_EQ(CVND_QueryCache::generalkey(Vn::STAGE_CONSTRUCTION, 3, "A", 0), "1-3-0-A");
    EXPECT_EQ(CVND_QueryCache::generalkey(Vn::STAGE_EARTHQUAKE, 2, "桥墩", 1), "4-2-1-桥墩");
    cache.intial(&bridge.model);
    const auto ids = [&](int type, unsigned stage, const QueryCacheNames& names, unsigned pushOverCase) {
        return QueryCacheIds(cache.GetInstalledElement(QueryCacheStage(type), stage, names, pushOverCase));
    };
    EXPECT_EQ(ids(1, 2, {"A"}, 0), (std::vector<unsigned>{5, 7}));
    EXPECT_EQ(ids(1, 2, {"A", "A"}, 0), (std::vector<unsigned>{5, 7, 5, 7}));
    EXPECT_TRUE(ids(1, 2, {}, 0).empty());
    // The foundation is no component of the stage's non-foundation list.
    EXPECT_TRUE(ids(1, 2, {"F"}, 0).empty());
    // The earthquake stage's models carry the operation stage's components.
    EXPECT_EQ(ids(4, 2, {"B"}, 2), (std::vector<unsigned>{22}));
    EXPECT_EQ(ids(4, 2, {"B"}, 0), (std::vector<unsigned>{20}));
}

TEST(QueryCache, AComponentWhoseFirstElementIsAFoundationSpringIsNotFiled) {
    QueryBridgeFixture bridge;
    CVND_QueryCache& cache = bridge.cache();
    cache.intial(&bridge.model);
    CVNF_Model& stageModel = bridge.AddStageModel(FemModelIndex(Vn::STAGE_CONSTRUCTION, 9, 0));
    const auto addSpring = [&](unsigned id, const char* component, const char* ownName, int userDefined) {
        auto spring = FemPartsElement<CVNF_SpringElement>(id, id, id, 9);
        spring->SetComponentName(component);
        spring->m_strName = ownName;
        spring->SetUserDefine(userDefined);
        FemPartsAddElement(stageModel, std::move(spring));
    };
    addSpring(1, "S", "S-1", 1);
    QueryBridgeFixture::AddElement(stageModel, 2, "S");
    addSpring(3, "T", "", 1);
    QueryBridgeFixture::AddElement(stageModel, 4, "T");
    addSpring(5, "U", "", 0);
    QueryBridgeFixture::AddElement(stageModel, 6, "V");
    cache.intialOneg_InstalledEles(&stageModel, {});
    const auto ids = [&](const QueryCacheNames& names) {
        return QueryCacheIds(cache.GetInstalledElement(Vn::STAGE_CONSTRUCTION, 9, names, 0));
    };
    EXPECT_TRUE(ids({"S"}).empty());
    EXPECT_EQ(ids({"T"}), (std::vector<unsigned>{3, 4}));
    EXPECT_TRUE(ids({"U"}).empty());
    EXPECT_EQ(ids({"V"}), (std::vector<unsigned>{6}));
}

TEST(QueryCache, AnEmptiedCacheAnswersNothing) {
    QueryBridgeFixture bridge;
    CVND_QueryCache& cache = bridge.cache();
    cache.intial(&bridge.model);
    ASSERT_FALSE(cache.GetInstalledComps(&bridge.model, Vn::STAGE_CONSTRUCTION, 2, 0, false).empty());
    cache.Clear();
    EXPECT_EQ(cache.GetModel(), nullptr);
    EXPECT_TRUE(cache.GetInstalledComps(&bridge.model, Vn::STAGE_CONSTRUCTION, 2, 0, false).empty());
    EXPECT_TRUE(cache.GetInstalledComps(&bridge.model, Vn::STAGE_MODEL, 0, 0, false).empty());
    EXPECT_TRUE(cache.GetInstalledElement(Vn::STAGE_CONSTRUCTION, 2, {"A"}, 0).empty());
    EXPECT_TRUE(cache.GetInstalledSubsctions(Vn::STAGE_CONSTRUCTION, 2, {"A"}, 0, true, false).empty());
    EXPECT_TRUE(cache.m_mapComponents.empty());
    EXPECT_EQ(cache.GetECompType("钢筋混凝土构件"), 0);
}

TEST(QueryCache, AComponentDeletedOrRenamedWhileBoundIsNeverHandedOut) {
    QueryBridgeFixture bridge;
    bridge.cache().intial(&bridge.model);
    ASSERT_NE(GetVNM_Component(&bridge.model, "B"), nullptr);
    CVNM_ComponentTable& table = bridge.model.m_ComponentTable;
    table.erase(table.GetObjectByName("B"));
    EXPECT_EQ(GetVNM_Component(&bridge.model, "B"), nullptr);
    EXPECT_FALSE(bridge.cache().GetComponentIndex().contains("B"));

    CVNMObject* girder = table.GetObjectByName("A");
    girder->SetName("A2");
    EXPECT_EQ(GetVNM_Component(&bridge.model, "A"), nullptr);
    EXPECT_EQ(GetVNM_Component(&bridge.model, "A2"), girder);

    // A component added while bound is found through the table.
    truss_model::AddChord(bridge.model, "C", {{0}, {1}});
    EXPECT_NE(GetVNM_Component(&bridge.model, "C"), nullptr);
    std::vector<CVNM_Component*> components;
    EXPECT_TRUE(GetVNM_Components(components, &bridge.model, std::vector<CString>{}));
    EXPECT_EQ(components.size(), 3u);
}
