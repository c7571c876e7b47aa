// A curve component added to a project by the host's add-component job
// from its JSON form, then listed, exported and read back in-process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <json/json.h>

#include "host/HostRun.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "support/CapturingSink.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

const std::string kAddComponentJobTestCode = Utf8(u8"2018公路规范");
const std::string kModel = Utf8(u8"主桥");

VnCompNodeData NodeRow(const char* position, double millimetres, const char* feature) {
    VnCompNodeData row;
    row.m_strPos = position;
    row.m_dPos = millimetres;
    row.m_sFeatureName = feature;
    return row;
}

// A 20 m girder on a two-point control line with one section assignment;
// narrow literals are GBK, as the component holds its texts.
void FillGirder(CVND_CurveComponent& girder) {
    girder.m_strName = "主梁";
    girder.m_CtrlLine.m_strName = "路线1";
    girder.m_CtrlLine.m_Curve.m_strCurveType = "points";
    girder.m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(20000, 0, 0)});
    CVND_CompSectionItem section;
    section.m_SectName = "箱梁";
    section.m_StartPos.m_strExpression = "ZD1";
    section.m_EndPos.m_strExpression = "ZD2";
    girder.m_vecCompSection.push_back(section);
    girder.m_LengthType = COMP_LENGTH_CONTROL_LINE;
    girder.m_vecCompNodeDataDefine = {NodeRow("0", 0, "ZD1"), NodeRow("20", 20000, "ZD2")};
    girder.m_vecCompNodeData = girder.m_vecCompNodeDataDefine;
}

// The design object's form as its table entry writes it, in UTF-8.
std::string ComponentJson(const CVND_Component& component) {
    Json::Value value;
    ObjectPointer2Json(value, &component);
    return Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
}

class AddComponentJob : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        ASSERT_EQ(Run({"add-model", "p.vnr", kModel, kAddComponentJobTestCode}).status, kDone);
        FillGirder(m_girder);
        WriteBytes(m_folder / "girder.json", ComponentJson(m_girder));
    }
    void TearDown() override { GetWorkingDataBase()->Clear(); }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    // The girder of the project as the working database opens it.
    const CVND_Component* OpenGirder() {
        CVNDataBase* db = GetWorkingDataBase();
        if (db->OpenFile((m_folder / "p.vnr").string().c_str()) != 1) return nullptr;
        CVNM_SynModel* model = db->DirectGetProject()->GetModelByName("主桥");
        const CVNM_Component* entry = model ? model->GetComponentTable().GetComponent("主梁", 0) : nullptr;
        return entry ? entry->GetComponent() : nullptr;
    }

    TempFolder m_folder;
    CVND_CurveComponent m_girder;
};

// The design data come back from the project file, the computed rows only
// from its cache.
TEST_F(AddComponentJob, AddedGirderReopensTheSameWithAndWithoutItsCache) {
    const HostRun added = Run({"add-component", "p.vnr", kModel, "girder.json"});
    ASSERT_EQ(added.status, kDone) << added.err;

    const CVND_Component* withCache = OpenGirder();
    ASSERT_NE(withCache, nullptr);
    EXPECT_EQ(withCache->GetComponentType(), COMPONENT_CURVE);
    EXPECT_TRUE(withCache->IsDataSame(m_girder));

    ASSERT_TRUE(std::filesystem::remove(m_folder / "p.cache"));
    const CVND_Component* withoutCache = OpenGirder();
    ASSERT_NE(withoutCache, nullptr);
    EXPECT_FALSE(withoutCache->IsDataSame(m_girder));
    m_girder.m_vecCompNodeData.clear();
    EXPECT_TRUE(withoutCache->IsDataSame(m_girder));
}

