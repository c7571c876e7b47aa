#include "host/analysis/ResultsJob.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "host/JobOutput.h"
#include "host/analysis/ReportStepPrinter.h"
#include "host/analysis/ResultsTables.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/win32/AtomicFile.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/effects/StageTimeEffect.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/records/steel/TendonStageRst.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/records/strengths/StageNormalStrength.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/NodeEffectResults.h"
#include "resulthub/results/forces/ReactionRsts.h"
#include "resulthub/results/structure/StageElementProp.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/checks/sections/SubStageCheckSection.h"
#include "resulthub/settings/CVnTestConfigure.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace host {

namespace {

struct ResultsRequest {
    CString file;
    std::vector<CString> paths;
    CString report;  // empty: the terminal
    CString drawing;  // empty: no drawing
};

bool ParseRequest(const std::vector<CString>& arguments, ResultsRequest& request) {
    request.file = arguments.at(0);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--out") {
            if (i + 1 >= arguments.size() || !request.report.IsEmpty()) {
                vn_print_info(hostlink::kMessageError, "--out后应为一个REPORT文件");
                return false;
            }
            request.report = arguments[++i];
            continue;
        }
        if (arguments[i] == "--draw") {
            if (i + 1 >= arguments.size() || !request.drawing.IsEmpty()) {
                vn_print_info(hostlink::kMessageError, "--draw后应为一个DXF文件");
                return false;
            }
            request.drawing = arguments[++i];
            continue;
        }
        request.paths.push_back(arguments[i]);
    }
    if (!request.drawing.IsEmpty() && (request.paths.size() != 1 || !request.report.IsEmpty())) {
        vn_print_info(hostlink::kMessageError, "--draw需要恰好一个数据块的PATH, 且不能与--out同用");
        return false;
    }
    if (!request.report.IsEmpty() && request.paths.empty()) {
        vn_print_info(hostlink::kMessageError, "--out需要至少一个数据块的PATH");
        return false;
    }
    return true;
}

void ListBlocks(CVnResultFile& file) {
    const std::vector<VnData::DataBlockBaseInfo> blocks = file.GetBlockList(CPathString());
    for (const VnData::DataBlockBaseInfo& block : blocks) {
        std::printf("%s\t%s\t%llu\n", codepage::GbkToUtf8(block.GetPath().c_str().str()).c_str(),
                    codepage::GbkToUtf8(block.GetType().str()).c_str(),
                    static_cast<unsigned long long>(block.GetByteCount()));
    }
    vn_print_info(hostlink::kMessageInformation, "%zu 个结果块", blocks.size());
}

// The block has no report of its own: each governing effect's element ends
// and lattice sections, in the effects' order, an element or a lattice
// section a step.
void NormalStrengthSteps(const VnData::StageNormalStrength& block, std::vector<ReportStep>& steps) {
    for (int slot = 0; slot < VnData::StageNormalStrength::kSlots; ++slot) {
        if (block.m_mapElement[slot].empty() && block.m_mapLattice[slot].empty()) continue;
        CString effect;
        Vn::GetForceTypeString(slot + 1, effect);
        steps.push_back([effect] { VnPrint("<%s>\n", effect.GetString()); });
        for (const auto& [id, element] : block.m_mapElement[slot]) {
            steps.push_back([shown = id, record = &element] {
                VnPrint("<单元 ID=\"%u\">\n", shown);
                record->Print();
                VnPrint("</单元>\n");
            });
        }
        for (const auto& [name, lattice] : block.m_mapLattice[slot]) {
            for (const auto& [section, strength] : lattice.m_mapStrength) {
                steps.push_back([component = &name, shown = section, record = &strength] {
                    VnPrint("<构件 Name=\"%s\" Section=\"%d\">\n", component->GetString(), shown);
                    record->Print();
                    VnPrint("</构件>\n");
                });
            }
        }
        steps.push_back([effect] { VnPrint("</%s>\n", effect.GetString()); });
    }
}

void PrintNormalStrength(const VnData::StageNormalStrength& block) {
    std::vector<ReportStep> steps;
    NormalStrengthSteps(block, steps);
    for (const ReportStep& step : steps) step();
}

