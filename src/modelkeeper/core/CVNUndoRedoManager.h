#pragma once
// The open transactions and the undo and redo stacks of the working
// database. Commands on the stacks belong to the manager.
#include <deque>

class CVNUndoRedoCommand;
class CVNUndoRedoListCommand;

class CVNUndoRedoManager {
public:
    CVNUndoRedoManager() = default;
    virtual ~CVNUndoRedoManager();
    CVNUndoRedoManager(const CVNUndoRedoManager&) = delete;
    CVNUndoRedoManager& operator=(const CVNUndoRedoManager&) = delete;

    // Pushes an executed command onto the undo stack; the redo side of it
    // is dropped.
    void AddCommand(CVNUndoRedoCommand* command);
    void Undo(int steps);
    void Redo(int steps);
    bool CanUndo() const { return !m_dequeUndo.empty(); }
    bool CanRedo() const { return !m_dequeRedo.empty(); }
    // Empties both stacks; open transactions stay.
    void Clear();
    bool IsUndoRedoing() const { return m_bUndoRedoing; }
    int GetResidualStepNum() const { return 0; }
    int GetUndoCount() const { return static_cast<int>(m_dequeUndo.size()); }
    int GetRedoCount() const { return static_cast<int>(m_dequeRedo.size()); }

    // The open transactions, newest at the back.
    std::deque<CVNUndoRedoListCommand*> m_dequeTransaction;

private:
    static void DeleteAll(std::deque<CVNUndoRedoCommand*>& commands);

    std::deque<CVNUndoRedoCommand*> m_dequeUndo;
    std::deque<CVNUndoRedoCommand*> m_dequeRedo;
    CVNUndoRedoCommand* m_pRunning = nullptr;
    bool m_bUndoRedoing = false;
};
