#pragma once
// Where a question to the user goes: a confirmation with Yes, No and Cancel.
// One hook is current for the whole process. The terminal host has no one
// to ask while a calculation runs, so by default the request that led to
// the question stands: the answer is Yes.
#include <functional>

#include "platform/afx/CString.h"

namespace hostlink {

constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
constexpr int kAnswerCancel = 2;

// The question is GBK; the answer is one of the kAnswer values.
using AskHook = std::function<int(const CString& question)>;

int AskYesNoCancel(const CString& question);
// Installs hook (empty: the default) and returns the one it replaces.
AskHook SetAskHook(AskHook hook);

class AskHookScope {
public:
    explicit AskHookScope(AskHook hook) : m_previous(SetAskHook(std::move(hook))) {}
    ~AskHookScope() { SetAskHook(std::move(m_previous)); }
    AskHookScope(const AskHookScope&) = delete;
    AskHookScope& operator=(const AskHookScope&) = delete;

private:
    AskHook m_previous;
};

}  // namespace hostlink
