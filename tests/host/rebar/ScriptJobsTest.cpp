// The model-script import, the applying of an entry and the shape dumps on
// the shipped girder: the sample script's bars and tendon SW1 land in the
// entries of 主梁 and list through the steel and tendons jobs; bad input
// fails with nothing saved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "host/HostRun.h"
#include "support/bytes/FileBytes.h"
#include "support/models/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

TEST(ScriptJobs, TheSampleScriptImportsBarsAndTendonsThatTheListingsShow) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const std::string script = (kSamples / "girder-steel.json").string();
    const HostRun imported = RunHost(folder.path(), {"import-script", "g.vnr", kSampleModel, script});
    ASSERT_EQ(imported.status, kDone) << imported.err;
    EXPECT_THAT(imported.out, HasSubstr(Utf8(u8"钢束: 主梁")));

    const HostRun tendons = RunHost(folder.path(), {"tendons", "g.vnr", kSampleModel});
    ASSERT_EQ(tendons.status, kDone) << tendons.err;
    EXPECT_THAT(tendons.out, HasSubstr(Utf8(u8"竖弯 SW1  实例 N1")));
    EXPECT_THAT(tendons.out, HasSubstr(Utf8(u8"竖弯 SW1  实例 N2")));
    const HostRun steel = RunHost(folder.path(), {"steel", "g.vnr", kSampleModel});
    ASSERT_EQ(steel.status, kDone) << steel.err;
    EXPECT_THAT(steel.out, HasSubstr(Utf8(u8"纵筋 1  实例 1  箍筋 1")));

    const HostRun dump =
        RunHost(folder.path(), {"dump", "g.vnr", kSampleModel, kSampleGirder, "ele pt", "--out", "dumps"});
    ASSERT_EQ(dump.status, kDone) << dump.err;
    EXPECT_TRUE(fs::exists(folder.path() / "dumps" / "TrueIn.csv"));
    EXPECT_TRUE(fs::exists(folder.path() / "dumps" / "point.csv"));
}

// A re-imported script's tendon material replaces the model's record of its
// name: the strand count 7 → 9 and σcon 1395 → 1302 MPa reach the table, the
// record keeps its id, and the tendons listed take the new strands (a tendon
// of SW1 laid once has 9 strands). Two records of one name that differ are
// refused before anything is saved, naming the material and both places.
TEST(ScriptJobs, AReimportedScriptsTendonMaterialReplacesTheOldOne) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const std::string sample = ReadBytes(kSamples / "girder-steel.json");
    ASSERT_EQ(RunHost(folder.path(), {"import-script", "g.vnr", kSampleModel, (kSamples / "girder-steel.json").string()})
                  .status,
              kDone);
    const HostRun before = RunHost(folder.path(), {"materials", "g.vnr", kSampleModel});
    ASSERT_EQ(before.status, kDone) << before.err;
    const size_t row = before.out.find(Utf8(u8" 15-7 "));
    ASSERT_NE(row, std::string::npos) << before.out;
    const std::string id = before.out.substr(before.out.rfind(' ', row - 1) + 1, row - before.out.rfind(' ', row - 1) - 1);
    EXPECT_THAT(before.out, HasSubstr(Utf8(u8"编束根数=7 σcon=1395")));

    std::string changed = sample;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{R"("strandNum": 7)", R"("strandNum": 9)"},
                                   {R"("controlStress": 1395)", R"("controlStress": 1302)"}}) {
        const size_t at = changed.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        changed.replace(at, from.size(), to);
    }
    WriteBytes(folder.path() / "changed.json", changed);
    const HostRun reimported = RunHost(folder.path(), {"import-script", "g.vnr", kSampleModel, "changed.json"});
    ASSERT_EQ(reimported.status, kDone) << reimported.err;
    const HostRun after = RunHost(folder.path(), {"materials", "g.vnr", kSampleModel});
    ASSERT_EQ(after.status, kDone) << after.err;
    EXPECT_THAT(after.out, HasSubstr(" " + id + Utf8(u8" 15-7 ")));
    EXPECT_THAT(after.out, HasSubstr(Utf8(u8"编束根数=9 σcon=1302")));
    EXPECT_THAT(after.out, testing::Not(HasSubstr(Utf8(u8"σcon=1395"))));
    const HostRun tendons = RunHost(folder.path(), {"tendons", "g.vnr", kSampleModel});
    ASSERT_EQ(tendons.status, kDone) << tendons.err;
    EXPECT_THAT(tendons.out, HasSubstr(Utf8(u8"束数 1  根数 9")));
    EXPECT_THAT(tendons.out, testing::Not(HasSubstr(Utf8(u8"根数 7"))));

    // The same material given twice, once with the old strand count.
    const std::string saved = ReadBytes(folder.path() / "g.vnr");
    const std::string girder = Utf8(u8R"({"componentName": "主梁", "materials": [{"name": "15-7", "strandNum": )");
    WriteBytes(folder.path() / "twice.json",
               "{\"tendons\": [" + girder + "9}]}, " + girder + "7}]}]}");
    const HostRun twice = RunHost(folder.path(), {"import-script", "g.vnr", kSampleModel, "twice.json"});
    EXPECT_EQ(twice.status, kFailed);
    EXPECT_THAT(twice.err, HasSubstr(Utf8(u8"模型脚本中钢束材料\"15-7\"在构件\"主梁\"和\"主梁\"的钢束中定义不同")));
    EXPECT_TRUE(ReadBytes(folder.path() / "g.vnr") == saved) << "the refused import changed the project";
}

