#pragma once
// The base of a viewport's generator (and of the editor's global reactors):
// it follows the document's changes and builds the viewport's entities. The
// base follows nothing.
#include "platform/afx/CObject.h"
#include "platform/inputdesk/CP0DataReactor.h"
#include "platform/inputshell/CWndInfo.h"

class CGraphicDataBase;
class CP0DataBase;

class CGraphicDataBaseGenerator : public CObject, public CP0DataReactor {
    DECLARE_DYNCREATE(CGraphicDataBaseGenerator)
public:
    CGraphicDataBaseGenerator() = default;
    ~CGraphicDataBaseGenerator() override = default;

    void SetP0(CP0DataBase* document) { m_pP0 = document; }
    CP0DataBase* GetP0() const { return m_pP0; }
    void SetWndInfo(const CWndInfo& info) { m_WndInfo = info; }
    const CWndInfo& GetWndInfo() const { return m_WndInfo; }
    void SetWholeDrawingDataBase(CGraphicDataBase* database) { m_pDrawingDataBase = database; }
    CGraphicDataBase* GetWholeDrawingDataBase() const { return m_pDrawingDataBase; }

    // Rebuilds every entity of the viewport.
    virtual void UpdateAll() {}
    virtual void ReArrangeDim(int flag) { (void)flag; }

private:
    CP0DataBase* m_pP0 = nullptr;
    CWndInfo m_WndInfo;
    CGraphicDataBase* m_pDrawingDataBase = nullptr;
};
