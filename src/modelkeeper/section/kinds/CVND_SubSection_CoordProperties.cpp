// The properties of the coordinate sub-section: its mesh and the kind's mesh
// cache, the section engine for one solid area and the polygon formulas for
// several, the edge and core distances, and the stirrup region.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>
#include <unordered_map>

#include <tbb/parallel_for.h>

#include "curveworks/section/CMesh_SubSection.h"
#include "curveworks/section/CSectionProperties.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CoordEngineValueCache.h"
#include "modelkeeper/section/kinds/LiteCoordSection.h"
#include "modelkeeper/section/subsection/SubSectionEngineRoute.h"
#include "modelkeeper/section/template/SectionKeyIndex.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageBuffer.h"
#include "platform/routines/QVAlgorTempl.h"
#include "platform/shapes/CVnRect2D.h"
#include "platform/shapes/PolygonServices.h"

namespace {

// The fewest triangles a mesh is asked for.
constexpr int kSubSectionCoordPropertiesFewestMeshTriangles = 50;
// A mean stirrup cover up to this is no cover.
constexpr double kSmallestCover = 0.001;
// The default tolerance of the shared compares.
constexpr double kDefaultTolerance = -1;

int MeshTriangles(int count) { return std::max(kSubSectionCoordPropertiesFewestMeshTriangles, count); }

// What MakeMeshes made for one sub-section.
struct CoordPrefetched {
    CVnSectMesh mesh;
    std::unique_ptr<CoordPrefetchedEngine> engine;
};

// By sub-section; read and emptied on the thread that calls CalcProperties.
std::unordered_map<const CVND_SubSection_Coord*, CoordPrefetched>& PrefetchedCoordMeshes() {
    static std::unordered_map<const CVND_SubSection_Coord*, CoordPrefetched> meshes;
    return meshes;
}

}  // namespace

// The engine set up on a prefetched mesh, after the calls the calculation
// makes of it first, and what they gave, the stress points' values
// included.
struct CoordPrefetchedEngine {
    CSectionProperties engine;
    VnSectionMeshEx values;
    std::vector<std::pair<double, double>> torsionShearFactors;
    std::vector<SectionExtData> extras;
};

// The mesh cache.

bool CVND_SubSection_Coord::GetCoordMesh(const VnSectionFeatureParameters& key, VnSectionMeshEx& record) {
    return coord_meshes_.Get(key, record);
}

void CVND_SubSection_Coord::AddCoordMesh(const VnSectionFeatureParameters& key, const VnSectionMeshEx& record) {
    coord_meshes_.Add(key, record);
}

void CVND_SubSection_Coord::clear_coord_meshes() {
    coord_meshes_.Clear();
    ClearCoordEngineValues();
}

void CVND_SubSection_Coord::GetSectionFeatureParameters(VnSectionFeatureParameters& key) const {
    SubSectionEngineRoute::OutlineKey(get_polygons(), key);
    key.m_nTriangleNum = MeshTriangles(GetTriangleNum());
}

// Meshing ahead on every thread.

namespace {

// CVnSectMesh declares its destructor, so it has no move of its own: a
// std::move of it copies every node and triangle. The mesh's lists are
// moved here instead.
void MoveMesh(CVnSectMesh& from, CVnSectMesh& to) {
    to.m_nMeshKind = from.m_nMeshKind;
    to.m_vecNode = std::move(from.m_vecNode);
    to.m_vecTriangle = std::move(from.m_vecTriangle);
    from.m_vecNode.clear();
    from.m_vecTriangle.clear();
}

}  // namespace

struct CVND_SubSection_Coord::PrefetchBatch {
    struct Job {
        const CVND_SubSection_Coord* sub = nullptr;
        CVNM_SynModel* model = nullptr;
        CString prefix, meshName;
        CVnSectMesh mesh;
        std::unique_ptr<CoordPrefetchedEngine> engine;
        bool made = false;
    };
    bool wantProperties = false;
    // In the order CalcProperties meets them, each key once.
    std::vector<Job> jobs;
    std::vector<VnSectionFeatureParameters> keys;
    SectionKeyIndex keyIndex;

