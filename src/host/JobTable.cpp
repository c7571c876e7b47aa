#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/project/AddComponentJob.h"
#include "host/project/AddModelJob.h"
#include "host/project/AddSectionJob.h"
#include "host/codes/CombineJob.h"
#include "host/model/ComponentsJob.h"
#include "host/demo/DemoJob.h"
#include "host/codes/DesignCodeJobs.h"
#include "host/model/ElementsJob.h"
#include "host/project/ExportChecksJob.h"
#include "host/project/ExportXmlJob.h"
#include "host/stages/HingeJob.h"
#include "host/Job.h"
#include "host/JobMessages.h"
#include "host/JobLock.h"
#include "host/ProjectModel.h"
#include "platform/blockstore/CVnDataFile.h"
#include "host/model/LoadCasesJob.h"
#include "host/model/MaterialsJob.h"
#include "host/analysis/PostProcessJob.h"
#include "host/project/ProjectJobs.h"
#include "host/query/QueryJob.h"
#include "host/query/QuerySettingsJob.h"
#include "host/rebar/RebarJob.h"
#include "host/analysis/RecalcJob.h"
#include "host/rebar/SteelJob.h"
#include "host/rebar/ScriptJobs.h"
#include "host/rebar/TendonsJob.h"
#include "host/analysis/ResultsJob.h"
#include "host/section/SectionCheckJob.h"
#include "host/section/SectionJob.h"
#include "host/analysis/SolveJob.h"
#include "host/stages/StageJobs.h"
#include "host/analysis/SubstructureJob.h"
#include "host/stages/WaveJob.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/command_line_interface.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "codes/rules/CVLGuiFanRule.h"

