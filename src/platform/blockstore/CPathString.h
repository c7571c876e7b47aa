#pragma once
// The path of a block in the result data file: an ordered list of text
// fields (GBK). Equal field lists address the same block.
//
// The full text joins the fields with "\". A path whose first field is the
// root "\" starts with that backslash ("\运营\0\模型\有限元"). Inside a
// field, "%", a single-byte "\", a 0 byte and a GBK lead byte without its
// trail byte are written as "%XX"; an empty field is written as "%", so it
// stays visible. Reading the text back gives exactly the fields again.
//
// The key is the stored form: each field's bytes followed by a 0 byte, so
// keys sort field by field and the keys below a path share its key as their
// prefix.
#include <string>
#include <string_view>
#include <vector>

#include "platform/afx/CString.h"

class CPathString {
public:
    CPathString() = default;
    CPathString(const CPathString&) = default;
    CPathString& operator=(const CPathString&) = default;
    virtual ~CPathString();

    static constexpr const char* kRoot = "\\";

    void push(const CString& field) { m_fields.push_back(field); }
    void clear() { m_fields.clear(); }

    // The full text of the path.
    CString c_str() const;
    // With rooted true, a first field "\" is the leading backslash of the
    // text; with false it is a field like any other.
    void toFullpath(CString& text, bool rooted = true) const;
    // Replaces the fields with those of a full text; false (fields kept)
    // when the text holds a "%" that starts no escape.
    bool fromFullPath(const CString& text, bool rooted = true);

    // The stored key; empty for a path without fields.
    std::string GetKey() const;
    // False (fields kept) for bytes that are not a key: a last field
    // without its 0 byte.
    bool FromKey(std::string_view key);
    // Whether no field holds a 0 byte, which a key cannot carry.
    bool IsStorable() const;

    std::size_t size() const { return m_fields.size(); }
    bool empty() const { return m_fields.empty(); }
    const CString& GetField(std::size_t index) const { return m_fields.at(index); }
    const std::vector<CString>& GetFields() const { return m_fields; }

    friend bool operator==(const CPathString& a, const CPathString& b) { return a.m_fields == b.m_fields; }

private:
    std::vector<CString> m_fields;
};
