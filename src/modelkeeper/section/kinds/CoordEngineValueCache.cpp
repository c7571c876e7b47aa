#include "modelkeeper/section/kinds/CoordEngineValueCache.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "modelkeeper/section/template/VnSectionFeatureParameters.h"

namespace {

struct Entry {
    VnSectionFeatureParameters mesh;
    CoordEngineValues values;
};

struct Store {
    boost::shared_mutex lock;
    std::vector<Entry> entries;
};

Store& Values() {
    static Store store;
    return store;
}

bool SameKey(const CoordEngineValues& stored, const CoordEngineValues& wanted) {
    return stored.factors == wanted.factors && stored.warping == wanted.warping && stored.points == wanted.points;
}

}  // namespace

bool FindCoordEngineValues(const VnSectionFeatureParameters& mesh, CoordEngineValues& values) {
    Store& store = Values();
    boost::shared_lock<boost::shared_mutex> guard(store.lock);
    for (const Entry& entry : store.entries) {
        if (!SameKey(entry.values, values) || !entry.mesh.IsEqual(mesh)) continue;
        values = entry.values;
        return true;
    }
    return false;
}

void AddCoordEngineValues(const VnSectionFeatureParameters& mesh, const CoordEngineValues& values) {
    Store& store = Values();
    boost::unique_lock<boost::shared_mutex> guard(store.lock);
    for (const Entry& entry : store.entries) {
        if (SameKey(entry.values, values) && entry.mesh.IsEqual(mesh)) return;
    }
    store.entries.push_back({mesh, values});
}

void ClearCoordEngineValues() {
    Store& store = Values();
    boost::unique_lock<boost::shared_mutex> guard(store.lock);
    std::vector<Entry>().swap(store.entries);
}
