#include "platform/hostlink/ViewerLink.h"

#include <mutex>

namespace hostlink {

namespace {

std::mutex g_viewerMutex;

std::shared_ptr<ViewerLink>& CurrentViewer() {
    static std::shared_ptr<ViewerLink> link;
    return link;
}

}  // namespace

std::shared_ptr<ViewerLink> GetViewerLink() {
    std::lock_guard lock(g_viewerMutex);
    return CurrentViewer();
}

std::shared_ptr<ViewerLink> SetViewerLink(std::shared_ptr<ViewerLink> link) {
    std::lock_guard lock(g_viewerMutex);
    CurrentViewer().swap(link);
    return link;
}

}  // namespace hostlink
