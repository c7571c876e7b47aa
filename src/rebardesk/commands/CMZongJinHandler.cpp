#include "rebardesk/commands/CMZongJinHandler.h"

#include <cmath>
#include <cstdlib>

#include "rebardesk/commands/LayoutCommandTools.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/core/RefLineTools.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/RefObjViewport.h"

IMPLEMENT_DYNCREATE(CMZongJinHandler, CQVPreEditorCmdHandler)

const char* const CMZongJinHandler::kOffsetPrompt = "指定顶底偏移距离<%g,%g>";
const char* const CMZongJinHandler::kEndPrompt = "指定左右端距<%g,%g>";
const char* const CMZongJinHandler::kCountPrompt = "指定竖向布置根数<%d>";
double CMZongJinHandler::s_sideTopOffset = 200.0;
double CMZongJinHandler::s_sideBottomOffset = 200.0;
double CMZongJinHandler::s_sideLeftEnd = 60.0;
double CMZongJinHandler::s_sideRightEnd = 60.0;
int CMZongJinHandler::s_sideCount = 10;

void CMZongJinHandler::ResetDefaults() {
    s_sideTopOffset = 200.0;
    s_sideBottomOffset = 200.0;
    s_sideLeftEnd = 60.0;
    s_sideRightEnd = 60.0;
    s_sideCount = 10;
}

bool CMZongJinHandler::TakePair(const CString& text, double& first, double& second) {
    CString answer = text;
    if (answer.IsEmpty()) answer.Format("%g,%g", first, second);
    if (ReadLayoutPair(answer, first, second) == 0) {
        RefuseLayoutAnswer(*this, 10);
        return false;
    }
    return true;
}

void CMZongJinHandler::HandleInput(const CString& text, int source) {
    if (IsExit(text, source, 0)) {
        ExitCommand();
        return;
    }
    CString prompt;
    switch (GetStep()) {
    case 0:
        SetStatusFlag(1, SV2::SV2_MASK_VALUE);
        prompt.Format(kOffsetPrompt, s_sideTopOffset, s_sideBottomOffset);
        AddPrompt(prompt, 0);
        return;
    case 1:
        if (!TakePair(text, s_sideTopOffset, s_sideBottomOffset)) return;
        SetStatusFlag(2, SV2::SV2_MASK_VALUE);
        prompt.Format(kEndPrompt, s_sideLeftEnd, s_sideRightEnd);
        AddPrompt(prompt, 0);
        return;
    case 2:
        if (!TakePair(text, s_sideLeftEnd, s_sideRightEnd)) return;
        SetStatusFlag(3, SV2::SV2_MASK_VALUE);
        prompt.Format(kCountPrompt, s_sideCount);
        AddPrompt(prompt, 0);
        return;
    default: {
        const int count = text.IsEmpty() ? s_sideCount : std::atoi(text.GetString());
        if (count <= 0) {
            RefuseLayoutAnswer(*this, 10);
            return;
        }
        s_sideCount = count;
        CreateSideBarObject(*this);
        FinishCommand(1, 1);
        return;
    }
    }
}

namespace {

// The side-bar objects the document holds that have control points.
int CMZongJinSideBarCount(const CP0Data& document) {
    std::vector<CRefDataObject*> bars;
    document.FindObject(RUNTIME_CLASS(CLMSteelRefDataObject), bars);
    int count = 0;
    for (const CRefDataObject* object : bars) {
        const auto* bar = dynamic_cast<const CLMSteelRefDataObject*>(object);
        if (bar && bar->IsSideZongJin() && !bar->m_vecControlPoint.empty()) ++count;
    }
    return count;
}

}  // namespace

void CreateSideBarObject(CMZongJinHandler& handler) {
    CGeneralSteelP0Data* document = nullptr;
    unsigned planeID = 0;
    if (!FindLayoutPlane(handler, document, planeID)) return;
    const int ordinal = CMZongJinSideBarCount(*document);
    const CString leftLine = LayoutLeftEndLine();
    CGeneralConstructionLine line;
    if (!document->FindRefLine(planeID, leftLine, line)) return;
    const SteelBarDefaults defaults = GetDefaultBarGrade(-1, document);
    auto* bar = new CLMSteelRefDataObject;
    InitRefObjViewport(bar, document, planeID);
    bar->SetName(document->GetNamer().NewLMSteelName(0));
    bar->SetTransverseBarCount(defaults.m_nCount);
    bar->m_dDiameter = defaults.m_dDiameter;
    bar->m_strGrade = defaults.m_strGrade;
    bar->m_nFirstAttribute = 0;
    bar->m_nSecondAttribute = 2;
    bar->m_nSide = ordinal + 1;
    const double top = std::fabs(CMZongJinHandler::s_sideTopOffset);
    const double bottom = std::fabs(CMZongJinHandler::s_sideBottomOffset);
    const int count = CMZongJinHandler::s_sideCount;
    CRefLinePoint start, end;
    start.SetOwner(document, planeID);
    end.SetOwner(document, planeID);
    start.SetRefLines(leftLine, LayoutTopEdgeLine(), std::fabs(CMZongJinHandler::s_sideLeftEnd), -top);
    end.SetRefLines(LayoutRightEndLine(), LayoutTopEdgeLine(), -std::fabs(CMZongJinHandler::s_sideRightEnd), -top);
    // The bars are spread over the height at the start of the row,
    // downwards from the top bar.
    double spacing = 100.0;
    const double height = GetTopBottomLineAt(*document, planeID, start.GetPoint()).Length();
    if (count > 1) spacing = (height - top - bottom) / (count - 1);
    bar->m_vecSpacing.assign(static_cast<size_t>(count - 1), -spacing);
    bar->RemoveZeroEntries();
    start.SetFlag(true);
    bar->SetControlPoints({start, end});
    document->Add(bar, true);
}
