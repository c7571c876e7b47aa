// The folded plates' process-wide caches. Each list is absent until its
// first addition and has a shared-exclusive lock of its own: lookups share
// it, additions hold it alone. The mesh cache is guarded the same way, so
// that properties may be computed on several threads.
#include <memory>
#include <utility>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionGeometry.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "modelkeeper/section/foldedplate/PlateStressPointCache.h"

namespace {

using Polygons = std::vector<CVnPolygon2D>;
using MeshEntry = std::pair<VnSectionFeatureParameters, VnSectionMeshEx>;

class GeometryCache {
public:
    bool Get(const Polygons& first, const Polygons& second, Polygons& value) {
        boost::shared_lock<boost::shared_mutex> guard(lock_);
        if (!entries_) return false;
        for (const VnSectionGeometry& entry : *entries_) {
            if (!entry.IsKeyOf(first, second)) continue;
            value = entry.m_vecValue;
            return true;
        }
        return false;
    }
    void Add(const Polygons& first, const Polygons& second, const Polygons& value) {
        boost::unique_lock<boost::shared_mutex> guard(lock_);
        if (!entries_) entries_ = std::make_unique<std::vector<VnSectionGeometry>>();
        entries_->emplace_back(first, second, value);
    }
    // Empties the list and releases its storage; the list stays.
    void Clear() {
        boost::unique_lock<boost::shared_mutex> guard(lock_);
        if (entries_) std::vector<VnSectionGeometry>().swap(*entries_);
    }

private:
    boost::shared_mutex lock_;
    std::unique_ptr<std::vector<VnSectionGeometry>> entries_;
};

class MeshCache {
public:
    bool Get(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh) {
        boost::shared_lock<boost::shared_mutex> guard(lock_);
        if (!entries_) return false;
        for (const MeshEntry& entry : *entries_) {
            if (!entry.first.IsEqual(key)) continue;
            mesh = entry.second;
            return true;
        }
        return false;
    }
    void Add(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh) {
        boost::unique_lock<boost::shared_mutex> guard(lock_);
        if (!entries_) entries_ = std::make_unique<std::vector<MeshEntry>>();
        entries_->emplace_back(key, mesh);
    }
    void Clear() {
        boost::unique_lock<boost::shared_mutex> guard(lock_);
        if (entries_) std::vector<MeshEntry>().swap(*entries_);
    }

private:
    boost::shared_mutex lock_;
    std::unique_ptr<std::vector<MeshEntry>> entries_;
};

GeometryCache& Geometries() {
    static GeometryCache cache;
    return cache;
}

GeometryCache& ValidGeometries() {
    static GeometryCache cache;
    return cache;
}

MeshCache& Meshes() {
    static MeshCache cache;
    return cache;
}

}  // namespace

bool CVND_SubSection_FoldedPlate::GetFoldedPlateEdge(const Polygons& plates, const Polygons& ribs, Polygons& united) {
    return Geometries().Get(plates, ribs, united);
}

void CVND_SubSection_FoldedPlate::AddFoldedPlateGeometry(const Polygons& plates, const Polygons& ribs,
                                                         const Polygons& united) {
    Geometries().Add(plates, ribs, united);
}

void CVND_SubSection_FoldedPlate::clear_foldedplate_geometries() { Geometries().Clear(); }

bool CVND_SubSection_FoldedPlate::GetFoldedPlateValidEdge(const Polygons& first, const Polygons& second,
                                                          Polygons& result) {
    return ValidGeometries().Get(first, second, result);
}

void CVND_SubSection_FoldedPlate::AddFoldedPlateValidGeometry(const Polygons& first, const Polygons& second,
                                                              const Polygons& result) {
    ValidGeometries().Add(first, second, result);
}

void CVND_SubSection_FoldedPlate::clear_foldedplate_valid_geometries() { ValidGeometries().Clear(); }

bool CVND_SubSection_FoldedPlate::GetFoldedPlateMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh) {
    return Meshes().Get(key, mesh);
}

void CVND_SubSection_FoldedPlate::AddFoldedPlateMesh(const VnSectionFeatureParameters& key,
                                                     const VnSectionMeshEx& mesh) {
    Meshes().Add(key, mesh);
}

// The stress-point values belong to the meshes they were computed on.
void CVND_SubSection_FoldedPlate::clear_foldedplate_meshes() {
    Meshes().Clear();
    ClearPlateStressPointValues();
}