    bool Holds(const VnSectionFeatureParameters& key) const {
        return keyIndex.First(key, [this](std::size_t k) -> const VnSectionFeatureParameters& { return keys[k]; }) !=
               SectionKeyIndex::kNone;
    }
};

void CVND_SubSection_Coord::PrefetchBatchDelete::operator()(PrefetchBatch* batch) const { delete batch; }

CVND_SubSection_Coord::PrefetchBatchPointer CVND_SubSection_Coord::ChooseMeshes(
    const std::vector<CVND_SectionInst*>& sections, const VnModelPreprocessingOptions& options,
    const PrefetchBatch* before) {
    PrefetchBatchPointer batch(new PrefetchBatch);
    if (!options.m_bSectionMesh) return batch;
    batch->wantProperties = options.m_bStirrupRegionMesh;
    for (const CVND_SectionInst* section : sections) {
        if (!section) continue;
        for (const std::unique_ptr<CVND_SubSection>& entry : section->m_vecSubSection) {
            if (!entry || typeid(*entry) != typeid(CVND_SubSection_Coord)) continue;
            const auto& sub = static_cast<const CVND_SubSection_Coord&>(*entry);
            if (sub.CountSolidPolygons() >= 2) continue;
            VnSectionFeatureParameters key;
            sub.GetSectionFeatureParameters(key);
            if (coord_meshes_.Contains(key) || batch->Holds(key) || (before && before->Holds(key))) continue;
            batch->keys.push_back(key);
            batch->keyIndex.Add(key);
            PrefetchBatch::Job job;
            job.sub = &sub;
            job.model = section->GetModel();
            job.prefix = section->GetCompElementPrefix();
            job.meshName = sub.MeshName();
            batch->jobs.push_back(std::move(job));
        }
    }
    return batch;
}

void CVND_SubSection_Coord::MakeMeshes(PrefetchBatch& batch) {
    const bool wantProperties = batch.wantProperties;
    tbb::parallel_for(std::size_t{0}, batch.jobs.size(), [&batch, wantProperties](std::size_t i) {
        PrefetchBatch::Job& job = batch.jobs[i];
        // What a failing outline or engine prints is printed by
        // CalcProperties, in order.
        hostlink::MessageBuffer unused;
        const hostlink::MessageBufferScope held(unused);
        job.made = job.sub->MeshOutline(job.prefix, job.meshName, job.mesh);
        if (!job.made || !wantProperties) return;
        auto engine = std::make_unique<CoordPrefetchedEngine>();
        if (!SubSectionEngineRoute::SetUp(engine->engine, job.model, job.mesh, job.meshName)) return;
        job.sub->ComputeEngineValues(engine->engine, engine->values);
        if (!SubSectionEngineRoute::Warping(engine->engine, job.sub->m_strName, engine->values)) return;
        // The stress points' values are the last and slowest step of the
        // calculation on the engine: the point searches over the triangles
        // and the warping stresses' solve.
        if (!SubSectionEngineRoute::StressPointValuesAhead(engine->engine, *job.sub, engine->values,
                                                           engine->torsionShearFactors, engine->extras))
            return;
        if (unused.IsEmpty()) job.engine = std::move(engine);
    });
}

void CVND_SubSection_Coord::HandOverMeshes(PrefetchBatch& batch) {
    auto& prefetched = PrefetchedCoordMeshes();
    for (PrefetchBatch::Job& job : batch.jobs) {
        if (!job.made) continue;
        CoordPrefetched& slot = prefetched[job.sub];
        MoveMesh(job.mesh, slot.mesh);
        slot.engine = std::move(job.engine);
    }
}

