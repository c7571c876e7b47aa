// The rigid arms and their table.
#include <gtest/gtest.h>

#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/GoldenFiles.h"
#include "support/bytes/StoredForms.h"
#include "modelkeeper/model/tables/CVNM_RigidArm.h"
#include "modelkeeper/model/tables/CVNM_RigidArmTable.h"

namespace {

CVNM_RigidArm* Arm(const char* name) {
    auto* arm = new CVNM_RigidArm;
    arm->SetName(name);
    return arm;
}

TEST(RigidArmTable, FindsTheFirstArmOfAName) {
    CVNM_RigidArmTable table;
    CVNM_RigidArm* first = Arm("刚臂1");
    table.push_back(first);
    table.push_back(Arm("刚臂1"));
    EXPECT_EQ(table.GetRigidArm("刚臂1"), first);
    EXPECT_EQ(table.GetRigidArm("刚臂2"), nullptr);
}

TEST(RigidArmTable, ReadsBackItsArmsAfterTheTableForm) {
    CVNM_RigidArmTable table;
    table.push_back(Arm("刚臂1"));
    const Bytes bytes = StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
    CVNM_RigidArmTable read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    ASSERT_NE(read.GetRigidArm("刚臂1"), nullptr);
    stored_forms::ExpectSameStoredForms(table, read);
}

// An arm joining a pier head to two nodes of the girder.
void HoldSets(CVNM_RigidArm& arm) {
    arm.SetName("刚臂");
    arm.m_vecNodeSet.resize(2);
    arm.m_vecNodeSet[0].SetExpression("桥墩", "", "墩顶", 1, 0);
    arm.m_vecNodeSet[0].set_component_id(3);
    arm.m_vecNodeSet[1].SetExpression("主梁", "1", "2,3", 0, 0);
}

TEST(RigidArm, NodeSetsAreKeptByTheArchiveAndTheDocument) {
    CVNM_RigidArm arm;
    HoldSets(arm);
    const Bytes first = StoreBytes([&](CArchive& ar) { arm.Serialize(ar); });
    CVNM_RigidArm loaded;
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    const Bytes second = StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(first == second) << stored_forms::DescribeBytes(first, second);
    ASSERT_EQ(loaded.m_vecNodeSet.size(), 2u);
    for (std::size_t index = 0; index < 2; ++index)
        {
            SCOPED_TRACE(index);
            stored_forms::ExpectSameStoredForms(arm.m_vecNodeSet[index], loaded.m_vecNodeSet[index]);
        }
    EXPECT_EQ(loaded.GetName(), CString("刚臂"));

    const Json::Value document = stored_forms::JsonOf(arm);
    stored_forms::ExpectSameDocument(document, stored_forms::JsonOf(loaded), "archive -> record -> JSON");
    CVNM_RigidArm read;
    read.FromJsonValue(document);
    stored_forms::ExpectSameDocument(document, stored_forms::JsonOf(read), "JSON -> record -> JSON");
    ASSERT_EQ(read.m_vecNodeSet.size(), 2u);
    EXPECT_EQ(read.m_vecNodeSet[1].m_strExpression, arm.m_vecNodeSet[1].m_strExpression);

    // A document holding the name alone, as written before, keeps the sets.
    Json::Value older = document;
    older.removeMember("m_vecNodeSet");
    read.FromJsonValue(older);
    EXPECT_EQ(read.m_vecNodeSet.size(), 2u);

    CVNM_RigidArm copy;
    copy.Copy(arm);
    EXPECT_EQ(copy.m_vecNodeSet.size(), 2u);
}

TEST(RigidArm, ArmsStoredWithoutSetsOpenAndADamagedCountIsRefused) {
    // The earlier form: the name and the count 0, which an arm without sets
    // still writes.
    CVNM_RigidArm empty;
    empty.SetName("刚臂");
    Bytes bytes = StoreBytes([&](CArchive& ar) { empty.Serialize(ar); });
    ASSERT_EQ(bytes.substr(bytes.size() - 4), Bytes(4, '\0'));
    CVNM_RigidArm read;
    HoldSets(read);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_TRUE(read.m_vecNodeSet.empty());
    EXPECT_EQ(read.GetName(), CString("刚臂"));

    // A count past any real project (1,000,001 = 0x000F4241) is damage: the
    // open fails instead of reading on from the wrong place.
    bytes.replace(bytes.size() - 4, 4, Bytes("\x41\x42\x0F\x00", 4));
    EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { read.Serialize(ar); }));
}

// The arm's archive and document as written today, kept beside the tests:
// an arm holding two distinct node sets, and one holding none (the count 0
// the earlier arms hold).
TEST(RigidArm, WritesAndReadsTheKeptForms) {
    CVNM_RigidArm arm;
    HoldSets(arm);
    golden_files::ExpectArchiveGolden("rigidarm/arm.bin", arm);
    golden_files::ExpectJsonGolden("rigidarm/arm.json", arm);
    CVNM_RigidArm empty;
    empty.SetName("空刚臂");
    golden_files::ExpectArchiveGolden("rigidarm/empty.bin", empty);
}

}  // namespace
