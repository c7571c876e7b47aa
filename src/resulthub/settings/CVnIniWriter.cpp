#include "resulthub/settings/CVnIniWriter.h"

#include "platform/win32/Profile.h"

void CVnIniWriter::Write(const char* section, const char* key, const char* value) const {
    if (!WritePrivateProfileString(section, key, value, m_szFileName)) m_bFailed = true;
}

void CVnIniWriter::WriteInteger(const char* section, const char* key, int value) const {
    CString text;
    text.Format("%d", value);
    Write(section, key, text);
}

void CVnIniWriter::WriteFloat(const char* section, const char* key, float value) const {
    CString text;
    text.Format("%G", static_cast<double>(value));
    Write(section, key, text);
}

void CVnIniWriter::WriteBoolean(const char* section, const char* key, bool value) const {
    Write(section, key, value ? "True" : "False");
}

int CVnIniWriter::WriteBool(const char* key, int value) const {
    WriteInteger(kSection, key, value);
    return 1;
}

int CVnIniWriter::WriteInt(const char* key, int value) const {
    WriteInteger(kSection, key, value);
    return 0;
}

void CVnIniWriter::WriteString(const char* key, const CString& value) const {
    Write(kSection, key, value);
}
