#pragma once
// The view reactor that the host registers with the working database: it
// is asked before and after each file step (false before a step stops it)
// and told of every object added, deleted or updated.
#include "platform/afx/CString.h"

class CVNMObject;
class CWnd;

class ui_response_interface {
public:
    virtual ~ui_response_interface() = default;
    virtual bool OnPreNewFile() { return true; }
    virtual bool OnPostNewFile() { return true; }
    virtual bool OnPreOpenFile() { return true; }
    virtual bool OnPostOpenFile() { return true; }
    virtual bool OnPreSaveFile() { return true; }
    virtual bool OnPostSaveFile() { return true; }
    virtual bool OnPreCloseFile() { return true; }
    virtual bool OnPostCloseFile() { return true; }
    virtual void OnObjectAdded(CVNMObject* object, const CString& tablePath, int zero, CWnd* window) {
        (void)object, (void)tablePath, (void)zero, (void)window;
    }
    virtual void OnPreDeleteObject(CVNMObject* object, CWnd* window) { (void)object, (void)window; }
    virtual void OnPostDeleteObject(const CString& path, CWnd* window) { (void)path, (void)window; }
    virtual void OnPreUpdateObject(CVNMObject* object, CWnd* window) { (void)object, (void)window; }
    virtual void OnPostUpdateObject(CVNMObject* object, CWnd* window) { (void)object, (void)window; }
};
