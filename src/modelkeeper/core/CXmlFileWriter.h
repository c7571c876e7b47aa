#pragma once
// A streaming writer of the model's XML exports (GB2312 declaration, GBK
// names and values). A value becomes an attribute of the element just opened
// while its start tag is still open, else a child element of its own.
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CXmlFileWriter {
public:
    CXmlFileWriter() = default;
    ~CXmlFileWriter();
    CXmlFileWriter(const CXmlFileWriter&) = delete;
    CXmlFileWriter& operator=(const CXmlFileWriter&) = delete;

    bool Open(const CString& path);

    void BeginElement(const CString& name, bool openForAttributes);
    void EndAttributes();
    void EndElement();
    bool IsAttributeOpen() const;

    void WriteItem(const CString& name, const CString& value);
    // Keeps a literal text from being taken for the bool form.
    void WriteItem(const CString& name, const char* value) { WriteItem(name, CString(value)); }
    void WriteItem(const CString& name, unsigned value);
    void WriteItem(const CString& name, double value);
    void WriteItem(const CString& name, bool value);
    void WriteItem(const CString& name, const std::vector<int>& values);
    void WriteItem(const CString& name, const std::vector<unsigned>& ids);
    void WriteItem(const CString& name, const std::vector<CString>& values);
    void WriteFlag(const CString& name, int flag);
    void WriteChoice(const CString& name, int index, const CString& first, const CString& second,
                     const CString& third);

    // "1-3,5-5" for 5, 1, 2, 3: the sorted distinct values as runs.
    static CString RangeText(const std::vector<int>& values);

private:
    // The value is written escaped, the name as it is.
    void WriteValue(const CString& name, const CString& value);

    std::FILE* m_pFile = nullptr;
    std::vector<std::pair<CString, bool>> m_stackElement;
};
