#pragma once
// The host's commands: classes that the host's command framework creates by
// their run-time class name, asks whether they are enabled, and runs. A
// library offers a command by deriving from do_command with a creatable
// run-time class.
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class do_command : public CObject {
    DECLARE_DYNAMIC(do_command)
public:
    ~do_command() override = default;

    // What the command does; 1 when it ran. Nothing by default.
    virtual int run();
    // What the command does with the one text the host hands it (a path of
    // a model object, or empty); by default the argument is not read and
    // the command runs, true when run() answered 1.
    virtual bool execute(const CString& argument);
    // The text the host shows for the command; the default leaves it alone.
    virtual void command_update(CString& text);
    // Whether the host offers the command and shows it ticked: enabled as
    // is_enabled says, never ticked.
    virtual void command_update(bool& enabled, bool& checked);
    // Called before the host starts another command; nothing by default.
    virtual void pre_do_new_command();
    virtual bool is_enabled() = 0;

protected:
    do_command() = default;
};

// The framework's run of a command: creates the command of that run-time
// class name (GBK) and executes it with the argument when it is enabled. 0,
// reported, when the name is no command or the command is not enabled now;
// else 1 when the command's execute answered true, 0 when false.
int run_command(const CString& className, const CString& argument = CString());
