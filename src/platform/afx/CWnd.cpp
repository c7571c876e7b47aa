#include "platform/afx/CWnd.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)

BOOL CWnd::EnableWindow(BOOL enable) {
    const bool wasDisabled = !m_bEnabled;
    m_bEnabled = enable != FALSE;
    return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int command) {
    const bool wasVisible = m_bVisible;
    m_bVisible = command != SW_HIDE;
    return wasVisible ? TRUE : FALSE;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
    const DWORD style = (m_dwStyle & ~remove) | add;
    if (style == m_dwStyle) return FALSE;
    m_dwStyle = style;
    return TRUE;
}

void CWnd::CopyWindowState(const CWnd& other) {
    m_nID = other.m_nID;
    m_strText = other.m_strText;
    m_bEnabled = other.m_bEnabled;
    m_bVisible = other.m_bVisible;
    m_bRedraw = other.m_bRedraw;
    m_dwStyle = other.m_dwStyle;
}
