#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <json/json.h>

#include "HostRun.h"
#include "SolveJobModels.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/loads/CVND_OperStage.h"
#include "modelkeeper/resulthubcenter/VnLoadCase.h"
#include "modelkeeper/stage/CVND_ConstructStage.h"
#include "platform/afx/CodePage.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"
#include "support/FileBytes.h"
#include "support/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

constexpr int kCreepJobDx = 0, kCreepJobFz = 2, kCreepJobMy = 4;

class CreepJobReader : public CMechanicsResult {};

// The 60 m girder on the sample's 1000 × 2000 mm C50 end section, loaded
// at the age given, installed in one stage of 100 days on supports at nodes 1
// (held along it too), 5 and 9, and an operation stage whose shrinkage and
// creep run for 3650 days. The model's switches and humidity (0.8) are its
// defaults.
class SolveJobCreep : public testing::Test {
protected:
    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    void MakeModel(double loadAge) {
        ASSERT_EQ(Run({"new", "g.vnr"}).status, kDone);
        ASSERT_EQ(Run({"add-model", "g.vnr", kSampleModel}).status, kDone);
        const fs::path section = kSamples / "girder-end-section.json";
        ASSERT_EQ(Run({"add-section", "g.vnr", kSampleModel, section.string()}).status, kDone);
        WriteBytes(m_folder.path() / "girder.json", SolveJobGirderJson(60000, Utf8(u8"主梁"), 0, 7500, loadAge));
        ASSERT_EQ(Run({"add-component", "g.vnr", kSampleModel, "girder.json"}).status, kDone);
        CVND_ConstructStage stage = SolveJobStage({{"1", true}, {"5", false}, {"9", false}});
        stage.m_General.m_nDurationDay = 100;
        WriteJson("stage.json", stage);
        ASSERT_EQ(Run({"add-stage", "g.vnr", kSampleModel, Utf8(u8"架梁"), "stage.json"}).status, kDone);
        CVND_OperStage operation;
        operation.m_General.m_nCSDuration = 3650;
        WriteJson("operation.json", operation);
        ASSERT_EQ(Run({"add-stage", "g.vnr", kSampleModel, "--operation", "operation.json"}).status, kDone);
    }

    template <class Record>
    void WriteJson(const char* name, const Record& record) {
        Json::Value value;
        record.ToJsonValue(value);
        WriteBytes(m_folder.path() / name, Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value)));
    }

    bool OpenResults() {
        for (const auto& entry : fs::recursive_directory_iterator(m_folder.path())) {
            if (entry.path().extension() == ".vn")
                return m_reader.OpenFileEx(codepage::FromFsPath(entry.path()), CVnDataFile::modeQuery);
        }
        return false;
    }

    // Dx at the girder's far end (node 9, the right end of element 8).
    double FarEndDx(const Vn::LoadCase& loadCase) {
        VnData::DispPair pair;
        EXPECT_TRUE(m_reader.GetElementDisplace(8, loadCase, pair));
        return pair.second[kCreepJobDx];
    }

    TempFolder m_folder;
    CreepJobReader m_reader;
};

