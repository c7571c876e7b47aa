// Section templates added to a project by the host's add-section job from
// their JSON form, and the refusals that leave the project as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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

// A template of one coordinate sub-section of C50: its points (x, y in mm,
// numbered from 1) and its polygons, each the point numbers and whether it
// is solid; UTF-8.
std::string PolygonTemplate(const std::vector<std::pair<double, double>>& points,
                            const std::vector<std::pair<std::vector<int>, bool>>& polygons) {
    std::string coordinates, edges;
    for (std::size_t at = 0; at < points.size(); ++at) {
        coordinates += (at ? ", " : "") + std::string("{\"m_strName\": \"") + std::to_string(at + 1) +
                       "\", \"m_X\": {\"m_dValue\": " + std::to_string(points[at].first) +
                       ", \"m_bFlag\": 1}, \"m_Y\": {\"m_dValue\": " + std::to_string(points[at].second) +
                       ", \"m_bFlag\": 1}, \"m_R\": 0}";
    }
    for (std::size_t at = 0; at < polygons.size(); ++at) {
        std::string numbers;
        for (const int number : polygons[at].first) numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
        edges += (at ? ", " : "") + std::string("{\"classname\": \"CVND_SectionPolygon\", \"m_strName\": \"P") +
                 std::to_string(at + 1) + "\", \"m_bSolid\": " + (polygons[at].second ? "1" : "0") +
                 ", \"m_nPointList\": [" + numbers + "]}";
    }
    return Utf8(u8"{\"m_Basic\": {\"m_strName\": \"多边形\"}, \"m_vecSubSection\": [{\"classname\": "
                u8"\"CVND_SubSection_Coord\", \"m_strName\": \"梁体\", \"m_MatInfo\": {\"m_strName\": \"C50\", "
                u8"\"m_MatType\": 1}, \"m_bMainSection\": 1, \"m_CoorList\": [") +
           coordinates + "], \"m_EdgeList\": [" + edges + "]}]}";
}

// An outline the mesher could not take, or would take for another area than
// drawn, is refused by add-section naming the key, the sub-section and the
// fault, before a recalculation meets it; a misspelt key is refused with its
// place and the known key nearest to it. The sound rectangle is added.
TEST_F(AddSectionJob, OutlinesWithoutAreaOrCrossedAreRefusedWhereTheyAreGiven) {
    const std::vector<std::pair<double, double>> corners{{0, 0}, {1000, 0}, {1000, 2000}, {0, 2000}};
    const std::string before = ReadBytes(m_folder / "p.vnr");
    std::string misspelt = PolygonTemplate(corners, {{{1, 2, 3, 4}, true}});
    misspelt.replace(misspelt.find("\"m_bSolid\""), 10, "\"m_bSolide\"");
    const struct {
        const char* file;
        std::string json;
        std::string message;
    } cases[] = {
        {"noedges.json", PolygonTemplate(corners, {}),
         Utf8(u8"截面模板文件\"noedges.json\": m_vecSubSection[0].m_EdgeList \"梁体\" 为空: "
              u8"坐标子截面至少要有一个实区多边形(m_bSolid为1)")},
        {"hole.json", PolygonTemplate(corners, {{{1, 2, 3, 4}, false}}),
         Utf8(u8"m_vecSubSection[0].m_EdgeList \"梁体\" 中没有实区多边形(m_bSolid为1)")},
        {"number.json", PolygonTemplate(corners, {{{1, 2, 3, 5}, true}}),
         Utf8(u8"m_vecSubSection[0].m_EdgeList[0].m_nPointList \"5\" 不是m_CoorList中的点号 (1到4)")},
        // 1-2-4-3 runs from (1000, 0) to (0, 2000) and back across it.
        {"bowtie.json", PolygonTemplate(corners, {{{1, 2, 4, 3}, true}}),
         Utf8(u8"m_vecSubSection[0].m_EdgeList \"梁体\" 多边形\"P1\"的边(1000, 0)-(0, 2000)与多边形\"P1\"的边"
              u8"(1000, 2000)-(0, 0)相交: 多边形不得自交或互相交叉")},
        {"misspelt.json", misspelt,
         Utf8(u8"截面模板文件\"misspelt.json\"中有未知的键\"m_bSolide\" (在m_vecSubSection[0].m_EdgeList[0]中), "
              u8"最接近的已知键为\"m_bSolid\"")},
    };
    for (const auto& row : cases) {
        WriteBytes(m_folder / row.file, row.json);
        const HostRun refused = Run({"add-section", "p.vnr", kAddSectionJobModel, row.file});
        EXPECT_EQ(refused.status, kFailed) << row.file;
        EXPECT_THAT(refused.err, HasSubstr(row.message)) << row.file;
        EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before) << row.file;
    }
    WriteBytes(m_folder / "sound.json", PolygonTemplate(corners, {{{1, 2, 3, 4}, true}}));
    const HostRun added = Run({"add-section", "p.vnr", kAddSectionJobModel, "sound.json"});
    EXPECT_EQ(added.status, kDone) << added.err;
}

}  // namespace
