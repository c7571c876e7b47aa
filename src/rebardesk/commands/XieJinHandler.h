#pragma once
// The command "XJ" (设置斜筋): a group of straight inclined bars at 45
// degrees from a selected vertical construction line, each from the top of
// the line, shifted by the first distance, down to the bottom edge line. A
// group that continues an earlier group of the same line and slope joins
// it. The framework makes a new handler for each run.
#include <vector>

#include "platform/numerics/CDblPoint.h"
#include "rebardesk/commands/DistributeHandler.h"

class CLMSteelRefDataObject;
class CRefDataObject;

class XieJinHandler : public DistributeHandler {
    DECLARE_DYNCREATE(XieJinHandler)
public:
    XieJinHandler() = default;
    ~XieJinHandler() override = default;

    // The first selected object must be a construction line that points
    // can be placed from by x; it becomes the start.
    bool CheckSelection(const std::vector<SV2::CEntityBase*>& selection) override;
    void ResolveLayout(DistributeParam& record, unsigned planeID) override;
    void CreateLayoutObjects(DistributeParam& record, unsigned planeID) override;
};

// The first straight inclined bar placed from the named line whose slope
// is the given one, or that has no spacings yet; null when there is none.
CLMSteelRefDataObject* FindMergeableXieJin(const std::vector<CRefDataObject*>& bars, const CString& lineName,
                                           bool reversed);
// Order by x alone, for a stable sort.
bool LessByX(const CDblPoint& first, const CDblPoint& second);
