#include "resulthub/records/strengths/EnumNormalStrength.h"

#include <algorithm>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

namespace {

const auto& SummaryFields() {
    using record_fields::Field;
    using Summary = EnumSummaryStrength;
    static const auto table =
        record_fields::Fields(Field("m_nCombID", &Summary::m_nCombID), Field("m_Strength", &Summary::m_Strength));
    return table;
}

// After the common lists.
const auto& EnumNormalFields() {
    using record_fields::Field;
    using Block = EnumNormalStrength;
    static const auto table =
        record_fields::Fields(Field("m_vecStrength", &Block::m_vecStrength), Field("m_Surface", &Block::m_Surface),
                              Field("m_vecAmplifyForce", &Block::m_vecAmplifyForce));
    return table;
}

}  // namespace

void EnumSummaryStrength::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SummaryFields());
}

bool EnumSummaryStrength::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, SummaryFields());
}

void EnumNormalStrength::Write(CVnBlockFile* file) const {
    EnumCheckRes::Write(file);
    record_fields::WriteBlockFields(file, *this, EnumNormalFields());
}

void EnumNormalStrength::Read(CVnBlockFile* file) {
    EnumCheckRes::Read(file);
    if (file->IsFailed() || !record_fields::ReadBlockFields(file, *this, EnumNormalFields())) file->MarkFailed();
}

void EnumNormalStrength::Print(CString& text) const {
    PrintSingleCases(text);
    text.AppendFormat("\n组合内力: %d\n", static_cast<int>(m_vecCombForce.size()));
    PrintForcePairRows(text, m_vecCombForce, m_vecAmplifyForce);
    PrintHull(text);
}

void EnumNormalStrength::Print() const {
    EnumCheckRes::Print();
    VnPrint("<承载力>\n");
    for (const EnumSummaryStrength& entry : m_vecStrength) {
        const NormalStrength& s = entry.m_Strength;
        VnPrint("<F CombID=\"%d\" N1=\"%G\" My1=\"%G\" Mz1=\"%G\" N2=\"%G\" My2=\"%G\" Mz2=\"%G\" 安全系数=\"%G\" "
                "验算结论=\"%s\"/>\n",
                entry.m_nCombID, s.m_N1, s.m_My1, s.m_Mz1, s.m_N2, s.m_My2, s.m_Mz2, s.m_dSafetyX,
                s.m_bOK ? "OK" : "NO");
    }
    VnPrint("</承载力>");
    m_Surface.Print("屈服面");
}

void EnumNormalStrength::GetResult(EnumSummaryStrength& out) const {
    if (!m_vecStrength.empty()) out = m_vecStrength.front();
}

void EnumNormalStrength::Sort() { std::stable_sort(m_vecStrength.begin(), m_vecStrength.end()); }

void EnumNormalStrength::SortbyCombID(std::vector<EnumSummaryStrength>& out) const {
    out = m_vecStrength;
    std::stable_sort(out.begin(), out.end(), [](const EnumSummaryStrength& a, const EnumSummaryStrength& b) {
        return a.m_nCombID < b.m_nCombID;
    });
}

}  // namespace VnData
