#include "modelkeeper/section/kinds/CoordEngineValueCache.h"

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

struct CoordEngineStore {
    boost::shared_mutex lock;
    std::vector<CoordEngineEntry> entries;
    // By mesh key: the first entry of an equal mesh and the same points is
    // found without walking every entry.
    SectionKeyIndex index;

    std::ptrdiff_t First(const VnSectionFeatureParameters& mesh, const CoordEngineValues& wanted) const {
        return index.First(
            mesh, [this](std::size_t k) -> const VnSectionFeatureParameters& { return entries[k].mesh; },
            [this, &wanted](std::size_t k) { return SameEngineKey(entries[k].values, wanted); });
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
    store.entries.push_back({mesh, values});
    store.index.Add(mesh);
}

void ClearCoordEngineValues() {
    CoordEngineStore& store = CoordEngineStoreInstance();
    boost::unique_lock<boost::shared_mutex> guard(store.lock);
    std::vector<CoordEngineEntry>().swap(store.entries);
    store.index.Clear();
}
