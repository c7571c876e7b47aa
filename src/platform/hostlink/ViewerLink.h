#pragma once
// The host's line to the external result viewer, whose main window is
// known by its title. The desktop host finds the window and posts window
// messages to it; here the host installs a link, and without one no viewer
// is running. Nothing ever waits for the viewer.
#include <memory>

#include "platform/afx/CString.h"

namespace hostlink {

class ViewerLink {
public:
    virtual ~ViewerLink() = default;
    // Whether a viewer window of that title (GBK) is open.
    virtual bool HasWindow(const CString& title) = 0;
    // Posts the message with its two parameters to that window; false when
    // there is no such window.
    virtual bool Post(const CString& title, unsigned message, unsigned long wParam, long lParam) = 0;
};

// The installed link, or null when no viewer can be reached.
std::shared_ptr<ViewerLink> GetViewerLink();
// Installs link (null: none) and returns the one it replaces.
std::shared_ptr<ViewerLink> SetViewerLink(std::shared_ptr<ViewerLink> link);

class ViewerLinkScope {
public:
    explicit ViewerLinkScope(std::shared_ptr<ViewerLink> link) : m_previous(SetViewerLink(std::move(link))) {}
    ~ViewerLinkScope() { SetViewerLink(std::move(m_previous)); }
    ViewerLinkScope(const ViewerLinkScope&) = delete;
    ViewerLinkScope& operator=(const ViewerLinkScope&) = delete;

private:
    std::shared_ptr<ViewerLink> m_previous;
};

}  // namespace hostlink
