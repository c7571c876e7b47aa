#include "rebardesk/drawing/CGuJinDim.h"

#include <cmath>

#include "platform/common/StringTools.h"
#include "platform/inputshell/SVTool.h"
#include "platform/spanshaper/COpenGLDrawer.h"

IMPLEMENT_DYNCREATE(CGuJinDim, CObject)

namespace {

constexpr int GuJinDimDrawOrder = -1;

// An edge span shows the x distance of its ends; none when they meet.
void GuJinDimLayOutEdge(SV2::QVDimAlign& edge) {
    const double width = std::fabs(edge.GetSecondPoint().x - edge.GetFirstPoint().x);
    edge.SetVisible(!SVTool::IsEqual(width, 0));
    edge.SetText(edge.IsVisible() ? CString(string_tools::num_to_string(width, 3)) : CString());
}

}  // namespace

CGuJinDim::CGuJinDim() { SetDrawOrder(GuJinDimDrawOrder); }

void CGuJinDim::SetEdgeSpans(const CDblPoint& a, const CDblPoint& b, const CDblPoint& c, const CDblPoint& d,
                             int reversed) {
    m_StartEdge.SetPoints(a, b);
    m_EndEdge.SetPoints(c, d);
    m_nReversed = reversed;
    m_nNotLeft = SVTool::IsLarger(b.x, a.x) ? 0 : 1;
}

void CGuJinDim::Regen() {
    RegenDimSpans(m_vecSpan);
    GuJinDimLayOutEdge(m_StartEdge);
    GuJinDimLayOutEdge(m_EndEdge);
    GetDimText().SetText(GetContextText());
}

void CGuJinDim::Draw(SV2::COpenGLDrawer& drawer) const {
    DrawDimSpans(m_vecSpan, drawer);
    for (const SV2::QVDimAlign* edge : {&m_StartEdge, &m_EndEdge}) {
        if (edge->IsVisible()) edge->Draw(drawer);
    }
    if (!GetContextText().IsEmpty())
        drawer.DrawText(GetContextText(), GetFirstPoint(), GetDimText().GetHeight(), GetRotation());
}

bool CGuJinDim::GetTipText(CString& title, CString& text) const {
    title = GetAlias();
    text = DimSpansTipText(m_vecSpan);
    return true;
}

void RegenDimSpans(std::vector<DimSpan>& spans) {
    for (DimSpan& span : spans) {
        span.m_Dim.SetValueText(span.m_strText);
        span.m_Dim.SetPoints(span.m_ptStart, span.m_ptEnd);
        span.m_LabelText.SetText(span.m_strLabel);
        span.m_LabelText.SetHeight(span.m_Dim.GetDimText().GetHeight());
        span.m_LabelText.SetTransForm(span.m_Dim.GetRotation());
        span.m_LabelText.SetPosition(span.m_ptEnd);
    }
}

void DrawDimSpans(const std::vector<DimSpan>& spans, SV2::COpenGLDrawer& drawer) {
    for (const DimSpan& span : spans) {
        if (!span.m_strLabel.IsEmpty())
            drawer.DrawText(span.m_strLabel, span.m_LabelText.GetPosition(), span.m_LabelText.GetHeight(),
                            span.m_LabelText.GetRotation());
        span.m_Dim.Draw(drawer);
    }
}

CString DimSpansTipText(const std::vector<DimSpan>& spans) {
    CString text;
    for (const DimSpan& span : spans) {
        CString row;
        row.Format("%s;%s\n", span.m_strText.GetString(), span.m_strLabel.GetString());
        text += row;
    }
    return text;
}
