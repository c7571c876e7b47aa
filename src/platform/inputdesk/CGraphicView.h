#pragma once
// The graphic view of an editor: the model window with its graphic
// database of viewports.
#include "platform/inputdesk/CGraphicDataBase.h"
#include "platform/spanshaper/CSV2ModelWnd.h"

class CGraphicView : public SV2::CSV2ModelWnd {
    DECLARE_DYNAMIC(CGraphicView)
public:
    CGraphicView() = default;
    ~CGraphicView() override = default;

    CGraphicDataBase* GetDataBase() { return &m_GraphicDataBase; }
    const CGraphicDataBase* GetDataBase() const { return &m_GraphicDataBase; }
    CQVPreDesktopPlane* GetCurrentViewport() const { return m_GraphicDataBase.GetCurrentViewport(); }
    // Empty when there is no current viewport.
    CString GetCurrentViewportID() const;
    bool SetCurrentViewport(const CString& viewportID) { return m_GraphicDataBase.SetCurrentViewport(viewportID); }

    // Whether the view may take the keyboard focus from the window; the
    // base always may.
    virtual int PreSetFocus(CWnd* window);

private:
    CGraphicDataBase m_GraphicDataBase;
};
