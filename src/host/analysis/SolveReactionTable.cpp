#include "host/analysis/SolveReactionTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "host/FigureText.h"
#include "host/PrintLine.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/fem/model/CVNF_Support.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

namespace host {

namespace {

constexpr double SolveReactionKilo = 1e-3;          // N to kN, N·m to kN·m
constexpr double SolveReactionMetresPerMm = 1e-3;   // mm to m
constexpr int SolveReactionDecimals = 1;            // kN and kN·m to 0.1
constexpr int SolveReactionLabelWidth = 34;         // GBK bytes: one a column on the terminal
constexpr int SolveReactionColumnWidth = 11;

// A force (N) or moment (N·m) in kN or kN·m to 0.1, with its unit.
CString SolveReactionFigure(double value, const char* unit) {
    return FixedText(value * SolveReactionKilo, SolveReactionDecimals) + " " + unit;
}

// The stage model whose load cases carry the prefix; null when none.
const CVNF_Model* SolveReactionStageModel(const CVNM_SynModel& model, const std::string& prefix) {
    std::vector<CVNF_Model*> models;
    model.GetFModel(models);
    for (const CVNF_Model* stage : models) {
        if (stage && stage->GetFemModelIndex().GetLoadCasePrefix().str() == prefix) return stage;
    }
    return nullptr;
}

// The construction stages solved before the given one, the nearest first:
// for a construction stage those numbered less, for the operation stage all
// of them.
std::vector<const CVNF_Model*> SolveReactionStagesBefore(const CVNM_SynModel& model, const CVNF_Model* stage) {
    std::vector<const CVNF_Model*> before;
    if (!stage) return before;
    const int type = static_cast<int>(stage->GetFemModelIndex().m_eStageType);
    if (type != Vn::STAGE_CONSTRUCTION && type != Vn::STAGE_OPERATION) return before;
    std::vector<CVNF_Model*> models;
    model.GetFModel(models);
    for (const CVNF_Model* other : models) {
        if (!other || static_cast<int>(other->GetFemModelIndex().m_eStageType) != Vn::STAGE_CONSTRUCTION) continue;
        if (type == Vn::STAGE_CONSTRUCTION && other->GetFemModelIndex().m_nIndex >= stage->GetFemModelIndex().m_nIndex)
            continue;
        before.push_back(other);
    }
    std::sort(before.begin(), before.end(), [](const CVNF_Model* a, const CVNF_Model* b) {
        return a->GetFemModelIndex().m_nIndex > b->GetFemModelIndex().m_nIndex;
    });
    return before;
}

// "主梁 节点13, x = 30 m" of the node's master record; "节点 N" of a node
// without one.
CString SolveReactionNodePlace(const CVNF_Model* stage, unsigned node) {
    const CVNF_Node* found = stage ? stage->GetFemNode(node) : nullptr;
    CString place;
    if (!found || found->m_vecCompNodeData.empty()) {
        place.Format("节点 %u", node);
        return place;
    }
    const CVNF_CompNodeData& record = found->m_vecCompNodeData.front();
    place.Format("%s 节点%u, x = %s", record.m_strComponentName.GetString(), record.m_nCompNodeID,
                 (TrimmedText(record.m_xStart * SolveReactionMetresPerMm, 3) + " m").GetString());
    return place;
}

// The names of the stage's supports on the node, joined by "/" (empty when
// none of them is named); none when the stage holds no support there.
std::optional<CString> SolveReactionSupportNames(const CVNF_Model* stage, int node) {
    std::map<unsigned, CVNF_Support*> defined;
    if (stage) stage->GetMapSupport(defined);
    std::optional<CString> names;
    for (const auto& [id, entry] : defined) {
        if (!entry || static_cast<int>(entry->m_nFemNodeID) != node) continue;
        if (!names) names.emplace();
        if (entry->m_Support.GetName().IsEmpty()) continue;
        *names += (names->IsEmpty() ? "" : "/") + entry->m_Support.GetName();
    }
    return names;
}

// Each support node's label: the names of the stage's supports on it, then
// where it lies. A node the stage holds no support on takes the names the
// nearest stage before that held one there gave it: a bearing a stage
// removes shows its released reaction and its zero totals under the name
// the engineer gave it.
std::map<int, CString> SolveReactionLabels(const CVNF_Model* stage, const std::vector<solver::SupportResult>& supports,
                                           const std::vector<const CVNF_Model*>& before = {}) {
    std::map<int, CString> labels;
    for (const solver::SupportResult& support : supports) {
        const unsigned node = static_cast<unsigned>(support.node);
        std::optional<CString> names = SolveReactionSupportNames(stage, support.node);
        const CVNF_Model* located = stage;
        for (size_t k = 0; !names && k < before.size(); ++k) {
            names = SolveReactionSupportNames(before[k], support.node);
            // A node that left with its elements lies where that stage had it.
            if (names && !(stage && stage->GetFemNode(node))) located = before[k];
        }
        const CString place = SolveReactionNodePlace(located, node);
        labels[support.node] = !names || names->IsEmpty() ? place : *names + " (" + place + ")";
    }
    return labels;
}

bool SolveReactionAllZero(const std::vector<solver::SupportResult>& supports) {
    for (const solver::SupportResult& support : supports) {
        for (double value : support.force) {
            if (FixedText(value * SolveReactionKilo, SolveReactionDecimals) != "0") return false;
        }
    }
    return true;
}

bool SolveReactionSame(const std::vector<solver::SupportResult>& a, const std::vector<solver::SupportResult>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t k = 0; k < 6; ++k) {
            if (FixedText(a[i].force[k] * SolveReactionKilo, SolveReactionDecimals) !=
                FixedText(b[i].force[k] * SolveReactionKilo, SolveReactionDecimals))
                return false;
        }
    }
    return true;
}

