#pragma once
// The host command that opens the calculation options. It is offered only
// while no calculation runs, since a run reads the settings file it edits.
#include "platform/hostlink/do_command.h"

class CCheckOptionCommand : public do_command {
    DECLARE_DYNCREATE(CCheckOptionCommand)
public:
    CCheckOptionCommand() = default;

    // Shows the dialog; after OK the report format follows its "XML文件输出"
    // at once. Always 1.
    int run() override;
    bool is_enabled() override;
};