// The block has no report of its own: each element's tendons at its two
// ends, with σp0 and the effective prestress.
void PrintTendonStresses(const VnData::TendonStageRst& block) {
    for (const auto& [id, element] : block.m_mapElement) {
        VnPrint("<单元 ID=\"%d\">\n", id);
        element.Print();
        VnPrint("</单元>\n");
    }
}

// The block has no report of its own: each element's properties at its
// two ends, one element a line.
void PrintElementProperties(const VnData::StageElementProp& block) {
    for (const auto& [id, element] : block.m_mapElementProp) {
        element.Print(static_cast<unsigned>(id));
        VnPrint("\n");
    }
}

// The block has no report of its own: each element's stress points at its
// two ends with the section data the stresses take.
void PrintStressSections(const VnData::SubStageStressSection& block) {
    for (int id = 1; id <= block.Size(); ++id) {
        const VnData::StressElementSection* element = block.GetAt(id);
        if (!element) continue;
        VnPrint("<单元 ID=\"%d\">\n", id);
        element->Print();
        VnPrint("</单元>\n");
    }
}

// The block has no report of its own: the earthquake stage's total action
// of the elements and of the supports, then each group case's envelope of
// the elements.
void PrintTotalEarthquakeAction(const VnData::StageTimeEffect& block, bool forces) {
    VnPrint("<地震总作用 阶段=\"%u\">\n<单元>", block.m_nStage);
    block.m_ElementResults.Print(forces);
    VnPrint("\n</单元>\n<支座>");
    block.m_NodeResults.Print(forces);
    VnPrint("\n</支座>\n");
    for (const auto& [name, elements] : block.m_mapGroupElement) {
        VnPrint("<分组工况 名称=\"%s\">", name.GetString());
        elements.Print(forces);
        VnPrint("\n</分组工况>\n");
    }
    VnPrint("</地震总作用>\n");
}

bool IsForcePath(const CString& path) {
    const CString displacementWord("位移");
    return path.Right(displacementWord.GetLength()) != displacementWord;
}

// Blocks whose report tells forces from displacements print forces, or
// displacements when their path ends in "位移" as the displacement paths do.
void PrintBlock(const DataBlock& block, const CString& path) {
    const bool forces = IsForcePath(path);
    if (const auto* nodes = dynamic_cast<const VnData::NodeEffectResults*>(&block)) {
        nodes->Print(forces);
    } else if (const auto* elements = dynamic_cast<const VnData::ElementResults*>(&block)) {
        elements->Print(forces);
    } else if (const auto* reactions = dynamic_cast<const VnData::ReactionRsts*>(&block)) {
        reactions->Print(forces);
    } else if (const auto* sections = dynamic_cast<const VnData::SubStageCheckSection*>(&block)) {
        CString text;
        sections->Print(text);
        VnPrint("%s", text.GetString());
    } else if (const auto* normal = dynamic_cast<const VnData::StageNormalStrength*>(&block)) {
        PrintNormalStrength(*normal);
    } else if (const auto* tendons = dynamic_cast<const VnData::TendonStageRst*>(&block)) {
        PrintTendonStresses(*tendons);
    } else if (const auto* points = dynamic_cast<const VnData::SubStageStressSection*>(&block)) {
        PrintStressSections(*points);
    } else if (const auto* properties = dynamic_cast<const VnData::StageElementProp*>(&block)) {
        PrintElementProperties(*properties);
    } else if (const auto* earthquake = dynamic_cast<const VnData::StageTimeEffect*>(&block)) {
        PrintTotalEarthquakeAction(*earthquake, forces);
    } else if (const auto* live = dynamic_cast<const VnData::LiveLoadResult*>(&block)) {
        // The live-load results print part by part, every part in turn.
        for (int part = 1; part <= 8; ++part) live->Print(part);
    } else {
        block.Print();
    }
}

