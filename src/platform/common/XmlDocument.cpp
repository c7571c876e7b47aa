#include "platform/common/XmlDocument.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/afx/CodePage.h"

namespace {

// Elements nested deeper than this are refused, so that a hostile file
// cannot exhaust the stack of the recursive reader.
constexpr int XmlDocumentMaxDepth = 256;

bool XmlDocumentIsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool XmlDocumentIsNameChar(char c) {
    return !XmlDocumentIsSpace(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'' &&
           c != '\0';
}

// A character reference in the document's text: its UTF-8 bytes, which the
// caller turns into the system's code page.
void XmlDocumentAppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// The recursive-descent reader behind CXmlDocument.
class CXmlDocumentParser {
public:
    explicit CXmlDocumentParser(const std::string& text) : m_text(text) {}

    std::unique_ptr<CXmlElement> ParseDocument() {
        if (m_text.compare(0, 3, "\xEF\xBB\xBF") == 0) m_pos = 3;
        if (!SkipMisc()) return nullptr;
        if (!Peek("<")) return Fail("文档中没有元素");
        auto root = ParseElement(0);
        if (!root) return nullptr;
        if (!SkipMisc()) return nullptr;
        if (m_pos != m_text.size()) return Fail("根元素之后还有内容");
        return root;
    }
    const CString& Error() const { return m_error; }

private:
    bool Peek(const char* token) const { return m_text.compare(m_pos, std::char_traits<char>::length(token), token) == 0; }
    void SkipSpace() {
        while (m_pos < m_text.size() && XmlDocumentIsSpace(m_text[m_pos])) ++m_pos;
    }
    std::nullptr_t Fail(const char* cause) {
        Refuse(cause);
        return nullptr;
    }
    bool Refuse(const char* cause) {
        if (m_error.IsEmpty()) m_error.Format("XML格式错误(位置%zu): %s", m_pos, cause);
        return false;
    }
    // Moves past the terminator; false at the end of the text.
    bool SkipPast(const char* terminator) {
        const std::size_t found = m_text.find(terminator, m_pos);
        if (found == std::string::npos) return Refuse("标记没有结束");
        m_pos = found + std::char_traits<char>::length(terminator);
        return true;
    }
    // Declarations, processing instructions, comments, document types and
    // white space between elements.
    bool SkipMisc() {
        for (;;) {
            SkipSpace();
            if (Peek("<?")) {
                if (!SkipPast("?>")) return false;
            } else if (Peek("<!--")) {
                if (!SkipPast("-->")) return false;
            } else if (Peek("<!")) {
                if (!SkipPast(">")) return false;
            } else {
                return true;
            }
        }
    }
    CString ParseName() {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && XmlDocumentIsNameChar(m_text[m_pos])) ++m_pos;
        return CString(m_text.substr(start, m_pos - start));
    }
    bool Decode(const std::string& raw, std::string& out) {
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const std::size_t end = raw.find(';', i);
            if (end == std::string::npos) return Refuse("实体没有结束");
            const std::string entity = raw.substr(i + 1, end - i - 1);
            if (entity == "lt") out += '<';
            else if (entity == "gt") out += '>';
            else if (entity == "amp") out += '&';
            else if (entity == "quot") out += '"';
            else if (entity == "apos") out += '\'';
            else if (entity.size() > 1 && entity[0] == '#') {
                const bool hex = entity[1] == 'x' || entity[1] == 'X';
                char* stop = nullptr;
                const char* digits = entity.c_str() + (hex ? 2 : 1);
                const unsigned long code = std::strtoul(digits, &stop, hex ? 16 : 10);
                if (stop == digits || *stop != '\0' || code > 0x10FFFF) return Refuse("字符引用无效");
                std::string utf8;
                XmlDocumentAppendUtf8(utf8, code);
                out += codepage::Utf8ToGbk(utf8);
            } else {
                return Refuse("未知的实体");
            }
            i = end;
        }
        return true;
    }
    bool ParseAttributes(CXmlElement& element) {
        for (;;) {
            SkipSpace();
            if (m_pos >= m_text.size()) return Refuse("开始标记没有结束");
            if (Peek(">") || Peek("/>")) return true;
            const CString name = ParseName();
            if (name.IsEmpty()) return Refuse("属性名无效");
            SkipSpace();
            if (!Peek("=")) return Refuse("属性缺少等号");
            ++m_pos;
            SkipSpace();
            const char quote = m_pos < m_text.size() ? m_text[m_pos] : '\0';
            if (quote != '"' && quote != '\'') return Refuse("属性值缺少引号");
            const std::size_t end = m_text.find(quote, m_pos + 1);
            if (end == std::string::npos) return Refuse("属性值没有结束");
            std::string value;
            if (!Decode(m_text.substr(m_pos + 1, end - m_pos - 1), value)) return false;
            element.m_vecAttribute.emplace_back(name, CString(value));
            m_pos = end + 1;
        }
    }
    // The content up to the element's end tag.
    bool ParseContent(CXmlElement& element, int depth) {
        std::string text;
        for (;;) {
            if (m_pos >= m_text.size()) return Refuse("元素没有结束标记");
            if (Peek("</")) break;
            if (Peek("<!--")) {
                if (!SkipPast("-->")) return false;
            } else if (Peek("<![CDATA[")) {
                const std::size_t start = m_pos + 9;
                if (!SkipPast("]]>")) return false;
                text += m_text.substr(start, m_pos - 3 - start);
            } else if (Peek("<?")) {
                if (!SkipPast("?>")) return false;
            } else if (Peek("<")) {
                auto child = ParseElement(depth + 1);
                if (!child) return false;
                element.m_vecChild.push_back(std::move(child));
            } else {
                const std::size_t end = m_text.find('<', m_pos);
                const std::size_t stop = end == std::string::npos ? m_text.size() : end;
                if (!Decode(m_text.substr(m_pos, stop - m_pos), text)) return false;
                m_pos = stop;
            }
        }
        m_pos += 2;
        const CString closing = ParseName();
        SkipSpace();
        if (closing != element.m_strName || !Peek(">")) return Refuse("结束标记与开始标记不符");
        ++m_pos;
        // Text that is only the indentation between children is none.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) text.clear();
        element.m_strText = CString(text);
        return true;
    }
    std::unique_ptr<CXmlElement> ParseElement(int depth) {
        if (depth > XmlDocumentMaxDepth) return Fail("元素嵌套过深");
        ++m_pos;  // '<'
        auto element = std::make_unique<CXmlElement>();
        element->m_strName = ParseName();
        if (element->m_strName.IsEmpty()) return Fail("元素名无效");
        if (!ParseAttributes(*element)) return nullptr;
        if (Peek("/>")) {
            m_pos += 2;
            return element;
        }
        ++m_pos;  // '>'
        if (!ParseContent(*element, depth)) return nullptr;
        return element;
    }

