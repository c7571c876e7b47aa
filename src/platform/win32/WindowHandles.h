#pragma once
// Window handles without a desktop: a handle names a window, knows its
// parent, and lets code walk the windows below it, as the focus and dialog
// code of the editor does. A handle lives from CreateWindowHandle until it or
// one of its ancestors is destroyed.
#include <cstdint>

#include "platform/afx/afxtypes.h"

class CWnd;

// A distinct complete type, so that handles print and compare as pointers.
struct HWND__ {
    int unused;
};
using HWND = HWND__*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

// A message as the window procedure receives it.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_MOUSEMOVE = 0x0200;

// Window styles that the editor adds or removes.
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_SYSMENU = 0x00080000;

namespace win32 {

// A new handle for the window under parent (null: a top-level window).
HWND CreateWindowHandle(CWnd* window, HWND parent);
// Destroys the handle and every handle below it.
void DestroyWindowHandle(HWND handle);
bool IsWindowHandle(HWND handle);
CWnd* WindowFromHandle(HWND handle);
// The handle of a window, null when it has none.
HWND HandleFromWindow(const CWnd* window);
HWND GetParentHandle(HWND handle);

// The message queue of the user-interface thread. PostMessage queues a
// message for the window of the handle (false for no live window);
// PumpMessages delivers the queued messages in order, those posted while it
// runs included, each to its window's HandleMessage when the window still
// lives (a message for a destroyed window is dropped), and answers how many
// it delivered.
bool PostMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
int PumpMessages();
// Drops every queued message.
void ClearMessages();

}  // namespace win32

using WNDENUMPROC = BOOL (*)(HWND handle, LPARAM parameter);
// Visits every window below parent, at every depth, parents before their
// children; stops when the callback answers FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM parameter);
