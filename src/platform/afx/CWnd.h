#pragma once
// A window, as far as this system touches one. There is no desktop here: the
// "source window" of a change is handed on and compared, never drawn, and
// the controls of a headless dialog are windows that keep their id, text,
// style, enabled and visible state for the code that drives them.
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/win32/WindowHandles.h"

class CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override = default;

    int GetDlgCtrlID() const { return m_nID; }
    void SetDlgCtrlID(int id) { m_nID = id; }

    void SetWindowText(const CString& text) { m_strText = text; }
    void GetWindowText(CString& text) const { text = m_strText; }

    // Both answer the state before the call, as the windowing library does:
    // EnableWindow whether the window was disabled, ShowWindow whether it was
    // visible.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const { return m_bEnabled ? TRUE : FALSE; }
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const { return m_bVisible ? TRUE : FALSE; }

    DWORD GetStyle() const { return m_dwStyle; }
    BOOL ModifyStyle(DWORD remove, DWORD add);
    // Whether the window draws its changes; a headless window only keeps the
    // flag, so that code that suspends drawing can be seen to resume it.
    void SetRedraw(BOOL redraw = TRUE) { m_bRedraw = redraw != FALSE; }
    bool IsRedrawOn() const { return m_bRedraw; }

    // Takes over the state of another window: a dialog's member control
    // replaces the control its template made.
    void CopyWindowState(const CWnd& other);

    // The window's message map: true when a handler took the message. A
    // plain window takes none.
    virtual bool HandleMessage(const MSG& message) {
        (void)message;
        return false;
    }

private:
    int m_nID = 0;
    CString m_strText;
    bool m_bEnabled = true;
    bool m_bVisible = true;
    bool m_bRedraw = true;
    DWORD m_dwStyle = 0;
};

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
