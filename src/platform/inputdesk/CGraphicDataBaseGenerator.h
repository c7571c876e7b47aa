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
    // Lays the viewport's dimensions out again, each at the dimension
    // distance from what it measures; the headless desktop counts the calls.
    virtual void ReArrangeDim(int flag) {
        (void)flag;
        ++m_nReArrangeCount;
    }
    int GetReArrangeCount() const { return m_nReArrangeCount; }
    // Called once the viewport's document is open.
    virtual void OnAfterOpen() {}
    // How far a dimension line stands off what it measures.
    double GetDimDistance() const { return m_dDimDistance; }
    void SetDimDistance(double distance) { m_dDimDistance = distance; }

private:
    CP0DataBase* m_pP0 = nullptr;
    CWndInfo m_WndInfo;
    CGraphicDataBase* m_pDrawingDataBase = nullptr;
    double m_dDimDistance = 0.0;
    int m_nReArrangeCount = 0;
};
