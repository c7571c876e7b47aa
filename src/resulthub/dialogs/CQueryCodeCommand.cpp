#include "resulthub/dialogs/CQueryCodeCommand.h"

#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/dialogs/CCodeQueryDialog.h"

IMPLEMENT_DYNCREATE(CQueryCodeCommand, do_command)

int CQueryCodeCommand::run() {
    CCodeQueryDialog dialog;
    dialog.DoModal();
    return 1;
}

bool CQueryCodeCommand::is_enabled() { return !vn_global_parameters::is_calculating(); }
