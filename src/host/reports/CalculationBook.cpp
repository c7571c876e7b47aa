#include "host/reports/CalculationBook.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <system_error>
#include <thread>
#include <memory>

#include "host/FigureText.h"
#include "host/JobOutput.h"
#include "host/analysis/ResultsJob.h"
#include "host/analysis/SolveReactionTable.h"
#include "host/reports/OperationCheckReportKinds.h"
#include "host/reports/ReportBlocks.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/vndefine.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace host {

namespace {

// The clauses of JTG 3362-2018 each check follows, as the design-code
// engines and the code's data name them.
struct CheckClauseRow {
    const char* check;
    const char* clause;
};
const CheckClauseRow kHighway2018Clauses[] = {
    {"正截面强度", "JTG 3362-2018 5.1.4, 5.1.5, 表5.2.1"},
    {"斜截面强度", "JTG 3362-2018 5.2.9, 5.2.11"},
    {"抗扭强度", "JTG 3362-2018 5.5.1 ~ 5.5.4"},
    {"裂缝宽度", "JTG 3362-2018 6.4.3"},
    {"截面配筋率", "JTG 3362-2018 9.1.12"},
    {"截面应力", "JTG 3362-2018 7.1.5, 6.3.1"},
    {"截面主应力", "JTG 3362-2018 7.1.6, 6.3.1"},
    {"钢束应力", "JTG 3362-2018 7.1.5"},
    {"施工阶段应力", "JTG 3362-2018 7.2.8"},
    {"支座脱空", "JTG 3362-2018 4.1.8"},
};
const char* const kHighway2018 = "2018公路规范";

const char* const kXmlFrame = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n";
const char* const kSummaryTag = "<验算汇总>\n";

CString XmlText(const CString& text) {
    CString escaped = text;
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    escaped.Replace("\"", "&quot;");
    return escaped;
}

CString Line(const CString& line, bool xml) { return xml ? "<行>" + XmlText(line) + "</行>\n" : line + "\n"; }

// The book's columns, by their headings; the XML form names its cells by
// the same words (x as "x_m").
const char* const kBookHeadings[] = {"构件", "截面", "x (m)", "组合", "验算项目", "设计值",
                                     "抗力或限值", "单位", "条文", "结论"};
const char* const kBookXmlNames[] = {"构件", "截面", "x_m", "组合", "验算项目", "设计值",
                                     "抗力或限值", "单位", "条文", "结论"};
const char* const kEmptyCell = "—";

// The section's table: in the XML form a row element with a cell per
// column, in the plain form the columns padded to their widest cell (GBK
// bytes, which a terminal shows one column each).
CString BookTable(const CVNM_SynModel& model, const BookSection& section, bool xml) {
    std::vector<std::vector<CString>> table{BookHeadings()};
    for (const CheckRow& row : section.rows) table.push_back(BookColumns(model, section, row));
    CString text;
    if (xml) {
        for (std::size_t at = 1; at < table.size(); ++at) {
            text += "<控制截面";
            for (std::size_t column = 0; column < table[at].size(); ++column)
                text += CString(" ") + kBookXmlNames[column] + "=\"" + XmlText(table[at][column]) + "\"";
            text += "/>\n";
        }
        return text;
    }
    std::vector<int> widths(table.front().size(), 0);
    for (const auto& cells : table)
        for (std::size_t column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column], cells[column].GetLength());
    for (const auto& cells : table) {
        CString line;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            CString cell;
            if (column + 1 == cells.size()) {
                cell = cells[column];
            } else {
                cell.Format("%-*s  ", widths[column], cells[column].GetString());
            }
            line += cell;
        }
        text += line + "\n";
    }
    return text;
}

// The ratio records keep their ratios as fractions beside minimums in
// percent, and the shear records their crack's angle in radians.
const char* const kBlockUnits = "结果块中的数值单位: 力 N, 弯矩 N·m, 应力 Pa, 截面尺寸、坐标和长度 mm, 角度 rad; "
                                "配筋率为比值, 最小配筋率为百分数; 安全系数和各系数无量纲; 汇总中的单位如各行所注";

CString BookPath(const CVNM_SynModel& model, bool xml, const char* suffix = "") {
    return model.GetModelCalcBookFullFolder() + "/运营阶段验算" + suffix + (xml ? ".xml" : ".txt");
}

// The bytes a file of this job opens with in that form: the frame of the
// XML-tagged form, then the summary's title line.
std::string FileHead(const CString& title, bool xml) {
    const CString head = (xml ? CString(kXmlFrame) + kSummaryTag : CString()) + Line(title, xml);
    return head.GetString();
}

