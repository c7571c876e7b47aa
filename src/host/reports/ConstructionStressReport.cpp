#include "host/reports/ConstructionStressReport.h"
#include "host/FigureText.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <memory>
#include <utility>
#include <vector>

#include "host/PrintLine.h"
#include "modelkeeper/cases/VnMsgHold.h"
#include "platform/hostlink/MessageBuffer.h"
#include "host/reports/CalculationBook.h"
#include "host/reports/OperationCheckReportKinds.h"
#include "host/reports/ReportBlocks.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "codes/rules/CGuiFanFactorColl.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/calcitems/VnCalcModelItem.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace host {

namespace {

// The word of the normal stresses in the stages' block paths, and the
// quantity of their tension.
const char* const kNormalStresses = "截面应力";
const char* const kTension = "拉应力";

// The code's minimum ratio of the longitudinal reinforcement in the zone
// the prestress puts in tension, by the tension the zone carries.
const char* const kPretensionedZoneRatio = "短暂状况预拉区纵向钢筋最小配筋率";
const char* const kRatioCases[] = {"σct ≤ 0.70f'tk", "σct = 1.15f'tk"};

CString StageTitle(CVNM_SynModel& model, int number) {
    const CVNM_ConstructStage* stage = model.GetConsStageTable().GetConstructStageAt(number - 1);
    CString title;
    title.Format("  施工阶段 %d %s: ", number, stage ? stage->GetName().GetString() : "");
    return title;
}

CString StagePointsPath(int number) {
    CVnDataIndex path;
    path.SetStressSectionPath(static_cast<unsigned>(number));
    return path.c_str();
}

// The paths of a stage's combined normal stresses begin so.
CString StageCombinationPrefix(int number) {
    CString prefix;
    prefix.Format("\\施工\\%d\\%s\\组合\\", number, kNormalStresses);
    return prefix;
}

bool IsUnder(const CString& path, const CString& prefix) { return path.Left(prefix.GetLength()) == prefix; }

CString CheckItemsPath() {
    CVnDataIndex path;
    path.SetCalcItem();
    return path.c_str();
}

// Why a stage has no combined stresses, from the design code's check items
// of the construction stages that the run stored: none asked (a reinforced
// member's code checks its stages' stresses only where asked), or what was
// asked and is missing.
CString NotComputedReason(const ReportBlocks& blocks, int number) {
    const auto* plan = dynamic_cast<const VnData::VnCalcModelItem*>(blocks.Find(CheckItemsPath()));
    if (!plan) return "结果文件中没有该阶段的组合应力, 也没有规范验算项";
    CString asked;
    for (const VnData::VnCalcStageItem& stage : plan->m_vecStageItem) {
        if (stage.m_eStageType != Vn::STAGE_CONSTRUCTION || (stage.m_nStageNo != 0 && stage.m_nStageNo != number))
            continue;
        for (const auto& [checkType, items] : stage.m_mapCompItem) {
            for (const VnData::VnCalcItem& item : items.m_vecItem) {
                const CString text = (checkType.IsEmpty() ? CString() : checkType + " ") + item.m_strTypeText;
                if (asked.Find(text) < 0) asked += (asked.IsEmpty() ? "" : ", ") + text;
            }
        }
    }
    if (asked.IsEmpty()) return "规范验算项未要求施工阶段的应力验算";
    return "规范验算项要求: " + asked + ", 但结果文件中没有该阶段的组合应力";
}

// One stage's combinations and their judged extremes; tensionJudged is set
// where a tension was judged against a limit.
void SummariseStage(CVNM_SynModel& model, const ReportBlocks& blocks, int number, std::vector<CString>& lines,
                    std::vector<CheckRow>& rows, bool& tensionJudged) {
    const unsigned stage = static_cast<unsigned>(number);
    StageElements elements(&model);
    std::unique_ptr<CheckKindSummary> summary = MakeStressSummary(
        kNormalStresses, [&elements, stage, &tensionJudged](unsigned element, bool left, int kind,
                                                            const CString& quantity, const CString& combination) {
            StressLimit limit = CodeConstructionStressLimit(elements, stage, element, left, kind, quantity, combination);
            if (limit.found && quantity == kTension) tensionJudged = true;
            return limit;
        });
    if (const DataBlock* points = blocks.Find(StagePointsPath(number))) summary->TakeStressPoints(*points);
    const CString prefix = StageCombinationPrefix(number);
    CString combinations;
    for (const CString& path : blocks.Paths()) {
        if (!IsUnder(path, prefix)) continue;
        combinations += (combinations.IsEmpty() ? "" : ", ") + CombinationOf(path);
        if (const DataBlock* block = blocks.Find(path)) summary->Take(*block, CombinationOf(path));
    }
    if (combinations.IsEmpty()) {
        const CString reason = NotComputedReason(blocks, number);
        lines.push_back(StageTitle(model, number) + "未计算 (" + reason + ")");
        rows.push_back({"", "", {}, "", "", "", "", "未计算: " + reason});
        return;
    }
    lines.push_back(StageTitle(model, number) + combinations);
    summary->Report(lines, rows);
}

// The stage's section of the book, with the rows of its table.
void AddStageSection(CVNM_SynModel& model, int number, std::vector<CheckRow> rows, CalculationBook& book) {
    const auto* hub = dynamic_cast<const CVnResultHub*>(model.GetResultHubBase());
    const CGuiFanP0* code = hub ? hub->GetGuiFan() : nullptr;
    CString stage = StageTitle(model, number);
    stage.Trim();
    stage.TrimRight(':');
    book.sections.push_back(
        {stage, "短暂状况正应力", CheckClause(code ? code->m_strName : CString(), "施工阶段应力"), std::move(rows)});
}

// The code's reinforcement of the pre-tensioned zone, which goes with the
// tension judged there and which the summary does not check; nothing where
// the code's data give none.
void SummariseZoneRatio(CVNM_SynModel& model, std::vector<CString>& lines) {
    const auto* hub = dynamic_cast<const CVnResultHub*>(model.GetResultHubBase());
    const CGuiFanP0* code = hub ? hub->GetGuiFan() : nullptr;
    if (!code) return;
    CString ratios, clause;
    for (const char* condition : kRatioCases) {
        const CGuiFanFactorRow* row = code->m_FactorColl.Find(kPretensionedZoneRatio, condition);
        if (!row || row->m_strCase != condition) return;
        CString ratio;
        ratio.Format("%s 时不小于 %s%%", condition, FixedText(row->m_dValue, 1).GetString());
        ratios += (ratios.IsEmpty() ? "" : ", ") + ratio;
        clause = row->m_strClause;
    }
    lines.push_back("  预拉区纵向钢筋配筋率 (" + clause + "): " + ratios +
                    ", 其间直线内插; 本汇总未验算该配筋率, 拉应力只按其限值判断");
}

}  // namespace