TEST_F(SolveJobCreep, TheGirderShrinksAndCreepsThroughItsStageAndTheOperationStage) {
    // h = 2A/u = 2·2e6/6000 = 666.67 mm, (h/h0)² = 44.444; εcs0 =
    // (160 + 10·5·(9 − 0.8·50/10 − 0.8))·1e-6·1.55·(1 − 0.8³) = 279.868e-6 and
    // βs = √((t − 3)/(350·44.444 + t − 3)) = 0.040057 at 28 days, 0.089284
    // at 128 and 0.441913 at 3778. The girder, held along it at node 1 only,
    // shortens freely: by 279.868e-6·(0.089284 − 0.040057)·60 m = 0.826626
    // mm in its stage of 100 days and by 279.868e-6·(0.441913 − 0.089284)·60
    // m = 5.921364 mm in the 3650 days of the operation stage.
    ASSERT_NO_FATAL_FAILURE(MakeModel(28.0));
    const HostRun solve = Run({"solve", "g.vnr"});
    ASSERT_EQ(solve.status, kDone) << solve.err;
    for (const char* name : {"收缩_施工阶段", "徐变_施工阶段", "收缩_运营阶段", "徐变_运营阶段"})
        EXPECT_THAT(solve.err, testing::Not(HasSubstr(codepage::GbkToUtf8(name) + Utf8(u8"\"未计算"))));
    ASSERT_TRUE(OpenResults());
    const Vn::LoadCase stageShrinkage = SolveJobCase("收缩_施工阶段", Vn::LOAD_SHRINKAGE, 1, 0);
    EXPECT_NEAR(FarEndDx(stageShrinkage), -0.826626e-3, 1e-9);
    EXPECT_NEAR(FarEndDx(SolveJobCase("收缩_运营阶段", Vn::LOAD_SHRINKAGE, 0, 1)), -5.921364e-3, 1e-9);
    // The stage sum holds the shrinkage: the weight and its creep do not
    // stretch the girder.
    EXPECT_NEAR(FarEndDx(SolveJobCase("阶段累计", Vn::LOAD_OTHER, 1, 1)), -0.826626e-3, 1e-9);
    VnData::ForcePair pair;
    ASSERT_TRUE(m_reader.GetElementForce(3, stageShrinkage, pair));
    EXPECT_NEAR(pair.first[0], 0.0, 1.0);

    // Cast and loaded at one age, the continuous girder creeps under its
    // weight as a whole: the creep raises no moment over the pier worth
    // speaking of against the weight's −wL²/8 = −5850 kN·m, and its
    // reactions add to nothing.
    for (unsigned stage : {1u, 0u}) {
        SCOPED_TRACE(stage);
        const Vn::LoadCase creep = SolveJobCase(stage == 1 ? "徐变_施工阶段" : "徐变_运营阶段", Vn::LOAD_CREEP, stage, 1);
        ASSERT_TRUE(m_reader.GetElementForce(4, creep, pair));
        EXPECT_LT(std::abs(pair.second[kCreepJobMy]), 0.01 * 5850e3);
        double vertical = 0.0;
        for (int node : {1, 5, 9}) {
            VnData::Force force;
            ASSERT_TRUE(m_reader.GetSupportForce(node, creep, force));
            vertical += force[kCreepJobFz];
        }
        EXPECT_NEAR(vertical, 0.0, 1.0);
        // It sags more than under its weight at first, downwards.
        VnData::DispPair sag;
        ASSERT_TRUE(m_reader.GetElementDisplace(2, creep, sag));
        EXPECT_LT(sag.second[kCreepJobFz], 0.0);
    }
}

TEST_F(SolveJobCreep, AGirderWithoutItsLoadingAgeIsNamedAndItsCasesLeftUnsolved) {
    ASSERT_NO_FATAL_FAILURE(MakeModel(0.0));
    const HostRun solve = Run({"solve", "g.vnr"});
    EXPECT_EQ(solve.status, kDone) << solve.err;
    EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"加载龄期 0 天不大于 0, 无法计算收缩徐变")));
    for (const char* name : {"收缩_施工阶段", "徐变_施工阶段", "收缩_运营阶段", "徐变_运营阶段"})
        EXPECT_THAT(solve.err, HasSubstr(Utf8(u8"荷载工况\"") + codepage::GbkToUtf8(name) + Utf8(u8"\"未计算")));
    ASSERT_TRUE(OpenResults());
    VnData::ForcePair none;
    EXPECT_FALSE(m_reader.GetElementForce(1, SolveJobCase("收缩_施工阶段", Vn::LOAD_SHRINKAGE, 1, 0), none));
}

}  // namespace