// The steps of a block's report: the blocks PrintBlock prints by their
// type in one step (the normal strength an element a step), the others as
// they split themselves.
void BlockSteps(const DataBlock& block, const CString& path, std::vector<ReportStep>& steps) {
    if (const auto* normal = dynamic_cast<const VnData::StageNormalStrength*>(&block)) {
        NormalStrengthSteps(*normal, steps);
        return;
    }
    const bool byType = dynamic_cast<const VnData::NodeEffectResults*>(&block) ||
                        dynamic_cast<const VnData::ElementResults*>(&block) ||
                        dynamic_cast<const VnData::ReactionRsts*>(&block) ||
                        dynamic_cast<const VnData::SubStageCheckSection*>(&block) ||
                        dynamic_cast<const VnData::TendonStageRst*>(&block) ||
                        dynamic_cast<const VnData::SubStageStressSection*>(&block) ||
                        dynamic_cast<const VnData::StageElementProp*>(&block) ||
                        dynamic_cast<const VnData::StageTimeEffect*>(&block) ||
                        dynamic_cast<const VnData::LiveLoadResult*>(&block);
    if (byType) {
        steps.push_back([&block, path] { PrintBlock(block, path); });
        return;
    }
    block.PrintSteps(steps);
}

// The blocks of an open result file, read as they are asked for.
ReportBlockSource BlocksOf(CVnResultFile& file) {
    return [&file](const CString& path) -> const DataBlock* { return file.ReadResult(path, -1); };
}

// The report text of every block, framed as the report writers frame
// theirs, into the file at textPath; after a preface each block stands
// under its path. The blocks are read first, then printed on the cores the
// process may use, in their order.
bool PrintBlocksReport(const ReportBlockSource& blockAt, const std::vector<CString>& paths,
                       const std::filesystem::path& textPath, const CString& preface) {
    bool printed = true;
    CVnResultHub::LoadReportFormat();
    const bool xml = CVnResultHub::IsXmlFormat() != 0;
    std::vector<ReportStep> steps;
    std::vector<std::size_t> whole;  // the steps that print a whole block
    if (xml) steps.push_back([] { VnPrint("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n"); });
    steps.push_back([preface] { VnPrint("%s", preface.GetString()); });
    const bool framed = !preface.IsEmpty();
    for (const CString& path : paths) {
        const DataBlock* block = blockAt(path);
        if (!block) {
            vn_print_info(hostlink::kMessageError, "\"%s\" 处没有可读的结果块", path.GetString());
            printed = false;
            continue;
        }
        // A calculation report names each block's path, its stage, check and combination.
        if (framed) steps.push_back([xml, path] { VnPrint(xml ? "<结果块 路径=\"%s\">\n" : "结果块 %s\n", path.GetString()); });
        const std::size_t first = steps.size();
        BlockSteps(*block, path, steps);
        if (steps.size() == first + 1) whole.push_back(first);
        if (framed) steps.push_back([xml] { VnPrint(xml ? "</结果块>\n" : "\n"); });
    }
    if (xml) steps.push_back([] { VnPrint("</Root>\n"); });
    return PrintReportSteps(steps, textPath, CVnTestConfigure::GetCpuCoreCount(), whole) && printed;
}

// The text of every block into the file at textPath for the terminal: each
// block under its path, and the blocks that have tables print those in the
// engineer's units.
bool PrintBlocks(CVnResultFile& file, const std::vector<CString>& paths, const std::filesystem::path& textPath,
                 const CString& preface) {
    bool printed = true;
    {
        VnMsgFileDirect redirect(codepage::FromFsPath(textPath).str());
        CVnResultHub::LoadReportFormat();
        const bool xml = CVnResultHub::IsXmlFormat() != 0;
        if (xml) VnPrint("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n");
        VnPrint("%s", preface.GetString());
        for (const CString& path : paths) {
            DataBlock* block = file.ReadResult(path, -1);
            if (!block) {
                vn_print_info(hostlink::kMessageError, "\"%s\" 处没有可读的结果块", path.GetString());
                printed = false;
                continue;
            }
            VnPrint(xml ? "<结果块 路径=\"%s\">\n" : "结果块 %s\n", path.GetString());
            if (HasResultTables(*block, path)) {
                if (xml) VnPrint("<结果表>\n");
                PrintResultTables(*block, path, IsForcePath(path));
                if (xml) VnPrint("</结果表>\n");
            } else {
                PrintBlock(*block, path);
            }
            VnPrint(xml ? "</结果块>\n" : "\n");
        }
        if (xml) VnPrint("</Root>\n");
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(textPath, error)) {
        vn_print_info(hostlink::kMessageError, "无法写入\"%s\"", codepage::FromFsPath(textPath).GetString());
        return false;
    }
    return printed;
}

