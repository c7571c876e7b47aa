#pragma once
// The host command that shows the current model's results in the outside
// result viewer: it starts the viewer on the model's result file, or asks a
// viewer that already shows the file to refresh. It is offered only while no
// calculation runs.
#include "platform/hostlink/do_command.h"

class CVnQueryCmd : public do_command {
    DECLARE_DYNCREATE(CVnQueryCmd)
public:
    CVnQueryCmd() = default;

    // The model is the project's latest model, else the model of the object
    // at the path argument. True, doing nothing, without a project; false
    // without a model; else true, also when the viewer did not start.
    bool execute(const CString& argument) override;
    bool is_enabled() override;
};
