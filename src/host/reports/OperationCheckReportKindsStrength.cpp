// The summaries of the strength checks: normal-section bending, shear and
// torsion, each from the governing end of its records.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "host/reports/OperationCheckReportKinds.h"
#include "host/FigureText.h"
#include "modelkeeper/cases/vndefine.h"
#include "resulthub/records/strengths/StageNormalStrength.h"
#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/records/strengths/StageTorsionStrength.h"
#include "resulthub/checks/strength/NormalStrengthCalc.h"

namespace host {

namespace {

// A safety factor the strength records give when no design value acts.
constexpr double kNoDesignValue = 99.0;
// The uncomputed sections a summary names before it only counts the rest.
constexpr std::size_t kTorsionNamedUncomputed = 8;

// A slot of the girder's bending: the extreme sagging or hogging moment.
bool IsMomentSlot(int slot, bool& sagging) {
    const CString effect = SlotName(slot);
    sagging = effect == "MAX_MY";
    return sagging || effect == "MIN_MY";
}

class NormalStrengthSummary : public CheckKindSummary {
public:
    // The end of the smallest safety factor among the computed records of
    // the block's bending slots, a failed end before any passed one (an
    // over-reinforced end fails with a factor above 1); a tie keeps the
    // first in the block's order.
    void Take(const DataBlock& data, const CString& combination) override {
        const auto* block = dynamic_cast<const VnData::StageNormalStrength*>(&data);
        if (!block) return;
        for (int slot = 0; slot < VnData::StageNormalStrength::kSlots; ++slot) {
            bool sagging = false;
            if (!IsMomentSlot(slot, sagging)) continue;
            for (const auto& [id, element] : block->m_mapElement[slot]) {
                for (const bool left : {true, false}) {
                    const VnData::NormalStrength& end = left ? element.m_Left : element.m_Right;
                    if (!end.m_bCalculated) continue;
                    if (found_ && !Precedes(end, record_)) continue;
                    found_ = true;
                    element_ = id;
                    left_ = left;
                    slot_ = slot;
                    combination_ = combination;
                    record_ = end;
                }
            }
        }
    }

    void Report(std::vector<CString>& lines, std::vector<CheckRow>& rows) const override {
        CheckRow row{"抗弯承载力 γ0·Md ≤ Mu", "", {}, "", "", "kN·m", "", ""};
        if (!found_) {
            lines.emplace_back("    没有计算出抗力的截面, 不作判断");
            row.verdict = "不作判断: 没有计算出抗力的截面";
            rows.push_back(row);
            return;
        }
        // The safety factor is the resistance on the design moment's side
        // over the design moment, so the design moment is that resistance
        // over it.
        bool sagging = false;
        IsMomentSlot(slot_, sagging);
        const double resistance = (sagging ? record_.m_My1 : record_.m_My2) / kSummaryKilo;
        CString line;
        line.Format("    控制截面: %s (%s, %s)", ElementEnd(element_, left_).GetString(), combination_.GetString(),
                    SlotName(slot_).GetString());
        lines.push_back(line);
        row.combination = combination_ + " " + SlotName(slot_);
        row.place = ElementEndPlace(element_, left_);
        row.limit = FixedText(resistance, 1);
        const bool passed = record_.m_bOK != 0;
        const bool over = VnData::IsOverReinforced(record_);
        // A failed end whose resistance exceeds its moment fails on another
        // judgement: the line names that one, never the passing factor.
        const bool factorGoverns = passed || record_.m_dSafetyX < 1.0;
        const CString reason = over ? "不通过: 受压区高度超过 ξb·h0 (超筋)" : "不通过: 抗力以外的判断";
        row.verdict = factorGoverns ? VerdictWord(passed) : (over ? "不通过 (超筋)" : "不通过");
        if (record_.m_dSafetyX >= kNoDesignValue) {
            row.design = "无设计弯矩";
            line.Format("    抗力 Mu = %s kN·m, 无设计弯矩, %s", FixedText(resistance, 1).GetString(),
                        factorGoverns ? VerdictWord(passed) : reason.GetString());
        } else if (factorGoverns) {
            row.design = FixedText(resistance / record_.m_dSafetyX, 1);
            line.Format("    抗力 Mu = %s kN·m, 设计弯矩 γ0·Md = %s kN·m, 安全系数 %s, %s", FixedText(resistance, 1).GetString(),
                        FixedText(resistance / record_.m_dSafetyX, 1).GetString(), FixedText(record_.m_dSafetyX, 3).GetString(), VerdictWord(passed));
        } else {
            row.design = FixedText(resistance / record_.m_dSafetyX, 1);
            line.Format("    抗力 Mu = %s kN·m, 设计弯矩 γ0·Md = %s kN·m, %s", FixedText(resistance, 1).GetString(),
                        FixedText(resistance / record_.m_dSafetyX, 1).GetString(), reason.GetString());
        }
        lines.push_back(line);
        rows.push_back(row);
        if (over) {
            line.Format("    受压区高度 x = %s mm, 超过 ξb·h0 = %s mm (超筋)", FixedText(record_.m_dCompressHeight[0], 1).GetString(),
                        FixedText(record_.m_dPermitCompressHeight[0], 1).GetString());
            lines.push_back(line);
            rows.push_back({"受压区高度 x ≤ ξb·h0", row.combination, row.place,
                            FixedText(record_.m_dCompressHeight[0], 1), FixedText(record_.m_dPermitCompressHeight[0], 1),
                            "mm", "", "不通过 (超筋)"});
        }
    }

private:
    static bool Precedes(const VnData::NormalStrength& end, const VnData::NormalStrength& other) {
        if ((end.m_bOK == 0) != (other.m_bOK == 0)) return end.m_bOK == 0;
        return end.m_dSafetyX < other.m_dSafetyX;
    }

