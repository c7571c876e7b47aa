// The summary of the support uplift check: the support whose smallest
// reaction comes nearest to lifting off, judged by its staying in
// compression under the basic combination.
#include "host/reports/OperationCheckReportKinds.h"
#include "host/FigureText.h"
#include "resulthub/records/effects/VnStageSupportDisEngaging.h"

namespace host {

namespace {

class SupportUpliftSummary : public CheckKindSummary {
public:
    // The support of the smallest reaction; a tie keeps the first in the
    // block's order.
    void Take(const DataBlock& data, const CString&) override {
        const auto* block = dynamic_cast<const VnData::VnStageSupportDisEngaging*>(&data);
        if (!block) return;
        // The smaller the reaction, the nearer the support to lifting off.
        for (const VnData::VnSupportDisEngaging& support : block->m_vecSupport)
            governing_.Offer(true, -support.m_dMin, support);
    }

    void Report(std::vector<CString>& lines, std::vector<CheckRow>& rows) const override {
        CheckRow row{"最小支座反力 (向上为正)", "", {}, "", "", "kN", "", ""};
        if (!governing_.Found()) {
            lines.emplace_back("    没有读出组合支反力的支座, 不作判断");
            row.verdict = "不作判断: 没有读出组合支反力的支座";
            rows.push_back(row);
            return;
        }
        const VnData::VnSupportDisEngaging& support = governing_.Get();
        CString line;
        line.Format("    控制支座: 支座 %d (%s, MIN_QZ)", support.m_nSupportID, support.m_strMinComb.GetString());
        lines.push_back(line);
        line.Format("    最小支座反力 %s kN, 最大支座反力 %s kN (%s, MAX_QZ), 系数 -最大/最小 = %s (反力向上为正)",
                    FixedText(support.m_dMin / kSummaryKilo, 1).GetString(), FixedText(support.m_dMax / kSummaryKilo, 1).GetString(), support.m_strMaxComb.GetString(),
                    FixedText(support.m_dFactor, 3).GetString());
        lines.push_back(line);
        row.combination = support.m_strMinComb + " MIN_QZ";
        row.place.kind = CheckPlace::kSupport;
        row.place.id = static_cast<unsigned>(support.m_nSupportID);
        row.design = FixedText(support.m_dMin / kSummaryKilo, 1);
        // JTG 3362-2018 4.1.8-1: under the basic combination a bearing that
        // takes compression only stays in compression. Every support is
        // judged as one; another combination's reaction is not judged.
        if (support.m_strMinComb.Find("基本组合") >= 0) {
            const bool passed = support.m_dMin >= 0.0;
            row.limit = "0.0";
            row.verdict = VerdictWord(passed);
            line.Format("    作用基本组合下单向受压支座保持受压 (最小支座反力 ≥ 0), %s", VerdictWord(passed));
            lines.push_back(line);
        } else {
            lines.emplace_back("    支座保持受压以作用基本组合判断, 该组合的反力不作判断");
            row.verdict = "不作判断: 支座保持受压以作用基本组合判断";
        }
        rows.push_back(row);
    }

private:
    Governing<VnData::VnSupportDisEngaging> governing_;
};

}  // namespace

std::unique_ptr<CheckKindSummary> MakeSupportSummary(const CString& word) {
    if (word == "支座脱空") return std::make_unique<SupportUpliftSummary>();
    return nullptr;
}

}  // namespace host
