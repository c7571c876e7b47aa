// The summaries of the serviceability checks besides the stresses: the
// crack widths and the reinforcement ratios.
#include <cmath>
#include <set>
#include <vector>

#include "host/reports/OperationCheckReportKinds.h"
#include "host/FigureText.h"
#include "resulthub/records/steel/OperaStageSteelRate.h"
#include "resulthub/records/strengths/StageCrack.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace host {

namespace {

constexpr double kMillimetresPerMetre = 1e3;

const char* const kCrackEdges[] = {"上", "下", "左", "右"};
// The width (m) the crack checker gives a section whose bars it could not
// take, failing it plainly.
constexpr double kUnfilledWidth = 1.0;
// The uncomputed sections a summary names before it only counts the rest.
constexpr std::size_t kCrackNamedUncomputed = 8;

// The edge that fails, or else the widest crack over its permitted width,
// among the ends whose record holds a computed width and a permitted width
// the code gives. An end whose width could not be computed never governs
// in place of a computed one: those ends are counted and named on a line
// of their own, neither passed nor hidden.
class CrackWidthSummary : public CheckKindSummary {
public:
    void Take(const DataBlock& data, const CString& combination) override {
        const auto* block = dynamic_cast<const VnData::StageCrack*>(&data);
        if (!block) return;
        for (int slot = 0; slot < static_cast<int>(block->m_mapCrack.size()); ++slot) {
            for (const auto& [id, pair] : block->m_mapCrack[slot]) {
                for (const bool left : {true, false}) {
                    const VnData::Crack& crack = left ? pair.m_Left : pair.m_Right;
                    if (!crack.IsValid()) continue;
                    if (crack.m_dPermit == VnData::Crack::kNoPermitted || crack.m_dPermit <= 0.0) {
                        unlimited_ = true;
                        continue;
                    }
                    for (int edge = 0; edge < 4; ++edge) Consider(crack, edge, id, left, slot, combination);
                }
            }
        }
    }

    void Report(std::vector<CString>& lines, std::vector<CheckRow>& rows) const override {
        CheckRow row{"裂缝宽度 Wcr ≤ 允许值", "", {}, "", "", "mm", "", ""};
        if (!governing_.Found() && uncomputed_.empty()) {
            lines.emplace_back(unlimited_ ? "    规范未给出允许裂缝宽度, 不作判断" : "    没有算出裂缝宽度的截面, 不作判断");
            row.verdict = unlimited_ ? "不作判断: 规范未给出允许裂缝宽度" : "不作判断: 没有算出裂缝宽度的截面";
            rows.push_back(row);
            return;
        }
        if (governing_.Found()) {
            const Candidate& crack = governing_.Get();
            CString line;
            line.Format("    控制截面: %s %s缘 (%s, %s)", ElementEnd(crack.element, crack.left).GetString(),
                        kCrackEdges[crack.edge], crack.combination.GetString(), SlotName(crack.slot).GetString());
            lines.push_back(line);
            row.combination = crack.combination + " " + SlotName(crack.slot);
            row.place = ElementEndPlace(crack.element, crack.left, CString(kCrackEdges[crack.edge]) + "缘");
            row.limit = FixedText(crack.permit * kMillimetresPerMetre, 3);
            row.design = FixedText(crack.width * kMillimetresPerMetre, 3);
            row.verdict = VerdictWord(governing_.Passed());
            rows.push_back(row);
            line.Format("    裂缝宽度 Wcr = %s mm, 允许值 %s mm, %s", FixedText(crack.width * kMillimetresPerMetre, 3).GetString(),
                        FixedText(crack.permit * kMillimetresPerMetre, 3).GetString(), VerdictWord(governing_.Passed()));
            lines.push_back(line);
        } else {
            lines.emplace_back("    没有算出裂缝宽度的截面");
        }
        if (uncomputed_.empty()) return;
        CString places;
        for (std::size_t i = 0; i < uncomputed_.size() && i < kCrackNamedUncomputed; ++i) {
            places += (i == 0 ? "" : ", ") + uncomputed_[i];
        }
        if (uncomputed_.size() > kCrackNamedUncomputed) places += " 等";
        CString line;
        line.Format("    未计算: %s (共 %zu 个截面); 未能算出裂缝宽度 (记录以 1 m 标记), 不作通过", places.GetString(),
                    uncomputed_.size());
        lines.push_back(line);
        CString verdict;
        verdict.Format("未计算: %s (共 %zu 个截面), 未能算出裂缝宽度", places.GetString(), uncomputed_.size());
        rows.push_back({"裂缝宽度 Wcr ≤ 允许值", "", {}, "未算出", "", "mm", "", verdict});
    }

private:
    struct Candidate {
        double width = 0.0;   // m
        double permit = 0.0;  // m
        int edge = 0;
        unsigned element = 0;
        bool left = true;
        int slot = 0;
        CString combination;
    };