    bool found_ = false;
    unsigned element_ = 0;
    bool left_ = true;
    int slot_ = 0;
    CString combination_;
    VnData::NormalStrength record_;
};

// The shear a section's verdict compares: the largest within its inclined
// crack (N), over its resistance; a resistance of zero ranks highest.
double ShearRatio(const VnData::SectShearStrength& section) {
    const double resistance = std::fabs(section.m_dUltimate);
    if (resistance == 0.0) return std::numeric_limits<double>::infinity();
    return std::fabs(section.m_dMaxShearInCrack) / resistance;
}

bool ShearPassed(const VnData::SectShearStrength& section) {
    return section.m_nResistCheck != 0 && section.m_nUpperCheck != 0;
}

class ShearStrengthSummary : public CheckKindSummary {
public:
    // The section that fails, or else the one of the largest shear over
    // resistance, among the calculated sections whose inclined crack is
    // sound: element ends and the check points of components, both planes
    // and both extremes.
    void Take(const DataBlock& data, const CString& combination) override {
        const auto* block = dynamic_cast<const VnData::StageShearStrength*>(&data);
        if (!block) return;
        for (const bool xoz : {true, false}) {
            for (const bool maximum : {true, false}) {
                const auto& elements = (xoz ? block->m_mapXOZ : block->m_mapXOY)[maximum ? 0 : 1];
                for (const auto& [id, element] : elements) {
                    for (const bool left : {true, false}) {
                        Consider(left ? element.m_Left : element.m_Right, ElementEnd(id, left),
                                 ElementEndPlace(id, left), combination, xoz, maximum);
                    }
                }
                for (const auto& [component, points] : block->m_mapCheckPoint) {
                    for (const VnData::CheckPointShearStrength& point : (xoz ? points.m_vecXOZ : points.m_vecXOY)[maximum ? 0 : 1]) {
                        for (const bool left : {true, false}) {
                            CString place;
                            place.Format("构件 %s x = %s m %s截面", component.GetString(), FixedText(point.m_dXi / kSummaryKilo, 3).GetString(),
                                         left ? "左" : "右");
                            CheckPlace at;
                            at.kind = CheckPlace::kCheckPoint;
                            at.component = component;
                            at.xMetres = point.m_dXi / kSummaryKilo;
                            at.detail = left ? "左截面" : "右截面";
                            Consider(left ? point.m_Left : point.m_Right, place, at, combination, xoz, maximum);
                        }
                    }
                }
            }
        }
    }

