#pragma once
// The host's command-line interface: it prints the messages of the running
// command and counts its errors, so that an operation can tell whether
// anything it called has failed.
#include <atomic>

#include "platform/afx/CString.h"

class command_line_interface {
public:
    void print_info(int message_type, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // A finished text, shown as it is (no format).
    void print_text(int message_type, const CString& text);

    // Errors (message type 0) printed since the last reset. The host resets
    // the count when it starts a command.
    int get_total_error_count() const;
    void reset_total_error_count();

    // The project was closed. The terminal host keeps nothing per project;
    // the error count stays, so a command that reported an error before it
    // closed the project still fails.
    void on_project_closed();

private:
    std::atomic<int> m_totalErrorCount{0};
};

// The one interface of the process; never null.
command_line_interface* GetCommandLineInterface();
