#pragma once
// The command "KJ" (设置抗剪连接件): a shear-connector row from a picked
// start, with the layout of the last drawn connector row. The framework makes a
// new handler for each run.
#include "rebardesk/commands/DistributeHandler.h"

class KangJianHandler : public DistributeHandler {
    DECLARE_DYNCREATE(KangJianHandler)
public:
    KangJianHandler() {
        pickStartPoint = 1;
        countsRows = 1;
    }
    ~KangJianHandler() override = default;

    void ResolveLayout(DistributeParam& record, unsigned planeID) override;
    void CreateLayoutObjects(DistributeParam& record, unsigned planeID) override;
};