    void Report(std::vector<CString>& lines, std::vector<CheckRow>& rows) const override {
        CString line;
        if (!governing_.Found()) lines.emplace_back("    没有计算出抗力的截面, 不作判断");
        if (unresolved_ > 0) {
            line.Format("    %d 个截面的记录中抗力与截面尺寸上限均为 0, 未算出抗力, 不作判断", unresolved_);
            lines.push_back(line);
            CString verdict;
            verdict.Format("未计算: %d 个截面的记录中抗力与截面尺寸上限均为 0", unresolved_);
            rows.push_back({"斜截面抗剪承载力 γ0·Vd ≤ Vu", "", {}, "", "", "kN", "", verdict});
        }
        if (!governing_.Found()) {
            rows.push_back({"斜截面抗剪承载力 γ0·Vd ≤ Vu", "", {}, "", "", "kN", "", "不作判断: 没有计算出抗力的截面"});
            return;
        }
        const Candidate& governing = governing_.Get();
        const VnData::SectShearStrength& record = governing.record;
        line.Format("    控制截面: %s (%s, %s平面%s剪力)", governing.text.GetString(), governing.combination.GetString(),
                    governing.xoz ? "XOZ" : "XOY", governing.maximum ? "最大" : "最小");
        lines.push_back(line);
        line.Format("    抗力 Vu = %s kN, 斜截面范围内最大剪力 γ0·Vd = %s kN, 截面尺寸上限 %s kN; 抗力%s, 上限%s",
                    FixedText(std::fabs(record.m_dUltimate) / kSummaryKilo, 1).GetString(), FixedText(std::fabs(record.m_dMaxShearInCrack) / kSummaryKilo, 1).GetString(),
                    FixedText(std::fabs(record.m_dUpperLimit) / kSummaryKilo, 1).GetString(), VerdictWord(record.m_nResistCheck != 0),
                    VerdictWord(record.m_nUpperCheck != 0));
        lines.push_back(line);
        CString combination;
        combination.Format("%s %s平面%s剪力", governing.combination.GetString(), governing.xoz ? "XOZ" : "XOY",
                           governing.maximum ? "最大" : "最小");
        const CString design = FixedText(std::fabs(record.m_dMaxShearInCrack) / kSummaryKilo, 1);
        rows.push_back({"斜截面抗剪承载力 γ0·Vd ≤ Vu", combination, governing.place, design,
                        FixedText(std::fabs(record.m_dUltimate) / kSummaryKilo, 1), "kN", "",
                        VerdictWord(record.m_nResistCheck != 0)});
        rows.push_back({"抗剪截面尺寸 γ0·Vd ≤ 上限", combination, governing.place, design,
                        FixedText(std::fabs(record.m_dUpperLimit) / kSummaryKilo, 1), "kN", "",
                        VerdictWord(record.m_nUpperCheck != 0)});
    }

private:
    void Consider(const VnData::SectShearStrength& section, const CString& text, const CheckPlace& place,
                  const CString& combination, bool xoz, bool maximum) {
        if (!section.m_bValid || !section.IsValid()) return;
        // A checker that could not take the section's steel leaves every
        // value at 0: that is no resistance computed, not one exceeded.
        if (section.m_dUltimate == 0.0 && section.m_dUpperLimit == 0.0) {
            ++unresolved_;
            return;
        }
        governing_.Offer(ShearPassed(section), ShearRatio(section), {text, place, combination, xoz, maximum, section});
    }

    struct Candidate {
        CString text;
        CheckPlace place;
        CString combination;
        bool xoz = true;
        bool maximum = true;
        VnData::SectShearStrength record;
    };

    int unresolved_ = 0;
    Governing<Candidate> governing_;
};

// The torsion records' envelopes, by the slot of their map.
const char* const kTorsionSlots[] = {"MAX_FZ", "MIN_FZ", "MAX_T", "MIN_T"};

bool TorsionPassed(const VnData::SectTorsionStrength& section) {
    return section.m_bTorsionOK != 0 && section.m_bShearOK != 0 && section.m_bUpperOK != 0 && section.m_bRatioOK != 0;
}

double TorsionRatio(const VnData::SectTorsionStrength& section) {
    const double limit = std::fabs(section.m_dUpperLimit);
    return limit == 0.0 ? std::numeric_limits<double>::infinity() : std::fabs(section.m_dTorsionStress) / limit;
}

class TorsionStrengthSummary : public CheckKindSummary {
public:
    // Among the computed ends, the one that fails, or else the one whose
    // combined shear and torsion stress comes nearest its upper limit; the
    // ends the engine gave no result for are named apart.
    void Take(const DataBlock& data, const CString& combination) override {
        const auto* block = dynamic_cast<const VnData::StageTorsionStrength*>(&data);
        if (!block) return;
        for (std::size_t slot = 0; slot < block->m_mapElement.size(); ++slot) {
            for (const auto& [id, element] : block->m_mapElement[slot]) {
                for (const bool left : {true, false}) {
                    Consider(left ? element.m_Left : element.m_Right, id, left, combination, kTorsionSlots[slot]);
                }
            }
        }
    }

