// The rigid arms and their table.
#include <gtest/gtest.h>

#include "support/bytes/ArchiveBytes.h"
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
    EXPECT_TRUE(read.IsDataSame(&table));
}

TEST(RigidArm, NodeSetsWithoutAStoredFormAreNeverDropped) {
    CVNM_RigidArm arm;
    arm.SetName("刚臂");
    arm.m_vecNodeSet.resize(1);
    CVNM_RigidArm copy;
    copy.Copy(arm);
    EXPECT_EQ(copy.m_vecNodeSet.size(), 1u);
    EXPECT_EQ(copy.GetName(), CString("刚臂"));
    // Storing node sets that have no stored form fails instead of losing them.
    bool raised = false;
    try {
        StoreBytes([&](CArchive& ar) { arm.Serialize(ar); });
    } catch (CException* error) {
        raised = true;
        error->Delete();
    }
    EXPECT_TRUE(raised);
    // A stored list of node sets cannot be read yet and is refused.
    CVNM_RigidArm empty;
    empty.SetName("刚臂");
    Bytes bytes = StoreBytes([&](CArchive& ar) { empty.Serialize(ar); });
    bytes[bytes.size() - 4] = 2;
    EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { empty.Serialize(ar); }));
}

}  // namespace
