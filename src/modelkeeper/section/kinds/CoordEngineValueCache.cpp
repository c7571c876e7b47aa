#include "modelkeeper/section/kinds/CoordEngineValueCache.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "modelkeeper/section/template/VnSectionFeatureParameters.h"

namespace {

struct CoordEngineEntry {
    VnSectionFeatureParameters mesh;
    CoordEngineValues values;
};

struct CoordEngineStore {
    boost::shared_mutex lock;
    std::vector<CoordEngineEntry> entries;
};

CoordEngineStore& CoordEngineStoreInstance() {
    static CoordEngineStore store;
    return store;
}

bool SameEngineKey(const CoordEngineValues& stored, const CoordEngineValues& wanted) {
    return stored.factors == wanted.factors && stored.warping == wanted.warping && stored.points == wanted.points;
}

}  // namespace

bool FindCoordEngineValues(const VnSectionFeatureParameters& mesh, CoordEngineValues& values) {
    CoordEngineStore& store = CoordEngineStoreInstance();
    boost::shared_lock<boost::shared_mutex> guard(store.lock);
    for (const CoordEngineEntry& entry : store.entries) {
        if (!SameEngineKey(entry.values, values) || !entry.mesh.IsEqual(mesh)) continue;
        values = entry.values;
        return true;
    }
    return false;
}

void AddCoordEngineValues(const VnSectionFeatureParameters& mesh, const CoordEngineValues& values) {
    CoordEngineStore& store = CoordEngineStoreInstance();
    boost::unique_lock<boost::shared_mutex> guard(store.lock);
    for (const CoordEngineEntry& entry : store.entries) {
        if (SameEngineKey(entry.values, values) && entry.mesh.IsEqual(mesh)) return;
    }
    store.entries.push_back({mesh, values});
}

void ClearCoordEngineValues() {
    CoordEngineStore& store = CoordEngineStoreInstance();
    boost::unique_lock<boost::shared_mutex> guard(store.lock);
    std::vector<CoordEngineEntry>().swap(store.entries);
}
