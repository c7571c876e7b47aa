#pragma once
// Reads the settings file through the profile functions; nothing is
// cached, every call opens the file. A missing file or key gives the
// default.
#include "resulthub/settings/CVnIniFile.h"

class CVnIniReader : public CVnIniFile {
public:
    using CVnIniFile::CVnIniFile;

    // The leading whole number of the value (text that is no number: 0).
    int ReadInteger(const char* section, const char* key, int defaultValue) const;
    float ReadFloat(const char* section, const char* key, float defaultValue) const;
    double ReadDouble(const char* section, const char* key, double defaultValue) const;
    // Keys of the post-processing section: an absent key is 0 through
    // ReadBool and 1 through ReadInt.
    int ReadBool(const char* key) const;
    int ReadInt(const char* key) const;
    // The text of the key, "" when absent; at most 1023 bytes.
    CString ReadString(const char* key) const;

private:
    CString ReadText(const char* section, const char* key, const char* defaultText) const;
};
