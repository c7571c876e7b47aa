// The properties of the girder sample's plastic hinge from the shell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

#include "host/SeismicSampleStages.h"
#include "support/bytes/FileBytes.h"
#include "support/models/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;

class HingeJob : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(AddGirderSample(m_folder.path(), "g.vnr"));
        WriteBytes(m_folder.path() / "stage.json", EarthQuakeModelLinesJson(EarthQuakeModelLinesInstallation()));
        WriteBytes(m_folder.path() / "quake.json", EarthQuakeModelLinesJson(EarthQuakeModelLinesSeismicStage()));
        ASSERT_EQ(Run({"add-stage", "g.vnr", kSampleModel, Utf8(u8"架梁"), "stage.json"}).status, kDone);
        ASSERT_EQ(Run({"add-stage", "g.vnr", kSampleModel, "E1", "quake.json", "--earthquake"}).status, kDone);
        // The earthquake stages are analysed only under the seismic setting.
        CVNDataBase* db = GetWorkingDataBase();
        const std::string file = (m_folder.path() / "g.vnr").string();
        ASSERT_EQ(db->OpenFile(file.c_str()), 1);
        CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
        ASSERT_NE(model, nullptr);
        model->m_SynModelGeneral.m_General.m_bSeismic = 1;
        ASSERT_EQ(db->SaveFile(file.c_str(), false, false), 1);
        db->Clear();
    }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    TempFolder m_folder;
};

// The sample girder's section has no bars: neither property can be
// computed, and the job says so and fails, after writing the detail files
// of the element's left end for stage 1, the stage the settings name by
// default.
TEST_F(HingeJob, ASectionWithoutBarsFailsBothPropertiesAndWritesTheRareStagesDetailFiles) {
    ASSERT_EQ(Run({"add-stage", "g.vnr", kSampleModel, "E2", "quake.json", "--earthquake"}).status, kDone);
    const HostRun run = Run({"hinge", "g.vnr", kSampleModel, "E1", "H1"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_THAT(run.out, testing::HasSubstr(Utf8(u8"单元 = 1\n截面位置 = 左\n")));
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("PM-0")));
    EXPECT_THAT(run.err, testing::HasSubstr(Utf8(u8"塑性铰\"H1\"的P-M曲线未能计算")));
    EXPECT_THAT(run.err, testing::HasSubstr(Utf8(u8"塑性铰\"H1\"的有效抗弯刚度未能计算")));

    const fs::path folder = m_folder.path() / "g" / Utf8(u8"主桥");
    const std::string curves = ReadBytes(folder / Utf8(u8"塑性铰_阶段[1]Push[0]单元[1]左截面.xml"));
    EXPECT_EQ(curves.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n", 0), 0u);
    const std::string stiffness = ReadBytes(folder / Utf8(u8"有效刚度系数_阶段[1]Push[0]单元[1]左截面.xml"));
    // Both runs failed: their coefficients and stiffnesses are 0.
    EXPECT_THAT(stiffness, testing::HasSubstr("<ky>0</ky>\n<kz>0</kz>\n"));
    const std::string end = "</Root>\n";
    ASSERT_GE(stiffness.size(), end.size());
    EXPECT_EQ(stiffness.substr(stiffness.size() - end.size()), end);

    EXPECT_EQ(Run({"hinge", "g.vnr", kSampleModel, "E2", "H1"}).status, kFailed);
    for (const auto& file : fs::directory_iterator(folder))
        EXPECT_EQ(file.path().filename().string().find(Utf8(u8"阶段[2]")), std::string::npos) << file.path();
}

TEST_F(HingeJob, PrintsTheCurvesAndStiffnessesOfAReinforcedSection) {
    const std::string script = (kSamples / "girder-steel.json").string();
    ASSERT_EQ(Run({"import-script", "g.vnr", kSampleModel, script}).status, kDone);
    const HostRun run = Run({"hinge", "g.vnr", kSampleModel, "E1", "H1"});
    // The sample script's stirrups name their grade, so the section finds
    // their material.
    EXPECT_THAT(run.err, testing::Not(testing::HasSubstr(Utf8(u8"材料信息"))));
    EXPECT_THAT(run.err, testing::Not(testing::HasSubstr(Utf8(u8"未能计算"))));
    for (const char8_t* line : {u8"截面位置 = 左\nPM-0点数 = ", u8"\nPM-90点数 = ", u8"\nPM-MM点数 = ", u8"\n类型 = 6\nP0 = ",
                             u8"\nb3 = ", u8"\n有效抗弯刚度Y = ", u8"\n有效抗弯刚度Z = "})
        EXPECT_THAT(run.out, testing::HasSubstr(Utf8(line)));
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr(Utf8(u8"PM-0点数 = 0\n"))));
}

TEST_F(HingeJob, FailsNamingAStageOrHingeThatIsNotThere) {
    const HostRun stage = Run({"hinge", "g.vnr", kSampleModel, "E9", "H1"});
    EXPECT_EQ(stage.status, kFailed);
    EXPECT_THAT(stage.err, testing::HasSubstr(Utf8(u8"没有地震阶段\"E9\"")));
    const HostRun hinge = Run({"hinge", "g.vnr", kSampleModel, "1", "H9"});
    EXPECT_EQ(hinge.status, kFailed);
    EXPECT_THAT(hinge.err, testing::HasSubstr(Utf8(u8"中没有塑性铰\"H9\"")));
}

}  // namespace
