#include "modelkeeper/section/foldedplate/PlateEndClusters.h"

#include <algorithm>
#include <cmath>

#include "modelkeeper/section/template/CVND_SectionCoor.h"
#include "modelkeeper/section/foldedplate/CVND_MasterPlate.h"

namespace {

double Distance(const CVND_SectionCoor& a, const CVND_SectionCoor& b) {
    return std::hypot(a.GetX() - b.GetX(), a.GetY() - b.GetY());
}

bool IsNear(const PlateEndCluster& cluster, const CVND_SectionCoor& point) {
    for (const CVND_SectionCoor* member : cluster) {
        if (Distance(*member, point) <= kPlateEndJoinDistance) return true;
    }
    return false;
}

void AddEnd(std::vector<PlateEndCluster>& clusters, CVND_SectionCoor& end) {
    bool joined = false;
    for (PlateEndCluster& cluster : clusters) {
        if (!IsNear(cluster, end)) continue;
        cluster.push_back(&end);
        joined = true;
    }
    if (!joined) clusters.push_back({&end});
}

}  // namespace

std::vector<PlateEndCluster> ClusterPlateEnds(std::vector<CVND_MasterPlate>& plates) {
    std::vector<PlateEndCluster> clusters;
    for (CVND_MasterPlate& plate : plates) {
        if (plate.m_vecCoor.size() < 2) continue;
        CVND_SectionCoor& start = plate.m_vecCoor.front();
        CVND_SectionCoor& end = plate.m_vecCoor.back();
        if (clusters.empty()) {
            // The first plate's two ends stay apart even when they are near.
            clusters.push_back({&start});
            clusters.push_back({&end});
            continue;
        }
        AddEnd(clusters, start);
        AddEnd(clusters, end);
    }
    return clusters;
}

void SnapCluster(const PlateEndCluster& cluster) {
    if (cluster.size() < 2) return;
    double widest = 0;
    double sumX = 0;
    double sumY = 0;
    for (size_t i = 0; i < cluster.size(); ++i) {
        sumX += cluster[i]->GetX();
        sumY += cluster[i]->GetY();
        for (size_t j = i + 1; j < cluster.size(); ++j) widest = std::max(widest, Distance(*cluster[i], *cluster[j]));
    }
    if (widest <= kPlateEndSameDistance) return;
    const double count = static_cast<double>(cluster.size());
    for (CVND_SectionCoor* point : cluster) {
        point->m_X.SetValue(sumX / count);
        point->m_Y.SetValue(sumY / count);
    }
}