void CVND_SubSection_Coord::PrefetchMeshes(const std::vector<CVND_SectionInst*>& sections,
                                           const VnModelPreprocessingOptions& options) {
    const PrefetchBatchPointer batch = ChooseMeshes(sections, options, nullptr);
    MakeMeshes(*batch);
    HandOverMeshes(*batch);
}

void CVND_SubSection_Coord::ForgetPrefetchedMeshes() { PrefetchedCoordMeshes().clear(); }

bool CVND_SubSection_Coord::TakePrefetchedMesh(CVnSectMesh& mesh,
                                               std::unique_ptr<CoordPrefetchedEngine>& engine) const {
    auto& prefetched = PrefetchedCoordMeshes();
    const auto found = prefetched.find(this);
    if (found == prefetched.end()) return false;
    MoveMesh(found->second.mesh, mesh);
    engine = std::move(found->second.engine);
    prefetched.erase(found);
    return true;
}

// The calculation.

CString CVND_SubSection_Coord::MeshName() const {
    if (!m_pSectionInst) return m_strName;
    return m_pSectionInst->m_Basic.GetName() + "_" + m_strName;
}

bool CVND_SubSection_Coord::CalcProperties(const VnModelPreprocessingOptions& options, const CMesh_SubSection&,
                                           CVNM_SynModel* model, const CVND_SectionalProperties* whole) {
    // The sixth to eighth switches: mesh, properties, effective properties.
    const bool wantMesh = options.m_bSectionMesh;
    const bool wantProperties = options.m_bStirrupRegionMesh;
    set_spc_mothed(CountSolidPolygons() >= 2 ? 1 : 0);
    const bool multiSolid = spc_mothed() == 1;
    m_Mesh.Clear();
    const bool keepMesh = m_pSectionInst && m_pSectionInst->IsNeedMesh();
    const CString prefix = m_pSectionInst ? m_pSectionInst->GetCompElementPrefix() : CString();
    const CString meshName = MeshName();

    VnSectionFeatureParameters key;
    VnSectionMeshEx record;
    bool hit = false;
    std::unique_ptr<CoordPrefetchedEngine> ready;
    if (wantMesh && !multiSolid) {
        GetSectionFeatureParameters(key);
        hit = GetCoordMesh(key, record);
        if (!hit && !TakePrefetchedMesh(record.m_Mesh, ready) && !MeshOutline(prefix, meshName, record.m_Mesh))
            return false;
    }
    // An entry stored by a mesh-only call holds no values yet.
    const bool cachedValues = hit && !record.m_bMeshOnly;
    if (wantProperties) {
        const bool done = multiSolid ? PolygonProperties(options, model, whole, prefix)
                                     : EngineProperties(model, whole, meshName, cachedValues, record, ready.get());
        if (!done) return false;
    }
    record.m_bMeshOnly = !wantProperties && !cachedValues;
    const bool stored = !record.m_Mesh.m_vecNode.empty() && !record.m_Mesh.m_vecTriangle.empty() &&
                        !key.m_vecPoint.empty();
    if (!hit && stored) AddCoordMesh(key, record);
    if (hit && !cachedValues && wantProperties) coord_meshes_.Fill(key, record);
    if (keepMesh) {
        m_Mesh = record.m_Mesh;
        SetStirrupRegionMesh(StirrupRegion());
    }
    if (options.m_bValidSectionProperty) CalcProperties_Valid(model, whole);
    // User-given properties of a numerical sub-section override these.
    ReArrangeNumericalSection();
    return true;
}

bool CVND_SubSection_Coord::MeshOutline(const CString& prefix, const CString& meshName, CVnSectMesh& mesh) const {
    std::vector<CVnPoint2DEx> points;
    std::vector<int> outer;
    std::vector<std::vector<int>> holes;
    if (!MeshInput(points, outer, holes, prefix)) {
        VnHostMessage(hostlink::kMessageError, "%s,截面\"%s\"数据有误，无法计算截面特性。", prefix.GetString(),
                      m_strName.GetString());
        return false;
    }
    // A mesh that cannot be made is the failure, whether or not properties
    // were asked for.
    return SubSectionEngineRoute::MeshOutline(points, outer, holes, MeshTriangles(GetTriangleNum()), false,
                                              meshName, mesh);
}