TEST_F(AddComponentJob, ComponentsListAndXmlExportShowTheGirder) {
    ASSERT_EQ(Run({"add-component", "p.vnr", kModel, "girder.json"}).status, kDone);
    const HostRun listing = Run({"components", "p.vnr", kModel});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    EXPECT_THAT(listing.out, HasSubstr(Utf8(u8"主梁 [梁构件] 节点 0  单元 0  截面 0  长度 20000 mm")));
    const HostRun details = Run({"components", "p.vnr", kModel, Utf8(u8"主梁")});
    ASSERT_EQ(details.status, kDone) << details.err;
    EXPECT_THAT(details.out, HasSubstr(Utf8(u8"节点定义 2  节点数据 2  截面分配 1")));
    EXPECT_THAT(details.out, HasSubstr(Utf8(u8"截面分配 箱梁  ZD1 - ZD2")));

    const HostRun exported = Run({"export-xml", "p.vnr", kModel});
    ASSERT_EQ(exported.status, kDone) << exported.err;
    const std::string xml = ReadBytes(m_folder / "p" / kModel / Utf8(u8"计算结果") / Utf8(u8"主桥_Model.xml"));
    EXPECT_THAT(xml, HasSubstr("<基本信息>"));
}

// Every refusal leaves the project file as it was.
TEST_F(AddComponentJob, RefusedInputLeavesTheFileUntouched) {
    ASSERT_EQ(Run({"add-component", "p.vnr", kModel, "girder.json"}).status, kDone);
    const std::string before = ReadBytes(m_folder / "p.vnr");
    WriteBytes(m_folder / "broken.json", "{\"classname\": ");
    WriteBytes(m_folder / "array.json", "[1, 2]");
    WriteBytes(m_folder / "unknown.json", "{\"nullptr\": false, \"classname\": \"CNoSuchComponent\"}");
    WriteBytes(m_folder / "nameless.json", "{\"nullptr\": false, \"classname\": \"CVND_CurveComponent\"}");
    WriteBytes(m_folder / "wrongtype.json",
               "{\"nullptr\": false, \"classname\": \"CVND_CurveComponent\", \"m_strName\": 12}");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {"bad JSON", {"broken.json"}, Utf8(u8"构件文件\"broken.json\"格式错误")},
        {"no object", {"array.json"}, Utf8(u8"构件文件\"array.json\"格式错误")},
        {"unknown class", {"unknown.json"}, Utf8(u8"构件文件\"unknown.json\"的类名\"CNoSuchComponent\"不是构件类")},
        {"no name", {"nameless.json"}, Utf8(u8"构件名不能为空")},
        {"wrong value type", {"wrongtype.json"}, Utf8(u8"读取构件文件\"wrongtype.json\"失败")},
        {"name taken", {"girder.json"}, Utf8(u8"模型\"主桥\"中已有构件\"主梁\"")},
        {"missing file", {"none.json"}, Utf8(u8"无法打开构件文件\"none.json\"")},
        {"unknown model", {"girder.json", Utf8(u8"引桥")}, Utf8(u8"项目中没有模型\"引桥\"")},
    };
    for (const auto& row : cases) {
        const std::string model = row.arguments.size() > 1 ? row.arguments[1] : kModel;
        const HostRun run = Run({"add-component", "p.vnr", model, row.arguments[0]});
        EXPECT_EQ(run.status, kFailed) << row.name;
        EXPECT_THAT(run.err, HasSubstr(row.message)) << row.name;
        EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before) << row.name;
    }
}

// The girder's form with its node rows at the positions given (the texts
// of m_strPos, mm), in UTF-8.
std::string GirderWithPositions(const CVND_CurveComponent& girder, const std::vector<const char*>& positions) {
    Json::Value value;
    ObjectPointer2Json(value, &girder);
    Json::Value& rows = value["m_vecCompNodeDataDefine"];
    const Json::Value first = rows[0];
    rows = Json::Value(Json::arrayValue);
    for (const char* position : positions) {
        Json::Value row = first;
        row["m_strPos"] = position;
        rows.append(row);
    }
    return Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
}

