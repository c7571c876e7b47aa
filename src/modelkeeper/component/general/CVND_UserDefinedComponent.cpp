#include "modelkeeper/component/general/CVND_UserDefinedComponent.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"

IMPLEMENT_SERIAL(CVND_UserDefinedComponent, CVND_Component, 1)

namespace {

// 2: the generated data follows the version.
constexpr int kUserDefinedComponentArchiveVersion = 2;
constexpr int kUserDefinedComponentCacheVersion = 1;

}  // namespace

CVND_UserDefinedComponent::CVND_UserDefinedComponent() = default;

CVND_UserDefinedComponent::~CVND_UserDefinedComponent() = default;

void CVND_UserDefinedComponent::Serialize(CArchive& ar) {
    CVND_Component::Serialize(ar);
    const int version = SerializeVersion(ar, kUserDefinedComponentArchiveVersion);
    if (ar.IsStoring() || version >= 2) SerializeGeneratedData(ar);
}

void CVND_UserDefinedComponent::SerializeCacheData(CArchive& ar) {
    CVND_Component::SerializeCacheData(ar);
    SerializeVersion(ar, kUserDefinedComponentCacheVersion);
}

void CVND_UserDefinedComponent::Install(const VnModelPreprocessingOptions& options) {
    if (!m_pModel) return;
    if (!options.m_bReinstallAll && !GetMCompMoFlag()) return;
    ResetMCompMoFlag();
    BuildNames();
    BuildNodeIndexMap();
}
