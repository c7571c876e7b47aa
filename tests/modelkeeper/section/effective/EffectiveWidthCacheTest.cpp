// The process-wide effective-width cache: lookups find the first of equal
// stores, a clear empties it, and lookups run beside a store.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/effective/VnEffectiveWidthParameters.h"

namespace {

VnEffectiveWidthParameters Key(double position, double web = 0.5) {
    VnEffectiveWidthParameters key;
    key.m_dPos = position;
    key.m_strMode = "JTG3362";
    key.m_strCode = "2018公路规范";
    key.m_vecValue = {{"bw", {web}}, {"L", {30.0, 40.0}}};
    return key;
}

class EffectiveWidthCacheTest : public ::testing::Test {
protected:
    EffectiveWidthCacheTest() { CVNM_SynModel::clear_effective_widths(); }
    ~EffectiveWidthCacheTest() override { CVNM_SynModel::clear_effective_widths(); }
};

TEST_F(EffectiveWidthCacheTest, NothingIsFoundBeforeAStoreAndTheFirstOfEqualStoresWins) {
    double width = -1.0;
    EXPECT_FALSE(CVNM_SynModel::GetEffectiveWidth(Key(1.0), width));
    EXPECT_EQ(width, -1.0);
    CVNM_SynModel::AddEffectiveWidth(Key(1.0), 0.8);
    CVNM_SynModel::AddEffectiveWidth(Key(1.00005), 0.6);
    EXPECT_TRUE(CVNM_SynModel::GetEffectiveWidth(Key(1.0), width));
    EXPECT_EQ(width, 0.8);
    EXPECT_FALSE(CVNM_SynModel::GetEffectiveWidth(Key(1.001), width));
    EXPECT_FALSE(CVNM_SynModel::GetEffectiveWidth(Key(1.0, 0.6), width));
    CVNM_SynModel::clear_effective_widths();
    EXPECT_FALSE(CVNM_SynModel::GetEffectiveWidth(Key(1.0), width));
}

TEST(EffectiveWidthParameters, KeysDifferInTextsListsAndNumbersBeyondTheTolerance) {
    const VnEffectiveWidthParameters base = Key(2.0);
    VnEffectiveWidthParameters mode = base, code = base, name = base, count = base, value = base;
    mode.m_strMode = "jtg3362";
    code.m_strCode = "2004公路桥梁规范";
    name.m_vecValue[0].first = "bf";
    count.m_vecValue[1].second.push_back(50.0);
    value.m_vecValue[1].second[1] = 40.0002;
    for (const VnEffectiveWidthParameters* other : {&mode, &code, &name, &count, &value})
        EXPECT_FALSE(base.IsEqual(*other));
    VnEffectiveWidthParameters near = base;
    near.m_vecValue[1].second[1] = 40.00005;
    EXPECT_TRUE(base.IsEqual(near));
}

TEST_F(EffectiveWidthCacheTest, EightThreadsReadWhileOneStores) {
    for (int index = 0; index < 100; ++index) CVNM_SynModel::AddEffectiveWidth(Key(index), index * 0.01);
    std::atomic<bool> wrong{false};
    std::vector<std::thread> readers;
    for (int thread = 0; thread < 8; ++thread) {
        readers.emplace_back([&wrong] {
            for (int round = 0; round < 2000; ++round) {
                double width = 0.0;
                const int index = round % 100;
                if (!CVNM_SynModel::GetEffectiveWidth(Key(index), width) || width != index * 0.01) wrong = true;
            }
        });
    }
    std::thread writer([] {
        for (int index = 100; index < 600; ++index) CVNM_SynModel::AddEffectiveWidth(Key(index), index * 0.01);
    });
    writer.join();
    for (std::thread& reader : readers) reader.join();
    EXPECT_FALSE(wrong);
    double width = 0.0;
    EXPECT_TRUE(CVNM_SynModel::GetEffectiveWidth(Key(599), width));
    EXPECT_DOUBLE_EQ(width, 5.99);
}

}  // namespace
