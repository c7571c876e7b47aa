#pragma once
// A point of an editor object tied to an X and a Y reference line of one
// reference plane, with its offsets from them, or given absolutely; the
// resolved position is kept with it.
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CP0Data;

struct CRefLinePoint {
    static constexpr int kModeUnset = 2147483647;

    int m_nMode = kModeUnset;
    int m_nXLock = 0;
    int m_nYLock = 0;
    int m_nFlags = 0;
    CString m_strXLine;
    CString m_strYLine;
    double m_dXOffset = 0;
    double m_dYOffset = 0;
    CDblPoint m_ptPoint;
    CP0Data* m_pOwner = nullptr;
    unsigned m_nPlaneID = 0xFFFFFFFFu;

    int GetFlag() const { return m_nFlags & 1; }
    void SetFlag(int flag) { m_nFlags = (m_nFlags & ~1) | (flag != 0 ? 1 : 0); }
};
