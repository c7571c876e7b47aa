#include "resulthub/records/strengths/EnumCrackWidth.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

namespace {

const auto& EnvelopeFields() {
    using record_fields::Field;
    using Envelope = EnumCrackWidth::Envelope;
    static const auto table =
        record_fields::Fields(Field("m_nIndex", &Envelope::m_nIndex), Field("m_Crack", &Envelope::m_Crack));
    return table;
}

// After the common lists.
const auto& EnumCrackFields() {
    using record_fields::Field;
    using Block = EnumCrackWidth;
    static const auto table = record_fields::Fields(Field("m_vecCrack", &Block::m_vecCrack),
                                                    Field("m_vecQuasiForce", &Block::m_vecQuasiForce),
                                                    Field("m_CrackEnvelope", &Block::m_CrackEnvelope));
    return table;
}

void PrintEnumCrackTag(const Crack& crack, const char* close) {
    VnPrint("<C 上侧=\"%G\" 下侧=\"%G\" 左侧=\"%G\" 右侧=\"%G\"%s\n", crack.m_dWidth[0], crack.m_dWidth[1],
            crack.m_dWidth[2], crack.m_dWidth[3], close);
}

}  // namespace

void EnumCrackWidth::Envelope::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, EnvelopeFields());
}

bool EnumCrackWidth::Envelope::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, EnvelopeFields());
}

void EnumCrackWidth::Write(CVnBlockFile* file) const {
    EnumCheckRes::Write(file);
    record_fields::WriteBlockFields(file, *this, EnumCrackFields());
}

void EnumCrackWidth::Read(CVnBlockFile* file) {
    EnumCheckRes::Read(file);
    if (file->IsFailed() || !record_fields::ReadBlockFields(file, *this, EnumCrackFields())) file->MarkFailed();
}

void EnumCrackWidth::Print(CString& text) const {
    PrintSingleCases(text);
    text.AppendFormat("\n组合内力: %d\n", static_cast<int>(m_vecCombForce.size()));
    PrintForcePairRows(text, m_vecCombForce, m_vecQuasiForce);
}

void EnumCrackWidth::Print() const {
    PrintSingleCaseTags();
    VnPrint("<组合内力>\n");
    if (m_vecQuasiForce.size() == m_vecCombForce.size()) {
        for (std::size_t i = 0; i < m_vecCombForce.size(); ++i) {
            const Force& a = m_vecCombForce[i];
            const Force& b = m_vecQuasiForce[i];
            VnPrint("<F N=\"%G\" My=\"%G\" Mz=\"%G\" N1=\"%G\" My1=\"%G\" Mz1=\"%G\" />\n", a[0], a[4], a[5], b[0], b[4],
                    b[5]);
        }
    }
    VnPrint("</组合内力>");
    VnPrint("<裂缝>\n");
    for (const Crack& crack : m_vecCrack) PrintEnumCrackTag(crack, "/>");
    VnPrint("</裂缝>");
    VnPrint("<裂缝包络>\n");
    for (const Envelope& edge : m_CrackEnvelope) PrintEnumCrackTag(edge.m_Crack, " />");
    VnPrint("</裂缝包络>");
}

void EnumCrackWidth::GetSorted() {
    if (m_vecCrack.empty()) return;
    for (int edge = 0; edge < 4; ++edge) {
        std::size_t widest = 0;
        for (std::size_t i = 1; i < m_vecCrack.size(); ++i) {
            if (m_vecCrack[i].m_dWidth[edge] > m_vecCrack[widest].m_dWidth[edge]) widest = i;
        }
        m_CrackEnvelope[edge].m_nIndex = static_cast<int>(widest);
        m_CrackEnvelope[edge].m_Crack = m_vecCrack[widest];
    }
}

}  // namespace VnData
