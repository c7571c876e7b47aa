#pragma once
// Archive exceptions are thrown by pointer and must be deleted by whoever
// catches them; tests catch them here so none leaks.
#include <functional>

#include "platform/afx/CException.h"

// The cause of the archive exception that work raises, or -1 when it raises none.
inline int ArchiveErrorCause(const std::function<void()>& work) {
    try {
        work();
    } catch (CArchiveException* exception) {
        const int cause = exception->m_cause;
        exception->Delete();
        return cause;
    }
    return -1;
}
