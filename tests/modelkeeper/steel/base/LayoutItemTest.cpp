// One layout of a bar or tendon item: its instance ids from the process
// counter and its stored form.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "modelkeeper/steel/base/CVnLayoutItem.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

TEST(LayoutItem, EveryConstructionTakesAnIdAndCopiesKeepIt) {
    CVnLayoutItem first;
    CVnLayoutItem second("PHB", -50, "ZJ0_1", 2);
    EXPECT_EQ(second.m_nInstanceID, first.m_nInstanceID + 1);
    EXPECT_EQ(second.m_nCatenation, 2);
    EXPECT_EQ(second.m_nOverlap, 1);
    const CVnLayoutItem copy = second;
    EXPECT_EQ(copy.m_nInstanceID, second.m_nInstanceID);
    const unsigned old = second.ReMallocID();
    EXPECT_EQ(old, copy.m_nInstanceID);
    EXPECT_EQ(second.m_nInstanceID, old + 1);
}

TEST(LayoutItem, ParallelConstructionsNeverShareAnId) {
    const unsigned before = CVnLayoutItem::m_sLayoutInstanceID.load();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 1000; ++i) CVnLayoutItem temporary;
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(CVnLayoutItem::m_sLayoutInstanceID.load(), before + 4000);
}

TEST(LayoutItem, StoredFormCarriesTheCounter) {
    CVnLayoutItem layout("PHB", -50, "ZJ0_1", 1);
    layout.m_dInclination = 30;
    layout.m_nOverlap = 3;
    layout.m_strGroupName = "G";
    layout.m_strSourceName = "LHB";
    const unsigned written = CVnLayoutItem::m_sLayoutInstanceID.load();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { layout.Serialize(ar); });
    const Bytes expected = ByteBuilder()
                               .Int32(1)
                               .Text("PHB")
                               .Double(-50)
                               .Int32(1)
                               .Text("ZJ0_1")
                               .Int32(static_cast<std::int32_t>(layout.m_nInstanceID))
                               .Int32(static_cast<std::int32_t>(written))
                               .Double(30)
                               .Double(0)
                               .Double(0)
                               .Int32(3)
                               .Text("G")
                               .Text("LHB")
                               .bytes();
    EXPECT_EQ(bytes, expected);
    for (int i = 0; i < 5; ++i) CVnLayoutItem advance;
    CVnLayoutItem back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_nInstanceID, layout.m_nInstanceID);
    EXPECT_EQ(back.m_strSourceName, CString("LHB"));
    // The next layout takes the counter value written.
    EXPECT_EQ(CVnLayoutItem().m_nInstanceID, written);
    Bytes unknown = bytes;
    unknown[0] = 2;
    EXPECT_TRUE(RaisesArchiveError(unknown, [&](CArchive& ar) { back.Serialize(ar); }));
}

}  // namespace
