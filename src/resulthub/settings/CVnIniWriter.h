#pragma once
// Writes the default settings file through the profile functions. A file
// that cannot be written is left as it was, without a message; the writer
// remembers that a write failed, for callers that must not go on as if the
// settings were saved.
#include "resulthub/settings/CVnIniFile.h"

class CVnIniWriter : public CVnIniFile {
public:
    CVnIniWriter() = default;

    void WriteInteger(const char* section, const char* key, int value) const;
    // "%G"
    void WriteFloat(const char* section, const char* key, float value) const;
    // The words "True" and "False", which the integer readers take for 0.
    void WriteBoolean(const char* section, const char* key, bool value) const;
    // Keys of the post-processing section. The two integer writers differ
    // only in what they answer: WriteBool 1, WriteInt 0.
    int WriteBool(const char* key, int value) const;
    int WriteInt(const char* key, int value) const;
    void WriteString(const char* key, const CString& value) const;

    // Whether any write of this writer failed.
    bool HasFailed() const { return m_bFailed; }

private:
    void Write(const char* section, const char* key, const char* value) const;

    mutable bool m_bFailed = false;
};