// Node positions the installation would take as 0, put in another order or
// make elements of no length from are refused by add-component, naming the
// row's key, its text and what is wrong; a mistake repeated in many rows is
// told once with its count and its first rows. Keys the component's reader
// does not know are refused with their place and the known key nearest in
// spelling. Nothing is saved.
TEST_F(AddComponentJob, MistakesAreRefusedNamingTheKeyTheItemAndTheFault) {
    ASSERT_EQ(Run({"add-component", "p.vnr", kModel, "girder.json"}).status, kDone);
    const std::string before = ReadBytes(m_folder / "p.vnr");
    m_girder.m_strName = "次梁";
    Json::Value form;
    ObjectPointer2Json(form, &m_girder);
    Json::Value misspelt = form;
    Json::Value& firstRow = misspelt["m_vecCompNodeDataDefine"][0];
    firstRow["m_strPoss"] = firstRow["m_strPos"];
    firstRow.removeMember("m_strPos");
    Json::Value bogus = form;
    bogus["m_bogus"] = 1;
    const auto text = [](const Json::Value& value) {
        return Json::writeString(Json::StreamWriterBuilder(), JsonGbkToUtf8(value));
    };
    const struct {
        const char* file;
        std::string json;
        std::string message;
    } cases[] = {
        {"backwards.json", GirderWithPositions(m_girder, {"0", "20000", "10000"}),
         Utf8(u8"构件文件\"backwards.json\": m_vecCompNodeDataDefine[2].m_strPos \"10000\" 小于上一节点的位置: "
              u8"节点位置应沿构件递增")},
        {"negative.json", GirderWithPositions(m_girder, {"-5", "20000"}),
         Utf8(u8"m_vecCompNodeDataDefine[0].m_strPos \"-5\" 为负: 节点位置从构件起点量起, 不小于0")},
        {"zero.json", GirderWithPositions(m_girder, {"0", "0", "20000"}),
         Utf8(u8"m_vecCompNodeDataDefine[1].m_strPos \"0\" 与上一节点位置相同: 单元长度为0")},
        {"empty.json", GirderWithPositions(m_girder, {"0", "", "20000"}),
         Utf8(u8"m_vecCompNodeDataDefine[1].m_strPos \"\" 为空: 节点位置(mm)取自m_strPos")},
        {"text.json", GirderWithPositions(m_girder, {"0", "12m", "20000"}),
         Utf8(u8"m_vecCompNodeDataDefine[1].m_strPos \"12m\" 不是数字: 节点位置应为mm数")},
        {"many.json", GirderWithPositions(m_girder, {"a", "b", "c", "d", "e"}),
         Utf8(u8"构件文件\"many.json\": m_vecCompNodeDataDefine[].m_strPos 不是数字: 节点位置应为mm数 ×5: "
              u8"[0] \"a\", [1] \"b\", [2] \"c\" …")},
        {"misspelt.json", text(misspelt),
         Utf8(u8"构件文件\"misspelt.json\"中有未知的键\"m_strPoss\" (在m_vecCompNodeDataDefine[0]中), "
              u8"最接近的已知键为\"m_strPos\"")},
        {"bogus.json", text(bogus), Utf8(u8"构件文件\"bogus.json\"中有未知的键\"m_bogus\", 最接近的已知键为")},
    };
    for (const auto& row : cases) {
        WriteBytes(m_folder / row.file, row.json);
        const HostRun run = Run({"add-component", "p.vnr", kModel, row.file});
        EXPECT_EQ(run.status, kFailed) << row.file;
        EXPECT_THAT(run.err, HasSubstr(row.message)) << row.file;
        EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), before) << row.file;
    }
    // The form save-as writes is read back whole.
    WriteBytes(m_folder / "second.json", ComponentJson(m_girder));
    const HostRun second = Run({"add-component", "p.vnr", kModel, "second.json"});
    EXPECT_EQ(second.status, kDone) << second.err;
}

}  // namespace
