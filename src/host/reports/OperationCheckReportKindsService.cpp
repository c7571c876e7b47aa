// The summaries of the serviceability checks: the normal and principal
// stresses of each combination, the crack widths and the reinforcement
// ratios.
#include <array>
#include <cmath>
#include <map>

#include "host/reports/OperationCheckReportKinds.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "modelkeeper/resulthubcenter/records/VnStressPoint.h"
#include "resulthub/records/steel/OperaStageSteelRate.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/records/strengths/StageCrack.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"

namespace host {

namespace {

constexpr double kMillimetresPerMetre = 1e3;
const char* const kNoVerdict = "结果块不含结论, 汇总不作判断";

// An extreme stress and the element end and point where it acts.
struct StressAt {
    bool found = false;
    double value = 0.0;  // Pa, compression positive
    unsigned element = 0;
    bool left = true;
    CString point;

    // Keeps the value when it is the first or lies beyond the kept one on
    // its side: above it for the largest, below it for the smallest.
    void Offer(double candidate, bool largest, unsigned id, bool atLeft, const CString& at) {
        if (found && !(largest ? candidate > value : candidate < value)) return;
        found = true;
        value = candidate;
        element = id;
        left = atLeft;
        point = at;
    }
};

// "最大正应力 σmax = 7.777 MPa (单元 12 右端 应力点 2), 压应力限值 0.5*fck =
// 16.200 MPa (C50)": the stress with the limit the code's data give for the
// quantity at its place, or the want of one.
CString StressText(const StressAt& stress, const char* name, const char* symbol, CVNM_SynModel* model, int kind,
                   const char* quantity, const CString& combination) {
    CString text;
    if (!stress.found) {
        text.Format("%s: 无", name);
        return text;
    }
    text.Format("%s %s = %.3f MPa (%s 应力点 %s)", name, symbol, stress.value / kSummaryMega,
                ElementEnd(stress.element, stress.left).GetString(), stress.point.GetString());
    const StressLimit limit = CodeStressLimit(model, stress.element, stress.left, kind, quantity, combination);
    CString tail;
    if (limit.found) {
        tail.Format(", %s限值 %s = %.3f MPa (%s)", quantity, limit.formula.GetString(), limit.value,
                    limit.grade.GetString());
    } else if (!limit.formula.IsEmpty()) {
        tail.Format(", %s限值 %s 未能按 %s 求值", quantity, limit.formula.GetString(), limit.grade.GetString());
    } else {
        tail.Format(", 规范数据未给出%s限值", quantity);
    }
    return text + tail;
}

// What the lines of a stress kind call its check kind in the code's data
// and its two extremes: their names, symbols and limited quantities.
struct StressNames {
    struct Extreme {
        const char* name;
        const char* symbol;
        const char* quantity;
    };
    int kind;
    Extreme largest;
    Extreme smallest;
};

// A line per combination with its two extremes and their limits, then the
// want of a verdict.
void StressLines(const std::map<CString, std::array<StressAt, 2>>& combinations, const StressNames& names,
                 CVNM_SynModel* model, std::vector<CString>& lines) {
    for (const auto& [combination, extremes] : combinations) {
        const StressNames::Extreme* both[] = {&names.largest, &names.smallest};
        CString line = "    " + combination + ": ";
        for (int extreme = 0; extreme < 2; ++extreme) {
            line += StressText(extremes[extreme], both[extreme]->name, both[extreme]->symbol, model, names.kind,
                               both[extreme]->quantity, combination);
            line += extreme == 0 ? "; " : " (压为正)";
        }
        lines.push_back(line);
    }
    lines.emplace_back(CString("    ") + kNoVerdict);
}

// The largest and the smallest normal stress of each combination over the
// concrete stress points of both ends of every element, beside the code's
// limits of compression and tension at their places. The tendon and bar
// points of a record hold steel stresses, which the concrete's limits do not
// bound; a point whose kind the stage's stress-point sections do not tell is
// left out too.
class NormalStressSummary : public CheckKindSummary {
public:
    explicit NormalStressSummary(CVNM_SynModel* model) : model_(model) {}

    void TakeStressPoints(const DataBlock& data) override {
        sections_ = dynamic_cast<const VnData::SubStageStressSection*>(&data);
    }

    void Take(const DataBlock& data, const CString& combination) override {
        const auto* block = dynamic_cast<const VnData::VnStructElasticCombStress*>(&data);
        if (!block) return;
        std::array<StressAt, 2>& extremes = combinations_[combination];
        std::vector<unsigned> elements;
        block->GetElementIDList(elements);
        for (const unsigned id : elements) {
            const VnData::VnElementElasticCombStress* element = block->FindElementStress(id);
            if (!element) continue;
            for (const bool left : {true, false}) {
                const auto& points = left ? element->m_LeftPoints : element->m_RightPoints;
                const CVnStressPointSection* section = sections_ ? sections_->Find(id, left) : nullptr;
                for (int point = 1; point <= points.Size(); ++point) {
                    const VnData::VnPointElasticCombStress* stress = points.GetAt(point);
                    double max = 0.0, min = 0.0;
                    if (!IsConcrete(section, point) || !stress || !stress->GetMaxAndMinSigmaX(max, min)) continue;
                    CString name;
                    name.Format("%d", point);
                    extremes[0].Offer(max, true, id, left, name);
                    extremes[1].Offer(min, false, id, left, name);
                }
            }
        }
    }

