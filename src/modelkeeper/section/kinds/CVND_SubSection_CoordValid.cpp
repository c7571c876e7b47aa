// The effective properties of a coordinate sub-section, summed over its
// effective-section items about its own gross centroid height.
#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "platform/common/CompareTools.h"

namespace {

// Mesh and all three property switches, as the items are asked.
VnModelPreprocessingOptions ItemOptions() {
    VnModelPreprocessingOptions options;
    options.m_bOption4 = true;
    options.m_bSectionMesh = true;
    options.m_bStirrupRegionMesh = true;
    options.m_bValidSectionProperty = true;
    return options;
}

}  // namespace

bool CVND_SubSection_Coord::CalcProperties_Valid(CVNM_SynModel* model, const CVND_SectionalProperties* whole) {
    if (!model) return true;
    m_fValidArea = m_fValidIy = m_fValidxC = m_fValidyC = 0;
    const double y0 = m_fyCOrg;
    const VnModelPreprocessingOptions options = ItemOptions();
    bool allComputed = true;
    double sumArea = 0, inertia = 0, momentX = 0, momentY = 0;
    for (const std::unique_ptr<CVND_SubSection_CoordItem>& item : m_vecValidItem) {
        if (!item || item->GetEdgeCount() == 0) continue;
        if (!item->CalcProperties(options, CMesh_SubSection(), model)) {
            allComputed = false;
            continue;
        }
        const double area = item->m_fArea;
        m_fValidArea += area;
        sumArea += area;
        inertia += item->m_fIy + area * (y0 - item->m_fyC) * (y0 - item->m_fyC);
        momentX += area * item->m_fxC;
        momentY += area * item->m_fyC;
    }
    if (sumArea >= kVnDefaultTolerance) {
        m_fValidxC = momentX / sumArea;
        m_fValidyC = momentY / sumArea;
    }
    const double ye = m_fValidyC;
    inertia -= (ye - y0) * (ye - y0) * sumArea;
    m_fValidIy = inertia;
    m_fValidyCOrg = ye;
    m_fValidIyOrg = inertia;
    if (whole) {
        // Shifted to the whole section's reference height.
        const double yS = whole->m_fyC;
        m_fValidIy = inertia + (ye - yS) * (ye - yS) * sumArea;
        m_fValidyC = yS;
    }
    if (IsLessEqualEps(m_fValidArea, 0)) {
        m_fValidArea = m_fArea;
        m_fValidIy = m_fIy;
        m_fValidxC = m_fxC;
        m_fValidyC = m_fyC;
        m_fValidyCOrg = m_fyC;
        m_fValidIyOrg = m_fIy;
    }
    m_fValidAreaM = m_fValidArea;
    return allComputed;
}