// A stirrup record takes its bar grade from "material"; a record written
// without one still imports, and the installation names the missing
// material instead of passing it over.
TEST(ScriptJobs, AStirrupRecordsMaterialReachesTheInstallation) {
    struct Row {
        const char* material;
        bool reported;
    };
    for (const Row& row : {Row{R"("material": "HRB400", )", false}, Row{"", true}}) {
        SCOPED_TRACE(row.material);
        TempFolder folder;
        ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
        std::ofstream(folder.path() / "s.json") << Utf8(u8R"({"steelBars": [{"componentName": "主梁", "stirrups": [)")
                                                << R"({"name": "GJ0", )" << row.material
                                                << R"("legs": 4, "diameter": 12, "start": 100, "spacing": 200, "count": 50}]}]})";
        ASSERT_EQ(RunHost(folder.path(), {"import-script", "g.vnr", kSampleModel, "s.json"}).status, kDone);
        // The girder has no construction stages, so the recalculation fails
        // after it has installed the steel.
        const HostRun recalc = RunHost(folder.path(), {"recalc", "g.vnr"});
        EXPECT_EQ(recalc.err.find(Utf8(u8"构件<主梁>的箍筋<GJ0>的材料信息<>有误")) != std::string::npos, row.reported)
            << recalc.err;
    }
}

// A record's numbers are checked against their ranges before anything is
// imported, and refused naming the record, the field and the value.
TEST(ScriptJobs, ValuesOutsideTheirRangeAreRefusedNamingRecordFieldAndValue) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const std::string before = ReadBytes(folder.path() / "g.vnr");
    const std::string girder = Utf8(u8R"({"steelBars": [{"componentName": "主梁", )");
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {girder + R"("stirrups": [{"name": "GJ0", "legs": 4, "diameter": 12, "start": -1e308, "count": 5}]}]})",
         Utf8(u8"模型脚本中箍筋\"GJ0\"的start为-1e+308, 不在0到10000000 mm之间")},
        {girder + R"("stirrups": [{"name": "GJ0", "legs": 0, "diameter": 12}]}]})",
         Utf8(u8"模型脚本中箍筋\"GJ0\"的legs为0, 不在1到100之间")},
        {girder + R"("longitudinalBars": [{"name": "N1", "diameter": 25, "bundleCount": 0}]}]})",
         Utf8(u8"模型脚本中钢筋\"N1\"的bundleCount为0, 不在1到10之间")},
        {girder + R"("longitudinalBars": [{"name": "N1", "diameter": 1e308}]}]})",
         Utf8(u8"模型脚本中钢筋\"N1\"的diameter为1e+308, 不在1到100 mm之间")},
        {Utf8(u8R"({"tendons": [{"componentName": "主梁", "verticalBends": [{"name": "SW1", "items": [)")
             + R"({"name": "N1", "count": 0}]}]}]})",
         Utf8(u8"模型脚本中钢束布置\"N1\"的count为0, 不在1到1000之间")},
        {Utf8(u8R"({"tendons": [{"componentName": "主梁", "materials": [{"name": "M", "frictionCoff": -0.25}]}]})"),
         Utf8(u8"模型脚本中钢束材料\"M\"的frictionCoff为-0.25, 不在0到1之间")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.script);
        WriteBytes(folder.path() / "s.json", row.script);
        const HostRun run = RunHost(folder.path(), {"import-script", "g.vnr", kSampleModel, "s.json"});
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(row.message));
        EXPECT_EQ(ReadBytes(folder.path() / "g.vnr"), before);
    }
}

