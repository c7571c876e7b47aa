// The class-wide geometry caches of the sub-sections: part polygons,
// construction-joint pieces and shared boundary lengths, each a list of
// (key, key, value) polygon lists under its own shared mutex.
#include <boost/container_hash/hash.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <cstddef>
#include <unordered_map>

#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/VnSectionGeometry.h"

std::unique_ptr<std::vector<VnSectionGeometry>> CVND_SubSection::part_geometries_;
std::unique_ptr<std::vector<VnSectionGeometry>> CVND_SubSection::conspoint_geometries_;
std::unique_ptr<std::vector<VnSectionGeometry>> CVND_SubSection::coincidence_lengthes_;

namespace {

using Polygons = std::vector<CVnPolygon2D>;
using Cache = std::unique_ptr<std::vector<VnSectionGeometry>>;

// A cache's lock, and the positions of its entries by the hash of their
// keys: a look-up compares only the entries of its own hash, not every
// entry, which made the section preparation grow as the square of the
// elements.
struct CacheGuard {
    boost::shared_mutex lock;
    std::unordered_multimap<std::size_t, std::size_t> positions;
};

// Never destroyed: tables that take it from their destructors are freed at
// exit, after this file's statics would be.
CacheGuard& g_partGeometryGuard = *new CacheGuard;
CacheGuard& g_consPointGeometryGuard = *new CacheGuard;
CacheGuard& g_coincidenceLengthGuard = *new CacheGuard;

// Equal polygons (CVnPolygon2D::IsEqual: the same flag, the same points
// exactly) hash alike; a zero of either sign hashes as +0.
void HashPolygons(std::size_t& seed, const Polygons& polygons) {
    boost::hash_combine(seed, polygons.size());
    for (const CVnPolygon2D& polygon : polygons) {
        boost::hash_combine(seed, polygon.m_bSolid);
        boost::hash_combine(seed, polygon.m_vecPoint.size());
        for (const CVnPoint2D& point : polygon.m_vecPoint) {
            boost::hash_combine(seed, point.x + 0.0);
            boost::hash_combine(seed, point.y + 0.0);
        }
    }
}

std::size_t KeyHash(const Polygons& first, const Polygons& second) {
    std::size_t seed = 0;
    HashPolygons(seed, first);
    HashPolygons(seed, second);
    return seed;
}

void AddEntry(Cache& cache, CacheGuard& guard, VnSectionGeometry entry) {
    const std::size_t hash = KeyHash(entry.m_vecFirst, entry.m_vecSecond);
    boost::unique_lock<boost::shared_mutex> writing(guard.lock);
    if (!cache) cache = std::make_unique<std::vector<VnSectionGeometry>>();
    guard.positions.emplace(hash, cache->size());
    cache->push_back(std::move(entry));
}

// The value of the first entry of those keys, copied out under the lock.
bool FindEntry(const Cache& cache, CacheGuard& guard, const Polygons& first, const Polygons& second,
               Polygons& value) {
    const std::size_t hash = KeyHash(first, second);
    boost::shared_lock<boost::shared_mutex> reading(guard.lock);
    if (!cache) return false;
    std::size_t found = cache->size();
    const auto [begin, end] = guard.positions.equal_range(hash);
    for (auto it = begin; it != end; ++it) {
        if (it->second < found && (*cache)[it->second].IsKeyOf(first, second)) found = it->second;
    }
    if (found == cache->size()) return false;
    value = (*cache)[found].m_vecValue;
    return true;
}

void ClearEntries(Cache& cache, CacheGuard& guard) {
    if (cache) std::vector<VnSectionGeometry>().swap(*cache);
    decltype(guard.positions)().swap(guard.positions);
}

}  // namespace

void CVND_SubSection::AddPartGeometry(const Polygons& outline, const Polygons& clip, const Polygons& part) {
    AddEntry(part_geometries_, g_partGeometryGuard, VnSectionGeometry(outline, clip, part));
}

void CVND_SubSection::AddConsPointGeometry(const Polygons& first, const Polygons& second, const Polygons& result) {
    AddEntry(conspoint_geometries_, g_consPointGeometryGuard, VnSectionGeometry(first, second, result));
}

// The answer rides in one polygon: its flag the coincident answer, its one
// point's x the length.
void CVND_SubSection::AddCoincidenceLength(const Polygons& first, const Polygons& second, bool coincident,
                                           double length) {
    const Polygons answer = {CVnPolygon2D({CVnPoint2D(length, 0)}, coincident)};
    AddEntry(coincidence_lengthes_, g_coincidenceLengthGuard, VnSectionGeometry(first, second, answer));
}

bool CVND_SubSection::GetPartEdge(const Polygons& outline, const Polygons& clip, Polygons& part) {
    return FindEntry(part_geometries_, g_partGeometryGuard, outline, clip, part);
}

bool CVND_SubSection::GetConsPointEdge(const Polygons& first, const Polygons& second, Polygons& result) {
    return FindEntry(conspoint_geometries_, g_consPointGeometryGuard, first, second, result);
}

bool CVND_SubSection::GetCoincidenceLength(const Polygons& first, const Polygons& second, bool& coincident,
                                           double& length) {
    Polygons answer;
    if (!FindEntry(coincidence_lengthes_, g_coincidenceLengthGuard, first, second, answer)) return false;
    // Only AddCoincidenceLength writes this cache, always one polygon of one
    // point.
    if (answer.empty() || answer.front().m_vecPoint.empty()) return false;
    coincident = answer.front().m_bSolid;
    length = answer.front().m_vecPoint.front().x;
    return true;
}

// The clears take no lock: they run where no section computation does.
void CVND_SubSection::clear_part_geometries() { ClearEntries(part_geometries_, g_partGeometryGuard); }

void CVND_SubSection::clear_conspoint_geometries() { ClearEntries(conspoint_geometries_, g_consPointGeometryGuard); }

void CVND_SubSection::clear_coincidence_lengthes() { ClearEntries(coincidence_lengthes_, g_coincidenceLengthGuard); }
