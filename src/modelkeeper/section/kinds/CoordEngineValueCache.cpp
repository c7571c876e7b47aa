#include "modelkeeper/section/kinds/CoordEngineValueCache.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "modelkeeper/section/template/SectionKeyIndex.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"

namespace {

bool SameEngineKey(const CoordEngineValues& stored, const CoordEngineValues& wanted) {
    return stored.factors == wanted.factors && stored.warping == wanted.warping && stored.points == wanted.points;
}

struct CoordEngineEntry {
    VnSectionFeatureParameters mesh;
    CoordEngineValues values;
};

// The same switches and stress points hash alike (a zero of either sign as
// zero, as the points compare).
std::size_t CoordEngineKeyHash(const CoordEngineValues& values) {
    std::size_t hash = (values.factors ? 2u : 0u) + (values.warping ? 1u : 0u);
    const auto mix = [&hash](double value) {
        hash = hash * 1000003u ^ std::hash<double>()(value == 0 ? 0.0 : value);
    };
    for (const auto& [x, y] : values.points) {
        mix(x);
        mix(y);
    }
    return hash;
}

struct CoordEngineStore {
    // The entries of one hash of the switches and points, in storing order,
    // with an index of their mesh keys.
    struct Group {
        std::vector<std::size_t> entries;
        SectionKeyIndex index;
    };

    boost::shared_mutex lock;
    std::vector<CoordEngineEntry> entries;
    // A section repeated along a girder stores one entry per set of stress
    // points under an equal mesh: grouped by the points first, the first
    // entry of an equal mesh and the same points is found without walking
    // the others.
    std::unordered_map<std::size_t, Group> groups;

    std::ptrdiff_t First(const VnSectionFeatureParameters& mesh, const CoordEngineValues& wanted) const {
        const auto group = groups.find(CoordEngineKeyHash(wanted));
        if (group == groups.end()) return SectionKeyIndex::kNone;
        const std::vector<std::size_t>& held = group->second.entries;
        const std::ptrdiff_t found = group->second.index.First(
            mesh, [&](std::size_t k) -> const VnSectionFeatureParameters& { return entries[held[k]].mesh; },
            [&](std::size_t k) { return SameEngineKey(entries[held[k]].values, wanted); });
        return found == SectionKeyIndex::kNone ? found : static_cast<std::ptrdiff_t>(held[static_cast<std::size_t>(found)]);
    }

    void Add(const VnSectionFeatureParameters& mesh, const CoordEngineValues& values) {
        Group& group = groups[CoordEngineKeyHash(values)];
        group.entries.push_back(entries.size());
        group.index.Add(mesh);
        entries.push_back({mesh, values});
    }
};

CoordEngineStore& CoordEngineStoreInstance() {
    static CoordEngineStore store;
    return store;
}

}  // namespace

bool FindCoordEngineValues(const VnSectionFeatureParameters& mesh, CoordEngineValues& values) {
    CoordEngineStore& store = CoordEngineStoreInstance();
    boost::shared_lock<boost::shared_mutex> guard(store.lock);
    const std::ptrdiff_t found = store.First(mesh, values);
    if (found == SectionKeyIndex::kNone) return false;
    values = store.entries[static_cast<std::size_t>(found)].values;
    return true;
}

void AddCoordEngineValues(const VnSectionFeatureParameters& mesh, const CoordEngineValues& values) {
    CoordEngineStore& store = CoordEngineStoreInstance();
    boost::unique_lock<boost::shared_mutex> guard(store.lock);
    if (store.First(mesh, values) != SectionKeyIndex::kNone) return;
    store.Add(mesh, values);
}

void ClearCoordEngineValues() {
    CoordEngineStore& store = CoordEngineStoreInstance();
    boost::unique_lock<boost::shared_mutex> guard(store.lock);
    std::vector<CoordEngineEntry>().swap(store.entries);
    store.groups.clear();
}
