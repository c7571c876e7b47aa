// The built host run as a user runs it: each job on files in a fresh folder,
// its exit status and what it writes to stdout and stderr.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace host_test;
using testing::HasSubstr;
using testing::Not;

namespace {

// A fresh folder holding a project "p.vnr" made by the host itself.
class HostJobs : public testing::Test {
protected:
    void SetUp() override {
        const HostRun made = RunHost(m_folder.path(), {"new", "p.vnr"});
        ASSERT_EQ(made.status, kDone) << made.err;
        m_project = ReadBytes(m_folder / "p.vnr");
        ASSERT_GT(m_project.size(), 100u);
    }

    TempFolder m_folder;
    std::string m_project;
};

TEST_F(HostJobs, UsageErrorsExitWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{}, Utf8(u8"用法: varnel --version\n")},
        {{"info"}, Utf8(u8"error: 任务\"info\"的参数为 FILE\n\"varnel info --help\"给出各参数的含义和例子\n")},
        {{"codes", "extra"}, Utf8(u8"error: 任务\"codes\"不带参数\n")},
        {{"fly"}, Utf8(u8"error: 没有任务\"fly\"; \"varnel help\"列出所有任务\n")},
        {{"info", "\xFF.vnr"}, Utf8(u8"error: 第1个参数\"\\xFF.vnr\"不是有效的UTF-8文本\n")},
        {{"new", "a\xE4\xB8.vnr"}, Utf8(u8"error: 第1个参数\"a\\xE4\\xB8.vnr\"不是有效的UTF-8文本\n")},
        // An option the job does not take is refused before the job reads
        // it as a file or model name.
        {{"solve", "p.vnr", "--bogus"},
         Utf8(u8"error: 未知的选项--bogus: 任务\"solve\"的参数为 FILE.vnr [MODEL] [--impact] [--quiet]\n")},
        {{"loadcases", "p.vnr", "M", "2", "--sort"}, Utf8(u8"error: 未知的选项--sort: 任务\"loadcases\"的参数为")},
        {{"results", "r.vn", "--drawing", "x.dxf"}, Utf8(u8"error: 未知的选项--drawing: 任务\"results\"")},
        {{"codes", "--all"}, Utf8(u8"error: 未知的选项--all: 任务\"codes\"的参数为 (无)\n")},
        // Forms a job finds wrong once it reads its arguments, before it
        // opens anything.
        {{"solve", "p.vnr", "M", "extra"}, Utf8(u8"error: 用法: varnel solve FILE.vnr [MODEL] [--impact] [--quiet]\n")},
        {{"substructure", "p.vnr", "M", "2", "0", "--sub", "S"}, Utf8(u8"error: 用法: substructure FILE.vnr MODEL KIND STAGE")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.arguments));
        const HostRun run = RunHost(m_folder.path(), test.arguments);
        EXPECT_EQ(run.status, kUsage);
        EXPECT_THAT(run.err, HasSubstr(test.message));
    }
    EXPECT_FALSE(fs::exists(m_folder / "?.vnr"));
    EXPECT_FALSE(fs::exists(m_folder / "a?.vnr"));
}

TEST_F(HostJobs, JobsThatSucceedExitWithZero) {
    const HostRun version = RunHost(m_folder.path(), {"--version"});
    EXPECT_EQ(version.status, kDone);
    EXPECT_THAT(version.out, HasSubstr("varnel "));
    const HostRun help = RunHost(m_folder.path(), {"help"});
    EXPECT_EQ(help.status, kDone);
    // Every job's summary stands in one column, after the longest name, in
    // the language of the messages.
    EXPECT_THAT(help.out, HasSubstr(Utf8(u8"  add-model       向项目中添加")));
    EXPECT_THAT(help.out, HasSubstr(Utf8(u8"  codes           列出设计规范")));
    EXPECT_THAT(help.out, HasSubstr(Utf8(u8"  export-checks   把项目中模型")));
    EXPECT_THAT(help.out, HasSubstr(Utf8(u8"  postprocess     后处理")));
    EXPECT_THAT(help.out, HasSubstr("--verbose"));
    EXPECT_EQ(RunHost(m_folder.path(), {"--help"}).out, help.out);

    const HostRun info = RunHost(m_folder.path(), {"info", "p.vnr"});
    EXPECT_EQ(info.status, kDone);
    EXPECT_THAT(info.out, HasSubstr(Utf8(u8"项目: p.vnr\n版本: 411\n模型: 0\n")));
    EXPECT_EQ(info.err, "");  // detail messages only with --verbose
    const HostRun verbose = RunHost(m_folder.path(), {"info", "p.vnr", "--verbose"});
    EXPECT_EQ(verbose.status, kDone);
    EXPECT_THAT(verbose.err, HasSubstr(Utf8(u8"detail: 加载m_GuiFan完成\n")));

    const HostRun json = RunHost(m_folder.path(), {"save-as", "p.vnr", "p.Json"});
    EXPECT_EQ(json.status, kDone) << json.err;
    EXPECT_EQ(RunHost(m_folder.path(), {"info", "p.Json"}).status, kDone);
    const HostRun named = RunHost(m_folder.path(), {"new", Utf8(u8"桥梁.vnr")});
    EXPECT_EQ(named.status, kDone) << named.err;
    EXPECT_TRUE(fs::exists(m_folder / Utf8(u8"桥梁.vnr")));

    const HostRun codes = RunHost(m_folder.path(), {"codes"});
    EXPECT_EQ(codes.status, kDone) << codes.err;
    EXPECT_THAT(codes.out, HasSubstr(Utf8(u8"\n  2018公路规范  JTG3362-2018.txt\n")));
    EXPECT_THAT(codes.out, Not(HasSubstr(Utf8(u8"未加载"))));
}

