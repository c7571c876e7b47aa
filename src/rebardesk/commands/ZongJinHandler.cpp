#include "rebardesk/commands/ZongJinHandler.h"

#include <cmath>

#include "rebardesk/commands/LayoutCommandTools.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/RefObjViewport.h"

IMPLEMENT_DYNCREATE(ZongJinHandler, CQVPreEditorCmdHandler)

const char* const ZongJinHandler::kOffsetPrompt = "指定偏移距离(正值表示距梁底、负值表示距梁顶)<%s>";
const char* const ZongJinHandler::kEndPrompt = "指定左右端距<%s>";
const char* const ZongJinHandler::kInitialOffsets = "60,-60";
const char* const ZongJinHandler::kInitialEndDistances = "0,0";
CString ZongJinHandler::s_offsetsText = ZongJinHandler::kInitialOffsets;
CString ZongJinHandler::s_endDistancesText = ZongJinHandler::kInitialEndDistances;

void ZongJinHandler::ResetDefaults() {
    s_offsetsText = kInitialOffsets;
    s_endDistancesText = kInitialEndDistances;
}

void ZongJinHandler::HandleInput(const CString& text, int source) {
    if (IsExit(text, source, 0)) {
        ExitCommand();
        return;
    }
    CString prompt;
    switch (GetStep()) {
    case 0:
        SetStatusFlag(1, SV2::SV2_MASK_VALUE);
        prompt.Format(kOffsetPrompt, s_offsetsText.GetString());
        AddPrompt(prompt, 0);
        return;
    case 1: {
        const CString answer = text.IsEmpty() ? s_offsetsText : text;
        if (answer.IsEmpty()) {
            RefuseLayoutAnswer(*this, 10);
            return;
        }
        s_offsetsText = answer;
        offsets = ReadLayoutList(answer);
        SetStatusFlag(2, SV2::SV2_MASK_VALUE);
        prompt.Format(kEndPrompt, s_endDistancesText.GetString());
        AddPrompt(prompt, 0);
        return;
    }
    default: {
        const CString answer = text.IsEmpty() ? s_endDistancesText : text;
        if (answer.IsEmpty()) {
            RefuseLayoutAnswer(*this, 10);
            return;
        }
        s_endDistancesText = answer;
        ReadLayoutPair(answer, leftEndDistance, rightEndDistance);
        CreateObjects();
        FinishCommand(1, 1);
        return;
    }
    }
}

void ZongJinHandler::CreateObjects() {
    CGeneralSteelP0Data* document = nullptr;
    unsigned planeID = 0;
    if (!FindLayoutPlane(*this, document, planeID)) return;
    const SteelBarDefaults defaults = GetDefaultBarGrade(0, document);
    const CString leftLine = LayoutLeftEndLine();
    const CString rightLine = LayoutRightEndLine();
    document->BeginTransaction(0);
    for (double offset : offsets) {
        auto* bar = new CLMSteelRefDataObject;
        InitRefObjViewport(bar, document, planeID);
        bar->SetName(document->GetNamer().NewLMSteelName(0));
        bar->SetTransverseBarCount(defaults.m_nCount);
        bar->m_dDiameter = defaults.m_dDiameter;
        bar->m_strGrade = defaults.m_strGrade;
        bar->m_nFirstAttribute = 0;
        bar->m_nSecondAttribute = 2;
        bar->SetXieJin(false);
        // A positive offset is measured up from the bottom edge, any other
        // down from the top edge, as entered.
        const CString edgeLine = offset > 0 ? LayoutBottomEdgeLine() : LayoutTopEdgeLine();
        CRefLinePoint start, end;
        start.SetOwner(document, planeID);
        end.SetOwner(document, planeID);
        start.SetRefLines(leftLine, edgeLine, std::fabs(leftEndDistance), offset);
        end.SetRefLines(rightLine, edgeLine, -std::fabs(rightEndDistance), offset);
        start.SetFlag(true);
        bar->SetControlPoints({start, end});
        document->Add(bar, true);
    }
    document->Commit(0);
}