CString BookText(const CVNM_SynModel& model, const CalculationBook& book, bool xml, const CString& appendix) {
    CString text = xml ? CString(kXmlFrame) + kSummaryTag : CString();
    for (const CString& line : book.summary) text += Line(line, xml);
    text += xml ? "</验算汇总>\n<验算表>\n" : "\n各阶段各项验算的控制截面 (位置: 构件 单元 端, x 为沿构件的距离 m):\n";
    for (const BookSection& section : book.sections) {
        if (xml) {
            text += "<验算 阶段=\"" + XmlText(section.stage) + "\" 项目=\"" + XmlText(section.check) + "\" 条文=\"" +
                    XmlText(section.clause) + "\">\n";
        } else {
            text += "\n" + section.stage + " " + section.check + " (" + section.clause + ")\n";
        }
        text += BookTable(model, section, xml);
        if (xml) text += "</验算>\n";
    }
    const CString note = "各验算的结果块见附录 \"" + appendix + "\"";
    text += xml ? "</验算表>\n<附录>" + XmlText(note) + "</附录>\n</Root>\n" : "\n" + note + "\n";
    return text;
}

bool WriteBytes(const CString& output, const std::string& bytes) {
    return WriteOutputThrough(output, [&bytes](const std::filesystem::path& path) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (out) return true;
        vn_print_info(hostlink::kMessageError, "无法写入\"%s\"", codepage::FromFsPath(path).GetString());
        return false;
    });
}

CString Shown(const CString& file) { return codepage::FromFsPath(codepage::ToFsPath(file)); }

// Whether the file of that status is a regular one that opens with these
// bytes. Nothing else is opened: a link is never followed, and a pipe
// would hold the job waiting for a writer.
bool OpensAs(const std::filesystem::path& path, const std::filesystem::file_status& status, const std::string& head) {
    if (!std::filesystem::is_regular_file(status)) return false;
    std::string opening(head.size(), '\0');
    std::ifstream in(path, std::ios::binary);
    return in.read(opening.data(), static_cast<std::streamsize>(opening.size())) && opening == head;
}

// The report this job wrote earlier in the other form would read as the
// current one beside the report written now: it is removed. A file there
// that does not open as this job's report of the model (a note, another
// model's report, a link) is someone else's and stays, with a warning
// that it is not the current report. False, reported, when the earlier
// report cannot be removed.
bool RemoveEarlierReport(const CString& report, const CString& title, bool xml) {
    const std::filesystem::path path = codepage::ToFsPath(report);
    const CString shown = codepage::FromFsPath(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status)) return true;
    if (!OpensAs(path, status, FileHead(title, xml))) {
        vn_print_info(hostlink::kMessageWarning, "\"%s\" 不是本作业写入的运营阶段验算报告, 未删除; 它不是本次计算的报告",
                      shown.GetString());
        return true;
    }
    std::filesystem::remove(path, error);
    if (error) {
        vn_print_info(hostlink::kMessageError, "无法删除旧报告 \"%s\": %s", shown.GetString(),
                      codepage::Utf8ToGbk(error.message()).c_str());
        return false;
    }
    vn_print_info(hostlink::kMessageInformation, "删除旧报告 \"%s\", 它不是本次计算的结果", shown.GetString());
    return true;
}

// The figures the check blocks draw (the shear check's cracks and its
// resistance diagram), one DXF file per block beside the book:
// "斜截面强度_基本组合.dxf". They are drawn on a thread of their own while
// the book is written, and put in place after it.
class BookDrawings {
public:
    BookDrawings(CVNM_SynModel& model, const CalculationBook& book) {
        const CString shear = "\\斜截面强度\\";
        for (const CString& path : book.blocks) {
            if (path.Find(shear) < 0) continue;
            const CString drawing = model.GetModelCalcBookFullFolder() + "/斜截面强度_" + CombinationOf(path) + ".dxf";
            drawings_.push_back(std::make_unique<BlockDrawingAhead>(model.GetResultFileName(), path, drawing));
        }
        if (!drawings_.empty())
            drawing_ = std::thread([this] {
                for (const auto& drawing : drawings_) drawing->Draw();
            });
    }
    ~BookDrawings() {
        if (drawing_.joinable()) drawing_.join();
    }
    BookDrawings(const BookDrawings&) = delete;
    BookDrawings& operator=(const BookDrawings&) = delete;

