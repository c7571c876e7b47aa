#include "modelkeeper/core/CXmlFileWriter.h"

#include <set>

#include "platform/afx/CodePage.h"

namespace {

// GBK trail bytes start at 0x40, so none of these bytes can be part of a
// double-byte character and a byte-wise replacement is safe.
CString EscapeXml(const CString& text) {
    std::string escaped;
    escaped.reserve(text.str().size());
    for (char ch : text.str()) {
        switch (ch) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            default: escaped += ch; break;
        }
    }
    return CString(std::move(escaped));
}

}  // namespace

CXmlFileWriter::~CXmlFileWriter() {
    if (!m_pFile) return;
    std::fputs("\n</Root>", m_pFile);
    std::fclose(m_pFile);
}

bool CXmlFileWriter::Open(const CString& path) {
    if (m_pFile) return false;
    m_pFile = std::fopen(codepage::ToFsPath(path).c_str(), "w+");
    if (!m_pFile) return false;
    std::fputs("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n", m_pFile);
    std::fputs("<Root>\n", m_pFile);
    return true;
}

void CXmlFileWriter::BeginElement(const CString& name, bool openForAttributes) {
    if (!m_pFile) return;
    std::fprintf(m_pFile, openForAttributes ? "<%s" : "<%s>\n", name.GetString());
    m_stackElement.emplace_back(name, openForAttributes);
}

void CXmlFileWriter::EndAttributes() {
    if (!m_pFile || m_stackElement.empty()) return;
    std::fputs(">\n", m_pFile);
    m_stackElement.back().second = false;
}

void CXmlFileWriter::EndElement() {
    if (!m_pFile || m_stackElement.empty()) return;
    const auto& [name, attributesOpen] = m_stackElement.back();
    if (attributesOpen)
        std::fputs("/>\n", m_pFile);
    else
        std::fprintf(m_pFile, "</%s>\n", name.GetString());
    m_stackElement.pop_back();
}

bool CXmlFileWriter::IsAttributeOpen() const { return !m_stackElement.empty() && m_stackElement.back().second; }

void CXmlFileWriter::WriteValue(const CString& name, const CString& value) {
    if (!m_pFile) return;
    const CString escaped = EscapeXml(value);
    if (IsAttributeOpen())
        std::fprintf(m_pFile, " %s=\"%s\"", name.GetString(), escaped.GetString());
    else
        std::fprintf(m_pFile, "<%s>%s</%s>\n", name.GetString(), escaped.GetString(), name.GetString());
}

void CXmlFileWriter::WriteItem(const CString& name, const CString& value) { WriteValue(name, value); }

void CXmlFileWriter::WriteItem(const CString& name, unsigned value) {
    CString text;
    text.Format("%u", value);
    WriteValue(name, text);
}

void CXmlFileWriter::WriteItem(const CString& name, double value) {
    CString text;
    text.Format("%G", value);
    WriteValue(name, text);
}

void CXmlFileWriter::WriteItem(const CString& name, bool value) { WriteValue(name, value ? "YES" : "NO"); }

void CXmlFileWriter::WriteItem(const CString& name, const std::vector<int>& values) {
    WriteValue(name, RangeText(values));
}

void CXmlFileWriter::WriteItem(const CString& name, const std::vector<unsigned>& ids) {
    WriteItem(name, std::vector<int>(ids.begin(), ids.end()));
}

void CXmlFileWriter::WriteItem(const CString& name, const std::vector<CString>& values) {
    if (values.empty()) return;
    CString joined;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) joined += ";";
        joined += values[i];
    }
    WriteValue(name, joined);
}

void CXmlFileWriter::WriteFlag(const CString& name, int flag) {
    if (flag != 0) WriteValue(name, "YES");
}

void CXmlFileWriter::WriteChoice(const CString& name, int index, const CString& first, const CString& second,
                                 const CString& third) {
    switch (index) {
        case 0: WriteValue(name, first); break;
        case 1: WriteValue(name, second); break;
        case 2: WriteValue(name, third); break;
        default: WriteValue(name, "未知"); break;
    }
}

CString CXmlFileWriter::RangeText(const std::vector<int>& values) {
    const std::set<int> sorted(values.begin(), values.end());
    CString text;
    if (sorted.size() == 1) {
        text.Format("%d", *sorted.begin());
        return text;
    }
    auto runStart = sorted.begin();
    while (runStart != sorted.end()) {
        auto runEnd = runStart;
        for (auto next = std::next(runEnd); next != sorted.end() && static_cast<long long>(*next) == *runEnd + 1LL;
             ++next)
            runEnd = next;
        if (!text.IsEmpty()) text += ",";
        text.AppendFormat("%d-%d", *runStart, *runEnd);
        runStart = std::next(runEnd);
    }
    return text;
}
