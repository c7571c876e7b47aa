#include "rebardesk/objects/DistributedLayoutTools.h"

#include <numeric>

#include "platform/arcs/CQVCurveServices.h"
#include "platform/inputdesk/CP0Data.h"
#include "platform/inputshell/SVTool.h"
#include "platform/numerics/CDblRect.h"
#include "rebardesk/core/CRefLinePoint.h"
#include "rebardesk/core/RefLineTools.h"

void RemoveZeroEntries(std::vector<double>& values) {
    for (size_t i = values.size(); i-- > 1;) {
        if (SVTool::IsEqual(values[i], 0)) values.erase(values.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void UpdateDistributedEndPoint(const CRefLinePoint& start, CRefLinePoint& end, std::vector<double>& values) {
    RemoveZeroEntries(values);
    CDblPoint point = start.GetPoint();
    point.x += std::accumulate(values.begin(), values.end(), 0.0);
    end.SetPoint(point, end.GetXRefLineName(), end.GetYRefLineName());
}

void CollectDistributedPositions(const CP0DataBase* document, unsigned planeID, const CRefLinePoint& start,
                                 const std::vector<double>& values, DistributedPositions& positions) {
    positions.clear();
    const auto* data = dynamic_cast<const CP0Data*>(document);
    CGeneralConstructionLine top, bottom;
    if (!data || !data->FindRefLine(planeID, RefLineCodeToName("LHT", true), top) ||
        !data->FindRefLine(planeID, RefLineCodeToName("LHB", true), bottom))
        return;
    CDblPoint point = MakeVerticalSegmentBetween(top, bottom, start.GetPoint()).m_pt2;
    point.y = qv::Extent(bottom.GetCurve()).bottom;
    for (size_t k = 0; k < values.size(); ++k) {
        point.x += values[k];
        positions.emplace_back(static_cast<unsigned>(k), point);
    }
}

void RefreshDistributedLayout(const CP0DataBase* document, unsigned planeID, CRefLinePoint& start,
                              CRefLinePoint& end, std::vector<double>& values, DistributedRuns& runs) {
    UpdateDistributedEndPoint(start, end, values);
    runs.clear();
    DistributedPositions positions;
    CollectDistributedPositions(document, planeID, start, values, positions);
    SVTool::SpliteBySpace(positions, runs);
}

int CollectDistributedGroupPoints(const DistributedRuns& runs, std::vector<CDblPoint>& points) {
    points.clear();
    for (size_t run = 0; run < runs.size(); ++run) {
        for (size_t i = run == 0 ? 0 : 1; i < runs[run].size(); ++i) points.push_back(runs[run][i].second);
    }
    return static_cast<int>(runs.size());
}
