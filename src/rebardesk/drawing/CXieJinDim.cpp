#include "rebardesk/drawing/CXieJinDim.h"

#include "platform/spanshaper/COpenGLDrawer.h"
#include "rebardesk/drawing/CGuJinDim.h"

IMPLEMENT_DYNCREATE(CXieJinDim, CObject)

namespace {

constexpr int XieJinDimDrawOrder = -1;

}  // namespace

CXieJinDim::CXieJinDim() { SetDrawOrder(XieJinDimDrawOrder); }

void CXieJinDim::Regen() { RegenDimSpans(m_vecSpan); }

void CXieJinDim::Draw(SV2::COpenGLDrawer& drawer) const {
    DrawDimSpans(m_vecSpan, drawer);
    if (!GetContextText().IsEmpty())
        drawer.DrawText(GetContextText(), GetFirstPoint(), GetDimText().GetHeight(), GetRotation());
}

bool CXieJinDim::GetTipText(CString& title, CString& text) const {
    title = GetAlias();
    text = DimSpansTipText(m_vecSpan);
    return true;
}
