#include "resulthub/records/strengths/EnumCheckRes.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"

namespace VnData {

namespace {

const auto& EnumCheckFields() {
    using record_fields::Field;
    using Block = EnumCheckRes;
    static const auto table = record_fields::Fields(
        Field("m_vecCombForce", &Block::m_vecCombForce), Field("m_mapCaseForce", &Block::m_mapCaseForce),
        Field("m_vecHullForce", &Block::m_vecHullForce), Field("m_mapHullVertex", &Block::m_mapHullVertex),
        Field("m_vecHullFace", &Block::m_vecHullFace));
    return table;
}

}  // namespace

void EnumCheckRes::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, EnumCheckFields()); }

void EnumCheckRes::Read(CVnBlockFile* file) {
    if (!record_fields::ReadBlockFields(file, *this, EnumCheckFields())) file->MarkFailed();
}

void PrintForceRows(CString& text, const std::vector<Force>& forces) {
    text.AppendFormat("%15s %30s %30s %30s\n", "ID", "N", "My", "Mz");
    for (std::size_t i = 0; i < forces.size(); ++i) {
        const Force& force = forces[i];
        text.AppendFormat("%15d %30G %30G %30G\n", static_cast<int>(i + 1), force[0], force[4], force[5]);
    }
}

void PrintForcePairRows(CString& text, const std::vector<Force>& first, const std::vector<Force>& second) {
    if (first.size() != second.size()) return;
    text.AppendFormat("%15s %30s %30s %30s %30s %30s %30s\n", "ID", "N", "My", "Mz", "N1", "My1", "Mz1");
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Force& a = first[i];
        const Force& b = second[i];
        text.AppendFormat("%15d %30G %30G %30G %30G %30G %30G\n", static_cast<int>(i + 1), a[0], a[4], a[5], b[0],
                          b[4], b[5]);
    }
}

void EnumCheckRes::PrintSingleCases(CString& text) const {
    text.AppendFormat("单项内力: %d\n", static_cast<int>(m_mapCaseForce.size()));
    text.AppendFormat("%15s %30s %30s %30s %30s\n", "ID", "Case", "N", "My", "Mz");
    int row = 0;
    for (const auto& [name, force] : m_mapCaseForce) {
        text.AppendFormat("%15d %30s %30G %30G %30G\n", ++row, name.GetString(), force[0], force[4], force[5]);
    }
}

void EnumCheckRes::PrintHull(CString& text) const {
    text.AppendFormat("\n凸包内力: %d\n", static_cast<int>(m_vecHullForce.size()));
    PrintForceRows(text, m_vecHullForce);
    text.AppendFormat("\n凸包面域: %d\n", static_cast<int>(m_vecHullFace.size()));
    text.AppendFormat("%15s         %s\n", "ID", "VertexID");
    for (std::size_t i = 0; i < m_vecHullFace.size(); ++i) {
        CString ids;
        m_vecHullFace[i].ToString(ids);
        text.AppendFormat("%15d         %s\n", static_cast<int>(i + 1), ids.GetString());
    }
}

void EnumCheckRes::Print(CString& text) const {
    PrintSingleCases(text);
    text.AppendFormat("\n组合内力: %d\n", static_cast<int>(m_vecCombForce.size()));
    PrintForceRows(text, m_vecCombForce);
    PrintHull(text);
}

void EnumCheckRes::PrintSingleCaseTags() const {
    VnPrint("<单项内力>\n");
    for (const auto& [name, force] : m_mapCaseForce) {
        VnPrint("<F 工况名称=\"%s\" N=\"%G\" My=\"%G\" Mz=\"%G\"/>\n", name.GetString(), force[0], force[4], force[5]);
    }
    VnPrint("</单项内力>\n");
}

void EnumCheckRes::Print() const {
    PrintSingleCaseTags();
    VnPrint("<凸包内力>\n");
    for (const Force& force : m_vecHullForce) {
        VnPrint("<F N=\"%G\" My=\"%G\" Mz=\"%G\"/>\n", force[0], force[4], force[5]);
    }
    VnPrint("</凸包内力>");
    VnPrint("<凸包面>\n");
    VnPrint("<顶点>\n");
    for (const auto& [id, point] : m_mapHullVertex) {
        VnPrint("<Point ID=\"%d\" x=\"%G\" y=\"%G\" z=\"%G\"/>\n", id, point.x, point.y, point.z);
    }
    VnPrint("</顶点>\n");
    VnPrint("<面域>\n");
    for (const Polygon& face : m_vecHullFace) face.Print();
    VnPrint("</面域>\n");
    VnPrint("</凸包面>\n");
}

void EnumCheckRes::AppendDraw(CGEBody*) {}

}  // namespace VnData
