#include "platform/afx/CTime.h"

#include <string>

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int daylightSaving) {
    struct tm fields {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = daylightSaving;
    m_time = std::mktime(&fields);
}

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

struct tm* CTime::GetLocalTm(struct tm* result) const {
    if (result == nullptr) return nullptr;
    return localtime_r(&m_time, result);
}

struct tm CTime::LocalFields() const {
    struct tm fields {};
    GetLocalTm(&fields);
    return fields;
}

int CTime::GetYear() const { return LocalFields().tm_year + 1900; }
int CTime::GetMonth() const { return LocalFields().tm_mon + 1; }
int CTime::GetDay() const { return LocalFields().tm_mday; }
int CTime::GetHour() const { return LocalFields().tm_hour; }
int CTime::GetMinute() const { return LocalFields().tm_min; }
int CTime::GetSecond() const { return LocalFields().tm_sec; }

CString CTime::Format(const char* format) const {
    struct tm fields {};
    if (format == nullptr || *format == '\0' || GetLocalTm(&fields) == nullptr) return CString();
    // strftime gives 0 both for "too small" and for an empty result, so the
    // buffer grows a few times and then the result is taken as empty.
    std::string buffer(256, '\0');
    for (int attempt = 0; attempt < 6; ++attempt) {
        const size_t length = std::strftime(buffer.data(), buffer.size(), format, &fields);
        if (length > 0) return CString(buffer.substr(0, length));
        buffer.resize(buffer.size() * 4);
    }
    return CString();
}
