#include <gtest/gtest.h>

#include <array>

#include "resulthub/combination/CEffectCombTool.h"
#include "resulthub/combination/CombEffectType.h"

namespace {

CombEffectType Kind(const char* name, std::array<int, 6> indices, int searched, int total) {
    CombEffectType kind;
    kind.m_strName = name;
    kind.m_nComponentIndex = indices;
    kind.m_nEngineCount = searched;
    kind.m_nFullCount = total;
    kind.m_strComponentList = "stale";
    return kind;
}

class EffectTypeRegistry : public ::testing::Test {
protected:
    void SetUp() override { CEffectCombTool::ClearEffectTypes(); }
    void TearDown() override { CEffectCombTool::ClearEffectTypes(); }
};

}  // namespace

TEST_F(EffectTypeRegistry, StoresACopyUnderItsComponentList) {
    CombEffectType stress = Kind("应力", {0, 2, 5, -1, -1, -1}, 3, 6);
    CEffectCombTool::RegisterEffectType("σ,σy,σz,τx,τy,τ", stress);
    CEffectCombTool::RegisterEffectType("N,My,Mz", Kind("子截面内力", {0, 1, 2, 3, 4, 5}, 3, 3));
    stress.m_strName = "changed after registering";

    const CombEffectType* found = CEffectCombTool::FindEffectType("σ,σy,σz,τx,τy,τ");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_strName, "应力");
    EXPECT_EQ(found->m_strComponentList, "σ,σy,σz,τx,τy,τ");
    EXPECT_EQ(found->m_nComponentIndex, (std::array<int, 6>{0, 2, 5, -1, -1, -1}));
    EXPECT_EQ(found->m_nEngineCount, 3);
    EXPECT_EQ(found->m_nFullCount, 6);
    EXPECT_EQ(CEffectCombTool::FindEffectType("N,My,Mz")->m_nFullCount, 3);
    EXPECT_EQ(CEffectCombTool::FindEffectType("n,my,mz"), nullptr);  // keys compare case-sensitively
}

TEST_F(EffectTypeRegistry, ALaterKindReplacesTheEntryInPlaceAndClearingEmptiesIt) {
    CEffectCombTool::RegisterEffectType("FAX,FAZ,TAO", Kind("主应力", {0, 1, 2, 3, 4, 5}, 3, 3));
    const CombEffectType* held = CEffectCombTool::FindEffectType("FAX,FAZ,TAO");
    ASSERT_NE(held, nullptr);

    CEffectCombTool::RegisterEffectType("FAX,FAZ,TAO", Kind("主应力", {0, 2, -1, -1, -1, -1}, 2, 3));
    EXPECT_EQ(CEffectCombTool::FindEffectType("FAX,FAZ,TAO"), held);  // a tool's pointer stays good
    EXPECT_EQ(held->m_nEngineCount, 2);
    EXPECT_EQ(held->m_nComponentIndex[1], 2);

    CEffectCombTool::ClearEffectTypes();
    EXPECT_EQ(CEffectCombTool::FindEffectType("FAX,FAZ,TAO"), nullptr);
}
