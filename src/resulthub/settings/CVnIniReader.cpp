#include "resulthub/settings/CVnIniReader.h"

#include <cstdlib>

#include "platform/win32/Profile.h"

namespace {

constexpr DWORD kValueSize = 1024;

}  // namespace

CString CVnIniReader::ReadText(const char* section, const char* key, const char* defaultText) const {
    char buffer[kValueSize] = {};
    GetPrivateProfileString(section, key, defaultText, buffer, kValueSize, m_szFileName);
    return CString(buffer);
}

int CVnIniReader::ReadInteger(const char* section, const char* key, int defaultValue) const {
    return static_cast<int>(GetPrivateProfileInt(section, key, defaultValue, m_szFileName));
}

float CVnIniReader::ReadFloat(const char* section, const char* key, float defaultValue) const {
    return static_cast<float>(ReadDouble(section, key, defaultValue));
}

double CVnIniReader::ReadDouble(const char* section, const char* key, double defaultValue) const {
    CString defaultText;
    defaultText.Format("%f", defaultValue);
    return std::atof(ReadText(section, key, defaultText));
}

int CVnIniReader::ReadBool(const char* key) const { return ReadInteger(kSection, key, 0) != 0 ? 1 : 0; }

int CVnIniReader::ReadInt(const char* key) const { return ReadInteger(kSection, key, 1); }

CString CVnIniReader::ReadString(const char* key) const { return ReadText(kSection, key, ""); }
