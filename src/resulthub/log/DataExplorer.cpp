#include "resulthub/log/DataExplorer.h"

#include "platform/hostlink/ViewerLink.h"

namespace {

constexpr unsigned kMessageClose = 1025;
constexpr unsigned kMessageRefresh = 1026;

CString WindowTitle(const CString& resultFileName) {
    CString title;
    title.Format("VnDataExplorer - [%s]", resultFileName.GetString());
    return title;
}

bool Post(const CString& resultFileName, unsigned message) {
    const std::shared_ptr<hostlink::ViewerLink> link = hostlink::GetViewerLink();
    const CString title = WindowTitle(resultFileName);
    if (!link || !link->HasWindow(title)) return false;
    link->Post(title, message, 0, 0);
    return true;
}

}  // namespace

bool FindDataExplorer(const CString& resultFileName) {
    const std::shared_ptr<hostlink::ViewerLink> link = hostlink::GetViewerLink();
    return link && link->HasWindow(WindowTitle(resultFileName));
}

void NotifyDataExplorerClose(const CString& resultFileName) { Post(resultFileName, kMessageClose); }

bool PostToDataExplorer(const CString& resultFileName) { return Post(resultFileName, kMessageRefresh); }
