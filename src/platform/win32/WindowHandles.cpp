#include "platform/win32/WindowHandles.h"

#include "platform/afx/CWnd.h"

#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct WindowHandleEntry {
    CWnd* window = nullptr;
    HWND parent = nullptr;
    std::vector<HWND> children;
};

std::mutex g_windowHandleMutex;
std::uintptr_t g_windowHandleNext = 0x100;

std::deque<MSG>& WindowMessageQueue() {
    static std::deque<MSG> queue;
    return queue;
}

std::map<HWND, WindowHandleEntry>& WindowHandleTable() {
    static std::map<HWND, WindowHandleEntry> table;
    return table;
}

void WindowHandleDestroyLocked(HWND handle) {
    auto& table = WindowHandleTable();
    const auto found = table.find(handle);
    if (found == table.end()) return;
    const std::vector<HWND> children = found->second.children;
    for (HWND child : children) WindowHandleDestroyLocked(child);
    const HWND parent = found->second.parent;
    table.erase(handle);
    const auto owner = table.find(parent);
    if (owner == table.end()) return;
    std::erase(owner->second.children, handle);
}

void WindowHandleCollect(HWND parent, std::vector<HWND>& out) {
    const auto& table = WindowHandleTable();
    const auto found = table.find(parent);
    if (found == table.end()) return;
    for (HWND child : found->second.children) {
        out.push_back(child);
        WindowHandleCollect(child, out);
    }
}

}  // namespace

namespace win32 {

HWND CreateWindowHandle(CWnd* window, HWND parent) {
    std::lock_guard lock(g_windowHandleMutex);
    auto& table = WindowHandleTable();
    const HWND handle = reinterpret_cast<HWND>(g_windowHandleNext);
    g_windowHandleNext += 0x10;
    if (!table.contains(parent)) parent = nullptr;
    table[handle] = WindowHandleEntry{window, parent, {}};
    if (parent) table[parent].children.push_back(handle);
    return handle;
}

void DestroyWindowHandle(HWND handle) {
    std::lock_guard lock(g_windowHandleMutex);
    WindowHandleDestroyLocked(handle);
}

bool IsWindowHandle(HWND handle) {
    std::lock_guard lock(g_windowHandleMutex);
    return WindowHandleTable().contains(handle);
}

CWnd* WindowFromHandle(HWND handle) {
    std::lock_guard lock(g_windowHandleMutex);
    const auto& table = WindowHandleTable();
    const auto found = table.find(handle);
    return found == table.end() ? nullptr : found->second.window;
}

HWND HandleFromWindow(const CWnd* window) {
    if (!window) return nullptr;
    std::lock_guard lock(g_windowHandleMutex);
    for (const auto& [handle, entry] : WindowHandleTable()) {
        if (entry.window == window) return handle;
    }
    return nullptr;
}

HWND GetParentHandle(HWND handle) {
    std::lock_guard lock(g_windowHandleMutex);
    const auto& table = WindowHandleTable();
    const auto found = table.find(handle);
    return found == table.end() ? nullptr : found->second.parent;
}

bool PostMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    std::lock_guard lock(g_windowHandleMutex);
    if (!WindowHandleTable().contains(handle)) return false;
    WindowMessageQueue().push_back(MSG{handle, message, wParam, lParam});
    return true;
}

int PumpMessages() {
    int delivered = 0;
    for (;;) {
        MSG message;
        CWnd* window = nullptr;
        {
            std::lock_guard lock(g_windowHandleMutex);
            auto& queue = WindowMessageQueue();
            if (queue.empty()) return delivered;
            message = queue.front();
            queue.pop_front();
            const auto found = WindowHandleTable().find(message.hwnd);
            if (found != WindowHandleTable().end()) window = found->second.window;
        }
        // The window runs outside the lock: it may post or destroy windows.
        if (!window) continue;
        window->HandleMessage(message);
        ++delivered;
    }
}

void ClearMessages() {
    std::lock_guard lock(g_windowHandleMutex);
    WindowMessageQueue().clear();
}

}  // namespace win32

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM parameter) {
    std::vector<HWND> descendants;
    {
        std::lock_guard lock(g_windowHandleMutex);
        WindowHandleCollect(parent, descendants);
    }
    // The callback runs outside the lock: it may ask about the windows.
    for (HWND handle : descendants) {
        if (!callback(handle, parameter)) return FALSE;
    }
    return TRUE;
}
