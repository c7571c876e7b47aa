#pragma once
// One span of a composite dimension: its two points, its text (a run's
// spacing text, or a two-point bar's "%s.L=%g"), a second label beside it,
// the aligned dimension that draws the span and the label's text object.
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/spanshaper/CDimText.h"
#include "platform/spanshaper/QVDimAlign.h"

struct DimSpan {
    DimSpan() = default;
    DimSpan(const CDblPoint& start, const CDblPoint& end, const CString& text, const CString& label)
        : m_ptStart(start), m_ptEnd(end), m_strText(text), m_strLabel(label) {}

    CDblPoint m_ptStart;
    CDblPoint m_ptEnd;
    CString m_strText;
    CString m_strLabel;
    SV2::QVDimAlign m_Dim;
    SV2::CDimText m_LabelText;
};
