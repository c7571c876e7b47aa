#include "curveworks/curves/CurvePointsByDistance.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "curveworks/curves/CVND_Curve.h"

void GetPointsByDistance(const CVND_Curve& curve, std::span<const double> lengths, std::span<CDblPoint3> points)
{
    std::vector<std::size_t> missing;
    {
        std::shared_lock lock(g_mtxCurveCache);
        for (std::size_t k = 0; k < lengths.size(); ++k) {
            const auto found = curve.m_mapPointCache.find(curve.GetPointCacheKey(lengths[k]));
            if (found != curve.m_mapPointCache.end()) {
                points[k] = found->second;
            } else {
                missing.push_back(k);
            }
        }
    }
    if (missing.empty()) {
        return;
    }
    // The first point missed goes the single query's way, which fills the
    // curve's own caches as any miss would; the others are computed from
    // what it filled, as the locking query computes them, and kept together.
    // A station whose key an earlier one of the list took gets that point,
    // as it would from the cache.
    std::unordered_map<long long, CDblPoint3> found;
    const std::size_t first = missing.front();
    points[first] = curve.GetPointByDistance(lengths[first]);
    found.emplace(curve.GetPointCacheKey(lengths[first]), points[first]);
    {
        std::shared_lock lock(g_mtxCurveCache);
        for (std::size_t m = 1; m < missing.size(); ++m) {
            const std::size_t k = missing[m];
            const auto [entry, added] = found.try_emplace(curve.GetPointCacheKey(lengths[k]));
            if (added) {
                entry->second = curve.GetPointByLength(lengths[k]);
            }
            points[k] = entry->second;
        }
    }
    std::unique_lock lock(g_mtxCurveCache);
    for (const auto& [key, point] : found) {
        curve.StoreCachedPoint(key, point);
    }
}