    const std::string& m_text;
    std::size_t m_pos = 0;
    CString m_error;
};

CString CXmlElement::GetAttribute(const CString& name) const {
    for (const auto& [key, value] : m_vecAttribute)
        if (key == name) return value;
    return CString();
}

const CXmlElement* CXmlElement::FirstChildElement() const {
    return m_vecChild.empty() ? nullptr : m_vecChild.front().get();
}

const CXmlElement* CXmlElement::FirstChildElement(const CString& name) const {
    for (const auto& child : m_vecChild)
        if (child->GetName() == name) return child.get();
    return nullptr;
}

bool CXmlDocument::Parse(const std::string& text) {
    m_pRoot.reset();
    m_strError.Empty();
    CXmlDocumentParser parser(text);
    m_pRoot = parser.ParseDocument();
    if (!m_pRoot) m_strError = parser.Error();
    return m_pRoot != nullptr;
}

bool CXmlDocument::LoadFile(const CString& path) {
    m_pRoot.reset();
    std::ifstream file(codepage::ToFsPath(path), std::ios::binary);
    if (!file) {
        m_strError.Format("无法打开文件\"%s\"", path.GetString());
        return false;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Like every text file of the system: UTF-8 where it is valid, else GBK.
    return Parse(codepage::DecodeTextReported(bytes.str(), path));
}

const CXmlElement* CXmlDocument::FirstChildElement(const CString& name) const {
    return m_pRoot && m_pRoot->GetName() == name ? m_pRoot.get() : nullptr;
}