// The terminal's text opens with what it is written in; the XML form says
// it in its declaration.
CString TerminalPreface(bool xml) {
    if (xml) return CString();
    return "UTF-8 文本; 结果表中 力 kN, 弯矩 kN·m, 位移 mm, 转角 rad\n";
}

// The temporary text is made by mkstemp, not under a name others can
// guess: a link planted in the shared temporary folder would otherwise
// make the report overwrite the file it points to.
bool XmlReports() {
    CVnResultHub::LoadReportFormat();
    return CVnResultHub::IsXmlFormat() != 0;
}

bool PrintToTerminal(CVnResultFile& file, const std::vector<CString>& paths) {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnel-results-XXXXXX").string();
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        vn_print_info(hostlink::kMessageError, "无法在\"%s\"中建立临时文件",
                      std::filesystem::temp_directory_path().string().c_str());
        return false;
    }
    ::close(descriptor);
    const std::filesystem::path text(pattern);
    // The terminal's preface names each block and what it is written in.
    const bool printed = PrintBlocks(file, paths, text, TerminalPreface(XmlReports()));
    std::string gbk;
    const bool read = win32::ReadWholeFile(text, gbk);
    // The terminal gets UTF-8, and an XML report's declaration says so.
    std::string shown = codepage::GbkToUtf8(gbk);
    const std::string declared = "<?xml version=\"1.0\" encoding=\"GB2312\"?>";
    if (shown.rfind(declared, 0) == 0) shown.replace(0, declared.size(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    std::fputs(shown.c_str(), stdout);
    std::error_code ignored;
    std::filesystem::remove(text, ignored);
    return printed && read;
}

// The report is written beside its place and renamed over it when whole.
bool PrintToReport(const ReportBlockSource& blockAt, const std::vector<CString>& paths, const CString& report,
                   const CString& preface = CString(), const std::function<void()>& printed = {}) {
    const auto print = [&](const std::filesystem::path& text) {
        const bool whole = PrintBlocksReport(blockAt, paths, text, preface);
        if (printed) printed();
        return whole;
    };
    if (!WriteOutputThrough(report, print)) return false;
    // The path as this system spells it, not the model's backslashed form.
    vn_print_info(hostlink::kMessageInformation, "报告写入 \"%s\"",
                  codepage::FromFsPath(codepage::ToFsPath(report)).GetString());
    return true;
}

// The block draws itself into a file beside the drawing, renamed over it
// when written, so that a block with nothing to draw leaves an earlier
// drawing as it was and is reported.
bool DrawBlock(CVnResultFile& file, const CString& path, const CString& drawing) {
    DataBlock* block = file.ReadResult(path, -1);
    if (!block) {
        vn_print_info(hostlink::kMessageError, "\"%s\" 处没有可读的结果块", path.GetString());
        return false;
    }
    const auto draw = [&](const std::filesystem::path& partial) {
        block->OnDraw(codepage::FromFsPath(partial));
        std::error_code error;
        if (std::filesystem::is_regular_file(partial, error)) return true;
        vn_print_info(hostlink::kMessageError, "\"%s\" 处的结果块没有可绘制的图形", path.GetString());
        return false;
    };
    if (!WriteOutputThrough(drawing, draw)) return false;
    vn_print_info(hostlink::kMessageInformation, "图形写入 \"%s\"", drawing.GetString());
    return true;
}

}  // namespace

