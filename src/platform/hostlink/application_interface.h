#pragma once
// The host application's interface as the libraries reach it: the object
// the user works on now (a view or editor) and the command texts it takes.
// The terminal host has no such interface: get_application_instance gives
// null, and callers leave the display alone.
#include "platform/afx/CString.h"

class host_current_object {
public:
    virtual ~host_current_object() = default;
    // The name the object reports, such as the kind of data it shows.
    virtual CString get_name() const = 0;
    // Hands the object a command text; whether it acts is the object's.
    virtual void do_command_text(const CString& command) = 0;
};

class application_interface {
public:
    virtual ~application_interface() = default;
    // Null when there is no current object.
    virtual host_current_object* get_current_object() = 0;
};

// Null unless a host installed its interface.
application_interface* get_application_instance();
// Installs the interface (null removes it); the caller keeps ownership.
void set_application_instance(application_interface* instance);
