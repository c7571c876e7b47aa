// The section instances' class-wide caches of merged multi-material
// outlines and of merged meshes with their properties, and the mesh key.
#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "modelkeeper/section/instance/CVND_SectionInst.h"

std::unique_ptr<std::vector<VnSectionGeometry>> CVND_SectionInst::multimat_geometries_;
std::unique_ptr<std::vector<CVND_SectionInst::MultimatMeshEntry>> CVND_SectionInst::multimat_meshes_;

namespace {

// Never destroyed: tables that take it from their destructors are freed at
// exit, after this file's statics would be.
boost::shared_mutex& g_multimatGeometryLock = *new boost::shared_mutex;
boost::shared_mutex& g_multimatMeshLock = *new boost::shared_mutex;

void AppendPoints(const CVnPolygon2D& polygon, VnSectionFeatureParameters& key) {
    for (const CVnPoint2D& point : polygon.m_vecPoint) key.m_vecPoint.emplace_back(point.x, point.y);
}

}  // namespace

bool CVND_SectionInst::GetMultimatEdge(const std::vector<CVnPolygon2D>& mainPolygons,
                                       const std::vector<CVnPolygon2D>& otherPolygons,
                                       std::vector<CVnPolygon2D>& united) {
    boost::shared_lock<boost::shared_mutex> guard(g_multimatGeometryLock);
    if (!multimat_geometries_) return false;
    for (const VnSectionGeometry& entry : *multimat_geometries_) {
        if (!entry.IsKeyOf(mainPolygons, otherPolygons)) continue;
        united = entry.m_vecValue;
        return true;
    }
    return false;
}

void CVND_SectionInst::AddMultimatGeometry(const std::vector<CVnPolygon2D>& mainPolygons,
                                           const std::vector<CVnPolygon2D>& otherPolygons,
                                           const std::vector<CVnPolygon2D>& united) {
    boost::unique_lock<boost::shared_mutex> guard(g_multimatGeometryLock);
    if (!multimat_geometries_) multimat_geometries_ = std::make_unique<std::vector<VnSectionGeometry>>();
    multimat_geometries_->emplace_back(mainPolygons, otherPolygons, united);
}

bool CVND_SectionInst::GetMultimatMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh) {
    boost::shared_lock<boost::shared_mutex> guard(g_multimatMeshLock);
    if (!multimat_meshes_) return false;
    for (const MultimatMeshEntry& entry : *multimat_meshes_) {
        if (!entry.first.IsEqual(key)) continue;
        mesh = entry.second;
        return true;
    }
    return false;
}

void CVND_SectionInst::AddMultimatMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh) {
    boost::unique_lock<boost::shared_mutex> guard(g_multimatMeshLock);
    if (!multimat_meshes_) multimat_meshes_ = std::make_unique<std::vector<MultimatMeshEntry>>();
    multimat_meshes_->emplace_back(key, mesh);
}

// The clears take no lock: they run where no section computation does.
void CVND_SectionInst::clear_multimat_geometries() {
    if (multimat_geometries_) std::vector<VnSectionGeometry>().swap(*multimat_geometries_);
}

void CVND_SectionInst::clear_multimat_meshes() {
    if (multimat_meshes_) std::vector<MultimatMeshEntry>().swap(*multimat_meshes_);
}

void CVND_SectionInst::GetMultimatFeatureParameters(const std::vector<CVnPolygon2D>& united,
                                                    const MaterialPolygons& materialPolygons,
                                                    VnSectionFeatureParameters& key) {
    key = VnSectionFeatureParameters();
    std::size_t points = 0;
    int solids = 0;
    for (const CVnPolygon2D& polygon : united) {
        points += polygon.m_vecPoint.size();
        if (polygon.m_bSolid) ++solids;
        AppendPoints(polygon, key);
    }
    key.m_dParam1 = static_cast<double>(united.size());
    key.m_dParam2 = static_cast<double>(points);
    key.m_dParam3 = solids;
    key.m_dParam4 = static_cast<double>(united.size()) - solids;
    // The moduli ride in the point list, so that equal outlines of other
    // materials are other keys.
    for (const auto& [polygon, modulus] : materialPolygons) {
        AppendPoints(polygon, key);
        key.m_vecPoint.emplace_back(modulus, 0.0);
    }
}
