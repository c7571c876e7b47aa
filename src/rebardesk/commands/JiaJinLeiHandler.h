#pragma once
// The command "JJL" (设置横竖肋): a stiffening-rib row from a picked
// start, with the layout of the last drawn rib row. The framework makes a
// new handler for each run.
#include "rebardesk/commands/DistributeHandler.h"

class JiaJinLeiHandler : public DistributeHandler {
    DECLARE_DYNCREATE(JiaJinLeiHandler)
public:
    JiaJinLeiHandler() {
        pickStartPoint = 1;
        countsRows = 1;
    }
    ~JiaJinLeiHandler() override = default;

    void ResolveLayout(DistributeParam& record, unsigned planeID) override;
    void CreateLayoutObjects(DistributeParam& record, unsigned planeID) override;
};