    bool Place() {
        if (drawing_.joinable()) drawing_.join();
        for (const auto& drawing : drawings_)
            if (!drawing->Place()) return false;
        return true;
    }

private:
    std::vector<std::unique_ptr<BlockDrawingAhead>> drawings_;
    std::thread drawing_;
};

}  // namespace

CString CheckClause(const CString& codeName, const CString& check) {
    if (codeName != kHighway2018) return "条文号: 本计算书未收录规范\"" + codeName + "\"的条文号";
    for (const CheckClauseRow& row : kHighway2018Clauses)
        if (check == row.check) return row.clause;
    return "条文号: 规范数据未给出";
}

std::vector<CString> BookHeadings() { return {std::begin(kBookHeadings), std::end(kBookHeadings)}; }

std::vector<CString> BookColumns(const CVNM_SynModel& model, const BookSection& section, const CheckRow& row) {
    SolveReactionPlace place;
    const CheckPlace& at = row.place;
    if (at.kind == CheckPlace::kElementEnd) {
        place = SolveReactionElementParts(model.GetFemModel(FemModelIndex(Vn::STAGE_MODEL, 0, 0)),
                                          static_cast<int>(at.id), at.left);
    } else if (at.kind == CheckPlace::kSupport) {
        place = SolveReactionSupportParts(model.GetFemModel(FemModelIndex()), static_cast<int>(at.id));
    } else if (at.kind == CheckPlace::kCheckPoint) {
        place.component = at.component;
        place.member = "验算点";
        place.xMetres = TrimmedText(at.xMetres, 3);
    }
    if (!at.detail.IsEmpty()) place.member += (place.member.IsEmpty() ? "" : " ") + at.detail;
    std::vector<CString> cells{place.component, place.member, place.xMetres, row.combination, row.item,
                               row.design, row.limit, row.unit, row.clause.IsEmpty() ? section.clause : row.clause,
                               row.verdict};
    for (CString& cell : cells)
        if (cell.IsEmpty()) cell = kEmptyCell;
    return cells;
}

bool WriteCalculationBook(CVNM_SynModel& model, const CalculationBook& book, ReportBlocks& blocks, bool utf8) {
    if (book.summary.empty()) return true;
    model.CreateModelCalcFolder();
    CVnResultHub::LoadReportFormat();
    const bool xml = CVnResultHub::IsXmlFormat() != 0;
    const CString& title = book.summary.front();
    const CString appendix = BookPath(model, xml, "_附录");
    BookDrawings drawings(model, book);
    const CString name = codepage::FromFsPath(codepage::ToFsPath(appendix).filename());
    // The book's text reads the model and the summaries alone, not the
    // blocks: it is made while the appendix prints.
    std::future<CString> bookText =
        std::async(std::launch::async, [&model, &book, xml, &name] { return BookText(model, book, xml, name); });
    if (!book.blocks.empty()) {
        const CString preface = xml ? CString(kSummaryTag) + Line(title, xml) + "<单位>" + kBlockUnits + "</单位>\n</验算汇总>\n"
                                    : title + "\n" + kBlockUnits + "\n\n";
        const auto blockAt = [&blocks](const CString& path) { return blocks.Find(path); };
        if (!WriteBlocksReport(blockAt, book.blocks, appendix, preface, [&blocks] { blocks.ReleaseMeanwhile(); }))
            return false;
    }
    // The book and the drawings need the blocks no more.
    blocks.ReleaseMeanwhile();
    const CString text = bookText.get();
    const CString path = BookPath(model, xml);
    if (!WriteBytes(path, text.str())) return false;
    vn_print_info(hostlink::kMessageInformation, "报告写入 \"%s\"", Shown(path).GetString());
    if (utf8) {
        std::string copy = codepage::GbkToUtf8(text.str());
        const std::string declared = "encoding=\"GB2312\"";
        const std::size_t declaration = copy.find(declared);
        if (xml && declaration != std::string::npos) copy.replace(declaration, declared.size(), "encoding=\"UTF-8\"");
        const CString utf8Path = BookPath(model, xml, "_UTF8");
        if (!WriteBytes(utf8Path, copy)) return false;
        vn_print_info(hostlink::kMessageInformation, "报告写入 \"%s\" (UTF-8)", Shown(utf8Path).GetString());
    }
    return RemoveEarlierReport(BookPath(model, !xml), title, !xml) &&
           RemoveEarlierReport(BookPath(model, !xml, "_附录"), title, !xml) && drawings.Place();
}

}  // namespace host
