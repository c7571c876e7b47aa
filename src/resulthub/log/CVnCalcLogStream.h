#pragma once
// A calculation log: a text file that lines are appended to, each headed
// by the local time. Lines may come from any thread; one process-wide lock
// keeps every line of every log whole. A log that is not open writes
// nothing.
#include <cstdio>

#include "platform/afx/CString.h"

class CVnCalcLogStream {
public:
    CVnCalcLogStream() = default;
    ~CVnCalcLogStream();
    CVnCalcLogStream(const CVnCalcLogStream&) = delete;
    CVnCalcLogStream& operator=(const CVnCalcLogStream&) = delete;

    // When the log is already open or enable is 0, answers whether it is
    // open and does nothing else. Otherwise opens the file for appending
    // (other processes may read and write it meanwhile) and answers false;
    // a file that cannot be opened leaves the log closed, without a message.
    bool Open(const CString& fileName, int enable);
    void Close();
    bool IsOpen() const { return m_file != nullptr; }

    // "<time> <text>" and a line end, flushed at once.
    void WriteLine(const char* text);
    void WriteError(const char* text);    // "[错误]:" in front
    void WriteWarning(const char* text);  // "[警告]:" in front
    void WriteDebug(const char* text);    // "[调试]: " in front

private:
    std::FILE* m_file = nullptr;
};
