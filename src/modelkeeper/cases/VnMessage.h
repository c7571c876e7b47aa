#pragma once
// The system's message functions: every text a calculation produces goes
// through them. Texts are GBK; the functions with a format take a
// printf-style format and its arguments.
//
// A message can reach the host (vn_print_info) and the calculation log of
// the current model's post-processor. VnMsgFileDirect scopes send the
// VnPrint text of the thread that opened them into a file, or collect the
// VnPrint text of every thread without a scope of its own into one string.
#include <string>
#include <thread>

#include "platform/afx/CString.h"

class CVNM_SynModel;

// Information and report text.
void VnPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
void VnWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void VnError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A calculation's trace line (a block's path, an iteration's values): as
// VnPrint, at the host's trace level, which the host keeps in the run's log
// and shows only when asked.
void VnPrintTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A trace line for the calculation log only.
void VnTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A trace line headed by its source position.
void VnTraceEx(const CString& file, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Information to the host only; no dialog is shown.
void VnMessageBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A report to the host alone at the given level (hostlink::kMessageError ...
// kMessageDetail), in every output mode and never into the log: for the
// reports whose level is the host's, such as detail lines or a level that
// depends on whether the user asked to see the report.
void VnHostMessage(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// With echo off, VnPrint writes to the standard output instead of the host.
void VnEcho(bool on);
// The model whose post-processor receives log lines; null for none.
void VnCurrentModel(CVNM_SynModel* model);
// A model being destroyed stops being the current model.
void VnForgetModel(const CVNM_SynModel* model);

// The local time now, "2024-03-05 08:09:10".
CString GetCurrentTimeString();

// A scope that redirects or collects VnPrint text. Scopes nest: the end of
// an inner one gives back what the outer one had, on any thread and in any
// order, so no redirection outlives its scope.
class VnMsgFileDirect {
public:
    // Sends the calling thread's VnPrint text into the file at path (created
    // or truncated). A thread that already writes into a file keeps it.
    explicit VnMsgFileDirect(const std::string& path);
    // Collects VnPrint text into m_strOutputText, which starts empty. Read it
    // before the scope ends.
    VnMsgFileDirect();
    ~VnMsgFileDirect();
    // For a redirecting scope: flushes the file and tells whether every
    // print so far reached it (false when it never opened, or a write
    // failed, as on a full disk), with errno of the failure.
    bool Flush() const;

    VnMsgFileDirect(const VnMsgFileDirect&) = delete;
    // A scope belongs to the place that opened it: assigning does nothing.
    VnMsgFileDirect& operator=(const VnMsgFileDirect&) { return *this; }

    // The text collected while a collecting scope is open: each VnPrint adds
    // a line break and its text.
    static CString m_strOutputText;

private:
    enum class Kind { redirect, collect };

    std::thread::id m_threadId;
    Kind m_kind;
    // What the collected text held when this collection began.
    CString m_savedText;
};
