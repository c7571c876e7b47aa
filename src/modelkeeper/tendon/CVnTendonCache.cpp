// The derived caches of a tendon object: the patch cache (per stretch
// batch its instances, their paths and tensioning ends) and the instance
// index, rebuilt at the end of every completed run.
#include <mutex>
#include <optional>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "modelkeeper/steel/base/CVnLayoutItem.h"
#include "modelkeeper/steel/base/ShapeData.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "modelkeeper/tendon/CVND_TendonMaterial.h"
#include "modelkeeper/tendon/CVnTendon.h"

CDblPoint CVnTendon::m_sLeftEndOrigin;

void CVnTendon::UpdateCacheData() {
    if (m_pModel) m_pModel->m_TendonMaterial.PrepareCacheData();
    UpdatePatchCacheData();
    UpdateOtherCacheData();
}

void CVnTendon::UpdatePatchCacheData() {
    m_mapPatch.clear();
    CConstructionLine left;
    if (!m_RefComList.FindRefLine("左端线", kPlaneElevation, left)) return;
    m_sLeftEndOrigin = left.m_Curve.StartPoint();
    const std::vector<CVnTendonItem*> items = GetTendon();
    // The contributions are worked out in parallel and merged in item
    // order, so that a batch that several items share keeps the values of
    // its first item and lists its instances in the same order every run.
    std::vector<std::optional<PatchNameStruc>> contributions(items.size());
    const auto contribute = [&](std::size_t i) {
        PatchNameStruc patch;
        if (DisposeCacheData(items[i], patch)) contributions[i] = std::move(patch);
    };
    if (items.size() == 1) {
        contribute(0);
    } else if (!items.empty()) {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, items.size()),
                          [&](const tbb::blocked_range<std::size_t>& r) {
                              for (std::size_t i = r.begin(); i != r.end(); ++i) contribute(i);
                          });
    }
    for (const auto& contribution : contributions)
        if (contribution) MergePatchContribution(*contribution);
}

bool CVnTendon::DisposeCacheData(const CVnTendonItem* item, PatchNameStruc& patch) const {
    if (!item) return false;
    CString batch;
    std::vector<double> values;
    item->GetStretchBatchName(batch, values);
    if (batch.IsEmpty()) return false;
    const CVnTendonWan* bend = FindWan(item->GetSWName(), 0);
    if (!bend) return false;
    CVND_TendonMaterial material;
    item->GetMaterial(this, material);
    patch.m_strBatchName = batch;
    patch.m_strSWName = item->GetSWName();
    patch.m_vecTensile = values;
    patch.m_nPieceCount = item->m_nPieceCount;
    const bool coupled = !item->m_strStartLJQ.IsEmpty() || !item->m_strEndLJQ.IsEmpty();
    const int tension = coupled ? item->m_nPieceTensionType : bend->GetTensionEnd();
    for (const CVnLayoutItem& layout : item->GetLayout()) {
        patch.m_vecIDs.push_back(layout.m_nInstanceID);
        patch.m_vecNames.push_back(layout.m_strName);
        patch.m_mapTensionType.emplace(layout.m_strName, tension);
        patch.m_vecWayItems.push_back(MakeWayItem(*item, layout, material, m_sLeftEndOrigin.x));
    }
    return true;
}

void CVnTendon::MergePatchContribution(const PatchNameStruc& contribution) {
    std::lock_guard lock(m_sTendonLock);
    const auto [found, added] = m_mapPatch.emplace(contribution.m_strBatchName, contribution);
    if (added) return;
    PatchNameStruc& entry = found->second;
    entry.m_vecIDs.insert(entry.m_vecIDs.end(), contribution.m_vecIDs.begin(), contribution.m_vecIDs.end());
    entry.m_vecNames.insert(entry.m_vecNames.end(), contribution.m_vecNames.begin(), contribution.m_vecNames.end());
    entry.m_vecWayItems.insert(entry.m_vecWayItems.end(), contribution.m_vecWayItems.begin(),
                               contribution.m_vecWayItems.end());
    entry.m_mapTensionType.insert(contribution.m_mapTensionType.begin(), contribution.m_mapTensionType.end());
}

VnWayTendonItem CVnTendon::MakeWayItem(const CVnTendonItem& item, const CVnLayoutItem& layout,
                                       const CVND_TendonMaterial& material, double originX) const {
    VnWayTendonItem way;
    way.m_dArea = material.GetArea();
    way.m_nStrandCount = material.m_nStrandNum;
    way.m_nTendonID = static_cast<int>(layout.m_nInstanceID);
    way.m_nTendonCount = layout.m_nCatenation;
    way.m_nPieceIndex = item.m_nPieceIndex;
    way.m_strName = layout.m_strName;
    TendonThroughList through;
    if (!item.m_strLJQTag.IsEmpty())
        item.GetThroughElement(static_cast<int>(layout.m_nInstanceID), through);
    else
        through = item.GetThroughElements();
    const ShapeData* found = item.FindItemShape(layout.m_nInstanceID);
    if (!found) return way;
    const ShapeData& shape = *found;
    if (!through.empty()) {
        const CDblPoint start = shape.m_ElevationCurve.StartPoint();
        const CDblPoint end = shape.m_ElevationCurve.EndPoint();
        way.m_strStartComp = through.front().second;
        way.m_nStartElement = static_cast<int>(through.front().first);
        way.m_dStartDist = start.x - (GetRefComponentStartDist(m_RefComList, way.m_strStartComp) + originX);
        way.m_strEndComp = through.back().second;
        way.m_nEndElement = static_cast<int>(through.back().first);
        way.m_dEndDist = end.x - (GetRefComponentStartDist(m_RefComList, way.m_strEndComp) + originX);
    }
    way.m_dStartAngle = shape.m_dStartAngle;
    way.m_dEndAngle = shape.m_dEndAngle;
    way.m_strStartSubSection = shape.m_strStartSubSection;
    way.m_strEndSubSection = shape.m_strEndSubSection;
    way.m_dStartHeight = shape.m_dStartHeight;
    way.m_dEndHeight = shape.m_dEndHeight;
    way.m_nStartSectionInst = shape.m_nStartSectionID;
    way.m_nEndSectionInst = shape.m_nEndSectionID;
    return way;
}