// Files the host cannot take: exit status 1, and the message tells why.
TEST_F(HostJobs, BadFilesFailWithTheirCause) {
    WriteBytes(m_folder / "truncated.vnr", m_project.substr(0, m_project.size() / 2));
    WriteBytes(m_folder / "empty.vnr", "");
    WriteBytes(m_folder / "cut64.vnr", m_project.substr(0, 64));
    WriteBytes(m_folder / "foreign.vnr", std::string(200, '#') + "\nnot a project\n");
    fs::create_directory(m_folder / "folder.vnr");
    WriteBytes(m_folder / "file", "x");
    struct Case {
        std::string job;
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"info", "truncated.vnr", Utf8(u8"error: 项目文件打不开，错误原因是:\"读取时意外到达文件末尾，文件不完整：")},
        {"info", "empty.vnr", Utf8(u8"error: 项目文件打不开，错误原因是:\"读取时意外到达文件末尾，文件不完整：")},
        {"info", "cut64.vnr", Utf8(u8"error: 项目文件打不开，错误原因是:\"读取时意外到达文件末尾，文件不完整：")},
        {"info", "foreign.vnr", Utf8(u8"error: 不是Varnel4文件，打开失败\n")},
        // A missing project is named as missing whichever job opens it, not
        // as one another program holds.
        {"info", "missing.vnr", Utf8(u8"error: 项目文件\"missing.vnr\"不存在\n")},
        {"solve", "missing.vnr", Utf8(u8"error: 项目文件\"missing.vnr\"不存在\n")},
        {"recalc", "missing.vnr", Utf8(u8"error: 项目文件\"missing.vnr\"不存在\n")},
        {"postprocess", "missing.vnr", Utf8(u8"error: 项目文件\"missing.vnr\"不存在\n")},
        {"info", "nowhere/missing.vnr", Utf8(u8"error: 项目文件\"nowhere/missing.vnr\"不存在\n")},
        {"info", "folder.vnr", Utf8(u8"error: 读入文件\"folder.vnr\"错误：拒绝访问文件。(Is a directory)\n")},
        {"info", "missing.Json", Utf8(u8"error: 无法打开JSON文件\"missing.Json\" (文件不存在)\n")},
        {"new", "y.txt", Utf8(u8"error: 输出文件\"y.txt\"的扩展名应为 .vnr 或 .Json\n")},
        {"new", "p.vnr", Utf8(u8"error: 文件\"p.vnr\"已存在，不会覆盖\n")},
        {"new", "file/p.vnr", Utf8(u8"error: 路径无效：file/p.vnr (Not a directory)\n")},
        {"new", "file/p.Json", Utf8(u8"error: 路径无效：file/p.Json (Not a directory)\n")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.job + " " + test.file);
        const HostRun run = RunHost(m_folder.path(), {test.job, test.file});
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(test.message));
        // A file cut short is no fault of the code library.
        EXPECT_THAT(run.err, Not(HasSubstr(Utf8(u8"规范库失败"))));
    }
    EXPECT_FALSE(fs::exists(m_folder / "y.txt"));
    EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), m_project);
}

