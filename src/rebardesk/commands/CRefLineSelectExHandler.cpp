#include "rebardesk/commands/CRefLineSelectExHandler.h"

#include "rebardesk/core/RefLineTools.h"

IMPLEMENT_DYNCREATE(CRefLineSelectExHandler, CQVPreEditorCmdHandler)

const char* const CRefLineSelectExHandler::m_strPrompt = "选择参考线";
std::vector<CString> CRefLineSelectExHandler::m_vecPickedNames;

bool CRefLineSelectExHandler::CollectRefLineNames(const std::vector<SV2::CEntityBase*>& selection) {
    for (const SV2::CEntityBase* entity : selection) {
        CString name;
        if (GetXRefLineOfEntity(entity, name)) m_vecPickedNames.push_back(name);
    }
    return !m_vecPickedNames.empty();
}

void CRefLineSelectExHandler::HandleInput(const CString& text, int source) {
    if (IsExit(text, source, 0)) {
        ClearSelection();
        m_vecPickedNames.clear();
        FinishCommand(1, 1);
        return;
    }
    if (GetStep() == 0) {
        ClearSelection();
        m_vecPickedNames.clear();
        BeginSelect(1, 1, 0, 1);
        SetStatusFlag(1, SV2::SV2_MASK_SELECT);
        AddPrompt(m_strPrompt, 0);
        return;
    }
    if (!EndSelect(text, source, 0)) return;
    std::vector<SV2::CEntityBase*> selection;
    GetSelection(selection);
    if (selection.empty() || CollectRefLineNames(selection)) {
        FinishCommand(1, 1);
        return;
    }
    ClearSelection();
    AddRemark(1, 10);
    BeginSelect(0, 1, 0, 0);
    ShowLastPrompt();
}