bool CVND_SubSection_Coord::EngineProperties(CVNM_SynModel* model, const CVND_SectionalProperties* whole,
                                             const CString& meshName, bool fromCache, VnSectionMeshEx& record,
                                             CoordPrefetchedEngine* ready) {
    if (fromCache) {
        TakeCachedValues(record);
        MoveToWholeCentroid(whole);
        Distances(kDefaultTolerance);
    }
    // What the engine would give for this mesh and these stress points may
    // have been kept by an earlier calculation: then none is set up.
    // The points are read only once the centroid is final: reading turns
    // their centroid formulas into its numbers.
    VnSectionFeatureParameters key;
    GetSectionFeatureParameters(key);
    CoordEngineValues kept;
    if (fromCache) kept.points = SubSectionEngineRoute::StressPointCoordinates(*this, kept.factors, kept.warping);
    if (fromCache && FindCoordEngineValues(key, kept)) {
        m_fxs = kept.xs;
        m_fys = kept.ys;
        m_fIww = record.m_dIww;
        m_vecTorsionShearFactor = kept.shearFactors;
        m_vecExtData = kept.extras;
        return true;
    }
    // An engine made ahead serves only the calculation that misses the
    // cache: it has been asked what that calculation asks first.
    std::optional<CSectionProperties> own;
    if (fromCache || !ready) {
        own.emplace();
        if (!SubSectionEngineRoute::SetUp(*own, model, record.m_Mesh, meshName)) return false;
    }
    CSectionProperties& engine = own ? *own : ready->engine;
    if (!fromCache) {
        VnSectionMeshEx computed;
        if (own) ComputeEngineValues(engine, computed);
        TakeComputedValues(own ? computed : ready->values, record);
        MoveToWholeCentroid(whole);
        Distances(kDefaultTolerance);
        if (!own) {
            record.m_dxs = ready->values.m_dxs;
            record.m_dys = ready->values.m_dys;
            record.m_dIww = ready->values.m_dIww;
            record.m_dwI = ready->values.m_dwI;
        } else if (!SubSectionEngineRoute::Warping(engine, m_strName, record)) {
            return false;
        }
        kept.points = SubSectionEngineRoute::StressPointCoordinates(*this, kept.factors, kept.warping);
    }
    m_fxs = record.m_dxs;
    m_fys = record.m_dys;
    engine.Rota2NoRota(m_fxs, m_fys);
    m_fIww = record.m_dIww;
    // Values with a failed point are not kept: the next calculation reports
    // it again. An engine made ahead has worked them out already (one that
    // reported anything is not handed over).
    if (own) {
        if (!SubSectionEngineRoute::StressPointValues(engine, *this, record) || key.m_vecPoint.empty()) return true;
    } else {
        m_vecTorsionShearFactor = std::move(ready->torsionShearFactors);
        m_vecExtData = std::move(ready->extras);
        if (key.m_vecPoint.empty()) return true;
    }
    kept.xs = m_fxs;
    kept.ys = m_fys;
    kept.shearFactors = m_vecTorsionShearFactor;
    kept.extras = m_vecExtData;
    AddCoordEngineValues(key, kept);
    return true;
}

void CVND_SubSection_Coord::ComputeEngineValues(CSectionProperties& engine, VnSectionMeshEx& values) const {
    engine.Area(values.m_dArea);
    engine.Iner_Moment_IYY_NoRota(values.m_dIy);
    engine.Iner_Moment_IZZ_NoRota(values.m_dIz);
    values.m_dJ = SubSectionEngineRoute::TorsionConstant(engine, m_strName, kDefaultTolerance);
    SubSectionEngineRoute::ShearAreas(engine, m_strName, kDefaultTolerance, values.m_dShearAreaY, values.m_dShearAreaZ);
    engine.Cent_Coor(values.m_dxC, values.m_dyC);
}

