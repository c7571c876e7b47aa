#pragma once
// A point in time in whole seconds, read in local time as the class library
// does.
#include <ctime>

#include "platform/afx/CString.h"

class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t time) : m_time(time) {}
    // A local date and time; daylight saving -1 lets the C library decide.
    CTime(int year, int month, int day, int hour, int minute, int second, int daylightSaving = -1);

    static CTime GetCurrentTime();

    std::time_t GetTime() const { return m_time; }
    // The local broken-down time, or null when the time cannot be converted.
    struct tm* GetLocalTm(struct tm* result) const;

    int GetYear() const;
    int GetMonth() const;   // 1 to 12
    int GetDay() const;     // 1 to 31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;

    // strftime codes on the local time; an empty text when the time cannot be
    // converted.
    CString Format(const char* format) const;

    friend bool operator==(const CTime& a, const CTime& b) { return a.m_time == b.m_time; }

private:
    struct tm LocalFields() const;

    std::time_t m_time = 0;
};