    void Report(std::vector<CString>& lines, std::vector<CheckRow>& rows) const override {
        GoverningLines(lines, rows);
        UncomputedLines(lines, rows);
    }

private:
    void GoverningLines(std::vector<CString>& lines, std::vector<CheckRow>& rows) const {
        if (!governing_.Found()) {
            lines.emplace_back("    没有计算出抗力的截面, 不作判断");
            rows.push_back({"剪扭应力 ≤ 上限", "", {}, "", "", "MPa", "", "不作判断: 没有计算出抗力的截面"});
            return;
        }
        const Candidate& governing = governing_.Get();
        const VnData::SectTorsionStrength& record = governing.record;
        CString line;
        line.Format("    控制截面: %s (%s, %s)", governing.place.GetString(), governing.combination.GetString(),
                    governing.slot);
        lines.push_back(line);
        line.Format("    抗扭承载力 Tu = %s kN·m, 剪扭构件抗剪承载力 Vu = %s kN, 剪扭应力 %s MPa, 上限 %s MPa, "
                    "强度比 ζ = %s; 抗扭%s, 抗剪%s, 上限%s, 强度比%s",
                    FixedText(std::fabs(record.m_dTorsionCapacity) / kSummaryKilo, 1).GetString(), FixedText(std::fabs(record.m_dShearCapacity) / kSummaryKilo, 1).GetString(),
                    FixedText(std::fabs(record.m_dTorsionStress) / kSummaryMega, 3).GetString(), FixedText(std::fabs(record.m_dUpperLimit) / kSummaryMega, 3).GetString(),
                    FixedText(record.m_dStrengthRatio, 3).GetString(), VerdictWord(record.m_bTorsionOK != 0),
                    VerdictWord(record.m_bShearOK != 0), VerdictWord(record.m_bUpperOK != 0),
                    VerdictWord(record.m_bRatioOK != 0));
        lines.push_back(line);
        const CString combination = governing.combination + " " + governing.slot;
        const CheckPlace place = ElementEndPlace(governing.element, governing.left);
        // The record keeps the resistances, not the design torque and shear
        // they are checked against.
        const CString unstored = "记录未存";
        rows.push_back({"剪扭应力 ≤ 上限", combination, place, FixedText(std::fabs(record.m_dTorsionStress) / kSummaryMega, 3),
                        FixedText(std::fabs(record.m_dUpperLimit) / kSummaryMega, 3), "MPa", "",
                        VerdictWord(record.m_bUpperOK != 0)});
        rows.push_back({"抗扭承载力 γ0·Td ≤ Tu", combination, place, unstored,
                        FixedText(std::fabs(record.m_dTorsionCapacity) / kSummaryKilo, 1), "kN·m", "",
                        VerdictWord(record.m_bTorsionOK != 0)});
        rows.push_back({"剪扭构件抗剪承载力 γ0·Vd ≤ Vu", combination, place, unstored,
                        FixedText(std::fabs(record.m_dShearCapacity) / kSummaryKilo, 1), "kN", "",
                        VerdictWord(record.m_bShearOK != 0)});
        rows.push_back({"纵筋与箍筋的配筋强度比 ζ", combination, place, FixedText(record.m_dStrengthRatio, 3), "", "", "",
                        VerdictWord(record.m_bRatioOK != 0)});
    }

    // The record keeps no engine status, so the reason is told by what the
    // checker's warning of each such section said during the run.
    void UncomputedLines(std::vector<CString>& lines, std::vector<CheckRow>& rows) const {
        if (uncomputed_.empty()) return;
        CString places;
        for (std::size_t i = 0; i < uncomputed_.size() && i < kTorsionNamedUncomputed; ++i) {
            places += (i == 0 ? "" : ", ") + uncomputed_[i];
        }
        if (uncomputed_.size() > kTorsionNamedUncomputed) places += " 等";
        CString line;
        line.Format("    未计算: %s (共 %zu 个截面); 设计规范引擎未给出其抗扭结果, 不作判断, "
                    "原因见计算时各截面\"抗扭承载力计算单元=…\"的警告",
                    places.GetString(), uncomputed_.size());
        lines.push_back(line);
        CString verdict;
        verdict.Format("未计算: %s (共 %zu 个截面), 设计规范引擎未给出其抗扭结果", places.GetString(), uncomputed_.size());
        rows.push_back({"剪扭应力 ≤ 上限", "", {}, "", "", "MPa", "", verdict});
    }

    void Consider(const VnData::SectTorsionStrength& section, unsigned element, bool left, const CString& combination,
                  const char* slot) {
        const CString place = ElementEnd(element, left);
        if (section.HoldsNoResult()) {
            if (uncomputedSeen_.insert(place).second) uncomputed_.push_back(place);
            return;
        }
        // A section the checker could not calculate holds no resistance.
        if (section.m_dTorsionCapacity == 0.0 && section.m_dShearCapacity == 0.0) return;
        governing_.Offer(TorsionPassed(section), TorsionRatio(section), {place, element, left, combination, slot, section});
    }

    struct Candidate {
        CString place;
        unsigned element = 0;
        bool left = true;
        CString combination;
        const char* slot = "";
        VnData::SectTorsionStrength record;
    };

    Governing<Candidate> governing_;
    // The element ends, each once, whatever its envelopes and combinations,
    // in the order first met; the set tells one met before without a search
    // through them all.
    std::vector<CString> uncomputed_;
    std::set<CString> uncomputedSeen_;
};

}  // namespace

std::unique_ptr<CheckKindSummary> MakeStrengthSummary(const CString& word) {
    if (word == "正截面强度") return std::make_unique<NormalStrengthSummary>();
    if (word == "斜截面强度") return std::make_unique<ShearStrengthSummary>();
    if (word == "抗扭强度") return std::make_unique<TorsionStrengthSummary>();
    return nullptr;
}

}  // namespace host
