// The class-wide geometry caches of the sub-sections: part polygons,
// construction-joint pieces and shared boundary lengths, each a list of
// (key, key, value) polygon lists under its own shared mutex.
#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/subsection/VnSectionGeometry.h"

std::unique_ptr<std::vector<VnSectionGeometry>> CVND_SubSection::part_geometries_;
std::unique_ptr<std::vector<VnSectionGeometry>> CVND_SubSection::conspoint_geometries_;
std::unique_ptr<std::vector<VnSectionGeometry>> CVND_SubSection::coincidence_lengthes_;

namespace {

using Polygons = std::vector<CVnPolygon2D>;
using Cache = std::unique_ptr<std::vector<VnSectionGeometry>>;

// Never destroyed: tables that take it from their destructors are freed at
// exit, after this file's statics would be.
boost::shared_mutex& g_partGeometryLock = *new boost::shared_mutex;
boost::shared_mutex& g_consPointGeometryLock = *new boost::shared_mutex;
boost::shared_mutex& g_coincidenceLengthLock = *new boost::shared_mutex;

void AddEntry(Cache& cache, boost::shared_mutex& lock, VnSectionGeometry entry) {
    boost::unique_lock<boost::shared_mutex> guard(lock);
    if (!cache) cache = std::make_unique<std::vector<VnSectionGeometry>>();
    cache->push_back(std::move(entry));
}

// The value of the first entry of those keys, copied out under the lock.
bool FindEntry(const Cache& cache, boost::shared_mutex& lock, const Polygons& first, const Polygons& second,
               Polygons& value) {
    boost::shared_lock<boost::shared_mutex> guard(lock);
    if (!cache) return false;
    for (const VnSectionGeometry& entry : *cache) {
        if (!entry.IsKeyOf(first, second)) continue;
        value = entry.m_vecValue;
        return true;
    }
    return false;
}

void ClearEntries(Cache& cache) {
    if (cache) std::vector<VnSectionGeometry>().swap(*cache);
}

}  // namespace

void CVND_SubSection::AddPartGeometry(const Polygons& outline, const Polygons& clip, const Polygons& part) {
    AddEntry(part_geometries_, g_partGeometryLock, VnSectionGeometry(outline, clip, part));
}

void CVND_SubSection::AddConsPointGeometry(const Polygons& first, const Polygons& second, const Polygons& result) {
    AddEntry(conspoint_geometries_, g_consPointGeometryLock, VnSectionGeometry(first, second, result));
}

// The answer rides in one polygon: its flag the coincident answer, its one
// point's x the length.
void CVND_SubSection::AddCoincidenceLength(const Polygons& first, const Polygons& second, bool coincident,
                                           double length) {
    const Polygons answer = {CVnPolygon2D({CVnPoint2D(length, 0)}, coincident)};
    AddEntry(coincidence_lengthes_, g_coincidenceLengthLock, VnSectionGeometry(first, second, answer));
}

bool CVND_SubSection::GetPartEdge(const Polygons& outline, const Polygons& clip, Polygons& part) {
    return FindEntry(part_geometries_, g_partGeometryLock, outline, clip, part);
}

bool CVND_SubSection::GetConsPointEdge(const Polygons& first, const Polygons& second, Polygons& result) {
    return FindEntry(conspoint_geometries_, g_consPointGeometryLock, first, second, result);
}

bool CVND_SubSection::GetCoincidenceLength(const Polygons& first, const Polygons& second, bool& coincident,
                                           double& length) {
    Polygons answer;
    if (!FindEntry(coincidence_lengthes_, g_coincidenceLengthLock, first, second, answer)) return false;
    // Only AddCoincidenceLength writes this cache, always one polygon of one
    // point.
    if (answer.empty() || answer.front().m_vecPoint.empty()) return false;
    coincident = answer.front().m_bSolid;
    length = answer.front().m_vecPoint.front().x;
    return true;
}

// The clears take no lock: they run where no section computation does.
void CVND_SubSection::clear_part_geometries() { ClearEntries(part_geometries_); }

void CVND_SubSection::clear_conspoint_geometries() { ClearEntries(conspoint_geometries_); }

void CVND_SubSection::clear_coincidence_lengthes() { ClearEntries(coincidence_lengthes_); }
