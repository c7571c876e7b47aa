#include "rebardesk/commands/CXCopyHandler.h"

#include "rebardesk/commands/BlockLinkTools.h"

IMPLEMENT_DYNCREATE(CXCopyHandler, CQVPreEditorCmdHandler)

bool CXCopyHandler::CheckSelection(const std::vector<SV2::CEntityBase*>& selection) {
    return CheckBlockSelection(selection, m_vecAccepted);
}

void CXCopyHandler::RestartSelection() {
    ClearSelection();
    BeginSelect(1, 0, 0, 1);
    SetStatusFlag(1, SV2::SV2_MASK_SELECT);
    AddPrompt(0, 40);
}

void CXCopyHandler::HandleInput(const CString& text, int source) {
    if (IsExit(text, source, 0)) {
        ExitCommand();
        return;
    }
    CDblPoint point;
    switch (GetStep()) {
    case 0: {
        if (BeginSelect(1, 0, 0, 1)) {
            SetStatusFlag(1, SV2::SV2_MASK_SELECT);
            AddPrompt(0, 40);
            return;
        }
        std::vector<SV2::CEntityBase*> selection;
        GetSelection(selection);
        if (!CheckSelection(selection)) {
            RestartSelection();
            return;
        }
        SetStatusFlag(2, SV2::SV2_MASK_POINT);
        AddPrompt(0, 41);
        return;
    }
    case 1:
        HandleSelection(text, source);
        return;
    case 2:
        if (text.IsEmpty()) {
            ExitCommand();
            return;
        }
        if (!GetPoint(text, source, point)) {
            AddRemark(1, 10);
            ShowLastPrompt();
            return;
        }
        m_ptBase = point;
        m_ptTarget = point;
        BeginRubberLine(m_ptBase);
        SetStatusFlag(3, SV2::SV2_MASK_POINT);
        AddPrompt(0, 42);
        return;
    default:
        HandleTarget(text, source);
        return;
    }
}

void CXCopyHandler::HandleSelection(const CString& text, int source) {
    if (!EndSelect(text, source, 0)) return;
    if (IsSelecionEmpty()) {
        ExitCommand();
        return;
    }
    std::vector<SV2::CEntityBase*> selection;
    GetSelection(selection);
    if (!CheckSelection(selection)) {
        ClearSelection();
        AddRemark(1, 10);
        BeginSelect(0, 1, 0, 0);
        ShowLastPrompt();
        return;
    }
    SetStatusFlag(2, SV2::SV2_MASK_POINT);
    AddPrompt(0, 41);
}

void CXCopyHandler::HandleTarget(const CString& text, int source) {
    if (text.IsEmpty()) {
        ExitCommand();
        return;
    }
    CDblPoint point;
    if (!GetPoint(text, source, point)) {
        AddRemark(1, 10);
        ShowLastPrompt();
        return;
    }
    m_ptTarget = point;
    UpdateRubberLine(m_ptTarget);
    // A pointer move only previews: nothing is made.
    if (source == SV2::SV2_SOURCE_MOVE) return;
    PlaceBlockCopies(*this, m_vecAccepted, m_vecGroup, m_ptBase, 0, m_ptTarget);
    if (m_vecAccepted.empty()) {
        ExitCommand();
        return;
    }
    RemoveTempObjects(1);
    // The next point places a further set from the same base.
    SetStatusFlag(3, SV2::SV2_MASK_POINT);
    AddPrompt(0, 42);
}