std::vector<CString> ConstructionStressPaths(CVNM_SynModel& model, const std::vector<CString>& held) {
    const int stages = model.GetConsStageTable().size();
    std::vector<CString> paths;
    if (stages > 0) paths.push_back(CheckItemsPath());
    for (int number = 1; number <= stages; ++number) {
        paths.push_back(StagePointsPath(number));
        const CString prefix = StageCombinationPrefix(number);
        for (const CString& path : held)
            if (IsUnder(path, prefix)) paths.push_back(path);
    }
    return paths;
}

void SummariseConstructionStresses(CVNM_SynModel& model, const ReportBlocks& blocks, CalculationBook& book) {
    const int stages = model.GetConsStageTable().size();
    if (stages == 0) return;
    // The stages are summarised at once, each into its own lines, rows and
    // messages, and gathered in the stages' order: the text and the messages
    // are those of one stage after another, whatever the threads.
    struct StageSummary {
        std::vector<CString> lines;
        std::vector<CheckRow> rows;
        bool tensionJudged = false;
        VnHeldMessages held;
        hostlink::MessageBuffer told;
    };
    std::vector<StageSummary> summaries(static_cast<std::size_t>(stages));
    tbb::parallel_for(tbb::blocked_range<int>(0, stages, 1), [&](const tbb::blocked_range<int>& range) {
        for (int index = range.begin(); index < range.end(); ++index) {
            StageSummary& summary = summaries[static_cast<std::size_t>(index)];
            const VnMsgHold hold(summary.held);
            const hostlink::MessageBufferScope buffer(summary.told);
            SummariseStage(model, blocks, index + 1, summary.lines, summary.rows, summary.tensionJudged);
        }
    });
    std::vector<CString> lines{"施工阶段短暂状况应力验算汇总 (" + model.GetName() + "):"};
    bool tensionJudged = false;
    for (int number = 1; number <= stages; ++number) {
        StageSummary& summary = summaries[static_cast<std::size_t>(number - 1)];
        summary.held.Release();
        summary.told.Emit();
        lines.insert(lines.end(), summary.lines.begin(), summary.lines.end());
        tensionJudged = tensionJudged || summary.tensionJudged;
        AddStageSection(model, number, std::move(summary.rows), book);
    }
    if (tensionJudged) SummariseZoneRatio(model, lines);
    book.summary.insert(book.summary.end(), lines.begin(), lines.end());
}

void ReportConstructionStresses(const CalculationBook& summary, CalculationBook& book) {
    for (const CString& line : summary.summary) PrintLine(line);
    book.summary.insert(book.summary.end(), summary.summary.begin(), summary.summary.end());
    book.sections.insert(book.sections.end(), summary.sections.begin(), summary.sections.end());
}

}  // namespace host