// Runs the host inside a private mount of a 64 KiB file system that is
// already full: in a user and mount namespace of its own, so that nothing
// outside it changes. The status is kCannotStart where this machine allows
// no such namespace.
HostRun RunHostOnAFullDisk(const fs::path& folder, const std::string& arguments) {
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0) return HostRun{kCannotStart, "", "unshare refused"};
    const fs::path full = folder / "full";
    fs::create_directory(full);
    const std::string script = "mount -t tmpfs -o size=64k tmpfs '" + full.string() + "' || exit 127; cd '" +
                               full.string() + "' && (dd if=/dev/zero of=filler bs=1k count=128 2>/dev/null; " +
                               "exec '" + test_paths::HostExecutable() + "' " + arguments + ")";
    const fs::path err = folder / ".stderr";
    const pid_t child = ::fork();
    if (child == 0) {
        const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int nothing = ::open("/dev/null", O_WRONLY);
        if (errFile < 0 || nothing < 0 || ::dup2(errFile, 2) < 0 || ::dup2(nothing, 1) < 0) ::_exit(kCannotStart);
        ::execlp("unshare", "unshare", "-rm", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(kCannotStart);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    HostRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadBytes(err);
    return run;
}

// A full disk is named as one, not as a hardware error.
TEST_F(HostJobs, AFullDiskIsReportedAsFull) {
    const std::string girder = test_paths::AppDir().string() + "/template/box-girder.json";
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"new p.vnr", Utf8(u8"error: 磁盘已满：p.vnr")},
        {"section '" + girder + "' --dxf box.dxf", Utf8(u8"error: DXF文件 \"box.dxf\" 写入失败: 磁盘已满。")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.arguments);
        const HostRun run = RunHostOnAFullDisk(m_folder.path(), row.arguments);
        if (run.status == kCannotStart) GTEST_SKIP() << "no private mount here: " << run.err;
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(row.message));
        EXPECT_THAT(run.err, Not(HasSubstr(Utf8(u8"硬件错误"))));
        EXPECT_THAT(run.err, Not(HasSubstr("Input/output error")));
    }
}

// A folder the user cannot write and a file the user cannot read. Root
// reads and writes anything, so as root the host runs as "nobody", for whom
// they are read-only and unreadable as well.
TEST_F(HostJobs, UnwritableFolderAndUnreadableFileFailWithPermissionDenied) {
    const fs::path readOnly = m_folder / "readonly";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    WriteBytes(m_folder / "locked.vnr", m_project);
    fs::permissions(m_folder / "locked.vnr", fs::perms::none);
    Options options;
    options.asNobody = ::geteuid() == 0;
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"save-as", "p.vnr", "readonly/new.vnr"}, Utf8(u8"error: 拒绝访问文件：readonly/new.vnr (Permission denied)\n")},
        {{"save-as", "p.vnr", "readonly/new.Json"}, Utf8(u8"error: 拒绝访问文件：readonly/new.Json (Permission denied)\n")},
        {{"info", "locked.vnr"},
         Utf8(u8"error: 读入文件\"locked.vnr\"错误：拒绝访问文件。(Permission denied)\n")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.arguments));
        const HostRun run = RunHost(m_folder.path(), test.arguments, options);
        if (run.status == kCannotStart && options.asNobody) GTEST_SKIP() << "\"nobody\" cannot run the host here";
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(test.message));
        EXPECT_THAT(run.err, Not(HasSubstr(Utf8(u8"找不到文件"))));
    }
    fs::permissions(readOnly, fs::perms::owner_all);
}

