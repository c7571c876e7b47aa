#pragma once
// The host command that lists the design codes' check configuration. It is
// offered only while no calculation runs.
#include "platform/hostlink/do_command.h"

class CQueryCodeCommand : public do_command {
    DECLARE_DYNCREATE(CQueryCodeCommand)
public:
    CQueryCodeCommand() = default;

    // Shows the dialog. Always 1.
    int run() override;
    bool is_enabled() override;
};
