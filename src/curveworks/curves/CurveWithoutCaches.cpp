#include "curveworks/curves/CurveWithoutCaches.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "curveworks/curves/CVND_Curve.h"

CVND_Curve CurveWithoutCaches(const CVND_Curve& curve)
{
    // The caches are set aside and put back under the lock, so that no other
    // thread sees the curve without them; the copy constructor takes no lock.
    std::unique_lock lock(g_mtxCurveCache);
    std::unordered_map<long long, CDblPoint3> points = std::exchange(curve.m_mapPointCache, {});
    std::vector<double> lengths = std::exchange(curve.m_vecSegmentLength, {});
    const auto restore = [&] {
        curve.m_mapPointCache = std::move(points);
        curve.m_vecSegmentLength = std::move(lengths);
    };
    try {
        CVND_Curve copy(curve);
        restore();
        return copy;
    } catch (...) {
        restore();
        throw;
    }
}
