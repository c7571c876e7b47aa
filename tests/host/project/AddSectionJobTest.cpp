// Section templates added to a project by the host's add-section job from
// their JSON form, and the refusals that leave the project as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

const std::string kAddSectionJobModel = Utf8(u8"主桥");
const fs::path kEndSection = test_paths::AppDir() / "samples" / "girder-end-section.json";

class AddSectionJob : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        ASSERT_EQ(Run({"add-model", "p.vnr", kAddSectionJobModel}).status, kDone);
    }
    void TearDown() override { GetWorkingDataBase()->Clear(); }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    TempFolder m_folder;
};

TEST_F(AddSectionJob, TheTemplateAndItsConcreteComeBackFromTheProject) {
    const HostRun added = Run({"add-section", "p.vnr", kAddSectionJobModel, kEndSection.string()});
    ASSERT_EQ(added.status, kDone) << added.err;

    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile((m_folder / "p.vnr").string().c_str()), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
    ASSERT_NE(model, nullptr);
    const CVNM_Section* entry = model->GetSectionTable().GetSection("端截面");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->GetSectionData(), nullptr);
    EXPECT_EQ(entry->GetSectionData()->m_vecSubSection.size(), 1u);
    const CVND_Material* concrete = model->m_Material.GetMaterial(VND_MatInfo("C50", VND_MAT_CONCRETE), "");
    ASSERT_NE(concrete, nullptr);
    EXPECT_GT(concrete->GetE(), 0.0) << "the grade's values come from the design code";
}

TEST_F(AddSectionJob, RefusalsLeaveTheFileUntouched) {
    ASSERT_EQ(Run({"add-section", "p.vnr", kAddSectionJobModel, kEndSection.string()}).status, kDone);
    const std::string before = ReadBytes(m_folder / "p.vnr");
    WriteBytes(m_folder / "broken.json", "{\"m_vecSubSection\": ");
    WriteBytes(m_folder / "empty.json", "{\"m_Basic\": {\"m_strName\": \"x\"}}");
    std::string unknownGrade = ReadBytes(kEndSection);
    unknownGrade.replace(unknownGrade.find("\"C50\""), 5, "\"C999\"");
    unknownGrade.replace(unknownGrade.rfind(Utf8(u8"端截面")), Utf8(u8"端截面").size(), Utf8(u8"新截面"));
    WriteBytes(m_folder / "c999.json", unknownGrade);
    WriteBytes(m_folder / "nameless.json", ReadBytes(kEndSection).replace(ReadBytes(kEndSection).rfind(Utf8(u8"端截面")),
                                                                          Utf8(u8"端截面").size(), ""));
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{kAddSectionJobModel, kEndSection.string()}, Utf8(u8"模型\"主桥\"中已有截面\"端截面\"")},
        {{kAddSectionJobModel, "broken.json"}, Utf8(u8"截面模板文件\"broken.json\"格式错误")},
        {{kAddSectionJobModel, "empty.json"}, Utf8(u8"子截面的个数不能等于0")},
        {{kAddSectionJobModel, "nameless.json"}, Utf8(u8"截面名不能为空")},
        // A job that reports an error saves nothing.
        {{kAddSectionJobModel, "c999.json"}, Utf8(u8"任务有错误，项目\"p.vnr\"未保存")},
        {{kAddSectionJobModel, "missing.json"}, Utf8(u8"无法打开截面模板文件\"missing.json\"")},
        {{Utf8(u8"引桥"), kEndSection.string()}, Utf8(u8"引桥")},
    };
    for (const auto& entry : cases) {
        std::vector<std::string> arguments{"add-section", "p.vnr"};
        arguments.insert(arguments.end(), entry.arguments.begin(), entry.arguments.end());
        const HostRun refused = Run(arguments);
        EXPECT_EQ(refused.status, kFailed) << entry.message;
        EXPECT_THAT(refused.err, HasSubstr(entry.message));
        EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before) << entry.message;
    }
}

}  // namespace