    void Consider(const VnData::Crack& crack, int edge, unsigned element, bool left, int slot,
                  const CString& combination) {
        if (crack.m_dWidth[edge] == kUnfilledWidth) {
            const CString place = ElementEnd(element, left);
            if (uncomputedSeen_.insert(place).second) uncomputed_.push_back(place);
            return;
        }
        governing_.Offer(crack.m_bOK[edge] != 0, crack.m_dWidth[edge] / crack.m_dPermit,
                         {crack.m_dWidth[edge], crack.m_dPermit, edge, element, left, slot, combination});
    }

    bool unlimited_ = false;
    Governing<Candidate> governing_;
    std::vector<CString> uncomputed_;
    std::set<CString> uncomputedSeen_;
};

const char* const kRatioParts[] = {"全截面", "顶部", "底部", "左侧", "右侧", "受拉区"};
// The rows of a ratio record's query table: its ratios, their minimums and
// its pass flags, -1 for a ratio that was not computed.
constexpr int kRatioRow = 0;
constexpr int kMinimumRow = 1;
constexpr int kPassRow = 4;

// The ratio that fails, or else the one nearest its minimum, among the
// ratios the record computed against a minimum the code gives.
class SteelRatioSummary : public CheckKindSummary {
public:
    void Take(const DataBlock& data, const CString&) override {
        const auto* block = dynamic_cast<const VnData::OperaStageSteelRate*>(&data);
        if (!block) return;
        for (const auto& [combination, stage] : block->m_mapComb) {
            for (int slot = 0; slot < static_cast<int>(stage.m_mapElement.size()); ++slot) {
                for (const auto& [id, element] : stage.m_mapElement[slot]) {
                    if (!element.m_bValid) continue;
                    for (const bool left : {true, false}) {
                        VnData::NodeSimpleEffect table;
                        (left ? element.m_Left : element.m_Right).Fill(table);
                        for (int part = 0; part < 6; ++part) Consider(table, part, id, left, slot, combination);
                    }
                }
            }
        }
    }

    void Report(std::vector<CString>& lines, std::vector<CheckRow>& rows) const override {
        if (!governing_.Found()) {
            lines.emplace_back(unlimited_ ? "    规范数据未给出该构件验算类型的最小配筋率, 算出的配筋率不作判断"
                                          : "    没有按规范最小配筋率算出配筋率的截面, 不作判断");
            rows.push_back({"配筋率 ρ ≥ 最小配筋率", "", {}, "", "", "%", "",
                            unlimited_ ? "不作判断: 规范数据未给出该构件验算类型的最小配筋率"
                                       : "不作判断: 没有按规范最小配筋率算出配筋率的截面"});
            return;
        }
        const Candidate& end = governing_.Get();
        CString line;
        line.Format("    控制截面: %s (%s, %s)", ElementEnd(end.element, end.left).GetString(),
                    end.combination.GetString(), SlotName(end.slot).GetString());
        lines.push_back(line);
        line.Format("    %s配筋率 ρ = %s %%, 最小配筋率 %s %%, %s", kRatioParts[end.part], FixedText(100.0 * end.ratio, 3).GetString(),
                    FixedText(100.0 * end.minimum, 3).GetString(), VerdictWord(governing_.Passed()));
        lines.push_back(line);
        rows.push_back({CString(kRatioParts[end.part]) + "配筋率 ρ ≥ 最小配筋率", end.combination + " " + SlotName(end.slot),
                        ElementEndPlace(end.element, end.left), FixedText(100.0 * end.ratio, 3),
                        FixedText(100.0 * end.minimum, 3), "%", "", VerdictWord(governing_.Passed())});
    }

private:
    void Consider(const VnData::NodeSimpleEffect& table, int part, unsigned element, bool left, int slot,
                  const CString& combination) {
        const double ratio = table.GetData(kRatioRow, part);
        const double minimum = table.GetData(kMinimumRow, part);
        const double flag = table.GetData(kPassRow, part);
        if (ratio >= 0.0 && minimum <= 0.0) unlimited_ = true;
        if (ratio < 0.0 || minimum <= 0.0 || flag < 0.0) return;
        // The nearer a ratio is to its minimum, the larger the minimum over it.
        governing_.Offer(flag > 0.0, minimum / ratio, {ratio, minimum, part, element, left, slot, combination});
    }

    struct Candidate {
        double ratio = 0.0;    // fraction
        double minimum = 0.0;  // fraction
        int part = 0;
        unsigned element = 0;
        bool left = true;
        int slot = 0;
        CString combination;
    };

    // A ratio was computed where the code gives no minimum.
    bool unlimited_ = false;
    Governing<Candidate> governing_;
};

}  // namespace

std::unique_ptr<CheckKindSummary> MakeServiceSummary(const CString& word, CVNM_SynModel*) {
    if (word == "裂缝宽度") return std::make_unique<CrackWidthSummary>();
    if (word == "截面配筋率") return std::make_unique<SteelRatioSummary>();
    return nullptr;
}

}  // namespace host