void CVND_SubSection_Coord::TakeComputedValues(const VnSectionMeshEx& values, VnSectionMeshEx& record) {
    m_fArea = values.m_dArea;
    m_fAreaM = m_fArea;
    m_fIy = values.m_dIy;
    m_fIz = values.m_dIz;
    m_fJ = values.m_dJ;
    m_fShearAreaY = values.m_dShearAreaY;
    m_fShearAreaZ = values.m_dShearAreaZ;
    m_fxC = values.m_dxC;
    m_fyC = values.m_dyC;
    record.m_dArea = m_fArea;
    record.m_dAreaM = m_fAreaM;
    record.m_dIy = m_fIy;
    record.m_dIz = m_fIz;
    record.m_dJ = m_fJ;
    record.m_dShearAreaY = m_fShearAreaY;
    record.m_dShearAreaZ = m_fShearAreaZ;
    record.m_dxC = m_fxC;
    record.m_dyC = m_fyC;
}

void CVND_SubSection_Coord::TakeCachedValues(const VnSectionMeshEx& record) {
    m_fArea = record.m_dArea;
    m_fAreaM = record.m_dAreaM;
    m_fIy = record.m_dIy;
    m_fIz = record.m_dIz;
    m_fJ = record.m_dJ;
    m_fShearAreaY = record.m_dShearAreaY;
    m_fShearAreaZ = record.m_dShearAreaZ;
    m_fxC = record.m_dxC;
    m_fyC = record.m_dyC;
}

bool CVND_SubSection_Coord::PolygonProperties(const VnModelPreprocessingOptions& options, CVNM_SynModel* model,
                                              const CVND_SectionalProperties* whole, const CString& prefix) {
    double sums[8] = {};
    if (!SubSectionEngineRoute::PolygonSums(get_polygons(), sums)) {
        // Sums of a refused outline are no properties.
        VnHostMessage(hostlink::kMessageError, "%s,截面\"%s\"数据有误，无法计算截面特性。", prefix.GetString(),
                      m_strName.GetString());
        return false;
    }
    m_fArea = m_fAreaM = sums[0];
    m_fxC = sums[1];
    m_fyC = sums[2];
    m_fIy = sums[5] - m_fArea * m_fyC * m_fyC;
    m_fIz = sums[6] - m_fArea * m_fxC * m_fxC;
    CalcPropertiesLiteEx(options, model);
    MoveToWholeCentroid(whole);
    m_fxs = m_fys = 0;
    Distances(QVAlgorTempl::GetQVAlgor_EPS());
    return true;
}

void CVND_SubSection_Coord::Distances(double tolerance) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    GetSectCoord(minX, maxX, minY, maxY);
    m_fUpDistance = maxY - m_fyC;
    m_fDownDistance = m_fyC - minY;
    m_fLeftDistance = m_fxC - minX;
    m_fRightDistance = maxX - m_fxC;
    const double below = m_fArea * m_fDownDistance;
    const double above = m_fArea * m_fUpDistance;
    m_fKu = IsEqualEps(below, 0, tolerance) ? 0 : m_fIy / below;
    m_fKd = IsEqualEps(above, 0, tolerance) ? 0 : m_fIy / above;
    double height = 0;
    GetHeight(height, false, 0.0, 1);
    m_fRou = IsEqualEps(height, 0, tolerance) ? 0 : (m_fKu + m_fKd) / height;
}

std::vector<CVnPolygon2D> CVND_SubSection_Coord::StirrupRegion() const {
    std::vector<CVnPolygon2D> region;
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(m_pComponent);
    if (!curve) return region;
    const CVND_CurveCompGeneral& general = curve->m_General;
    const double cover = (general.m_dStirrupCoverTop + general.m_dStirrupCoverBottom + general.m_dStirrupCoverLeft +
                          general.m_dStirrupCoverRight) /
                         4;
    if (cover <= kSmallestCover) return region;
    for (const CVnPolygon2D& polygon : get_polygons()) {
        CVnPolygon2D offset = polygon;
        offset.NormalizeForVisualization();
        offset.SelfOffset(cover);
        region.push_back(std::move(offset));
    }
    return region;
}

