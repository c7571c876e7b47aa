#pragma once
// A small reader of XML documents into a tree of elements: names,
// attributes and text, with the five predefined entities and character
// references decoded. Declarations, comments, processing instructions and
// document types are skipped; CDATA sections are text. The bytes are taken
// as they are (the system's XML files are GBK), so names and texts compare
// with the system's literals.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CXmlElement {
public:
    const CString& GetName() const { return m_strName; }
    // The element's own text, every text piece between its children joined.
    const CString& GetText() const { return m_strText; }
    // The attribute's value; empty when the element has none of that name.
    CString GetAttribute(const CString& name) const;
    bool HasChildren() const { return !m_vecChild.empty(); }
    // The first child element, or the first one of that name; null when
    // there is none.
    const CXmlElement* FirstChildElement() const;
    const CXmlElement* FirstChildElement(const CString& name) const;
    const std::vector<std::unique_ptr<CXmlElement>>& GetChildren() const { return m_vecChild; }

private:
    friend class CXmlDocumentParser;
    CString m_strName;
    CString m_strText;
    std::vector<std::pair<CString, CString>> m_vecAttribute;
    std::vector<std::unique_ptr<CXmlElement>> m_vecChild;
};

class CXmlDocument {
public:
    // Reads the file; false, with the cause in GetError, when it cannot be
    // read or is not well-formed. A failed load leaves no element.
    bool LoadFile(const CString& path);
    bool Parse(const std::string& text);
    // The document's root element; null before a successful load.
    const CXmlElement* FirstChildElement() const { return m_pRoot.get(); }
    const CXmlElement* FirstChildElement(const CString& name) const;
    const CString& GetError() const { return m_strError; }

private:
    std::unique_ptr<CXmlElement> m_pRoot;
    CString m_strError;
};