TEST(ScriptJobs, BadScriptsAndUnknownNamesFailAndSaveNothing) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const auto before = fs::last_write_time(folder.path() / "g.vnr");
    std::ofstream(folder.path() / "bad.json") << R"({"tendons": [{"componentName": 5}]})";
    const HostRun bad = RunHost(folder.path(), {"import-script", "g.vnr", kSampleModel, "bad.json"});
    EXPECT_EQ(bad.status, kFailed);
    EXPECT_THAT(bad.err, HasSubstr("componentName"));
    std::ofstream(folder.path() / "other.json") << Utf8(u8R"({"tendons": [{"componentName": "无此构件"}]})");
    const HostRun unknown = RunHost(folder.path(), {"import-script", "g.vnr", kSampleModel, "other.json"});
    EXPECT_EQ(unknown.status, kFailed);
    EXPECT_THAT(unknown.err, HasSubstr(Utf8(u8"无此构件")));
    // A key no record of the script has would be dropped without a word:
    // it is refused with its record and the key meant.
    std::ofstream(folder.path() / "misspelt.json")
        << Utf8(u8R"({"tendons": [{"componentName": "主梁", "verticalBends": [{"name": "N1", "tensionEnds": 2}]}]})");
    const HostRun misspelt = RunHost(folder.path(), {"import-script", "g.vnr", kSampleModel, "misspelt.json"});
    EXPECT_EQ(misspelt.status, kFailed);
    EXPECT_THAT(misspelt.err, HasSubstr(Utf8(u8"模型脚本中有未知的键\"tensionEnds\" (在tendons[0].verticalBends[0]中), "
                                               u8"最接近的已知键为\"tensionEnd\"")));
    std::ofstream(folder.path() / "top.json") << R"({"tendon": []})";
    const HostRun top = RunHost(folder.path(), {"import-script", "g.vnr", kSampleModel, "top.json"});
    EXPECT_EQ(top.status, kFailed);
    EXPECT_THAT(top.err, HasSubstr(Utf8(u8"模型脚本中有未知的键\"tendon\", 最接近的已知键为\"tendons\"")));
    EXPECT_EQ(fs::last_write_time(folder.path() / "g.vnr"), before);

    EXPECT_EQ(RunHost(folder.path(), {"apply", "g.vnr", kSampleModel, Utf8(u8"无"), kSampleGirder}).status, kFailed);
    EXPECT_EQ(RunHost(folder.path(), {"dump", "g.vnr", kSampleModel, Utf8(u8"无"), "ELE"}).status, kFailed);
    // An option the dump does not know would dump nothing without a word.
    for (const char* options : {"BOGUS", "ELE PTX", ""}) {
        const HostRun unknown = RunHost(folder.path(), {"dump", "g.vnr", kSampleModel, kSampleGirder, options});
        EXPECT_EQ(unknown.status, kFailed) << options;
        EXPECT_THAT(unknown.err, HasSubstr(Utf8(u8"dump的选项\"") + options + Utf8(u8"\"不全是LM PM DM ELE PT GJ QUERY INFO")));
    }
}

}  // namespace