// The parts of a multi-solid outline.

bool CVND_SubSection_Coord::CalcPropertiesLiteEx(const VnModelPreprocessingOptions& options, CVNM_SynModel* model) {
    m_fShearAreaY = m_fShearAreaZ = m_fJ = m_fIww = 0;
    std::map<unsigned, std::vector<const CVND_SectionEdge*>> parts;
    for (const std::unique_ptr<CVND_SectionEdge>& edge : m_EdgeList) {
        if (edge) parts[edge->part_id()].push_back(edge.get());
    }
    bool result = true;
    for (const auto& [part, edges] : parts) {
        LiteCoordSection lite;
        lite.m_pModel = model;
        lite.m_pSectionInst = m_pSectionInst;
        lite.m_pOwner = this;
        lite.m_strName = MeshName();
        lite.m_nTriangleNum = GetTriangleNum();
        FillLitePart(edges, lite);
        lite.BuildPolygons();
        std::vector<int> repeated;
        if (!lite.CheckPolygons(repeated, CString()) || !lite.CalcShearAndTorsion(options)) {
            result = false;
            continue;
        }
        lite.AddToSubSection(this);
    }
    return result;
}

void CVND_SubSection_Coord::FillLitePart(const std::vector<const CVND_SectionEdge*>& edges,
                                         LiteCoordSection& lite) const {
    ::FillLitePart(m_CoorList, edges, lite);
}

void CVND_SubSection_Coord::MoveToWholeCentroid(const CVND_SectionalProperties* whole) {
    m_fyCOrg = m_fyC;
    m_fIyOrg = m_fIy;
    if (!whole) return;
    const double offset = m_fyC - whole->m_fyC;
    m_fIy += m_fArea * offset * offset;
    m_fyC = whole->m_fyC;
}

// Part meshes.

bool CVND_SubSection_Coord::GetPartMesh(CVNM_SynModel* model, const CVnPoint2D& point, bool horizontal, bool side,
                                        CVnSectMesh& mesh) {
    CVnRect2D box;
    if (!GetRect2D(box)) return false;
    mesh.Clear();
    if (!contains(box, point)) return true;
    const double minX = box.GetMinX(), maxX = box.GetMaxX(), minY = box.GetMinY(), maxY = box.GetMaxY();
    const double x = point.x;
    const double y = point.y;
    std::vector<CVnPoint2D> corners;
    if (horizontal) {
        corners = side ? std::vector<CVnPoint2D>{{minX, y}, {maxX, y}, {maxX, maxY}, {minX, maxY}}
                       : std::vector<CVnPoint2D>{{minX, minY}, {maxX, minY}, {maxX, y}, {minX, y}};
    } else {
        corners = side ? std::vector<CVnPoint2D>{{minX, minY}, {x, minY}, {x, maxY}, {minX, maxY}}
                       : std::vector<CVnPoint2D>{{x, minY}, {maxX, minY}, {maxX, maxY}, {x, maxY}};
    }
    std::vector<CVnPolygon2D> part;
    bool_yu(get_polygons(), {CVnPolygon2D(corners, true)}, part);
    CVND_SubSection_Coord piece;
    piece.Copy(*this);
    // The cut length is not wanted here.
    double length = 0;
    Func_Polygon2DList2Section(piece, part, length, point, !horizontal);
    VnModelPreprocessingOptions options;
    options.m_bOption4 = true;
    options.m_bSectionMesh = true;
    piece.CalcProperties(options, CMesh_SubSection(), model, nullptr);
    mesh = piece.m_Mesh;
    return true;
}
