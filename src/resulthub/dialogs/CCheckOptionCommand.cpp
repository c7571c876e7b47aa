#include "resulthub/dialogs/CCheckOptionCommand.h"

#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/dialogs/CCalcOptionDialog.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

IMPLEMENT_DYNCREATE(CCheckOptionCommand, do_command)

int CCheckOptionCommand::run() {
    CCalcOptionDialog dialog;
    if (dialog.DoModal() == IDOK) CVnResultHub::bOutputNewText = dialog.GetXmlOutputFlag();
    return 1;
}

bool CCheckOptionCommand::is_enabled() { return !vn_global_parameters::is_calculating(); }
