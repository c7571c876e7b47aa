#pragma once
// The preprocessing options the sub-section tests compute with.
#include "modelkeeper/core/VnModelPreprocessingOptions.h"

// A mesh and the full properties, as an instance that needs both asks.
inline VnModelPreprocessingOptions MeshAndProperties() {
    VnModelPreprocessingOptions options;
    options.m_bSectionMesh = true;
    options.m_bStirrupRegionMesh = true;
    return options;
}
