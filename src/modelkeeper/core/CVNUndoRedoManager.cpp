#include "modelkeeper/core/CVNUndoRedoManager.h"

#include "modelkeeper/core/CVNUndoRedoCommand.h"

CVNUndoRedoManager::~CVNUndoRedoManager() {
    Clear();
    for (CVNUndoRedoListCommand* transaction : m_dequeTransaction) delete transaction;
    m_dequeTransaction.clear();
}

void CVNUndoRedoManager::DeleteAll(std::deque<CVNUndoRedoCommand*>& commands) {
    while (!commands.empty()) {
        delete commands.back();
        commands.pop_back();
    }
}

void CVNUndoRedoManager::AddCommand(CVNUndoRedoCommand* command) {
    if (!command) return;
    m_dequeUndo.push_back(command);
    DeleteAll(m_dequeRedo);
}

void CVNUndoRedoManager::Undo(int steps) {
    m_bUndoRedoing = true;
    for (int i = 0; i < steps && !m_dequeUndo.empty(); ++i) {
        m_pRunning = m_dequeUndo.back();
        m_dequeUndo.pop_back();
        m_pRunning->UnExcute();
        m_dequeRedo.push_back(m_pRunning);
    }
    m_pRunning = nullptr;
    m_bUndoRedoing = false;
}

void CVNUndoRedoManager::Redo(int steps) {
    m_bUndoRedoing = true;
    for (int i = 0; i < steps && !m_dequeRedo.empty(); ++i) {
        m_pRunning = m_dequeRedo.back();
        m_dequeRedo.pop_back();
        m_pRunning->Excute();
        m_dequeUndo.push_back(m_pRunning);
    }
    m_pRunning = nullptr;
    m_bUndoRedoing = false;
}

void CVNUndoRedoManager::Clear() {
    DeleteAll(m_dequeRedo);
    DeleteAll(m_dequeUndo);
}