void SolveReactionRow(const CString& label, const char* kind, const solver::Six& force) {
    CString line;
    line.Format("    %-*s %-4s", SolveReactionLabelWidth, label.GetString(), kind);
    for (double value : force) {
        CString column;
        column.Format(" %*s", SolveReactionColumnWidth, FixedText(value * SolveReactionKilo, SolveReactionDecimals).GetString());
        line += column;
    }
    PrintLine(line);
}

// The rows of one kind (全量 or 增量) and, after them, their sum.
void SolveReactionRows(const std::map<int, CString>& labels, const std::vector<solver::SupportResult>& supports,
                       const char* kind, solver::Six& sum) {
    for (const solver::SupportResult& support : supports) {
        SolveReactionRow(labels.at(support.node), kind, support.force);
        for (std::size_t k = 0; k < 6; ++k) sum[k] += support.force[k];
    }
}

void PrintSolvedCase(const CVNF_Model* stage, const std::vector<const CVNF_Model*>& before, const std::string& prefix,
                     const solver::SolvedCase& loadCase) {
    CString line;
    line.Format("  %s %s: 竖向反力 增量 %s  全量 %s", prefix.c_str(), loadCase.name.c_str(),
                SolveReactionFigure(loadCase.incrementFz, "kN").GetString(),
                SolveReactionFigure(loadCase.totalFz, "kN").GetString());
    PrintLine(line);
    if (loadCase.totalSupports.empty()) return;
    const bool incrementZero = SolveReactionAllZero(loadCase.incrementSupports);
    if (incrementZero && SolveReactionAllZero(loadCase.totalSupports)) {
        PrintLine("    各支座反力均为 0");
        return;
    }
    CString head;
    head.Format("    %-*s %-4s", SolveReactionLabelWidth, "支座", "");
    for (const char* column : {"Fx (kN)", "Fy (kN)", "Fz (kN)", "Mx (kN·m)", "My (kN·m)", "Mz (kN·m)"}) {
        CString cell;
        cell.Format(" %*s", SolveReactionColumnWidth, column);
        head += cell;
    }
    PrintLine(head);
    const std::map<int, CString> labels = SolveReactionLabels(stage, loadCase.totalSupports, before);
    solver::Six total{};
    SolveReactionRows(labels, loadCase.totalSupports, "全量", total);
    SolveReactionRow("合计", "全量", total);
    // The stage's own share, where it is not the whole.
    if (incrementZero || SolveReactionSame(loadCase.incrementSupports, loadCase.totalSupports)) return;
    const std::map<int, CString> incrementLabels = SolveReactionLabels(stage, loadCase.incrementSupports, before);
    solver::Six increment{};
    SolveReactionRows(incrementLabels, loadCase.incrementSupports, "增量", increment);
    SolveReactionRow("合计", "增量", increment);
}

// The live load's largest and smallest vertical reaction of every support.
void PrintLiveLoadReactions(const CVNF_Model* stage, const solver::SolvedLiveLoad& live) {
    if (live.supports.empty()) return;
    std::vector<solver::SupportResult> nodes;
    for (const auto& support : live.supports) {
        solver::SupportResult node;
        node.node = support.node;
        nodes.push_back(node);
    }
    const std::map<int, CString> labels = SolveReactionLabels(stage, nodes);
    CString head;
    head.Format("    %-*s %*s %*s", SolveReactionLabelWidth, "支座", SolveReactionColumnWidth + 2, "Fz 最大 (kN)",
                SolveReactionColumnWidth + 2, "Fz 最小 (kN)");
    PrintLine(head);
    for (const auto& support : live.supports) {
        CString line;
        line.Format("    %-*s %*s %*s", SolveReactionLabelWidth, labels.at(support.node).GetString(),
                    SolveReactionColumnWidth + 2,
                    FixedText(support.maximum * SolveReactionKilo, SolveReactionDecimals).GetString(),
                    SolveReactionColumnWidth + 2,
                    FixedText(support.minimum * SolveReactionKilo, SolveReactionDecimals).GetString());
        PrintLine(line);
    }
}

}  // namespace