// save-as over an existing project: the backup holds the replaced file's old
// bytes, and a read-only target is refused and left, backup and all.
TEST_F(HostJobs, SaveAsOverAProjectKeepsTheReplacedFileAsBackup) {
    ASSERT_EQ(RunHost(m_folder.path(), {"new", "B.vnr"}).status, kDone);
    WriteBytes(m_folder / "B.bak", "earlier backup");
    const std::string oldB = ReadBytes(m_folder / "B.vnr");
    ASSERT_NE(oldB, m_project);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(m_folder / "B.vnr", readOnly);
    const HostRun refused = RunHost(m_folder.path(), {"save-as", "p.vnr", "B.vnr"});
    EXPECT_EQ(refused.status, kFailed);
    EXPECT_THAT(refused.err, HasSubstr(Utf8(u8"error: 文件\"B.vnr\"为只读，不会覆盖\n")));
    EXPECT_THAT(refused.err, Not(HasSubstr(Utf8(u8"保存文件结束。"))));
    EXPECT_EQ(ReadBytes(m_folder / "B.vnr"), oldB);
    EXPECT_EQ(ReadBytes(m_folder / "B.bak"), "earlier backup");
    EXPECT_EQ(fs::status(m_folder / "B.vnr").permissions() & fs::perms::all, readOnly);

    fs::permissions(m_folder / "B.vnr", fs::perms::owner_write, fs::perm_options::add);
    const HostRun saved = RunHost(m_folder.path(), {"save-as", "p.vnr", "B.vnr"});
    EXPECT_EQ(saved.status, kDone) << saved.err;
    EXPECT_EQ(ReadBytes(m_folder / "B.bak"), oldB);

    // The round trip through the JSON form backs up the project file, not
    // the JSON text that the project came from.
    ASSERT_EQ(RunHost(m_folder.path(), {"save-as", "p.vnr", "p.Json"}).status, kDone);
    const std::string oldP = ReadBytes(m_folder / "p.vnr");
    const HostRun back = RunHost(m_folder.path(), {"save-as", "p.Json", "p.vnr"});
    EXPECT_EQ(back.status, kDone) << back.err;
    EXPECT_EQ(ReadBytes(m_folder / "p.bak"), oldP);

    // A backup that cannot be written refuses the save.
    fs::create_directory(m_folder / "C.bak");
    WriteBytes(m_folder / "C.vnr", m_project);
    const HostRun noBackup = RunHost(m_folder.path(), {"save-as", "B.vnr", "C.vnr"});
    EXPECT_EQ(noBackup.status, kFailed);
    EXPECT_THAT(noBackup.err, HasSubstr(Utf8(u8"error: 无法写入备份文件，保存已取消：")));
    EXPECT_EQ(ReadBytes(m_folder / "C.vnr"), m_project);
}

// A broken data file in the application folder is reported when the library
// loads, and "codes" names it and fails; the sound code is still listed.
TEST_F(HostJobs, CodesReportsARefusedDataFile) {
    const fs::path home = m_folder / "home";
    fs::create_directories(home / "config" / "guifan");
    fs::copy_file(test_paths::AppDir() / "config" / "guifan" / "JTG3362-2018.txt",
                  home / "config" / "guifan" / "JTG3362-2018.txt");
    WriteBytes(home / "config" / "guifan" / "broken.txt", Utf8(u8"[规范]\nName=坏\n[混凝土]\nName,fck\nC30,20.1x\n"));
    Options options;
    options.home = home.string();
    const std::string refused = Utf8(u8"规范库文件\"") + (home / "config" / "guifan" / "broken.txt").string() +
                                Utf8(u8"\"未加载: 第5行fck列\"20.1x\"不是数值\n");

    const HostRun codes = RunHost(m_folder.path(), {"codes"}, options);
    EXPECT_EQ(codes.status, kFailed);
    EXPECT_THAT(codes.out, HasSubstr(Utf8(u8"规范: 1\n  2018公路规范  JTG3362-2018.txt\n未加载: 1\n  ") + refused));
    EXPECT_THAT(codes.err, HasSubstr("error: " + refused));

    // Other jobs report it too, and fail only for errors of their own.
    const HostRun info = RunHost(m_folder.path(), {"info", "p.vnr"}, options);
    EXPECT_EQ(info.status, kDone);
    EXPECT_THAT(info.err, HasSubstr("error: " + refused));
}