namespace host {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitStopped = 130;  // as a shell reports a process ended by Ctrl-C

bool RunHelpJob(const std::vector<CString>& arguments);

// Set by FailUsage while a job runs.
bool usageFailed = false;

const Job kJobs[] = {
    {"help", "", "列出宿主的任务 (varnel JOB --help 给出一个任务的用法)", "", "varnel help", 0, 0, RunHelpJob},
    {"demo", "FOLDER", "运行演示: 写出两跨连续梁和三跨预应力连续箱梁的项目及其输入文件",
     "FOLDER\t新的或空的文件夹, 演示只在其中写入",
     "varnel demo d", 1, 1, RunDemoJob},
    {"new", "FILE.vnr", "新建空项目并保存 (已有的文件不会覆盖)",
     "FILE.vnr\t新项目文件 (.vnr, 或 .Json 为JSON形式)",
     "varnel new 桥.vnr", 1, 1, RunNewJob, 0},
    {"info", "FILE", "打开项目, 列出其模型和各表的条目数",
     "FILE\t项目文件 (.vnr 或 .Json)",
     "varnel info d/两跨连续梁.vnr", 1, 1, RunInfoJob},
    {"save-as", "FILE OUT", "打开项目并另存为OUT",
     "FILE\t项目文件\nOUT\t输出文件: .vnr, 或 .Json 为JSON形式",
     "varnel save-as d/两跨连续梁.vnr d/两跨连续梁.Json", 2, 2, RunSaveAsJob, 1},
    {"add-model", "FILE.vnr NAME [CODE]", "向项目中添加按某本设计规范计算的模型并保存",
     "FILE.vnr\t项目文件\nNAME\t模型名称\nCODE\t设计规范 (varnel codes 列出; 缺省: 现行公路规范)",
     "varnel add-model 桥.vnr 主桥 2018公路规范", 2, 3, RunAddModelJob, 0},
    {"add-component", "FILE.vnr MODEL COMPONENT.json", "向模型添加以JSON形式给出的构件并保存项目",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nCOMPONENT.json\t构件的JSON形式 (\"classname\"及该类的键)",
     "varnel add-component 桥.vnr 主桥 d/两跨连续梁-主梁.json", 3, 3, RunAddComponentJob, 0},
    {"add-stage", "FILE.vnr MODEL NAME STAGE.json [--earthquake] | FILE.vnr MODEL --operation OPER.json",
     "向模型追加施工阶段 (或地震阶段), 或设定其运营阶段, 并保存项目",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nNAME\t新阶段的名称\nSTAGE.json\t施工阶段的JSON形式\n"
     "--earthquake\t追加的是地震阶段\n"
     "--operation OPER.json\t以JSON形式设定运营阶段: 荷载, 移动活载, 屈曲定义和同时反力组",
     "varnel add-stage 桥.vnr 主桥 架梁 d/两跨连续梁-架梁.json\n"
     "varnel add-stage 桥.vnr 主桥 --operation d/两跨连续梁-运营.json",
     4, 5, RunAddStageJob, 0},
    {"stages", "FILE.vnr MODEL [NUMBER | --earthquake | --overload]", "列出模型定义的施工阶段, 或某阶段末的状态",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\n"
     "NUMBER\t在内存中重算模型, 列出该施工阶段末的天数, 验算类型和各构件已安装的单元 (子截面, 类型, 龄期)\n"
     "--earthquake\t列出地震阶段: 反应谱工况, 地震波, 时程, 塑性铰和推倒工况\n"
     "--overload\t列出超载阶段: 活载组和各影响面的桥面集合, 横向布置和画线\n"
     "\t不带这些时列出每个施工阶段的名称, 天数, 安装与拆除的集合, 支座, 荷载和钢束组",
     "varnel stages d/三跨预应力连续箱梁.vnr 三跨预应力连续箱梁\n"
     "varnel stages d/三跨预应力连续箱梁.vnr 三跨预应力连续箱梁 2",
     2, 3, RunStagesJob},
    {"codes", "", "列出设计规范及其数据文件, 以及被拒绝的文件和原因", "", "varnel codes", 0, 0, RunCodesJob},
    {"loadcases", "FILE.vnr MODEL KIND [NUMBER] [--sorted]", "列出模型某一分析阶段的荷载工况",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nKIND\t阶段类型: 1到5或其名称 (施工阶段, 运营阶段, 地震阶段, 超载阶段, 撞击阶段)\n"
     "NUMBER\t阶段号 (施工阶段必需)\n--sorted\t按结果查询窗口的顺序",
     "varnel loadcases d/两跨连续梁.vnr 两跨连续梁 运营阶段 0", 3, 5, RunLoadCasesJob},
    {"hinge", "FILE.vnr MODEL STAGE HINGE", "列出地震阶段中塑性铰所在截面的P-M曲线, M-M曲线, 屈服面和有效抗弯刚度",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nSTAGE\t地震阶段的名称或阶段号\nHINGE\t塑性铰的名称\n"
     "\t打印0度和90度的P-M曲线, M-M曲线, 拟合的屈服面及截面绕Y, Z轴的有效抗弯刚度",
     "varnel hinge 桥.vnr 主桥 E2 墩底铰", 4, 4, RunHingeJob},
    {"results", "FILE [PATH... [--out REPORT]] [PATH --draw OUT.dxf]", "列出结果文件的结果块, 打印或绘出其中的块",
     "FILE\t结果文件 (.vn)\nPATH\t结果块的路径, 如 \"\\运营\\0\\支座效应\\组合\\基本组合\\作用\"; 不给时列出所有块\n"
     "--out REPORT\t把这些块写入报告文件REPORT, 而不是打印\n--draw OUT.dxf\t把路径PATH的块绘入OUT.dxf",
     "varnel results d/demo.vn\nvarnel results d/demo.vn '\\演示\\ResultFlags' --out d/demo-report.xml",
     1, 1000, RunResultsJob},
    {"query",
     "items [KIND] | checks KIND | index ITEM | effects [TYPE] | FILE.vnr MODEL TYPE STAGES OBJECT [NAMES] [--names] "
     "[--checks] | FILE.vnr MODEL KIND [STAGE] --cases | --loads | --objects TYPE | --elements | "
     "--positions COMPONENT | --connections [KIND] | --hinges | --piers [NAMES] | FILE.vnr MODEL [KIND [STAGE]] [--checks | "
     "--index ITEM [--foundations NAMES] [--pushover NAME] | --secprop]",
     "列出结果查询的词汇, 或某个模型可查询的阶段, 工况, 对象和查询项",
     "items [KIND]\t所有查询项, 或阶段类型KIND的查询项\nchecks KIND\tKIND的验算项\n"
     "index ITEM\t查询项ITEM的索引文字\neffects [TYPE]\t所有效应类型, 或TYPE的索引名称 (效应索引, 索引类型, 物理类型)\n"
     "FILE.vnr MODEL\t项目文件和模型名称; 只给这两个时列出模型的阶段类型\n"
     "TYPE STAGES OBJECT [NAMES]\t阶段类型TYPE的阶段STAGES (\"1-3,5\") 中对象类型OBJECT (和名称NAMES) 选中的单元及子截面索引\n"
     "--names\t这些阶段中OBJECT类对象的名称\n--checks\t选中的构件, 其验算类型和正截面强度类型; 或阶段的验算项\n"
     "KIND [STAGE]\t阶段类型KIND及名为STAGE的阶段, 配合下列选项\n--cases\t其荷载工况 (名称, 荷载类型, 规范, 阶段类型与号)\n"
     "--loads\t其查询面板的荷载名称\n--objects TYPE\t类型TYPE的对象名称\n--elements\t其单元号\n"
     "--positions COMPONENT\t构件COMPONENT各命名节点的截面位置\n--connections [KIND]\t其连接对象 (连接类型KIND)\n"
     "--hinges\t塑性铰的结果名称\n--piers [NAMES]\t桥墩 (或NAMES) 及其支座\n"
     "--index ITEM\t查询项ITEM的索引文字 (--foundations NAMES 基础, --pushover NAME 推倒工况)\n"
     "--secprop\t截面特性查询项",
     "varnel query items 运营阶段\n"
     "varnel query d/两跨连续梁.vnr 两跨连续梁 运营阶段 --cases",
     1, 10, RunQueryJob},
    {"materials", "FILE.vnr MODEL", "列出模型的材料定义及其数值和钢束材料",
     "FILE.vnr\t项目文件\nMODEL\t模型名称",
     "varnel materials d/两跨连续梁.vnr 两跨连续梁", 2, 2, RunMaterialsJob},
    {"add-section", "FILE.vnr MODEL TEMPLATE.json", "向模型的截面表添加以JSON形式给出的截面模板并保存项目",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nTEMPLATE.json\t截面模板的JSON形式",
     "varnel add-section 桥.vnr 主桥 d/两跨连续梁-端截面.json", 3, 3, RunAddSectionJob, 0},
    {"components", "FILE.vnr MODEL [NAME [--select EXPR | --lines | --spans | --steel-lines]]",
     "列出模型的构件, 或一个构件的组成, 集合表达式选中的节点和单元, 参考线和跨",
     "FILE.vnr\t项目文件\nMODEL\t模型名称; 只给到这里时列出每个构件的类型及节点, 单元, 截面数\n"
     "NAME\t构件名称: 列出其组成\n--select EXPR\t集合表达式EXPR选中的节点或单元\n"
     "--lines\t构件的命名参考线 (立面与平面)\n--spans\t每个单元的跨, 悬臂标志及两端的Kd, 以及构件组的跨\n"
     "--steel-lines\t钢筋所见的参考线: 各平面的线 (类型, 方向, 起点) 和X分组",
     "varnel components d/两跨连续梁.vnr 两跨连续梁\n"
     "varnel components d/三跨预应力连续箱梁.vnr 三跨预应力连续箱梁 主梁 --spans",
     2, 5, RunComponentsJob},
    {"export-checks", "FILE.vnr OUT.csv", "把项目中模型的第一本设计规范规定的验算按阶段和构件类型写入OUT.csv",
     "FILE.vnr\t项目文件\nOUT.csv\t输出的CSV文件",
     "varnel export-checks d/两跨连续梁.vnr d/checks.csv", 2, 2, RunExportChecksJob},
    {"view", "FILE.vnr [OBJECT]", "在应用程序文件夹的结果查看器中显示项目最新模型的结果",
     "FILE.vnr\t项目文件\nOBJECT\t对象的路径: 显示该对象所属模型的结果\n\t查看器已显示这些结果时只刷新它",
     "varnel view d/两跨连续梁.vnr", 1, 2, RunViewJob},
    {"export-xml", "FILE.vnr MODEL [NAME]", "把模型的XML摘要写入其结果文件夹",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nNAME\t摘要文件的名称",
     "varnel export-xml d/两跨连续梁.vnr 两跨连续梁", 2, 3, RunExportXmlJob, 0},
    {"section", "TEMPLATE.json [--at X] [--stages] [--check] [--dxf OUT.dxf]",
     "在位置X实例化以JSON形式给出的截面模板, 打印其特性并绘出子截面",
     "TEMPLATE.json\t截面模板的JSON形式\n--at X\t沿构件的位置 (mm; 缺省: 0)\n--stages\t打印各施工阶段的截面特性\n"
     "--check\t按模型的设计规范打印验算截面报告\n--dxf OUT.dxf\t把子截面 (用--check时为验算截面) 绘入OUT.dxf",
     "varnel section d/两跨连续梁-端截面.json --dxf d/截面.dxf", 1, 7, RunSectionJob},
    {"section-check", "CASE.json [--detail REPORT]", "在其规范的临时模型上按算例的各项验算检算以JSON形式给出的截面",
     "CASE.json\t截面算例: 设计规范, 材料, 外轮廓环 (mm), 钢筋, 钢束, 箍筋, 保护层, 计算长度, 网格, "
     "及验算项 (\"strength\", \"mphi\", \"pm\")\n--detail REPORT\t把验算的详细报告写入REPORT",
     "varnel section-check samples/section-check-beam.json", 1, 3, RunSectionCheckJob},
    {"substructure", "FILE.vnr MODEL KIND STAGE COMPONENT... [--sub NAME]", "读回已存储的基础验算结果, 打印各构件的验算状态和荷载的力",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nKIND\t阶段类型: 1到5或其名称\nSTAGE\t阶段号\nCOMPONENT\t构件名称, 可以多个\n"
     "--sub NAME\t子工况NAME",
     "varnel substructure d/两跨连续梁.vnr 两跨连续梁 运营阶段 0 主墩", 5, 1000, RunSubstructureJob},
    {"recalc", "FILE.vnr", "把每个模型重算为其阶段模型, 连同缓存保存项目",
     "FILE.vnr\t项目文件", "varnel recalc d/三跨预应力连续箱梁.vnr", 1, 1, RunRecalcJob, 0},
    {"solve", "FILE.vnr [MODEL] [--impact] [--quiet]", "用宿主的求解器逐阶段求解模型并写出其结果文件",
     "FILE.vnr\t项目文件\nMODEL\t只求解这个模型 (缺省: 每个模型); 没有阶段模型的模型先重算\n"
     "--impact\t先按简支桥面的频率设定活载的冲击系数并保存\n"
     "--quiet\t在终端上也不显示进度 (求解到的阶段和荷载工况); 输出到文件时本来就不显示",
     "varnel solve d/三跨预应力连续箱梁.vnr\nvarnel solve d/三跨预应力连续箱梁.vnr --quiet", 1, 4, RunSolveJob, 0},
    {"combine", "CODE COMBINATION EFFECTS.csv [GAMMA0 [MATERIAL]]", "按设计规范的组合在两个组合引擎上组合CSV文件中的荷载效应",
     "CODE\t设计规范\nCOMBINATION\t组合名称, 如 基本组合\n"
     "EFFECTS.csv\t荷载效应: 工况, 荷载类型, 每个分量一列; 同名的2n行为复合工况, 最大值行在前\n"
     "GAMMA0\t结构重要性系数γ0\nMATERIAL\t材料\n\t打印每个分量的极值和每种荷载类型的份额",
     "varnel combine 2018公路规范 基本组合 samples/combination-effects.csv 1.1", 3, 5, RunCombineJob},
    {"query-settings", "[FILE.vnr]", "按查询设置文件的格式打印项目的查询设置",
     "FILE.vnr\t项目文件 (缺省: 新项目的设置)", "varnel query-settings d/两跨连续梁.vnr", 0, 1, RunQuerySettingsJob},
    {"postprocess", "FILE.vnr [MODEL] [--utf8]", "后处理: 组合效应, 应力和规范验算写入结果文件, 并写出计算书",
     "FILE.vnr\t项目文件\nMODEL\t只处理这个模型 (缺省: 每个模型)\n"
     "--utf8\t另写计算书的UTF-8副本 \"运营阶段验算_UTF8\"\n"
     "\t打印运营阶段验算汇总和各施工阶段的正应力及其限值; 计算书 \"计算书/运营阶段验算\" (GBK), "
     "验算块在其附录 \"运营阶段验算_附录\"",
     "varnel postprocess d/三跨预应力连续箱梁.vnr", 1, 3, RunPostProcessJob, 0},
    {"rebar", "FILE.vnr MODEL COMPONENT [SCRIPT] [--kj] [--save] [--dxf OUT.dxf]",
     "在构件的钢筋条目上打开钢筋编辑器, 运行脚本, 列出视口并绘出",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nCOMPONENT\t构件名称\n"
     "SCRIPT\t编辑器动作脚本, 一行一个: view, 命令关键字, \"> TEXT\", pick, move, dblclick, select, esc, menu, "
     "dimtext, answer, file, dialog, undo, redo, list; 有一行不能运行时, 在绘图或保存之前任务失败\n"
     "--kj\t剪力连接件模式\n--save\t把编辑器的状态交回条目并保存项目\n"
     "--dxf OUT.dxf\t把视口绘入OUT.dxf (图层 \"<视口>-构造线\" 和 \"<视口>-钢筋\")",
     "varnel rebar girder.vnr 主桥 主梁 samples/rebar-girder.txt --dxf girder-rebar.dxf", 3, 8, RunRebarJob, 0},
    {"rebar-bars", "FILE.vnr MODEL COMPONENT export|import PATH", "在钢筋编辑器的截面视口中导出或导入截面钢筋",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nCOMPONENT\t构件名称\n"
     "export|import\texport 把每根截面钢筋 (\"ET\") 导出到PATH; import 从PATH导入截面钢筋及其所属钢筋 (\"IM\") 并保存项目\n"
     "PATH\tCSV文件 (\".csv\": 每根钢筋一行线名, 偏移和所属钢筋的起止距离, 再一行位置) 或DXF图 (\".dxf\": "
     "参考线在 \"构造线\" 层, 钢筋圆在以其线命名的层); 不接受DWG",
     "varnel rebar-bars girder.vnr 主桥 主梁 export bars.csv", 5, 5, RunRebarBarsJob, 0},
    {"steel", "FILE.vnr MODEL [ENTRY]", "安装模型的钢筋并列出其钢筋条目",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\n"
     "\t列出每个条目的构件, 有效性, 钢筋项, 实例, 箍筋, 连接件和加劲肋项\n"
     "ENTRY\t条目名称: 列出其构件每个单元端的截面钢筋记录及每种材料的钢筋重量",
     "varnel steel d/三跨预应力连续箱梁.vnr 三跨预应力连续箱梁", 2, 3, RunSteelJob},
    {"tendons", "FILE.vnr MODEL [ENTRY]", "安装模型的钢束, 每个钢束实例列一行",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\n"
     "\t每行: 构件, 竖弯, 实例, 编号, 材料, 规范材料, 束数, 股数, 重量 (kg), 长度 (m)\n"
     "ENTRY\t条目名称: 列出其构件每个单元端的截面钢束记录",
     "varnel tendons d/三跨预应力连续箱梁.vnr 三跨预应力连续箱梁 主梁", 2, 3, RunTendonsJob},
    {"elements", "FILE.vnr MODEL [NUMBER]", "在内存中重算模型, 列出全桥有限元模型的每个单元",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\n"
     "\t每个单元: 类型, 构件, 长度, 首次安装的施工阶段, 局部坐标轴\n"
     "NUMBER\t施工阶段号: 列出到该阶段末已安装单元两端的应力点, 钢筋和钢束",
     "varnel elements d/两跨连续梁.vnr 两跨连续梁", 2, 3, RunElementsJob},
    {"import-script", "FILE.vnr MODEL SCRIPT.json", "把JSON形式的模型脚本中的钢筋, 加劲肋和钢束记录导入以其构件命名的条目并保存项目",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nSCRIPT.json\t模型脚本的JSON形式",
     "varnel import-script girder.vnr 主桥 samples/girder-steel.json", 3, 3, RunImportScriptJob, 0},
    {"apply", "FILE.vnr MODEL SOURCE LIST...", "把钢筋或钢束条目SOURCE应用到其他构件 (生成其只读副本) 并保存项目",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nSOURCE\t钢筋或钢束条目\nLIST\t用\",\"连接的构件名称, 可以多个",
     "varnel apply 桥.vnr 主桥 左梁 中梁,右梁", 4, 64, RunApplyJob, 0},
    {"dump", "FILE.vnr MODEL ENTRY OPTIONS [--out FOLDER]", "安装模型的钢筋或钢束, 转储条目ENTRY生成的内容",
     "FILE.vnr\t项目文件\nMODEL\t模型名称\nENTRY\t条目名称\nOPTIONS\t转储的内容: LM PM DM ELE PT GJ QUERY INFO\n"
     "--out FOLDER\t写入FOLDER (缺省: 为本次调用新建的私有文件夹)",
     "varnel dump d/三跨预应力连续箱梁.vnr 三跨预应力连续箱梁 主梁 INFO --out d/dump", 4, 6, RunDumpJob},
    {"wave", "FILE", "读地震波文件, 打印其采样数, 采样间隔和前几个采样",
     "FILE\t地震波文件: 两行表头, 然后每行一个时间和一个值, 以制表符分隔",
     "varnel wave wave.txt", 1, 1, RunWaveJob},
};

// The texts are GBK inside; the terminal reads UTF-8.
void Print(std::FILE* stream, std::string_view gbk) {
    std::fputs(codepage::GbkToUtf8(gbk).c_str(), stream);
}

std::string UsageLine(const Job& job) {
    return std::string("varnel ") + job.name + (*job.arguments ? " " : "") + job.arguments;
}

void PrintUsage(std::FILE* stream) {
    std::string text = "用法: varnel --version\n";
    for (const Job& job : kJobs) text += "      varnel [--verbose]" + UsageLine(job).substr(6) + "\n";
    text += "      varnel JOB --help\n";
    Print(stream, text);
}

// The lines of a text, without their line ends.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// "varnel JOB --help": the usage, what each argument means, and examples.
void PrintJobHelp(const Job& job) {
    std::string text = "用法: " + UsageLine(job) + "\n" + job.summary + "\n\n参数:\n";
    const std::vector<std::string_view> details = Lines(job.details);
    if (details.empty()) text += "  (无)\n";
    // The words before the tab are ASCII: their bytes are their columns.
    size_t width = 0;
    for (std::string_view line : details) {
        if (const size_t tab = line.find('\t'); tab != std::string_view::npos) width = std::max(width, tab);
    }
    for (std::string_view line : details) {
        // A line with no word ("\tmeaning") goes on with the line before it.
        const size_t tab = line.find('\t');
        const std::string_view word = tab == std::string_view::npos ? std::string_view() : line.substr(0, tab);
        const std::string_view meaning = tab == std::string_view::npos ? line : line.substr(tab + 1);
        text += "  " + std::string(word) + std::string(width - word.size(), ' ') + "  " + std::string(meaning) + "\n";
    }
    text += "\n例:\n";
    for (std::string_view line : Lines(job.example)) text += "  " + std::string(line) + "\n";
    Print(stdout, text);
}

bool RunHelpJob(const std::vector<CString>&) {
    std::string text = std::string("varnel ") + VARNEL_VERSION + ": Varnel core 的命令行宿主, 用于桥梁的设计与验算\n\n" +
                       "用法: varnel [--verbose] JOB ARGUMENTS...\n"
                       "      varnel JOB --help     任务JOB的用法, 参数和例子\n"
                       "      varnel --version\n\n任务:\n";
    size_t width = 0;
    for (const Job& job : kJobs) width = std::max(width, std::strlen(job.name));
    for (const Job& job : kJobs)
        text += "  " + std::string(job.name) + std::string(width - std::strlen(job.name), ' ') + "  " + job.summary + "\n";
    text += "\n消息写到stderr, 每条以其级别开头: 错误和信息随时显示, 警告连同其次数在任务结束时汇总显示;\n"
            "详细信息和跟踪写入结果文件旁的日志 (MODEL.log)。--verbose (-v) 随时显示每条消息。\n"
            "Ctrl-C 请求正在运行的任务停止。\n"
            "退出码: 0 完成, 1 失败 (或报告了错误), 2 用法错误, 130 被用户中止。\n";
    Print(stdout, text);
    return true;
}

// The argument as the message shows it: the bytes that are not UTF-8 as
// \xNN escapes, the rest as it was typed.
std::string Printable(std::string_view argument) {
    std::string shown;
    for (size_t i = 0; i < argument.size();) {
        const auto lead = static_cast<unsigned char>(argument[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string_view character = argument.substr(i, length);
        if (lead >= 0x20 && lead != 0x7F && character.size() == length && codepage::IsValidUtf8(character)) {
            shown += character;
            i += length;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", lead);
        shown += escape;
        ++i;
    }
    return codepage::Utf8ToGbk(shown);
}

// Arguments come from the shell as UTF-8; the system works in GBK. One that
// is not UTF-8, or holds a character GBK lacks, is refused: converted, it
// would name another file.
std::optional<std::vector<CString>> GbkArguments(const std::vector<std::string>& utf8) {
    std::vector<CString> arguments;
    for (size_t i = 1; i < utf8.size(); ++i) {
        const std::string& argument = utf8[i];
        if (!codepage::IsValidUtf8(argument)) {
            vn_print_info(hostlink::kMessageError, "第%zu个参数\"%s\"不是有效的UTF-8文本", i,
                          Printable(argument).c_str());
            return std::nullopt;
        }
        const std::string gbk = codepage::Utf8ToGbk(argument);
        if (codepage::GbkToUtf8(gbk) != argument) {
            vn_print_info(hostlink::kMessageError, "第%zu个参数\"%s\"中有GBK不能表示的字符", i,
                          gbk.c_str());
            return std::nullopt;
        }
        arguments.emplace_back(gbk);
    }
    return arguments;
}

// The options a job takes are those its usage names ("[--sorted]", "--out
// FOLDER"): one list, so that a misspelt option is never taken for a file or
// a model name by the job's own reading of its arguments.
bool OptionsKnown(const Job& job, const std::vector<CString>& arguments) {
    const std::string_view usage = job.arguments;
    for (const CString& argument : arguments) {
        if (argument.Left(2) != "--") continue;
        const std::string option = argument.str();
        bool known = false;
        for (size_t at = usage.find(option); at != std::string_view::npos && !known; at = usage.find(option, at + 1)) {
            const size_t end = at + option.size();
            known = (at == 0 || usage[at - 1] == ' ' || usage[at - 1] == '[') &&
                    (end == usage.size() || usage[end] == ' ' || usage[end] == ']');
        }
        if (!known) {
            vn_print_info(hostlink::kMessageError, "未知的选项%s: 任务\"%s\"的参数为 %s", argument.GetString(), job.name,
                          *job.arguments ? job.arguments : "(无)");
            return false;
        }
    }
    return true;
}

// The file the job writes: its lockedArgument-th argument that is not an
// option ("solve --impact FILE.vnr" names the project second).
const CString* LockedFile(const Job& job, const std::vector<CString>& arguments) {
    int position = 0;
    for (const CString& argument : arguments) {
        if (argument.Left(2) == "--") continue;
        if (position++ == job.lockedArgument) return &argument;
    }
    return nullptr;
}

int RunJob(const Job& job, const std::vector<CString>& arguments) {
    if (!OptionsKnown(job, arguments)) return kExitUsage;
    const int count = static_cast<int>(arguments.size());
    if (count < job.minArguments || count > job.maxArguments) {
        vn_print_info(hostlink::kMessageError, "任务\"%s\"%s%s", job.name, *job.arguments ? "的参数为 " : "不带参数",
                      job.arguments);
        Print(stderr, std::string("\"varnel ") + job.name + " --help\"给出各参数的含义和例子\n");
        return kExitUsage;
    }
    // The design-code library loads before the job, as the desktop host loads
    // it at start-up: the files it refuses are reported once, and fail only
    // the jobs that report an error of their own.
    GetVLGuiFanRule();
    command_line_interface* cli = GetCommandLineInterface();
    cli->reset_total_error_count();
    // The process runs one job: a Ctrl-C that came while it started (the
    // code library loads for tens of milliseconds) stops the job too.
    if (vn_global_parameters::need_stop_calculate()) {
        vn_print_info(hostlink::kMessageWarning, "任务\"%s\"已被用户中止, 未执行", job.name);
        return kExitStopped;
    }
    std::unique_ptr<win32::FileLock> lock;
    const CString* written = LockedFile(job, arguments);
    if (written && !LockJobFile(job.name, *written, lock)) return kExitFailed;
    // A job that holds its project's lock is the one writer of the project:
    // it may roll back what a killed run of another job left half-written.
    CVnDataFile::SetMayUndoInterruptedWrites(lock != nullptr);
    bool done = false;
    {
        JobMessages messages(job.name);
        done = job.run(arguments);
    }
    if (vn_global_parameters::need_stop_calculate()) {
        // Asked for after the job saved its change: the change is kept, and
        // the job did what it was asked.
        if (done && ProjectSavedByJob() && cli->get_total_error_count() == 0) {
            vn_print_info(hostlink::kMessageInformation, "任务\"%s\"在中止请求之前已完成, 修改已保存", job.name);
            return kExitDone;
        }
        vn_print_info(hostlink::kMessageWarning, "任务\"%s\"已被用户中止", job.name);
        return kExitStopped;
    }
    if (!done || cli->get_total_error_count() > 0) return kExitFailed;
    return kExitDone;
}

}  // namespace

std::span<const Job> Jobs() {
    return kJobs;
}

const Job* FindJob(std::string_view name) {
    for (const Job& job : kJobs) {
        if (name == job.name) return &job;
    }
    return nullptr;
}

void FailUsage() {
    usageFailed = true;
}

bool TakeOption(std::vector<std::string>& arguments, std::string_view option) {
    const auto kept = std::remove(arguments.begin(), arguments.end(), option);
    const bool found = kept != arguments.end();
    arguments.erase(kept, arguments.end());
    return found;
}

int RunCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    std::string_view name = arguments[0];
    if (name == "--version" || name == "-V") {
        std::printf("varnel %s\n", VARNEL_VERSION);
        return kExitDone;
    }
    if (name == "--help" || name == "-h") name = "help";
    const Job* job = FindJob(name);
    if (!job) {
        vn_print_info(hostlink::kMessageError, "没有任务\"%s\"; \"varnel help\"列出所有任务",
                      Printable(name).c_str());
        return kExitUsage;
    }
    // "--help" anywhere after the job's name shows its help instead of running it.
    if (std::any_of(arguments.begin() + 1, arguments.end(),
                    [](const std::string& argument) { return argument == "--help" || argument == "-h"; })) {
        PrintJobHelp(*job);
        return kExitDone;
    }
    const std::optional<std::vector<CString>> gbk = GbkArguments(arguments);
    if (!gbk) return kExitUsage;
    usageFailed = false;
    const int status = RunJob(*job, *gbk);
    return status == kExitFailed && usageFailed ? kExitUsage : status;
}

}  // namespace host
