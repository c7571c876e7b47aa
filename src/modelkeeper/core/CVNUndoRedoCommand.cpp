#include "modelkeeper/core/CVNUndoRedoCommand.h"

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/core/CVnManager.h"

namespace {

// The index of an object in the table that holds it; -1 when its parent is
// no table.
int IndexInTable(const CVNMObject* object) {
    const CVNMObject* parent = object ? object->GetParent() : nullptr;
    if (!parent || !parent->IsKindOf(RUNTIME_CLASS(CVNMTableObject))) return -1;
    const auto* table = static_cast<const CVNMTableObject*>(parent);
    for (int i = 0; i < table->size(); ++i) {
        if ((*table)[i] == object) return i;
    }
    return -1;
}

}  // namespace

CVNUndoRedoListCommand::~CVNUndoRedoListCommand() { Clear(); }

void CVNUndoRedoListCommand::Excute() {
    m_nResidualStepNum = size();
    for (CVNUndoRedoCommand* command : m_vecCommand) {
        --m_nResidualStepNum;
        command->Excute();
    }
}

void CVNUndoRedoListCommand::UnExcute() {
    m_nResidualStepNum = size();
    for (auto command = m_vecCommand.rbegin(); command != m_vecCommand.rend(); ++command) {
        --m_nResidualStepNum;
        (*command)->UnExcute();
    }
}

void CVNUndoRedoListCommand::AddCommand(CVNUndoRedoCommand* command) {
    if (command) m_vecCommand.push_back(command);
}

void CVNUndoRedoListCommand::Clear() {
    for (CVNUndoRedoCommand* command : m_vecCommand) delete command;
    m_vecCommand.clear();
}

void CVNComboUndoRedoCommand::Excute() {
    for (CVNUndoRedoCommand* command : m_vecCommand) command->Excute();
}

void CVNComboUndoRedoCommand::UnExcute() {
    for (CVNUndoRedoCommand* command : m_vecCommand) command->UnExcute();
}

void CVNComboUndoRedoCommand::AddCommand(CVNUndoRedoCommand* command) {
    if (command) m_vecCommand.push_back(command);
}

CVNUndoRedoAddDataCommand::CVNUndoRedoAddDataCommand(CVNMObject* object, const CString& tablePath, int position,
                                                     CWnd* window)
    : m_pObject(object), m_strTablePath(tablePath), m_nPosition(position), m_pWnd(window) {}

CVNUndoRedoAddDataCommand::~CVNUndoRedoAddDataCommand() { delete m_pObject; }

void CVNUndoRedoAddDataCommand::Excute() {
    if (!m_pDataBase || !m_pObject) return;
    CVNMObject* clone = m_pObject->Clone();
    CVNMObject* added = m_pObject;
    if (m_strAddedPath.IsEmpty())
        m_strAddedPath = m_pDataBase->AddObject(added, m_strTablePath, m_nPosition, m_pWnd);
    else
        m_strAddedPath = m_pDataBase->AddObjectAt(added, m_strTablePath, m_strAddedPath, m_nAddedIndex, m_pWnd);
    m_pWnd = nullptr;
    if (m_strAddedPath.IsEmpty()) {
        delete clone;
        return;
    }
    // The table owns the object now; the command keeps a copy for the redo.
    m_nAddedIndex = IndexInTable(added);
    m_pObject = clone;
}

void CVNUndoRedoAddDataCommand::UnExcute() {
    if (m_pDataBase && !m_strAddedPath.IsEmpty()) m_pDataBase->DeleteObject(m_strAddedPath, nullptr);
}

CVNUndoRedoDelDataCommand::CVNUndoRedoDelDataCommand(const CString& path, CWnd* window)
    : m_strPath(path), m_pWnd(window) {}

CVNUndoRedoDelDataCommand::~CVNUndoRedoDelDataCommand() { delete m_pSavedCopy; }

void CVNUndoRedoDelDataCommand::Excute() {
    if (!m_pDataBase) return;
    CVNMObject* live = m_pDataBase->DirectGetProject()->FindObject(m_strPath);
    if (!live) return;
    delete m_pSavedCopy;
    m_pSavedCopy = live->Clone();
    if (!live->GetParent()) return;
    m_strTablePath = live->GetParent()->GetPath();
    m_nIndex = IndexInTable(live);
    m_pDataBase->DeleteObject(m_strPath, m_pWnd);
    m_pWnd = nullptr;
}

void CVNUndoRedoDelDataCommand::UnExcute() {
    if (!m_pDataBase || !m_pSavedCopy) return;
    const CString savedPath = m_pSavedCopy->GetPath();
    CVNMObject* restored = m_pSavedCopy->Clone();
    if (!restored) return;
    if (savedPath.IsEmpty())
        m_strPath = m_pDataBase->AddObject(restored, m_strTablePath, -1, nullptr);
    else
        m_strPath = m_pDataBase->AddObjectAt(restored, m_strTablePath, savedPath, m_nIndex, nullptr);
    if (m_strPath.IsEmpty()) delete restored;
}

CVNUndoRedoModifyDataCommand::CVNUndoRedoModifyDataCommand(const CString& path, CVNMObject* newData, CWnd* window)
    : m_pNewData(newData), m_strPath(path), m_pWnd(window) {}

CVNUndoRedoModifyDataCommand::~CVNUndoRedoModifyDataCommand() {
    delete m_pOldCopy;
    delete m_pNewData;
}

void CVNUndoRedoModifyDataCommand::Excute() {
    if (!m_pDataBase) return;
    delete m_pOldCopy;
    m_pOldCopy = m_pDataBase->DirectGetProject()->GetCloneObject(m_strPath);
    m_pDataBase->UpdateObject(m_strPath, m_pNewData, m_pWnd);
    m_pWnd = nullptr;
}

void CVNUndoRedoModifyDataCommand::UnExcute() {
    if (m_pDataBase && m_pOldCopy) m_pDataBase->UpdateObject(m_strPath, m_pOldCopy, nullptr);
}