// A code file that loads but lacks sections every model reads is named with
// them, and no model is made on it: neither on a file cut short nor on the
// railway code, whose data is not all gathered yet.
TEST_F(HostJobs, IncompleteCodesAreNamedAndRefuseModels) {
    const fs::path home = m_folder / "home";
    fs::create_directories(home / "config" / "guifan");
    std::istringstream full(ReadBytes(test_paths::AppDir() / "config" / "guifan" / "JTG3362-2018.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(full, line);) lines.push_back(line);
    // Cut short before the stage-output section.
    std::string cut_short;
    for (const std::string& line : lines) {
        if (line.rfind(Utf8(u8"[阶段输出]"), 0) == 0) break;
        cut_short += line + "\n";
    }
    WriteBytes(home / "config" / "guifan" / "JTG3362-2018.txt", cut_short);
    Options options;
    options.home = home.string();
    const HostRun codes = RunHost(m_folder.path(), {"codes"}, options);
    EXPECT_THAT(codes.out, HasSubstr(Utf8(u8"不完整: 1\n  2018公路规范  缺少: [阶段输出] [验算项目] [静载类型] "
                                          u8"[荷载名称] [活载] [组合] [裂缝宽度] [配筋率] [弹性模量比] [构件材料] "
                                          u8"[系数] [公式]\n")));
    const HostRun cut = RunHost(m_folder.path(), {"add-model", "p.vnr", "M", Utf8(u8"2018公路规范")}, options);
    EXPECT_EQ(cut.status, kFailed);
    EXPECT_THAT(cut.err, HasSubstr(Utf8(u8"规范\"2018公路规范\"的数据不完整, 不能用于模型: 缺少 [阶段输出]")));

    const HostRun railway = RunHost(m_folder.path(), {"add-model", "p.vnr", "R", Utf8(u8"2018铁路极限状态法规范")});
    EXPECT_EQ(railway.status, kFailed);
    EXPECT_THAT(railway.err, HasSubstr(Utf8(u8"规范\"2018铁路极限状态法规范\"的数据不完整, 不能用于模型: 缺少 [混凝土] "
                                            u8"[构件验算类型]")));
    EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), m_project);
    const HostRun listed = RunHost(m_folder.path(), {"codes"});
    EXPECT_EQ(listed.status, kDone);
    EXPECT_THAT(listed.out, HasSubstr(Utf8(u8"不完整: 1\n  2018铁路极限状态法规范  缺少: [混凝土] [构件验算类型]")));
}

// A model's tables are listed with their entry counts, and its XML summary
// lands in its result folder, named after the model's file name or the name
// given, which may not lead out of that folder.
TEST_F(HostJobs, ExportXmlWritesIntoTheModelsResultFolder) {
    const std::string model = Utf8(u8"主桥");
    ASSERT_EQ(RunHost(m_folder.path(), {"add-model", "p.vnr", model}).status, kDone);
    const HostRun info = RunHost(m_folder.path(), {"info", "p.vnr"});
    EXPECT_EQ(info.status, kDone) << info.err;
    EXPECT_THAT(info.out, HasSubstr(Utf8(u8"    控制线表                 0\n")));
    EXPECT_THAT(info.out, HasSubstr(Utf8(u8"    构件模板表")));
    EXPECT_THAT(info.out, Not(HasSubstr("m_Basic ")));

    const fs::path results = m_folder / "p" / model / Utf8(u8"计算结果");
    const HostRun exported = RunHost(m_folder.path(), {"export-xml", "p.vnr", model});
    EXPECT_EQ(exported.status, kDone) << exported.err;
    const fs::path file = results / (model + "_Model.xml");
    EXPECT_THAT(exported.out, HasSubstr(file.filename().string()));
    const std::string xml = ReadBytes(file);
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?>", 0), 0u);
    EXPECT_EQ(RunHost(m_folder.path(), {"export-xml", "p.vnr", model, "named.xml"}).status, kDone);
    EXPECT_TRUE(fs::exists(results / "named.xml"));

    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"export-xml", "p.vnr", Utf8(u8"无此模型")}, Utf8(u8"error: 项目中没有模型\"无此模型\"\n")},
        {{"export-xml", "p.vnr", model, "../../out.xml"}, Utf8(u8"error: XML文件名\"../../out.xml\"不能含有路径\n")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.arguments));
        const HostRun run = RunHost(m_folder.path(), test.arguments);
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(test.message));
    }
    EXPECT_FALSE(fs::exists(m_folder / "p" / "out.xml"));
}

}  // namespace

// A model without construction stages fails its check: the recalculation
// still opens and closes with its timing, reports why, and saves.
TEST_F(HostJobs, RecalcReportsTheCheckAndItsTimingsAndSaves) {
    ASSERT_EQ(RunHost(m_folder.path(), {"add-model", "p.vnr", Utf8(u8"桥")}).status, kDone);
    const HostRun run = RunHost(m_folder.path(), {"recalc", "p.vnr"});
    EXPECT_EQ(run.status, kFailed) << run.err;
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"前处理生成有限元开始...")));
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"模型\"桥\"施工分析中没有定义施工阶段，不能进行分析。")));
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"前处理生成有限元结束: ")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"桥: 0\n")));
    EXPECT_TRUE(fs::exists(m_folder / "p.vnr"));
    EXPECT_EQ(RunHost(m_folder.path(), {"info", "p.vnr"}).status, kDone);
    EXPECT_EQ(RunHost(m_folder.path(), {"recalc", "missing.vnr"}).status, kFailed);
}
