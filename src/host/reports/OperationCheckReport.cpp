#include "host/reports/OperationCheckReport.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "host/reports/OperationCheckReportKinds.h"
#include "host/reports/CalculationBook.h"
#include "host/reports/ReportBlocks.h"
#include "codes/rules/CGuiFanP0.h"
#include "host/PrintLine.h"
#include "host/analysis/ResultsJob.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/cases/VnLoadCaseNames.h"
#include "modelkeeper/cases/VnMsgHold.h"
#include "modelkeeper/cases/vndefine.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageBuffer.h"
#include "resulthub/calcitems/VnCalcModelItem.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/effects/VnStageSupportDisEngaging.h"
#include "resulthub/records/steel/OperaStageSteelRate.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace host {

namespace {

// The operation stage's check kinds, by the word that follows the stage in
// their block paths, and the design code's check type each reads (0 for
// the ratio, which the code's check items do not name).
struct CheckKind {
    const char* word;
    const char* title;
    int codeType;
};

const CheckKind kOperationChecks[] = {
    {"正截面强度", "正截面抗弯承载力", 1},
    {"斜截面强度", "斜截面抗剪承载力", 2},
    {"抗扭强度", "抗扭承载力", 3},
    {"裂缝宽度", "裂缝宽度", 17},
    {"截面配筋率", "纵向钢筋配筋率", 0},
    {"截面应力", "正截面应力 (抗裂与压应力)", 5},
    {"截面主应力", "斜截面主应力 (主拉与主压应力)", 6},
    {"截面应力", "钢束应力 (使用阶段预应力钢筋拉应力)", 9},
    {"支座脱空", "支座脱空", 18},
};

const CString kOperationPrefix = "\\运营\\0\\";

// The check type of the tendons' stresses, whose summary reads the normal
// stresses' blocks at their tendon points.
constexpr int kTendonStressType = 9;

std::unique_ptr<CheckKindSummary> MakeSummary(const CheckKind& kind, CVNM_SynModel& model) {
    if (kind.codeType == kTendonStressType) return MakeTendonStressSummary(&model);
    return MakeCheckKindSummary(kind.word, &model);
}

// The check kind's word of a block path of the operation stage; empty for
// any other path.
CString CheckWord(const CString& path) {
    if (path.Left(kOperationPrefix.GetLength()) != kOperationPrefix) return CString();
    const CString rest = path.Mid(kOperationPrefix.GetLength());
    const int end = rest.Find('\\');
    return end < 0 ? rest : rest.Left(end);
}

void AddUnique(std::vector<CString>& names, const CString& name) {
    if (!name.IsEmpty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The combinations of a block whose path ends in its kind's word: the
// reinforcement ratio keeps a table per combination and the support uplift
// names on each support the combinations of its two reactions.
void AddRecordCombinations(const DataBlock& block, std::vector<CString>& names) {
    if (const auto* ratios = dynamic_cast<const VnData::OperaStageSteelRate*>(&block)) {
        for (const auto& entry : ratios->m_mapComb) AddUnique(names, entry.first);
    } else if (const auto* uplift = dynamic_cast<const VnData::VnStageSupportDisEngaging*>(&block)) {
        for (const VnData::VnSupportDisEngaging& support : uplift->m_vecSupport) {
            AddUnique(names, support.m_strMaxComb);
            AddUnique(names, support.m_strMinComb);
        }
    }
}

// The design code's check items of the operation stage, from the model's
// check items block, by check type: the type's text and its combinations,
// each once. found is false where the file holds no such block.
struct CodeCheckItem {
    CString text;
    std::vector<CString> combinations;
};
struct CodeCheckItems {
    bool found = false;
    std::map<int, CodeCheckItem> types;
};

CodeCheckItems OperationCheckItems(const DataBlock* block) {
    CodeCheckItems items;
    const auto* model = dynamic_cast<const VnData::VnCalcModelItem*>(block);
    if (!model) return items;
    items.found = true;
    for (const VnData::VnCalcStageItem& stage : model->m_vecStageItem) {
        if (stage.m_eStageType != Vn::STAGE_OPERATION) continue;
        for (const auto& [componentType, component] : stage.m_mapCompItem) {
            for (const VnData::VnCalcItem& item : component.m_vecItem) {
                CodeCheckItem& type = items.types[static_cast<int>(item.m_eCheckType)];
                type.text = item.m_strTypeText;
                AddUnique(type.combinations, item.m_strComb1);
                AddUnique(type.combinations, item.m_strComb2);
            }
        }
    }
    return items;
}

CString JoinNames(const std::vector<CString>& names) {
    CString joined;
    for (const CString& name : names) joined += (joined.IsEmpty() ? "" : ", ") + name;
    return joined;
}

// What the summary says of a kind without blocks: whether the code's check
// items ask for it, and under which combinations.
CString NotComputed(const CheckKind& kind, const CodeCheckItems& items) {
    if (!items.found || kind.codeType == 0) return "未计算";
    const auto asked = items.types.find(kind.codeType);
    if (asked == items.types.end()) return "未计算 (规范验算项未要求)";
    return "未计算 (规范验算项要求: " + JoinNames(asked->second.combinations) + ")";
}

// The code's check items of the operation stage that no kind of the
// summary reads, each with its combinations.
void SummariseUnreadItems(const CodeCheckItems& items, std::vector<CString>& lines) {
    CString unread;
    for (const auto& [type, item] : items.types) {
        const int code = type;
        if (std::any_of(std::begin(kOperationChecks), std::end(kOperationChecks),
                        [code](const CheckKind& kind) { return kind.codeType == code; }))
            continue;
        unread += (unread.IsEmpty() ? "" : ", ") + item.text + " (" + JoinNames(item.combinations) + ")";
    }
    if (!unread.IsEmpty()) lines.push_back("  规范验算项中本汇总未含的项, 不作判断: " + unread);
}

// Whether the result file holds the effects of an operation case: a live
// load by its own block, its impact case by its live load's, any other case
// by its single-case element effects, of the operation stage or, for a case
// the construction stages carry on, of those stages.
bool IsActionComputed(const Vn::LoadCase& action, const std::vector<CString>& paths) {
    CString name = action.m_strName;
    CString needle = "\\" + name + "\\单元\\";
    CString prefix = action.m_eStageType == Vn::STAGE_CONSTRUCTION ? CString("\\施工\\") : kOperationPrefix;
    if (action.m_eStageType != Vn::STAGE_CONSTRUCTION) prefix += "效应\\单项\\";
    if (action.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT)
        name = name.Left(name.GetLength() - action.m_strLoadType.GetLength() - 1);
    if (action.m_eLoadProp == Vn::LOAD_LIVE_EFFECT || action.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT) {
        prefix = kOperationPrefix + "活载效应\\" + name + "\\";
        needle.Empty();
    }
    for (const CString& path : paths)
        if (path.Left(prefix.GetLength()) == prefix && (needle.IsEmpty() || path.Find(needle) >= 0)) return true;
    return false;
}

// The operation stage's actions that its combinations take, and those whose
// effects were not computed and so are missing from every combination. The
// prestress's primary effects enter no combination by themselves: the
// combinations take the total effects or the secondary ones, so computed
// primary effects are named apart.
void SummariseActions(const CVNM_SynModel& model, const std::vector<CString>& paths, std::vector<CString>& lines) {
    std::vector<Vn::LoadCase> cases;
    model.GetLoadCaseList(FemModelIndex(), cases);
    CString computed, primary, missing;
    for (const Vn::LoadCase& action : cases) {
        // The live loads' envelope members stand under their load.
        if (action.m_nEnvelopeIndex != 0 || action.m_strName == Vn::StageSumCaseName) continue;
        const bool found = IsActionComputed(action, paths);
        CString& list = !found ? missing : action.m_eLoadProp == Vn::LOAD_PRESTRESS_PRIMARY ? primary : computed;
        list += (list.IsEmpty() ? "" : ", ") + action.m_strName;
    }
    lines.push_back("  组合所含作用: " + (computed.IsEmpty() ? CString("无") : computed));
    if (!primary.IsEmpty()) lines.push_back("  已算出而不单独计入组合的作用 (组合取预应力的总效应或次效应): " + primary);
    if (!missing.IsEmpty()) lines.push_back("  未计算的作用 (各组合均未计入): " + missing);
}

// The system load cases of the prestress's total effects (primary and
// secondary together) that the operation stage's combinations add: that of
// the construction stages and that of the operation stage.
const char* const kPrestressTotals[] = {"预应力总效应_施工阶段", "预应力总效应_运营阶段"};

// The paths of the single-case stresses of those cases, as the
// combinations read them: at the stage and in the running or incremental
// form each case names.
std::vector<CString> PrestressTotalPaths(const CVNM_SynModel& model) {
    std::vector<Vn::LoadCase> cases;
    model.GetLoadCaseList(FemModelIndex(), cases);
    std::vector<CString> paths;
    for (const Vn::LoadCase& action : cases) {
        if (std::none_of(std::begin(kPrestressTotals), std::end(kPrestressTotals),
                         [&](const char* name) { return action.m_strName == name; }))
            continue;
        CVnDataIndex path;
        path.SetSingleStress(action);
        paths.push_back(path.c_str());
    }
    return paths;
}

CString StressPointsPath() {
    CVnDataIndex path;
    path.SetStressSectionPath(0);
    return path.c_str();
}

CString OperationCheckItemsPath() {
    CVnDataIndex path;
    path.SetCalcItem();
    return path.c_str();
}

// The combinations a kind's title names: those of its blocks, or for the
// tendons, which share the normal stresses' blocks, those the code checks
// them under.
std::vector<CString> KindCombinations(const CheckKind& kind, const std::vector<CString>& ofBlocks,
                                      const CodeCheckItems& items) {
    if (kind.codeType != kTendonStressType) return ofBlocks;
    const auto asked = items.types.find(kind.codeType);
    return asked == items.types.end() ? ofBlocks : asked->second.combinations;
}

// A stress kind is summarised by its combinations, not its single cases.
bool IsReported(const CString& word, const CString& path) {
    const bool stress = word == "截面应力" || word == "截面主应力";
    return !stress || path.Find("\\组合\\") >= 0;
}

// Whether the block at the path belongs to a check kind of the summary;
// word is then the kind's word.
bool IsKindPath(const CString& path, CString& word) {
    word = CheckWord(path);
    bool known = false;
    for (const CheckKind& kind : kOperationChecks) known = known || word == kind.word;
    return known && IsReported(word, path);
}

// The design code's name of the model, for the clauses of its checks.
CString CodeName(CVNM_SynModel& model) {
    const auto* hub = dynamic_cast<const CVnResultHub*>(model.GetResultHubBase());
    const CGuiFanP0* code = hub ? hub->GetGuiFan() : nullptr;
    return code ? code->m_strName : CString();
}

// The kind's section of the book, with the rows of its table.
void AddSection(const CString& code, const CheckKind& kind, std::vector<CheckRow> rows, CalculationBook& book) {
    book.sections.push_back({"运营阶段", kind.title,
                             CheckClause(code, kind.codeType == kTendonStressType ? CString("钢束应力") : CString(kind.word)),
                             std::move(rows)});
}

// The one row of a kind the summary has no governing record of.
std::vector<CheckRow> VerdictRow(const CString& verdict) { return {CheckRow{"", "", {}, "", "", "", "", verdict}}; }

}  // namespace

std::vector<CString> OperationCheckPaths(CVNM_SynModel& model, const std::vector<CString>& held) {
    std::vector<CString> paths{StressPointsPath(), OperationCheckItemsPath()};
    for (const CString& path : PrestressTotalPaths(model)) paths.push_back(path);
    CString word;
    for (const CString& path : held)
        if (IsKindPath(path, word)) paths.push_back(path);
    return paths;
}

void ReportOperationChecks(CVNM_SynModel& model, const ReportBlocks& read, CalculationBook& book) {
    std::map<CString, std::vector<CString>> paths;  // check word to block paths
    std::map<CString, std::vector<CString>> combinations;  // check word to its blocks' combinations
    const std::vector<CString>& blocks = read.Paths();
    constexpr std::size_t kinds = std::size(kOperationChecks);
    // Each kind of the check words met is summarised from its blocks in
    // the file's order; two kinds may read the blocks of one word.
    struct KindSummary {
        bool met = false;
        std::vector<std::pair<const DataBlock*, CString>> taken;  // block and its combination
        std::vector<CString> lines;
        std::vector<CheckRow> rows;
        bool summarised = false;
        VnHeldMessages held;
        hostlink::MessageBuffer told;
    };
    std::vector<KindSummary> summaries(kinds);
    const DataBlock* points = read.Find(StressPointsPath());
    std::vector<const DataBlock*> prestress;
    for (const CString& path : PrestressTotalPaths(model))
        if (const DataBlock* block = read.Find(path)) prestress.push_back(block);
    const CodeCheckItems items = OperationCheckItems(read.Find(OperationCheckItemsPath()));
    for (const CString& path : blocks) {
        CString word;
        if (!IsKindPath(path, word)) continue;
        paths[word].push_back(path);
        const DataBlock* block = read.Find(path);
        if (CombinationOf(path) != word) {
            AddUnique(combinations[word], CombinationOf(path));
        } else if (block) {
            AddRecordCombinations(*block, combinations[word]);
        }
        for (std::size_t at = 0; at < kinds; ++at) {
            if (word != kOperationChecks[at].word) continue;
            summaries[at].met = true;
            if (block) summaries[at].taken.emplace_back(block, CombinationOf(path));
        }
    }
    // The kinds are summarised at once, each into its own lines, rows and
    // messages, and gathered in the kinds' order below.
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, kinds, 1), [&](const tbb::blocked_range<std::size_t>& range) {
        for (std::size_t at = range.begin(); at < range.end(); ++at) {
            KindSummary& kind = summaries[at];
            if (!kind.met) continue;
            const VnMsgHold hold(kind.held);
            const hostlink::MessageBufferScope buffer(kind.told);
            const std::unique_ptr<CheckKindSummary> summary = MakeSummary(kOperationChecks[at], model);
            if (!summary) continue;
            if (points) summary->TakeStressPoints(*points);
            summary->TakePrestress(prestress);
            for (const auto& [block, combination] : kind.taken) summary->Take(*block, combination);
            summary->Report(kind.lines, kind.rows);
            kind.summarised = true;
        }
    });
    std::vector<CString> lines{"运营阶段验算汇总 (" + model.GetName() + "):"};
    SummariseActions(model, blocks, lines);
    std::vector<CString> reported;
    const CString code = CodeName(model);
    for (std::size_t at = 0; at < kinds; ++at) {
        const CheckKind& kind = kOperationChecks[at];
        KindSummary& summary = summaries[at];
        summary.held.Release();
        summary.told.Emit();
        const auto found = paths.find(kind.word);
        if (found == paths.end()) {
            lines.push_back(CString("  ") + kind.title + ": " + NotComputed(kind, items));
            AddSection(code, kind, VerdictRow(NotComputed(kind, items)), book);
            continue;
        }
        for (const CString& path : found->second)
            if (std::find(reported.begin(), reported.end(), path) == reported.end()) reported.push_back(path);
        const CString names = JoinNames(KindCombinations(kind, combinations[kind.word], items));
        lines.push_back(CString("  ") + kind.title + ": " + (names.IsEmpty() ? CString("无组合") : names));
        std::vector<CheckRow> rows;
        if (summary.summarised) {
            lines.insert(lines.end(), summary.lines.begin(), summary.lines.end());
            rows = std::move(summary.rows);
        } else {
            lines.emplace_back("    已计算, 逐项结果见计算书附录; 本汇总不读取该项的记录, 不作判断");
            rows = VerdictRow("不作判断: 已计算, 逐项结果见附录; 本汇总不读取该项的记录");
        }
        AddSection(code, kind, std::move(rows), book);
    }
    SummariseUnreadItems(items, lines);
    for (const CString& line : lines) PrintLine(line);
    book.summary.insert(book.summary.end(), lines.begin(), lines.end());
    book.blocks = reported;
}

}  // namespace host
