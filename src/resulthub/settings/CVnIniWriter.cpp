#include "resulthub/settings/CVnIniWriter.h"

#include "platform/win32/Profile.h"

void CVnIniWriter::WriteInteger(const char* section, const char* key, int value) const {
    CString text;
    text.Format("%d", value);
    WritePrivateProfileString(section, key, text, m_szFileName);
}

void CVnIniWriter::WriteFloat(const char* section, const char* key, float value) const {
    CString text;
    text.Format("%G", static_cast<double>(value));
    WritePrivateProfileString(section, key, text, m_szFileName);
}

void CVnIniWriter::WriteBoolean(const char* section, const char* key, bool value) const {
    WritePrivateProfileString(section, key, value ? "True" : "False", m_szFileName);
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
    WritePrivateProfileString(kSection, key, value, m_szFileName);
}