// "主梁 单元20 右端, x = 50 m" of the element end; "单元 N" of an element
// the stage does not know.
CString SolveReactionElementPlace(const CVNF_Model* stage, int element, bool left) {
    const CVNF_Element* found = stage ? stage->GetFemElement(static_cast<unsigned>(element)) : nullptr;
    CString place;
    if (!found) {
        place.Format("单元 %d", element);
        return place;
    }
    const unsigned node = found->GetNodeID(left ? 1 : 0);
    const CVNF_Node* end = stage->GetFemNode(node);
    CVNF_CompNodeData record;
    const bool located = end && end->FindCompNode(found->GetComponentName(), found->GetCompNodeId(left ? 1 : 0), record);
    place.Format("%s 单元%u %s", found->GetComponentName().GetString(), found->GetCompElementID(), left ? "左端" : "右端");
    if (located) place += ", x = " + TrimmedText(record.m_xStart * SolveReactionMetresPerMm, 3) + " m";
    return place;
}

SolveReactionPlace SolveReactionElementParts(const CVNF_Model* stage, int element, bool left) {
    const CVNF_Element* found = stage ? stage->GetFemElement(static_cast<unsigned>(element)) : nullptr;
    SolveReactionPlace place;
    if (!found) {
        place.member.Format("单元 %d %s端", element, left ? "左" : "右");
        return place;
    }
    const CVNF_Node* end = stage->GetFemNode(found->GetNodeID(left ? 1 : 0));
    CVNF_CompNodeData record;
    place.component = found->GetComponentName();
    place.member.Format("单元%u %s", found->GetCompElementID(), left ? "左端" : "右端");
    if (end && end->FindCompNode(found->GetComponentName(), found->GetCompNodeId(left ? 1 : 0), record))
        place.xMetres = TrimmedText(record.m_xStart * SolveReactionMetresPerMm, 3);
    return place;
}

SolveReactionPlace SolveReactionSupportParts(const CVNF_Model* stage, int node) {
    std::map<unsigned, CVNF_Support*> defined;
    if (stage) stage->GetMapSupport(defined);
    SolveReactionPlace place;
    for (const auto& [id, entry] : defined) {
        if (!entry || static_cast<int>(entry->m_nFemNodeID) != node || entry->m_Support.GetName().IsEmpty()) continue;
        place.member += (place.member.IsEmpty() ? "" : "/") + entry->m_Support.GetName();
    }
    const CVNF_Node* found = stage ? stage->GetFemNode(static_cast<unsigned>(node)) : nullptr;
    CString where;
    if (!found || found->m_vecCompNodeData.empty()) {
        where.Format("节点 %d", node);
    } else {
        const CVNF_CompNodeData& record = found->m_vecCompNodeData.front();
        place.component = record.m_strComponentName;
        place.xMetres = TrimmedText(record.m_xStart * SolveReactionMetresPerMm, 3);
        where.Format("节点%u", record.m_nCompNodeID);
    }
    place.member += (place.member.IsEmpty() ? "" : " ") + where;
    return place;
}

CString SolveReactionSupportLabel(const CVNF_Model* stage, int node) {
    solver::SupportResult support;
    support.node = node;
    return SolveReactionLabels(stage, {support})[node];
}

void PrintSolvedStage(const CVNM_SynModel& model, const solver::SolvedStage& stage) {
    const CVNF_Model* stageModel = SolveReactionStageModel(model, stage.prefix);
    const std::vector<const CVNF_Model*> before = SolveReactionStagesBefore(model, stageModel);
    for (const solver::SolvedCase& loadCase : stage.cases) PrintSolvedCase(stageModel, before, stage.prefix, loadCase);
    for (const solver::SolvedLiveLoad& live : stage.liveLoads) {
        CString line;
        line.Format("  %s 活载\"%s\" %s: My 最大 %s (%s)  最小 %s (%s)", stage.prefix.c_str(), live.name.c_str(),
                    live.pattern.c_str(), SolveReactionFigure(live.maxMy, "kN·m").GetString(),
                    SolveReactionElementPlace(stageModel, live.maxElement, live.maxAtLeft).GetString(),
                    SolveReactionFigure(live.minMy, "kN·m").GetString(),
                    SolveReactionElementPlace(stageModel, live.minElement, live.minAtLeft).GetString());
        PrintLine(line);
        PrintLiveLoadReactions(stageModel, live);
    }
}

}  // namespace host
