#pragma once
// The curve library's debug display. There is no display window here: the
// display records what it is given, in order, so that a developer (or a
// test) can look at what would have been drawn. Process-wide and guarded,
// because debug drawing may be asked from any thread.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/numerics/CDblPoint.h"

struct QVMonitorItem {
    enum Kind { kCurve = 0, kText = 1, kPoint = 2 };
    int m_nKind = kCurve;
    CQVCurve m_Curve;        // kCurve: a copy of the curve shown
    CDblPoint m_ptAt;        // kText, kPoint: where
    CString m_strText;       // kText, kPoint: the label
    int m_nMode = 0;         // kCurve: the display mode; kText: horizontal alignment
    int m_nOption = 0;       // kCurve: the refresh flag; kText: vertical alignment
    int m_nColour = 0;       // kText, kPoint
    double m_dTolerance = 0; // kCurve: the drawing tolerance
};

// Writes the text at the point with the two alignments and the colour.
void MonitorAddText2(const CDblPoint& at, const CString& text, int horizontal, int vertical, int colour);
// Marks the point with the text in the colour.
void MonitorAddPoint2(const CDblPoint& at, const CString& text, int colour);
// What the display has been given since the last call, which empties it.
std::vector<QVMonitorItem> QVMonitorTakeItems();

// Records one curve; called by qv::Monitor.
void QVMonitorAddCurve(const CQVCurve& curve, int mode, double tolerance, int refresh);
