#pragma once
// The command "GJ" (设置箍筋): a stirrup row from a picked start, its
// ends on the top edge line, with the last stirrup defaults. The framework makes a new handler
// for each run.
#include "rebardesk/commands/DistributeHandler.h"

class GuJinHandler : public DistributeHandler {
    DECLARE_DYNCREATE(GuJinHandler)
public:
    GuJinHandler() {
        pickStartPoint = 1;
        countsRows = 0;
    }
    ~GuJinHandler() override = default;

    void ResolveLayout(DistributeParam& record, unsigned planeID) override;
    void CreateLayoutObjects(DistributeParam& record, unsigned planeID) override;
};
