#include "rebardesk/drawing/CGuJinDim.h"

#include <algorithm>
#include <cmath>

#include "platform/common/StringTools.h"
#include "platform/inputshell/SVTool.h"
#include "platform/spanshaper/COpenGLDrawer.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/drawing/DistributedEntityTools.h"

IMPLEMENT_DYNCREATE(CGuJinDim, CObject)

namespace {

constexpr int GuJinDimDrawOrder = -1;
// Decimals of the edge texts without the editor's draw settings.
constexpr int GuJinDimEdgePrecision = 3;

// An edge span shows the x distance from its first to its second point,
// times the sign, with the document's distance decimals.
void GuJinDimLayOutEdge(SV2::QVDimAlign& edge, double sign, int precision, bool visible) {
    const double width = sign * (edge.GetSecondPoint().x - edge.GetFirstPoint().x);
    edge.SetText(string_tools::num_to_string(width, precision));
    edge.SetVisible(visible);
    edge.Regen();
}

}  // namespace

CGuJinDim::CGuJinDim() { SetDrawOrder(GuJinDimDrawOrder); }

void CGuJinDim::SetEdgeSpans(const CDblPoint& a, const CDblPoint& b, const CDblPoint& c, const CDblPoint& d,
                             int reversed) {
    m_StartEdge.SetPoints(a, b);
    m_EndEdge.SetPoints(c, d);
    m_nReversed = reversed;
    m_nNotLeft = SVTool::IsLarger(b.x, a.x) ? 0 : 1;
    m_bHasEdgeSpans = true;
}

void CGuJinDim::Regen() {
    RegenDimSpans(m_vecSpan);
    if (m_bHasEdgeSpans) {
        const CGeneralSteelP0Data* document = GetSteelEntityDocument(*this);
        const CDrawSetting* settings = document ? document->GetDrawSetting() : nullptr;
        const int precision = settings ? settings->GetDistancePrecision() : GuJinDimEdgePrecision;
        // The start edge carries the sign of the row's first distance: a row
        // laid out right to left measures from its rightmost piece back to
        // its start.
        const double sign = (m_nReversed != 0) != (m_nNotLeft != 0) ? -1.0 : 1.0;
        GuJinDimLayOutEdge(m_StartEdge, sign, precision, true);
        GuJinDimLayOutEdge(m_EndEdge, 1.0, precision, false);
    }
    GetDimText().SetText(GetContextText());
}

bool CGuJinDim::NearBy(const CDblPoint& point, double tolerance) const {
    if (m_StartEdge.IsVisible() && m_bHasEdgeSpans && m_StartEdge.NearBy(point, tolerance)) return true;
    if (m_EndEdge.IsVisible() && m_bHasEdgeSpans && m_EndEdge.NearBy(point, tolerance)) return true;
    for (const DimSpan& span : m_vecSpan) {
        if (span.m_Dim.NearBy(point, tolerance)) return true;
        if (!span.m_strLabel.IsEmpty() && span.m_LabelText.NearBy(point, tolerance)) return true;
    }
    return SV2::CDimBase::NearBy(point, tolerance);
}

void CGuJinDim::GetXRange(double& low, double& high) const {
    SV2::CDimBase::GetXRange(low, high);
    for (const SV2::QVDimAlign* edge : {&m_StartEdge, &m_EndEdge}) {
        if (!m_bHasEdgeSpans || edge->GetValueText().IsEmpty()) continue;
        low = std::min({low, edge->GetFirstPoint().x, edge->GetSecondPoint().x});
        high = std::max({high, edge->GetFirstPoint().x, edge->GetSecondPoint().x});
    }
}

void CGuJinDim::Draw(SV2::COpenGLDrawer& drawer) const {
    DrawDimSpans(m_vecSpan, drawer);
    for (const SV2::QVDimAlign* edge : {&m_StartEdge, &m_EndEdge}) {
        if (m_bHasEdgeSpans && edge->IsVisible()) edge->Draw(drawer);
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