    void Lines(std::vector<CString>& lines) const override {
        StressLines(combinations_, kNames, model_, lines);
    }

private:
    // A record's points are numbered as the points of its end's section.
    static bool IsConcrete(const CVnStressPointSection* section, int point) {
        const Vn::VnStressPoint* kind = section ? section->GetPoint(point) : nullptr;
        return kind && kind->GetPointType() == Vn::POINT_CONCRETE;
    }

    static constexpr StressNames kNames = {5, {"最大正应力", "σmax", "压应力"}, {"最小正应力", "σmin", "拉应力"}};
    CVNM_SynModel* model_;
    // Read only while the records are taken, when the result file holds it.
    const VnData::SubStageStressSection* sections_ = nullptr;
    std::map<CString, std::array<StressAt, 2>> combinations_;
};

// The largest principal compression and the largest principal tension (the
// smallest, tension negative) of each combination over the governing points
// of every sub-section at both ends of every element, beside the code's
// limits at their places.
class PrincipalStressSummary : public CheckKindSummary {
public:
    explicit PrincipalStressSummary(CVNM_SynModel* model) : model_(model) {}

    void Take(const DataBlock& data, const CString& combination) override {
        const auto* block = dynamic_cast<const VnData::VnStructElasticMainStress*>(&data);
        if (!block) return;
        std::array<StressAt, 2>& extremes = combinations_[combination];
        for (const auto& [id, element] : block->m_mapElement) {
            for (const bool left : {true, false}) {
                for (const auto& [sub, envelope] : left ? element.m_mapLeftEnvelop : element.m_mapRightEnvelop) {
                    extremes[0].Offer(envelope.m_Compressive.m_Stress.m_dCompressive, true, id, left,
                                      envelope.m_Compressive.m_strName);
                    extremes[1].Offer(envelope.m_Tensile.m_Stress.m_dTensile, false, id, left,
                                      envelope.m_Tensile.m_strName);
                }
            }
        }
    }

    void Lines(std::vector<CString>& lines) const override {
        StressLines(combinations_, kNames, model_, lines);
    }

private:
    static constexpr StressNames kNames = {6, {"最大主压应力", "σcp", "主压应力"}, {"最大主拉应力", "σtp", "主拉应力"}};
    CVNM_SynModel* model_;
    std::map<CString, std::array<StressAt, 2>> combinations_;
};

const char* const kCrackEdges[] = {"上", "下", "左", "右"};
// The width (m) the crack checker gives a section whose bars it could not
// take, failing it plainly.
constexpr double kUnfilledWidth = 1.0;

// The edge that fails, or else the widest crack over its permitted width,
// among the ends whose record holds a width and a permitted width the code
// gives.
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

    void Lines(std::vector<CString>& lines) const override {
        if (!governing_.Found()) {
            lines.emplace_back(unlimited_ ? "    规范未给出允许裂缝宽度, 不作判断" : "    没有算出裂缝宽度的截面, 不作判断");
            return;
        }
        const Candidate& crack = governing_.Get();
        CString line;
        line.Format("    控制截面: %s %s缘 (%s, %s)", ElementEnd(crack.element, crack.left).GetString(),
                    kCrackEdges[crack.edge], crack.combination.GetString(), SlotName(crack.slot).GetString());
        lines.push_back(line);
        if (crack.width == kUnfilledWidth) {
            lines.emplace_back("    该截面未能算出裂缝宽度 (记录以 1 m 标记), 记录判为不通过");
            return;
        }
        line.Format("    裂缝宽度 Wcr = %.3f mm, 允许值 %.3f mm, %s", crack.width * kMillimetresPerMetre,
                    crack.permit * kMillimetresPerMetre, VerdictWord(governing_.Passed()));
        lines.push_back(line);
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
        governing_.Offer(crack.m_bOK[edge] != 0, crack.m_dWidth[edge] / crack.m_dPermit,
                         {crack.m_dWidth[edge], crack.m_dPermit, edge, element, left, slot, combination});
    }

    bool unlimited_ = false;
    Governing<Candidate> governing_;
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

    void Lines(std::vector<CString>& lines) const override {
        if (!governing_.Found()) {
            lines.emplace_back(unlimited_ ? "    规范数据未给出该构件验算类型的最小配筋率, 算出的配筋率不作判断"
                                          : "    没有按规范最小配筋率算出配筋率的截面, 不作判断");
            return;
        }
        const Candidate& end = governing_.Get();
        CString line;
        line.Format("    控制截面: %s (%s, %s)", ElementEnd(end.element, end.left).GetString(),
                    end.combination.GetString(), SlotName(end.slot).GetString());
        lines.push_back(line);
        line.Format("    %s配筋率 ρ = %.3f %%, 最小配筋率 %.3f %%, %s", kRatioParts[end.part], 100.0 * end.ratio,
                    100.0 * end.minimum, VerdictWord(governing_.Passed()));
        lines.push_back(line);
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

std::unique_ptr<CheckKindSummary> MakeServiceSummary(const CString& word, CVNM_SynModel* model) {
    if (word == "截面应力") return std::make_unique<NormalStressSummary>(model);
    if (word == "截面主应力") return std::make_unique<PrincipalStressSummary>(model);
    if (word == "裂缝宽度") return std::make_unique<CrackWidthSummary>();
    if (word == "截面配筋率") return std::make_unique<SteelRatioSummary>();
    return nullptr;
}

}  // namespace host
