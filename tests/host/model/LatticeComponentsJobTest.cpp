#include <gtest/gtest.h>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "support/models/LatticeModel.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;

// An installed four-tube lattice with one branch-pipe group, saved with its
// cache into a project of the host.
TEST(LatticeComponentsJob, ListsTheLatticeByTube) {
    TempFolder folder;
    ASSERT_EQ(RunHost(folder.path(), {"new", "p.vnr"}).status, kDone);
    ASSERT_EQ(RunHost(folder.path(), {"add-model", "p.vnr", Utf8(u8"主桥"), Utf8(u8"2018公路规范")}).status, kDone);
    const CString path = (folder.path() / "p.vnr").string().c_str();
    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile(path), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    lattice_model::AddLatticeSection(*model);
    CVND_CFTComponent* lattice = lattice_model::AddLattice(*model, "拱肋");
    lattice->m_vecBranchPipe = {lattice_model::Pipe("斜腹杆", "T1.1,2", "B1.1,2", 100, 1)};
    VnModelPreprocessingOptions options;
    options.m_bReinstallAll = true;
    lattice->Install(options);
    ASSERT_EQ(lattice->m_vecCompNode.size(), 10u);
    ASSERT_EQ(db->SaveFile(path, false, false), 1);

    const HostRun details = RunHost(folder.path(), {"components", "p.vnr", Utf8(u8"主桥"), Utf8(u8"拱肋")});
    ASSERT_EQ(details.status, kDone) << details.err;
    for (const char8_t* line : {u8"格构截面位置 5: 0 2500 5000 7500 10000", u8"钢管 T1  节点 T1.1(1) T1.2(2) T1.3(3)",
                                u8"钢管 B2  节点 B2.1(9) B2.2(10)", u8"腹杆 斜腹杆  类型 1  单元 7(T1.1-B1.1) 8(T1.2-B1.2)"})
        EXPECT_NE(details.out.find(Utf8(line)), std::string::npos) << Utf8(line) << "\n" << details.out;
}

}  // namespace