bool RunResultsJob(const std::vector<CString>& arguments) {
    ResultsRequest request;
    if (!ParseRequest(arguments, request)) return false;
    JobOutput output;
    output.Reads(request.file);
    if (!request.report.IsEmpty() && !output.Allows(request.report)) return false;
    if (!request.drawing.IsEmpty() && !output.Allows(request.drawing)) return false;
    CVnResultFile file;
    if (!file.OpenEx(request.file, CVnDataFile::modeQuery, CVnFileVersion::nVersion)) return false;
    // A file its writer never finished lists or prints what happened to be
    // written before it stopped, as if that were all of the results.
    CVnDataFile::Completion completion;
    if (!file.ReadCompletion(completion)) return false;
    if (!completion.complete) {
        vn_print_info(hostlink::kMessageError,
                      "结果文件\"%s\"不完整: 写入它的结构计算未完成或被中断, 请先运行 solve", request.file.GetString());
        return false;
    }
    if (request.paths.empty()) {
        ListBlocks(file);
        return true;
    }
    if (!request.drawing.IsEmpty()) return DrawBlock(file, request.paths.front(), request.drawing);
    if (request.report.IsEmpty()) return PrintToTerminal(file, request.paths);
    return PrintToReport(BlocksOf(file), request.paths, request.report);
}

bool WriteBlocksReport(const CString& path, const std::vector<CString>& paths, const CString& report,
                       const CString& preface) {
    CVnResultFile file;
    if (!file.OpenEx(path, CVnDataFile::modeQuery, CVnFileVersion::nVersion)) return false;
    return PrintToReport(BlocksOf(file), paths, report, preface);
}

bool WriteBlocksReport(const ReportBlockSource& blocks, const std::vector<CString>& paths, const CString& report,
                       const CString& preface, const std::function<void()>& printed) {
    return PrintToReport(blocks, paths, report, preface, printed);
}

BlockDrawingAhead::BlockDrawingAhead(const CString& file, const CString& path, const CString& drawing)
    : file_(file), path_(path), drawing_(drawing) {}

BlockDrawingAhead::~BlockDrawingAhead() {
    std::error_code ignored;
    if (!drawn_.empty()) std::filesystem::remove(drawn_, ignored);
}

void BlockDrawingAhead::Draw() {
    CVnResultFile file;
    if (!file.OpenEx(file_, CVnDataFile::modeQuery, CVnFileVersion::nVersion)) {
        state_ = State::unopened;
        return;
    }
    DataBlock* read = file.ReadResult(path_, -1);
    if (!read) {
        state_ = State::unread;
        return;
    }
    // A name beside the drawing that no other process picks, as the files
    // written through are named; what an earlier run left there goes first,
    // so that a block that draws nothing leaves no file.
    drawn_ = codepage::ToFsPath(drawing_);
    drawn_ += ".draw-" + std::to_string(::getpid());
    std::error_code error;
    std::filesystem::remove(drawn_, error);
    read->OnDraw(codepage::FromFsPath(drawn_));
    const bool drawn = std::filesystem::is_regular_file(drawn_, error);
    state_ = drawn ? State::drawn : State::nothing;
}

bool BlockDrawingAhead::Place() {
    switch (state_) {
    case State::waiting:
    case State::unopened:  // the result file said why
        return false;
    case State::unread:
        vn_print_info(hostlink::kMessageError, "\"%s\" 处没有可读的结果块", path_.GetString());
        return false;
    case State::nothing:  // nothing drawn: nothing to rename, and an earlier drawing stays
        return true;
    case State::drawn:
        break;
    }
    const auto place = [this](const std::filesystem::path& temporary) {
        std::error_code error;
        std::filesystem::rename(drawn_, temporary, error);
        if (!error) {
            drawn_.clear();
            return true;
        }
        vn_print_info(hostlink::kMessageError, "无法写入\"%s\": %s", drawing_.GetString(),
                      codepage::Utf8ToGbk(error.message()).c_str());
        return false;
    };
    if (!WriteOutputThrough(drawing_, place)) return false;
    vn_print_info(hostlink::kMessageInformation, "图形写入 \"%s\"", codepage::FromFsPath(codepage::ToFsPath(drawing_)).GetString());
    return true;
}

bool WriteBlockDrawing(const CString& path, const CString& block, const CString& drawing) {
    BlockDrawingAhead ahead(path, block, drawing);
    ahead.Draw();
    return ahead.Place();
}

}  // namespace host
