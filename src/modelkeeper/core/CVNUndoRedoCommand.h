#pragma once
// The undoable commands of the working database. A data command changes
// the project only through the database's edit primitives, so that the
// registered views hear of every change, and it keeps what it needs to run
// itself backwards: the object it added, or a copy of what it deleted or
// overwrote.
#include <vector>

#include "platform/afx/CString.h"

class CVNDataBase;
class CVNMObject;
class CWnd;

class CVNUndoRedoCommand {
public:
    explicit CVNUndoRedoCommand(const CString& name = CString()) : m_strName(name) {}
    virtual ~CVNUndoRedoCommand() = default;
    CVNUndoRedoCommand(const CVNUndoRedoCommand&) = delete;
    CVNUndoRedoCommand& operator=(const CVNUndoRedoCommand&) = delete;

    virtual void Excute() = 0;
    virtual void UnExcute() = 0;

    const CString& GetName() const { return m_strName; }

protected:
    CString m_strName;
};

// A transaction: its commands run first to last, and back last to first.
class CVNUndoRedoListCommand : public CVNUndoRedoCommand {
public:
    explicit CVNUndoRedoListCommand(const CString& name = CString()) : CVNUndoRedoCommand(name) {}
    ~CVNUndoRedoListCommand() override;

    void Excute() override;
    void UnExcute() override;
    // How many commands are still to come after the one running.
    virtual int GetResidualStepNum() const { return m_nResidualStepNum; }

    void AddCommand(CVNUndoRedoCommand* command);
    void Clear();
    bool IsEmpty() const { return m_vecCommand.empty(); }
    int size() const { return static_cast<int>(m_vecCommand.size()); }

private:
    std::vector<CVNUndoRedoCommand*> m_vecCommand;
    int m_nResidualStepNum = 0;
};

// Runs commands it does not own, first to last in both directions.
class CVNComboUndoRedoCommand : public CVNUndoRedoCommand {
public:
    void Excute() override;
    void UnExcute() override;
    void AddCommand(CVNUndoRedoCommand* command);

private:
    std::vector<CVNUndoRedoCommand*> m_vecCommand;
};

class CVNUndoRedoDataCommand : public CVNUndoRedoCommand {
public:
    void SetProjectDataBase(CVNDataBase* dataBase) { m_pDataBase = dataBase; }

protected:
    CVNDataBase* m_pDataBase = nullptr;
};

class CVNUndoRedoAddDataCommand : public CVNUndoRedoDataCommand {
public:
    // Takes ownership of the object.
    CVNUndoRedoAddDataCommand(CVNMObject* object, const CString& tablePath, int position, CWnd* window);
    ~CVNUndoRedoAddDataCommand() override;

    void Excute() override;
    void UnExcute() override;
    const CString& GetAddedPath() const { return m_strAddedPath; }

private:
    CVNMObject* m_pObject;
    CString m_strTablePath;
    int m_nPosition;
    CWnd* m_pWnd;
    CString m_strAddedPath;
    // Where the object stood in its table after the first run, so that a
    // redo puts it back there and not where its key number points.
    int m_nAddedIndex = -1;
};

class CVNUndoRedoDelDataCommand : public CVNUndoRedoDataCommand {
public:
    CVNUndoRedoDelDataCommand(const CString& path, CWnd* window);
    ~CVNUndoRedoDelDataCommand() override;

    void Excute() override;
    void UnExcute() override;

private:
    CString m_strPath;
    CWnd* m_pWnd;
    CVNMObject* m_pSavedCopy = nullptr;
    CString m_strTablePath;
    // Where the object stood in its table, so that an undo puts it back in
    // its place.
    int m_nIndex = -1;
};

class CVNUndoRedoModifyDataCommand : public CVNUndoRedoDataCommand {
public:
    // Takes ownership of the new data.
    CVNUndoRedoModifyDataCommand(const CString& path, CVNMObject* newData, CWnd* window);
    ~CVNUndoRedoModifyDataCommand() override;

    void Excute() override;
    void UnExcute() override;

private:
    CVNMObject* m_pOldCopy = nullptr;
    CVNMObject* m_pNewData;
    CString m_strPath;
    CWnd* m_pWnd;
};
