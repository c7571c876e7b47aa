#include "modelkeeper/section/foldedplate/PlateStressPointCache.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "modelkeeper/section/template/VnSectionFeatureParameters.h"

namespace {

struct Entry {
    VnSectionFeatureParameters mesh;
    PlateStressPointValues values;
};

struct Store {
    boost::shared_mutex lock;
    std::vector<Entry> entries;
};

Store& Values() {
    static Store store;
    return store;
}

}  // namespace

bool FindPlateStressPointValues(const VnSectionFeatureParameters& mesh, PlateStressPointValues& values) {
    Store& store = Values();
    boost::shared_lock<boost::shared_mutex> guard(store.lock);
    for (const Entry& entry : store.entries) {
        if (entry.values.warping != values.warping || entry.values.points != values.points) continue;
        if (!entry.mesh.IsEqual(mesh)) continue;
        values.factors = entry.values.factors;
        values.extras = entry.values.extras;
        return true;
    }
    return false;
}

void AddPlateStressPointValues(const VnSectionFeatureParameters& mesh, const PlateStressPointValues& values) {
    Store& store = Values();
    boost::unique_lock<boost::shared_mutex> guard(store.lock);
    store.entries.push_back({mesh, values});
}

void ClearPlateStressPointValues() {
    Store& store = Values();
    boost::unique_lock<boost::shared_mutex> guard(store.lock);
    std::vector<Entry>().swap(store.entries);
}
